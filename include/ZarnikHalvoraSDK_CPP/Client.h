#pragma once

#include <ZarnikHalvoraSDK_CPP/Replies.h>

namespace ZarnikHalvoraSDK::CPP
{

struct ClientHandles;

/// A client of one capture server. Connect, enable the data you need, then call GetFrame and query that frame.
///
/// Results. Failures are result codes. Only a lack of memory, or of a thread for StreamMode::PreFetch, throws. Every
/// query of a frame answers NotConnected without a connection and NoFrame before the first frame; the comments below
/// name only further codes. An unknown name gives the Invalid...Name code of its kind, and an index, which counts from
/// 0, gives InvalidIndex at or past the count. Names match exactly, and the first match wins.
///
/// Units. Positions are in the server's unit and angles in radians. Positions and rotations pass through the axis
/// mapping.
///
/// Threads. Connect, ConnectToMulticast, Disconnect, the two transmission calls and the destructor must not overlap
/// any other call on the same object. Everything else may be called from several threads at once. Another thread's
/// GetFrame can come between two answers, and between finding a force plate or eye tracker by index and reading it.
class __attribute__((visibility("default"))) Client
{
public:
    Client();

    /// Disconnects. Every String that this client has handed out must be gone by now.
    ~Client();

    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// The version of the library.
    Reply_Version GetVersion() const;

    // ---- Connection

    /// Connects over TCP to "host" (port 801) or "host:port", and blocks until the system has an answer, which for an
    /// unreachable host can take minutes. An earlier connection is given up before the attempt, but queries answer from
    /// its last frame until GetFrame succeeds again. The new connection is in StreamMode::OnDemand and requests none of
    /// the four kinds of data.
    /// InvalidHostName for an empty text, else ClientConnectionFailed.
    Result::Enum Connect(const String& Host);

    /// Receives, on the interface with the local address, what a server transmits to "group" (port 44801) or
    /// "group:port". Takes the place of any earlier connection. The transmitting client selects the data.
    /// InvalidHostName for an empty local address, InvalidMulticastIP, ClientConnectionFailed.
    Result::Enum ConnectToMulticast(const String& LocalAddress, const String& MulticastAddress);

    /// Ends the connection or reception: at once, or within a second in StreamMode::PreFetch.
    /// NotConnected when there is none, also when it has been lost.
    Result::Enum Disconnect();

    /// Whether there is a TCP connection or a multicast reception.
    Reply_Connected IsConnected() const;

    /// Asks the server to transmit to "group" or "group:port" from its interface with the given address.
    /// InvalidMulticastIP, NotConnected without a TCP connection, AlreadyMulticastController.
    Result::Enum StartTransmittingMulticast(const String& ServerAddress, const String& MulticastAddress);

    /// Stops the transmission that was started over this same connection. NotConnected, NotMulticastController.
    Result::Enum StopTransmittingMulticast();

    // ---- Data selection. The server takes a frame or two to follow. The switches fail only with NotConnected.

    /// Requests the segments' local, global and static poses.
    Result::Enum EnableSegmentData();
    /// Requests the positions of the subjects' markers.
    Result::Enum EnableMarkerData();
    /// Requests the positions of the markers that belong to no subject.
    Result::Enum EnableUnlabeledMarkerData();
    /// Requests devices, force plates and eye trackers.
    Result::Enum EnableDeviceData();

    /// Each withdraws the request of the Enable call of the same name.
    Result::Enum DisableSegmentData();
    Result::Enum DisableMarkerData();
    Result::Enum DisableUnlabeledMarkerData();
    Result::Enum DisableDeviceData();

    /// Each tells how its kind was last switched. That outlasts the connection although the request does not: enable
    /// again after every Connect.
    Reply_Connected IsSegmentDataEnabled() const;
    Reply_Connected IsMarkerDataEnabled() const;
    Reply_Connected IsUnlabeledMarkerDataEnabled() const;
    Reply_Connected IsDeviceDataEnabled() const;

    // ---- Frames and axes

    /// Chooses how frames arrive. Entering or leaving StreamMode::PreFetch waits up to a second for a frame.
    /// NotConnected.
    Result::Enum SetStreamMode(StreamMode::Enum Mode);

    /// Chooses where the X, Y and Z axes of all answers point; Forward, Left, Up at first, which changes nothing.
    /// Needs no connection. CoincidentAxes and LeftHandedAxes leave the mapping as it was.
    Result::Enum SetAxisMapping(Direction::Enum XAxis, Direction::Enum YAxis, Direction::Enum ZAxis);

    /// The mapping in force.
    Reply_AxisMapping GetAxisMapping() const;

    /// Makes the newest frame the one that queries answer from; frames in between are skipped. Waits up to a second
    /// for a new one, except in StreamMode::PreFetch. NotConnected; NoFrame, which leaves the present frame in place.
    Result::Enum GetFrame();

    // ---- Timing

    /// The server's number of the frame.
    Reply_Count GetFrameNumber() const;
    /// The frame's timecode; zeros and TimecodeStandard::None when the server sends none.
    Reply_Timecode GetTimecode() const;
    /// Frames per second; infinite while the server has not sent its frame period.
    Reply_Value GetFrameRate() const;
    /// The number of stages for which the server reports a latency.
    Reply_Count GetLatencySampleCount() const;
    /// The name of one such stage.
    Reply_Name GetLatencySampleName(unsigned int SampleIndex) const;
    /// The latency of one stage, as the server reports it.
    Reply_Value GetLatencySampleValue(const String& SampleName) const;
    /// The sum over all stages.
    Reply_Value GetLatencyTotal() const;

    // ---- Subjects and their segments. These need no data to be enabled.

    /// The number of subjects.
    Reply_Count GetSubjectCount() const;
    /// The name of a subject.
    Reply_Name GetSubjectName(unsigned int SubjectIndex) const;
    /// The subject's first segment without a parent. Unknown when there is none.
    Reply_Name GetSubjectRootSegmentName(const String& Subject) const;
    /// The number of the subject's segments.
    Reply_Count GetSegmentCount(const String& Subject) const;
    /// The name of a segment, in the server's order.
    Reply_Name GetSegmentName(const String& Subject, unsigned int SegmentIndex) const;
    /// The number of the segment's direct children.
    Reply_Count GetSegmentChildCount(const String& Subject, const String& Segment) const;
    /// The name of a direct child.
    Reply_Name GetSegmentChildName(const String& Subject, const String& Segment, unsigned int ChildIndex) const;
    /// The name of the segment's parent. Unknown for a root.
    Reply_Name GetSegmentParentName(const String& Subject, const String& Segment) const;

    // ---- Poses, after EnableSegmentData. Helical is the axis times the angle, which can exceed pi. EulerXYZ is
    //      (x, y, z) such that the rotation is Rx(x) Ry(y) Rz(z).

    /// The segment's static pose. InvalidSubjectName also when the subject's static poses have not been sent. When they
    /// lack the segment, the translation is InvalidSegmentName and the rotations are Unknown.
    Reply_StaticVector GetSegmentStaticTranslation(const String& Subject, const String& Segment) const;
    Reply_StaticVector GetSegmentStaticRotationHelical(const String& Subject, const String& Segment) const;
    Reply_StaticMatrix GetSegmentStaticRotationMatrix(const String& Subject, const String& Segment) const;
    Reply_StaticQuaternion GetSegmentStaticRotationQuaternion(const String& Subject, const String& Segment) const;
    Reply_StaticVector GetSegmentStaticRotationEulerXYZ(const String& Subject, const String& Segment) const;

    /// The segment's pose in the global frame. Occluded when the frame lacks it.
    Reply_Vector GetSegmentGlobalTranslation(const String& Subject, const String& Segment) const;
    Reply_Vector GetSegmentGlobalRotationHelical(const String& Subject, const String& Segment) const;
    Reply_Matrix GetSegmentGlobalRotationMatrix(const String& Subject, const String& Segment) const;
    Reply_Quaternion GetSegmentGlobalRotationQuaternion(const String& Subject, const String& Segment) const;
    Reply_Vector GetSegmentGlobalRotationEulerXYZ(const String& Subject, const String& Segment) const;

    /// The segment's pose relative to its parent. Occluded when the frame lacks it.
    Reply_Vector GetSegmentLocalTranslation(const String& Subject, const String& Segment) const;
    Reply_Vector GetSegmentLocalRotationHelical(const String& Subject, const String& Segment) const;
    Reply_Matrix GetSegmentLocalRotationMatrix(const String& Subject, const String& Segment) const;
    Reply_Quaternion GetSegmentLocalRotationQuaternion(const String& Subject, const String& Segment) const;
    Reply_Vector GetSegmentLocalRotationEulerXYZ(const String& Subject, const String& Segment) const;

    // ---- Markers

    /// The number of the subject's markers, seen or not.
    Reply_Count GetMarkerCount(const String& Subject) const;
    /// The name of a marker, in the server's order.
    Reply_Name GetMarkerName(const String& Subject, unsigned int MarkerIndex) const;
    /// The segment that the marker is attached to. InvalidMarkerName also when it is attached to none.
    Reply_Name GetMarkerParentName(const String& Subject, const String& Marker) const;
    /// The marker's position, after EnableMarkerData. Occluded when the frame lacks it.
    Reply_Vector GetMarkerGlobalTranslation(const String& Subject, const String& Marker) const;
    /// The number of markers that belong to no subject, after EnableUnlabeledMarkerData.
    Reply_Count GetUnlabeledMarkerCount() const;
    /// The position of one of them. An index need not mean the same marker in the next frame.
    Reply_StaticVector GetUnlabeledMarkerGlobalTranslation(unsigned int MarkerIndex) const;

    // ---- Devices, after EnableDeviceData. A device can take several subsamples in one frame.

    /// The number of devices of all types.
    Reply_Count GetDeviceCount() const;
    /// A device's name and type. One without a name is called "Unnamed Device" and its ID.
    Reply_DeviceName GetDeviceName(unsigned int DeviceIndex) const;
    /// The number of outputs over all of the device's channels.
    Reply_Count GetDeviceOutputCount(const String& Device) const;
    /// An output's name and unit. One without a name is called "Unnamed Device Output" and its index plus 1.
    Reply_DeviceOutputName GetDeviceOutputName(const String& Device, unsigned int OutputIndex) const;
    /// The number of the output's subsamples. Occluded when the frame has none.
    Reply_OutputSubsamples GetDeviceOutputSubsamples(const String& Device, const String& Output) const;
    /// The output's first subsample.
    Reply_OutputValue GetDeviceOutputValue(const String& Device, const String& Output) const;
    /// One subsample. Components of force, moment and centre of pressure are in the plate's frame and pass through
    /// the axis mapping; other outputs are as streamed. Occluded when the frame has no samples, and also together with
    /// the InvalidIndex of a subsample out of range.
    Reply_OutputValue GetDeviceOutputValue(const String& Device, const String& Output, unsigned int Subsample) const;

    // ---- Force plates. Unknown when the frame lacks the plate's samples or, for a vector, its placement.

    /// The number of devices that are force plates.
    Reply_Count GetForcePlateCount() const;
    /// The number of the plate's subsamples in this frame.
    Reply_Count GetForcePlateSubsamples(unsigned int PlateIndex) const;
    /// The force in newtons, turned into the global frame.
    Reply_StaticVector GetGlobalForceVector(unsigned int PlateIndex, unsigned int Subsample) const;
    /// The moment about the plate's origin in newton metres, turned into the global frame.
    Reply_StaticVector GetGlobalMomentVector(unsigned int PlateIndex, unsigned int Subsample) const;
    /// The centre of pressure in the global frame, in metres.
    Reply_StaticVector GetGlobalCentreOfPressure(unsigned int PlateIndex, unsigned int Subsample) const;

    /// The same three for the first subsample.
    Reply_StaticVector GetGlobalForceVector(unsigned int PlateIndex) const;
    Reply_StaticVector GetGlobalMomentVector(unsigned int PlateIndex) const;
    Reply_StaticVector GetGlobalCentreOfPressure(unsigned int PlateIndex) const;

    // ---- Eye trackers. They ride on a segment, so they need both device and segment data.

    /// The number of eye trackers.
    Reply_Count GetEyeTrackerCount() const;
    /// The tracker's position in the global frame. Occluded when the frame lacks its segment.
    Reply_Vector GetEyeTrackerGlobalPosition(unsigned int TrackerIndex) const;
    /// The direction of the gaze in the global frame. Occluded when the frame lacks the gaze or the segment.
    Reply_Vector GetEyeTrackerGlobalGazeVector(unsigned int TrackerIndex) const;

private:
    /// Callers allocate this class themselves, so it must stay one pointer wide.
    ClientHandles* Handles;
};

} // namespace ZarnikHalvoraSDK::CPP
