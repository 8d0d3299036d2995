#pragma once

#include "ZarnikHalvoraSDKCore/AxisMapping.h"
#include "ZarnikHalvoraSDKCore/FairMutex.h"
#include "ZarnikHalvoraSDKCore/FrameIndex.h"
#include "stream_client/ICGClient.h"

#include <vnl/vnl_vector_fixed.hxx>

#include <atomic>
#include <thread>

namespace ZarnikHalvoraSDK::Core
{

// Outputs in the caller's storage.
using VVector = std::span<double, 3>;
using VQuaternion = std::span<double, 4>;
using VMatrix = std::span<double, 9>;

/// The logic behind the exported class, whose header gives each operation's contract and the rules for threads.
/// Outputs come last and are cleared before anything can fail.
class VClient
{
public:
    using ICGClient = ZarnikCGStreamClientSDK::ICGClient;
    using ICGFrameState = ZarnikCGStreamClientSDK::ICGFrameState;

    VClient();
    virtual ~VClient();

    // ---- ClientConnection.cpp

    /// Both keep the network client only when they succeed.
    Result::Enum Connect(std::shared_ptr<ICGClient> NewClient, std::string_view Host);
    Result::Enum ConnectToMulticast(std::shared_ptr<ICGClient> NewClient, std::string_view LocalAddress,
                                    std::string_view MulticastAddress);
    Result::Enum Disconnect();
    bool IsConnected() const;

    Result::Enum StartTransmittingMulticast(std::string_view ServerAddress, std::string_view MulticastAddress);
    Result::Enum StopTransmittingMulticast();

    Result::Enum EnableSegmentData();
    Result::Enum EnableMarkerData();
    Result::Enum EnableUnlabeledMarkerData();
    Result::Enum EnableDeviceData();
    Result::Enum DisableSegmentData();
    Result::Enum DisableMarkerData();
    Result::Enum DisableUnlabeledMarkerData();
    Result::Enum DisableDeviceData();
    bool IsSegmentDataEnabled() const;
    bool IsMarkerDataEnabled() const;
    bool IsUnlabeledMarkerDataEnabled() const;
    bool IsDeviceDataEnabled() const;

    // ---- Client.cpp

    void GetVersion(unsigned int& Major, unsigned int& Minor, unsigned int& Point) const;
    Result::Enum SetStreamMode(StreamMode::Enum Mode);
    Result::Enum GetFrame();
    bool HasData() const;

    /// The frame that queries answer from, and the newest one fetched. Neither takes the lock.
    const ICGFrameState& LatestFrame() const { return Latest; }
    const ICGFrameState& CachedFrame() const { return CachedIsNew ? Cached : Latest; }

    Result::Enum SetAxisMapping(Direction::Enum X, Direction::Enum Y, Direction::Enum Z);
    void GetAxisMapping(Direction::Enum& X, Direction::Enum& Y, Direction::Enum& Z) const;

    // ---- ClientTiming.cpp

    Result::Enum GetFrameNumber(unsigned int& FrameNumber) const;
    Result::Enum GetFrameRate(double& Rate) const;
    Result::Enum GetTimecode(unsigned int& Hours, unsigned int& Minutes, unsigned int& Seconds, unsigned int& Frames,
                             unsigned int& SubFrame, bool& FieldFlag, TimecodeStandard::Enum& Standard,
                             unsigned int& SubFramesPerFrame, unsigned int& UserBits) const;
    Result::Enum GetLatencySampleCount(unsigned int& Count) const;
    Result::Enum GetLatencySampleName(unsigned int SampleIndex, std::string& Name) const;
    Result::Enum GetLatencySampleValue(std::string_view Name, double& Value) const;
    Result::Enum GetLatencyTotal(double& Total) const;

    // ---- ClientSubjects.cpp

    /// These two check neither the connection nor the frame.
    Result::Enum GetSubjectAndSegmentID(std::string_view Subject, std::string_view Segment, unsigned int& SubjectID,
                                        unsigned int& SegmentID) const;
    Result::Enum GetSubjectAndMarkerID(std::string_view Subject, std::string_view Marker, unsigned int& SubjectID,
                                       unsigned int& MarkerID) const;

    Result::Enum GetSubjectCount(unsigned int& Count) const;
    Result::Enum GetSubjectName(unsigned int SubjectIndex, std::string& Name) const;
    Result::Enum GetSubjectRootSegmentName(std::string_view Subject, std::string& Name) const;
    Result::Enum GetSegmentCount(std::string_view Subject, unsigned int& Count) const;
    Result::Enum GetSegmentName(std::string_view Subject, unsigned int SegmentIndex, std::string& Name) const;
    Result::Enum GetSegmentChildCount(std::string_view Subject, std::string_view Segment, unsigned int& Count) const;
    Result::Enum GetSegmentChildName(std::string_view Subject, std::string_view Segment, unsigned int ChildIndex,
                                     std::string& Name) const;
    Result::Enum GetSegmentParentName(std::string_view Subject, std::string_view Segment, std::string& Name) const;

    Result::Enum GetMarkerCount(std::string_view Subject, unsigned int& Count) const;
    Result::Enum GetMarkerName(std::string_view Subject, unsigned int MarkerIndex, std::string& Name) const;
    Result::Enum GetMarkerParentName(std::string_view Subject, std::string_view Marker, std::string& Name) const;
    Result::Enum GetMarkerGlobalTranslation(std::string_view Subject, std::string_view Marker, VVector Translation,
                                            bool& Occluded) const;
    Result::Enum GetUnlabeledMarkerCount(unsigned int& Count) const;
    Result::Enum GetUnlabeledMarkerGlobalTranslation(unsigned int MarkerIndex, VVector Translation) const;

    // ---- ClientPoses.cpp

    Result::Enum GetSegmentStaticTranslation(std::string_view Subject, std::string_view Segment,
                                             VVector Translation) const;
    Result::Enum GetSegmentStaticRotationMatrix(std::string_view Subject, std::string_view Segment,
                                                VMatrix Rotation) const;
    Result::Enum GetSegmentStaticRotationQuaternion(std::string_view Subject, std::string_view Segment,
                                                    VQuaternion Rotation) const;
    Result::Enum GetSegmentStaticRotationEulerXYZ(std::string_view Subject, std::string_view Segment,
                                                  VVector Rotation) const;
    Result::Enum GetSegmentStaticRotationHelical(std::string_view Subject, std::string_view Segment,
                                                 VVector Rotation) const;

    Result::Enum GetSegmentLocalTranslation(std::string_view Subject, std::string_view Segment, VVector Translation,
                                            bool& Occluded) const;
    Result::Enum GetSegmentLocalRotationMatrix(std::string_view Subject, std::string_view Segment, VMatrix Rotation,
                                               bool& Occluded) const;
    Result::Enum GetSegmentLocalRotationQuaternion(std::string_view Subject, std::string_view Segment,
                                                   VQuaternion Rotation, bool& Occluded) const;
    Result::Enum GetSegmentLocalRotationEulerXYZ(std::string_view Subject, std::string_view Segment, VVector Rotation,
                                                 bool& Occluded) const;
    Result::Enum GetSegmentLocalRotationHelical(std::string_view Subject, std::string_view Segment, VVector Rotation,
                                                bool& Occluded) const;

    Result::Enum GetSegmentGlobalTranslation(std::string_view Subject, std::string_view Segment, VVector Translation,
                                             bool& Occluded) const;
    Result::Enum GetSegmentGlobalRotationMatrix(std::string_view Subject, std::string_view Segment, VMatrix Rotation,
                                                bool& Occluded) const;
    Result::Enum GetSegmentGlobalRotationQuaternion(std::string_view Subject, std::string_view Segment,
                                                    VQuaternion Rotation, bool& Occluded) const;
    Result::Enum GetSegmentGlobalRotationEulerXYZ(std::string_view Subject, std::string_view Segment, VVector Rotation,
                                                  bool& Occluded) const;
    Result::Enum GetSegmentGlobalRotationHelical(std::string_view Subject, std::string_view Segment, VVector Rotation,
                                                 bool& Occluded) const;

    // ---- ClientDevices.cpp

    /// Checks neither the connection nor the frame.
    Result::Enum GetDeviceID(std::string_view Device, unsigned int& DeviceID) const;

    Result::Enum GetDeviceCount(unsigned int& Count) const;
    Result::Enum GetDeviceName(unsigned int DeviceIndex, std::string& Name, DeviceType::Enum& Type) const;
    Result::Enum GetDeviceOutputCount(std::string_view Device, unsigned int& Count) const;
    Result::Enum GetDeviceOutputName(std::string_view Device, unsigned int OutputIndex, std::string& Name,
                                     Unit::Enum& OutputUnit) const;
    Result::Enum GetDeviceOutputSubsamples(std::string_view Device, std::string_view Output, unsigned int& Count,
                                           bool& Occluded) const;
    Result::Enum GetDeviceOutputValue(std::string_view Device, std::string_view Output, unsigned int Subsample,
                                      double& Value, bool& Occluded) const;
    Result::Enum GetDeviceOutputValue(std::string_view Device, std::string_view Output, double& Value,
                                      bool& Occluded) const;

    // ---- ClientForcePlates.cpp. A form without a subsample answers for the first.

    static bool IsForcePlateForceChannel(const ZarnikCGStream::VChannelInfo& Channel);
    static bool IsForcePlateMomentChannel(const ZarnikCGStream::VChannelInfo& Channel);
    static bool IsForcePlateCoPChannel(const ZarnikCGStream::VChannelInfo& Channel);
    static bool IsForcePlateCoreChannel(const ZarnikCGStream::VChannelInfo& Channel);

    /// A force plate is a device with exactly three core channels.
    bool IsForcePlateDevice(unsigned int DeviceID) const;

    /// The position of the plate's placement in the frame's ForcePlateInfo.
    bool ForcePlateDeviceIndex(unsigned int DeviceID, unsigned int& Position) const;

    Result::Enum GetForcePlateCount(unsigned int& Count) const;
    Result::Enum GetForcePlateID(unsigned int PlateIndex, unsigned int& DeviceID) const;
    Result::Enum GetForcePlateSubsamples(unsigned int DeviceID, unsigned int& Count) const;
    Result::Enum ForcePlateSubsamples(unsigned int DeviceID, unsigned int& Count) const;

    /// In the plate's frame, as streamed. A failure leaves the output untouched.
    Result::Enum GetForceVector(unsigned int DeviceID, unsigned int Subsample,
                                vnl_vector_fixed<double, 3>& Force) const;
    Result::Enum GetMomentVector(unsigned int DeviceID, unsigned int Subsample,
                                 vnl_vector_fixed<double, 3>& Moment) const;
    Result::Enum GetCentreOfPressure(unsigned int DeviceID, unsigned int Subsample,
                                     vnl_vector_fixed<double, 3>& Centre) const;

    /// In the plate's frame, through the axis mapping.
    Result::Enum GetForceVector(unsigned int DeviceID, unsigned int Subsample, VVector Force) const;
    Result::Enum GetMomentVector(unsigned int DeviceID, unsigned int Subsample, VVector Moment) const;
    Result::Enum GetCentreOfPressure(unsigned int DeviceID, unsigned int Subsample, VVector Centre) const;
    Result::Enum GetForceVector(unsigned int DeviceID, VVector Force) const;
    Result::Enum GetMomentVector(unsigned int DeviceID, VVector Moment) const;
    Result::Enum GetCentreOfPressure(unsigned int DeviceID, VVector Centre) const;

    Result::Enum GetGlobalForceVector(unsigned int DeviceID, unsigned int Subsample, VVector Force) const;
    Result::Enum GetGlobalMomentVector(unsigned int DeviceID, unsigned int Subsample, VVector Moment) const;
    Result::Enum GetGlobalCentreOfPressure(unsigned int DeviceID, unsigned int Subsample, VVector Centre) const;
    Result::Enum GetGlobalForceVector(unsigned int DeviceID, VVector Force) const;
    Result::Enum GetGlobalMomentVector(unsigned int DeviceID, VVector Moment) const;
    Result::Enum GetGlobalCentreOfPressure(unsigned int DeviceID, VVector Centre) const;

    /// The components of the plate's first channel that is not a core channel.
    Result::Enum GetNumberOfAnalogChannels(unsigned int DeviceID, unsigned int& Count) const;
    Result::Enum GetAnalogChannelVoltage(unsigned int DeviceID, unsigned int AnalogIndex, unsigned int Subsample,
                                         double& Voltage) const;
    Result::Enum GetAnalogChannelVoltage(unsigned int DeviceID, unsigned int AnalogIndex, double& Voltage) const;

    // ---- ClientEyeTrackers.cpp

    bool IsEyeTrackerDevice(unsigned int DeviceID) const;
    Result::Enum GetEyeTrackerCount(unsigned int& Count) const;
    Result::Enum GetEyeTrackerID(unsigned int TrackerIndex, unsigned int& DeviceID) const;
    Result::Enum GetEyeTrackerGlobalPosition(unsigned int DeviceID, VVector Position, bool& Occluded) const;
    Result::Enum GetEyeTrackerGlobalGazeVector(unsigned int DeviceID, VVector Gaze, bool& Occluded) const;

private:
    enum class EPoseSpace
    {
        Local,
        Global
    };

    void ReleaseNetworkClient();
    void ForgetConnectionFrames();
    void SetRequestTypes(std::span<const std::uint32_t> Types, bool On);
    Result::Enum SwitchData(bool& Flag, std::span<const std::uint32_t> Types, bool On);
    bool ReadFlag(const bool& Flag) const;

    void FetchNextFrame();
    void BeginPreFetchThread();
    void PreFetchThreadBody() noexcept;
    void EndPreFetchThread();

    /// What every query does first: locks, clears the outputs, and checks for a connection and a frame. Defined in
    /// ClientQuery.h. Everything from here to the data members runs inside it.
    template <typename... TOutputs, typename TAnswer>
    Result::Enum Query(std::tuple<TOutputs&...> Outputs, TAnswer Answer) const;

    const ZarnikCGStream::VSubjectInfo* GetSubjectInfo(std::string_view Subject) const;
    const ZarnikCGStream::VSubjectInfo* GetSubjectInfo(unsigned int SubjectID) const;
    const ZarnikCGStream::VSubjectTopology* GetSubjectTopology(unsigned int SubjectID) const;
    const ZarnikCGStreamDetail::VSegmentPose* FindPose(EPoseSpace Space, unsigned int SubjectID,
                                                       unsigned int SegmentID) const;
    VFrameIndex::VSubjectParts& PartsIndex(const ZarnikCGStream::VSubjectInfo& Subject) const;
    const ZarnikCGStream::VChannelInfo* FindAnalogChannel(unsigned int DeviceID) const;

    // Each finds what a family of queries is about, and passes it on or returns the family's code for its absence.
    template <typename TAnswer>
    Result::Enum WithSubject(std::string_view Subject, TAnswer Answer) const;
    template <typename TAnswer>
    Result::Enum WithSkeleton(std::string_view Subject, std::string_view Segment, TAnswer Answer) const;
    template <typename TAnswer>
    Result::Enum WithDevice(std::string_view Device, TAnswer Answer) const;
    template <typename TAnswer>
    Result::Enum WithOutput(std::string_view Device, std::string_view Output, TAnswer Answer) const;

    // Whole queries, each shared by several of the public ones.
    template <typename TOutput, typename TExtract>
    Result::Enum QueryPose(EPoseSpace Space, std::string_view Subject, std::string_view Segment, TOutput Output,
                           bool& Occluded, TExtract Extract) const;
    template <typename TOutput, typename TExtract>
    Result::Enum QueryStaticPose(std::string_view Subject, std::string_view Segment, Result::Enum IfMissing,
                                 TOutput Output, TExtract Extract) const;
    template <typename TFrame>
    Result::Enum QueryPlateSample(const std::vector<TFrame>& Frames, unsigned int DeviceID, unsigned int Subsample,
                                  vnl_vector_fixed<double, 3>& Sample) const;
    template <typename TFrame>
    Result::Enum QueryLocalPlateVector(const std::vector<TFrame>& Frames, unsigned int DeviceID, unsigned int Subsample,
                                       VVector Output) const;
    template <typename TFrame>
    Result::Enum QueryGlobalPlateVector(const std::vector<TFrame>& Frames, unsigned int DeviceID,
                                        unsigned int Subsample, VVector Output) const;

    /// Changes only in the calls that may overlap no other, and only after the pre-fetch thread has ended.
    std::shared_ptr<ICGClient> NetworkClient;

    // The three locks are taken in the order in which they stand here.

    /// Held for a whole change of mode, the join included. Guards PreFetchThread.
    std::mutex StreamModeMutex;
    std::thread PreFetchThread;
    std::atomic<bool> PreFetchRunning = false;

    /// Held from the wait for a frame until it is cached, so that frames are cached in order. Guards Incoming.
    VFairMutex FetchMutex;

    /// A frame is copied once, into Incoming, and swapped from there to Cached and to Latest. The frame that it
    /// displaces travels the other way and lends its storage to a later one.
    std::vector<ICGFrameState> Incoming;

    /// Guards everything below it. Never held while waiting.
    mutable std::recursive_mutex Mutex;
    ICGFrameState Latest;
    ICGFrameState Cached;
    bool CachedIsNew = false;
    bool LatestIsFromThisConnection = false;
    mutable VFrameIndex Index; ///< Of Latest.
    bool SegmentDataEnabled = false;
    bool MarkerDataEnabled = false;
    bool UnlabeledMarkerDataEnabled = false;
    bool DeviceDataEnabled = false;
    std::shared_ptr<const VAxisMapping> CurrentAxisMapping; ///< Never null.
};

} // namespace ZarnikHalvoraSDK::Core
