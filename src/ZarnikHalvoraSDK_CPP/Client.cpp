// The exported class: converts what crosses the library's boundary and leaves the work to the core.

#include <ZarnikHalvoraSDK_CPP/Client.h>

#include "ZarnikHalvoraSDKCore/Client.h"

#include <cstring>

namespace ZarnikHalvoraSDK::CPP
{

using Core::VClient;

// Carries calls from the exported class to the core client behind its single pointer, and turns
// the core's results into reply structures. Most queries go through Ask, which passes the fields
// of a reply to a core method as outputs; AskByIndex first looks up a device ID. Result codes and
// other enumerations are converted on the way, since the two sides number them separately. Names
// leave as String objects built with the string factory, which pairs new[] with delete[] inside
// the library, so that text is freed by the heap that allocated it.
class VStringFactory final : public IStringFactory
{
public:
    char* AllocAndCopyString(const char* Text) override
    {
        // The extra byte is for the terminator, so "abc" takes 4 bytes. Text must not be null, and
        // anything after its first zero byte is left behind.
        const std::size_t Size = std::strlen(Text) + 1;
        return static_cast<char*>(std::memcpy(new char[Size], Text, Size));
    }

    // Text must come from AllocAndCopyString, because delete[] has to match its new char[]. Null
    // is allowed and does nothing.
    void FreeString(char* Text) override { delete[] Text; }
};

// Everything an exported client owns, kept out of the exported class so that members can be added
// here without changing that class's size. The pointers are const but what they point to is not,
// which is how const methods of Client can still call non-const ones of the core.
struct ClientHandles
{
    const std::unique_ptr<VClient> Client = std::make_unique<VClient>();
    const std::unique_ptr<VStringFactory> StringFactory = std::make_unique<VStringFactory>();

    // No length goes with the pointer, so a name ends at its first zero byte.
    String HandOut(const std::string& Text) const { return {Text.c_str(), *StringFactory}; }
};

// Calling programs are compiled with this size. A new data member or a first virtual function in
// Client would break them, so new state belongs in ClientHandles.
static_assert(sizeof(Client) == sizeof(void*));

namespace
{

/// Between two enumerations with the same values. One outside 0 to Last becomes 0.
template <typename TTo>
TTo ConvertUpTo(TTo Last, std::int32_t Value)
{
    // Last also selects the type returned. With Last at Backward, which is 5 in the core, 5 stays
    // Backward, while 6 and -1 both become 0, which is Up. Passing anything but the final
    // enumerator as Last would turn the values above it into 0 as well.
    return static_cast<TTo>(0 <= Value && Value <= Last ? Value : 0);
}

// An axis outside the enumeration reaches the core as Up, not as an error.
Core::Direction::Enum Adapt(Direction::Enum Axis)
{
    return ConvertUpTo(Core::Direction::Backward, Axis);
}

Direction::Enum Adapt(Core::Direction::Enum Axis)
{
    return ConvertUpTo(Direction::Backward, Axis);
}

/// The exported codes lack NoNetworkClient, so those after it are one lower.
Result::Enum Adapt(Core::Result::Enum Code)
{
    // This needs a case of its own: NoNetworkClient is 5, and lowering it by one would report it
    // as InvalidMulticastIP, which is 4.
    if (Code == Core::Result::NoNetworkClient)
        return Result::Unknown;
    // Success is 2 and stays 2, NotConnected goes from 10 to 9, and LeftHandedAxes from 20 to 19.
    // A code added to the core's list must be added at the matching place in the exported one, or
    // the codes after it shift.
    return ConvertUpTo(Result::LeftHandedAxes, Code < Core::Result::NoNetworkClient ? Code : Code - 1);
}

// Connect is a callable that takes the new network client and returns a core result code. It runs
// inside the try block too, so a std::runtime_error from the core's own connecting gets the same
// code as one from creating the client. Exceptions of other types pass through to the caller.
template <typename TConnect>
Result::Enum WithNewNetworkClient(TConnect Connect)
{
    try
    {
        // The network client is created before the core is asked anything, so one is made even for
        // a call that the core then refuses.
        return Adapt(Connect(ZarnikCGStreamClientSDK::CreateSharedCGClient()));
    }
    catch (const std::runtime_error&)
    {
        // Even an idle network client needs descriptors, and the process may have none left.
        return Result::ClientConnectionFailed;
    }
}

/// Spelled out because GCC 12 lets an array decay in a call through a member pointer.
template <typename T>
decltype(auto) AsOutput(T& Field)
{
    // Both branches refer to the reply's own storage, so what the core writes lands in the reply.
    // An array becomes a span that carries its length in its type.
    if constexpr (std::is_array_v<T>)
        return std::span(Field);
    else
        return (Field);
}

/// Runs a query of the core whose outputs are the fields of the reply.
template <typename TReply, typename TQuery, typename... TArguments>
TReply Ask(const ClientHandles& Handles, TQuery Query, TArguments... Arguments)
{
    // Inputs come first and outputs last, the order a core query must have to be used here.
    // std::invoke sees through the unique_ptr, so the query is called on the client itself.
    const auto Run = [&](auto&... Outputs) {
        return Adapt(std::invoke(Query, Handles.Client, Arguments..., AsOutput(Outputs)...));
    };
    // Starts with zeroed values, so a query that fails without writing its outputs leaves no stray
    // numbers in the reply.
    TReply Reply{};
    if constexpr (std::is_same_v<TReply, Reply_Name>)
    {
        // The core writes a std::string, which must not cross the boundary, so the name is
        // collected here and then copied out. This happens on failure too, with whatever the query
        // left in Name.
        std::string Name;
        Reply.Result = Run(Name);
        Reply.Name = Handles.HandOut(Name);
    }
    else if constexpr (requires { Reply.Occluded; })
    {
        // The binding goes by position, so a reply with an occlusion flag must declare the result,
        // the value and the flag in that order, and nothing else.
        auto& [Code, Value, Occluded] = Reply;
        Code = Run(Value, Occluded);
    }
    else
    {
        // Any other reply must have exactly two fields, the result and then the value. One with
        // more does not compile here and needs its own code, as GetTimecode does.
        auto& [Code, Value] = Reply;
        Code = Run(Value);
    }
    return Reply;
}

/// Callers name force plates and eye trackers by index, the core by device ID.
template <typename TReply, typename TGetID, typename TQuery, typename... TArguments>
TReply AskByIndex(const ClientHandles& Handles, TGetID GetID, TQuery Query, unsigned int Index, TArguments... Arguments)
{
    // GetID turns the index into a device ID, and Query then gets that ID as its first argument.
    // If index 0 belongs to device 7, the query is asked about 7.
    TReply Reply{};
    unsigned int DeviceID = 0;
    Reply.Result = Adapt(std::invoke(GetID, Handles.Client, Index, DeviceID));
    // When the lookup fails, the query is not run. The caller gets the lookup's code with the
    // values still zeroed.
    return Reply.Result == Result::Success ? Ask<TReply>(Handles, Query, DeviceID, Arguments...) : Reply;
}

using VPlateQuery = Core::Result::Enum (VClient::*)(unsigned int, unsigned int, Core::VVector) const;

// Force, moment and centre of pressure share this path because their core queries have one
// signature: device ID, subsample, then the vector to fill.
Reply_StaticVector AskPlateVector(const ClientHandles& Handles, VPlateQuery Query, unsigned int PlateIndex,
                                  unsigned int Subsample)
{
    return AskByIndex<Reply_StaticVector>(Handles, &VClient::GetForcePlateID, Query, PlateIndex, Subsample);
}

} // namespace

// The handles belong to this object until its destructor deletes them.
Client::Client() : Handles(new ClientHandles) {}

Client::~Client()
{
    // ClientHandles is defined in this source file, so the deletion has to happen here, where its
    // type is complete.
    delete Handles;
}

Reply_Version Client::GetVersion() const
{
    Reply_Version Reply{};
    Handles->Client->GetVersion(Reply.Major, Reply.Minor, Reply.Point);
    return Reply;
}

Result::Enum Client::Connect(const String& Host)
{
    // The lambda takes the network client by value and moves it on, so no reference to it is kept
    // on this side once the core has it.
    return WithNewNetworkClient(
        [&](auto NewClient) { return Handles->Client->Connect(std::move(NewClient), Host.Text()); });
}

Result::Enum Client::ConnectToMulticast(const String& LocalAddress, const String& MulticastAddress)
{
    return WithNewNetworkClient([&](auto NewClient) {
        return Handles->Client->ConnectToMulticast(std::move(NewClient), LocalAddress.Text(), MulticastAddress.Text());
    });
}

Result::Enum Client::Disconnect()
{
    return Adapt(Handles->Client->Disconnect());
}

Reply_Connected Client::IsConnected() const
{
    return {Handles->Client->IsConnected()};
}

Result::Enum Client::StartTransmittingMulticast(const String& ServerAddress, const String& MulticastAddress)
{
    return Adapt(Handles->Client->StartTransmittingMulticast(ServerAddress.Text(), MulticastAddress.Text()));
}

Result::Enum Client::StopTransmittingMulticast()
{
    return Adapt(Handles->Client->StopTransmittingMulticast());
}

Result::Enum Client::EnableSegmentData()
{
    return Adapt(Handles->Client->EnableSegmentData());
}

Result::Enum Client::EnableMarkerData()
{
    return Adapt(Handles->Client->EnableMarkerData());
}

Result::Enum Client::EnableUnlabeledMarkerData()
{
    return Adapt(Handles->Client->EnableUnlabeledMarkerData());
}

Result::Enum Client::EnableDeviceData()
{
    return Adapt(Handles->Client->EnableDeviceData());
}

Result::Enum Client::DisableSegmentData()
{
    return Adapt(Handles->Client->DisableSegmentData());
}

Result::Enum Client::DisableMarkerData()
{
    return Adapt(Handles->Client->DisableMarkerData());
}

Result::Enum Client::DisableUnlabeledMarkerData()
{
    return Adapt(Handles->Client->DisableUnlabeledMarkerData());
}

Result::Enum Client::DisableDeviceData()
{
    return Adapt(Handles->Client->DisableDeviceData());
}

Reply_Connected Client::IsSegmentDataEnabled() const
{
    // This reply type is borrowed from IsConnected. Here its flag says whether the data is
    // enabled.
    return {Handles->Client->IsSegmentDataEnabled()};
}

Reply_Connected Client::IsMarkerDataEnabled() const
{
    return {Handles->Client->IsMarkerDataEnabled()};
}

Reply_Connected Client::IsUnlabeledMarkerDataEnabled() const
{
    return {Handles->Client->IsUnlabeledMarkerDataEnabled()};
}

Reply_Connected Client::IsDeviceDataEnabled() const
{
    return {Handles->Client->IsDeviceDataEnabled()};
}

Result::Enum Client::SetStreamMode(StreamMode::Enum Mode)
{
    // A mode outside the enumeration becomes OnDemand, which has the value 0.
    return Adapt(Handles->Client->SetStreamMode(ConvertUpTo(Core::StreamMode::Streaming, Mode)));
}

Result::Enum Client::SetAxisMapping(Direction::Enum XAxis, Direction::Enum YAxis, Direction::Enum ZAxis)
{
    // Two invalid axes would both arrive as Up. Adapt is overloaded, so the inner calls convert
    // directions and the outer one the result code.
    return Adapt(Handles->Client->SetAxisMapping(Adapt(XAxis), Adapt(YAxis), Adapt(ZAxis)));
}

Reply_AxisMapping Client::GetAxisMapping() const
{
    // The braces start the axes at 0, which is Up, so they are never read uninitialized.
    Core::Direction::Enum X{}, Y{}, Z{};
    Handles->Client->GetAxisMapping(X, Y, Z);
    return {Adapt(X), Adapt(Y), Adapt(Z)};
}

Result::Enum Client::GetFrame()
{
    return Adapt(Handles->Client->GetFrame());
}

Reply_Count Client::GetFrameNumber() const
{
    // A frame number is a single unsigned integer, so it travels in the same reply as a count.
    return Ask<Reply_Count>(*Handles, &VClient::GetFrameNumber);
}

Reply_Timecode Client::GetTimecode() const
{
    Reply_Timecode Reply{};
    // The core's enumeration is a different type from the reply's, so it needs a local variable
    // that is converted after the call.
    Core::TimecodeStandard::Enum Standard{};
    Reply.Result =
        Adapt(Handles->Client->GetTimecode(Reply.Hours, Reply.Minutes, Reply.Seconds, Reply.Frames, Reply.SubFrame,
                                           Reply.FieldFlag, Standard, Reply.SubFramesPerFrame, Reply.UserBits));
    Reply.Standard = ConvertUpTo(TimecodeStandard::Film, Standard);
    return Reply;
}

Reply_Value Client::GetFrameRate() const
{
    return Ask<Reply_Value>(*Handles, &VClient::GetFrameRate);
}

Reply_Count Client::GetLatencySampleCount() const
{
    return Ask<Reply_Count>(*Handles, &VClient::GetLatencySampleCount);
}

Reply_Name Client::GetLatencySampleName(unsigned int SampleIndex) const
{
    return Ask<Reply_Name>(*Handles, &VClient::GetLatencySampleName, SampleIndex);
}

Reply_Value Client::GetLatencySampleValue(const String& SampleName) const
{
    return Ask<Reply_Value>(*Handles, &VClient::GetLatencySampleValue, SampleName.Text());
}

Reply_Value Client::GetLatencyTotal() const
{
    return Ask<Reply_Value>(*Handles, &VClient::GetLatencyTotal);
}

Reply_Count Client::GetSubjectCount() const
{
    return Ask<Reply_Count>(*Handles, &VClient::GetSubjectCount);
}

Reply_Name Client::GetSubjectName(unsigned int SubjectIndex) const
{
    return Ask<Reply_Name>(*Handles, &VClient::GetSubjectName, SubjectIndex);
}

Reply_Name Client::GetSubjectRootSegmentName(const String& Subject) const
{
    return Ask<Reply_Name>(*Handles, &VClient::GetSubjectRootSegmentName, Subject.Text());
}

Reply_Count Client::GetSegmentCount(const String& Subject) const
{
    return Ask<Reply_Count>(*Handles, &VClient::GetSegmentCount, Subject.Text());
}

Reply_Name Client::GetSegmentName(const String& Subject, unsigned int SegmentIndex) const
{
    return Ask<Reply_Name>(*Handles, &VClient::GetSegmentName, Subject.Text(), SegmentIndex);
}

Reply_Count Client::GetSegmentChildCount(const String& Subject, const String& Segment) const
{
    return Ask<Reply_Count>(*Handles, &VClient::GetSegmentChildCount, Subject.Text(), Segment.Text());
}

Reply_Name Client::GetSegmentChildName(const String& Subject, const String& Segment, unsigned int ChildIndex) const
{
    return Ask<Reply_Name>(*Handles, &VClient::GetSegmentChildName, Subject.Text(), Segment.Text(), ChildIndex);
}

Reply_Name Client::GetSegmentParentName(const String& Subject, const String& Segment) const
{
    return Ask<Reply_Name>(*Handles, &VClient::GetSegmentParentName, Subject.Text(), Segment.Text());
}

Reply_StaticVector Client::GetSegmentStaticTranslation(const String& Subject, const String& Segment) const
{
    // Reply_StaticVector holds a result and a vector with no occlusion flag, so Ask takes its
    // two-field branch.
    return Ask<Reply_StaticVector>(*Handles, &VClient::GetSegmentStaticTranslation, Subject.Text(), Segment.Text());
}

Reply_StaticVector Client::GetSegmentStaticRotationHelical(const String& Subject, const String& Segment) const
{
    return Ask<Reply_StaticVector>(*Handles, &VClient::GetSegmentStaticRotationHelical, Subject.Text(), Segment.Text());
}

Reply_StaticMatrix Client::GetSegmentStaticRotationMatrix(const String& Subject, const String& Segment) const
{
    return Ask<Reply_StaticMatrix>(*Handles, &VClient::GetSegmentStaticRotationMatrix, Subject.Text(), Segment.Text());
}

Reply_StaticQuaternion Client::GetSegmentStaticRotationQuaternion(const String& Subject, const String& Segment) const
{
    return Ask<Reply_StaticQuaternion>(*Handles, &VClient::GetSegmentStaticRotationQuaternion, Subject.Text(),
                                       Segment.Text());
}

Reply_StaticVector Client::GetSegmentStaticRotationEulerXYZ(const String& Subject, const String& Segment) const
{
    return Ask<Reply_StaticVector>(*Handles, &VClient::GetSegmentStaticRotationEulerXYZ, Subject.Text(),
                                   Segment.Text());
}

Reply_Vector Client::GetSegmentGlobalTranslation(const String& Subject, const String& Segment) const
{
    return Ask<Reply_Vector>(*Handles, &VClient::GetSegmentGlobalTranslation, Subject.Text(), Segment.Text());
}

Reply_Vector Client::GetSegmentGlobalRotationHelical(const String& Subject, const String& Segment) const
{
    return Ask<Reply_Vector>(*Handles, &VClient::GetSegmentGlobalRotationHelical, Subject.Text(), Segment.Text());
}

Reply_Matrix Client::GetSegmentGlobalRotationMatrix(const String& Subject, const String& Segment) const
{
    return Ask<Reply_Matrix>(*Handles, &VClient::GetSegmentGlobalRotationMatrix, Subject.Text(), Segment.Text());
}

Reply_Quaternion Client::GetSegmentGlobalRotationQuaternion(const String& Subject, const String& Segment) const
{
    return Ask<Reply_Quaternion>(*Handles, &VClient::GetSegmentGlobalRotationQuaternion, Subject.Text(),
                                 Segment.Text());
}

Reply_Vector Client::GetSegmentGlobalRotationEulerXYZ(const String& Subject, const String& Segment) const
{
    return Ask<Reply_Vector>(*Handles, &VClient::GetSegmentGlobalRotationEulerXYZ, Subject.Text(), Segment.Text());
}

Reply_Vector Client::GetSegmentLocalTranslation(const String& Subject, const String& Segment) const
{
    return Ask<Reply_Vector>(*Handles, &VClient::GetSegmentLocalTranslation, Subject.Text(), Segment.Text());
}

Reply_Vector Client::GetSegmentLocalRotationHelical(const String& Subject, const String& Segment) const
{
    return Ask<Reply_Vector>(*Handles, &VClient::GetSegmentLocalRotationHelical, Subject.Text(), Segment.Text());
}

Reply_Matrix Client::GetSegmentLocalRotationMatrix(const String& Subject, const String& Segment) const
{
    return Ask<Reply_Matrix>(*Handles, &VClient::GetSegmentLocalRotationMatrix, Subject.Text(), Segment.Text());
}

Reply_Quaternion Client::GetSegmentLocalRotationQuaternion(const String& Subject, const String& Segment) const
{
    return Ask<Reply_Quaternion>(*Handles, &VClient::GetSegmentLocalRotationQuaternion, Subject.Text(), Segment.Text());
}

Reply_Vector Client::GetSegmentLocalRotationEulerXYZ(const String& Subject, const String& Segment) const
{
    return Ask<Reply_Vector>(*Handles, &VClient::GetSegmentLocalRotationEulerXYZ, Subject.Text(), Segment.Text());
}

Reply_Count Client::GetMarkerCount(const String& Subject) const
{
    return Ask<Reply_Count>(*Handles, &VClient::GetMarkerCount, Subject.Text());
}

Reply_Name Client::GetMarkerName(const String& Subject, unsigned int MarkerIndex) const
{
    return Ask<Reply_Name>(*Handles, &VClient::GetMarkerName, Subject.Text(), MarkerIndex);
}

Reply_Name Client::GetMarkerParentName(const String& Subject, const String& Marker) const
{
    return Ask<Reply_Name>(*Handles, &VClient::GetMarkerParentName, Subject.Text(), Marker.Text());
}

Reply_Vector Client::GetMarkerGlobalTranslation(const String& Subject, const String& Marker) const
{
    return Ask<Reply_Vector>(*Handles, &VClient::GetMarkerGlobalTranslation, Subject.Text(), Marker.Text());
}

Reply_Count Client::GetUnlabeledMarkerCount() const
{
    return Ask<Reply_Count>(*Handles, &VClient::GetUnlabeledMarkerCount);
}

Reply_StaticVector Client::GetUnlabeledMarkerGlobalTranslation(unsigned int MarkerIndex) const
{
    // An unlabeled marker is asked for by index, and its reply has no occlusion flag.
    return Ask<Reply_StaticVector>(*Handles, &VClient::GetUnlabeledMarkerGlobalTranslation, MarkerIndex);
}

Reply_Count Client::GetDeviceCount() const
{
    return Ask<Reply_Count>(*Handles, &VClient::GetDeviceCount);
}

Reply_DeviceName Client::GetDeviceName(unsigned int DeviceIndex) const
{
    // Ask cannot fill this reply, which has both a name to copy out and a type to convert. Type
    // starts as Unknown and stays so if the core does not set it.
    std::string Name;
    Core::DeviceType::Enum Type{};
    const auto Code = Handles->Client->GetDeviceName(DeviceIndex, Name, Type);
    return {Adapt(Code), Handles->HandOut(Name), ConvertUpTo(DeviceType::EyeTracker, Type)};
}

Reply_Count Client::GetDeviceOutputCount(const String& Device) const
{
    return Ask<Reply_Count>(*Handles, &VClient::GetDeviceOutputCount, Device.Text());
}

Reply_DeviceOutputName Client::GetDeviceOutputName(const String& Device, unsigned int OutputIndex) const
{
    std::string Name;
    Core::Unit::Enum OutputUnit{};
    const auto Code = Handles->Client->GetDeviceOutputName(Device.Text(), OutputIndex, Name, OutputUnit);
    // Katal is the last unit in the core's list. A unit added after it must become the limit here,
    // or it would be reported as 0, Unknown.
    return {Adapt(Code), Handles->HandOut(Name), ConvertUpTo(Unit::Katal, OutputUnit)};
}

Reply_OutputSubsamples Client::GetDeviceOutputSubsamples(const String& Device, const String& Output) const
{
    return Ask<Reply_OutputSubsamples>(*Handles, &VClient::GetDeviceOutputSubsamples, Device.Text(), Output.Text());
}

Reply_OutputValue Client::GetDeviceOutputValue(const String& Device, const String& Output) const
{
    // Without a subsample, the caller gets the first one of the frame.
    return GetDeviceOutputValue(Device, Output, 0);
}

Reply_OutputValue Client::GetDeviceOutputValue(const String& Device, const String& Output, unsigned int Subsample) const
{
    Reply_OutputValue Reply{};
    Reply.Result = Adapt(
        Handles->Client->GetDeviceOutputValue(Device.Text(), Output.Text(), Subsample, Reply.Value, Reply.Occluded));
    return Reply;
}

Reply_Count Client::GetForcePlateCount() const
{
    return Ask<Reply_Count>(*Handles, &VClient::GetForcePlateCount);
}

Reply_Count Client::GetForcePlateSubsamples(unsigned int PlateIndex) const
{
    // The subsample count needs no argument beyond the device ID that AskByIndex supplies.
    return AskByIndex<Reply_Count>(*Handles, &VClient::GetForcePlateID, &VClient::GetForcePlateSubsamples, PlateIndex);
}

Reply_StaticVector Client::GetGlobalForceVector(unsigned int PlateIndex, unsigned int Subsample) const
{
    return AskPlateVector(*Handles, &VClient::GetGlobalForceVector, PlateIndex, Subsample);
}

Reply_StaticVector Client::GetGlobalMomentVector(unsigned int PlateIndex, unsigned int Subsample) const
{
    return AskPlateVector(*Handles, &VClient::GetGlobalMomentVector, PlateIndex, Subsample);
}

Reply_StaticVector Client::GetGlobalCentreOfPressure(unsigned int PlateIndex, unsigned int Subsample) const
{
    return AskPlateVector(*Handles, &VClient::GetGlobalCentreOfPressure, PlateIndex, Subsample);
}

Reply_StaticVector Client::GetGlobalForceVector(unsigned int PlateIndex) const
{
    // Subsample 0 is the first of the frame, as in the two shorter overloads below.
    return GetGlobalForceVector(PlateIndex, 0);
}

Reply_StaticVector Client::GetGlobalMomentVector(unsigned int PlateIndex) const
{
    return GetGlobalMomentVector(PlateIndex, 0);
}

Reply_StaticVector Client::GetGlobalCentreOfPressure(unsigned int PlateIndex) const
{
    return GetGlobalCentreOfPressure(PlateIndex, 0);
}

Reply_Count Client::GetEyeTrackerCount() const
{
    return Ask<Reply_Count>(*Handles, &VClient::GetEyeTrackerCount);
}

Reply_Vector Client::GetEyeTrackerGlobalPosition(unsigned int TrackerIndex) const
{
    // TrackerIndex is resolved by GetEyeTrackerID, so it is not interchangeable with the index
    // that GetDeviceName takes.
    return AskByIndex<Reply_Vector>(*Handles, &VClient::GetEyeTrackerID, &VClient::GetEyeTrackerGlobalPosition,
                                    TrackerIndex);
}

Reply_Vector Client::GetEyeTrackerGlobalGazeVector(unsigned int TrackerIndex) const
{
    // If the index lookup fails, the reply carries that failure and a zeroed vector, so check the
    // result before using the direction.
    return AskByIndex<Reply_Vector>(*Handles, &VClient::GetEyeTrackerID, &VClient::GetEyeTrackerGlobalGazeVector,
                                    TrackerIndex);
}

} // namespace ZarnikHalvoraSDK::CPP
