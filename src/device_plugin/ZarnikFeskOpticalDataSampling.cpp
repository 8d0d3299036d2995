// The data reader: the rate gate, refreshing the records, and time stamps.

#include "ZarnikFeskOpticalData.h"

#include <optional>

using namespace ORSDK2014;
using namespace ZarnikHalvoraSDK::CPP;

namespace
{

/// The server can go away in the middle of a sample. The zeros that the client then answers with are not a pose.
template <class TReply>
bool ConnectionLost(const TReply& Reply)
{
    return Reply.Result == Result::NotConnected;
}

std::optional<FBTimeCode::ERate> HostRate(TimecodeStandard::Enum Standard)
{
    switch (Standard)
    {
    case TimecodeStandard::PAL: return FBTimeCode::PAL_25;
    case TimecodeStandard::NTSC: return FBTimeCode::NTSC_FULL;
    case TimecodeStandard::NTSCDrop: return FBTimeCode::NTSC_DROP;
    case TimecodeStandard::Film: return FBTimeCode::FILM_24;
    // No value lets the callers tell an unknown standard from a real rate.
    default: return std::nullopt;
    }
}

} // namespace

bool ZarnikDataReader::GetDataPackage(FBTime& Stamp)
{
    // Whole milliseconds: 1000 / 90 gives 11.
    constexpr int PeriodMilliseconds = 1000 / UpdateRate;

    std::unique_lock Lock(DataMutex);
    // The test uses the clock stored by an earlier call, so the call that notices the time only
    // stores it. After a sample at 1000 ms SampleClock is 1011, which is not yet due. A call at
    // 1012 stores that time and returns false, and the next call samples with it.
    if ((SampleClock - LastSampleTime).WholeMilliseconds() <= PeriodMilliseconds)
    {
        SampleClock = HostSystem.CurrentTime();
        return false;
    }

    const FBTime Clock = SampleClock;
    // UpdateOpticalData locks DataMutex itself, and one thread cannot hold a std::mutex twice.
    Lock.unlock();
    // A failed sample leaves the gate's times alone, so the next call may try again at once.
    if (!UpdateOpticalData(Clock))
        return false;
    Lock.lock();

    LastSampleTime = Clock;
    SampleClock = FBTime::FromMilliseconds(Clock.WholeMilliseconds() + PeriodMilliseconds);
    // A SampleTime of 5000 ms with a base of 4000 and an offset of 200 gives 1200.
    Stamp = SampleTime - TimeOffsetBase + TimeOffset;
    return true;
}

bool ZarnikDataReader::UpdateOpticalData(FBTime Clock)
{
    const std::scoped_lock Lock(DataMutex);
    // Checked before the fetch, so a paused device does not wait for the server.
    if (IsDevicePaused() || !IsReadyToRead())
        return false;

    // Without a new frame the last one is read again.
    ClientObject.GetFrame();
    SampleTime = Clock;
    if (TimecodeEnabled)
        UpdateTimecode();
    if (IsBoneStreaming())
        UpdateBones();
    if (IsMarkerStreaming())
        UpdateMarkers();
    if (IsUnlabeledMarkerStreaming())
        UpdateUnlabeledMarkers();
    // If the connection went part way, the records not yet reached keep their earlier values and
    // the sample counts as failed.
    return IsConnected();
}

void ZarnikDataReader::UpdateBones()
{
    for (auto& [Key, Bone] : Bones)
    {
        const Reply_Vector Position = ClientObject.GetSegmentLocalTranslation(Bone.Subject, Bone.Segment);
        const Reply_Quaternion Turn = ClientObject.GetSegmentLocalRotationQuaternion(Bone.Subject, Bone.Segment);
        // Testing the later reply covers both, since ConnectToHost cannot reconnect between them
        // while DataMutex is held. Nothing of this bone has been written yet.
        if (ConnectionLost(Turn))
            return;
        Bone.Translation = std::to_array(Position.Value);
        Bone.Rotation = FBQuaternionToRotation(std::to_array(Turn.Rotation), ERotationOrder::XYZ);
        Bone.Occluded = Position.Occluded || Turn.Occluded;
    }
}

void ZarnikDataReader::UpdateMarkers()
{
    for (auto& [Key, Marker] : Markers)
    {
        const Reply_Vector Position = ClientObject.GetMarkerGlobalTranslation(Marker.Subject, Marker.Name);
        if (ConnectionLost(Position))
            return;
        Marker.Translation = std::to_array(Position.Value);
        Marker.Occluded = Position.Occluded;
    }
}

void ZarnikDataReader::UpdateUnlabeledMarkers()
{
    // The entries take the frame's markers in the text order of their keys: 0, 1, 10, 11 and so on.
    unsigned int Index = 0;
    for (auto& [Key, Marker] : UnlabeledMarkers)
    {
        // The position in the map counts, not the number in the key: "Unlabeled:10" comes third
        // and takes marker 2.
        const Reply_StaticVector Position = ClientObject.GetUnlabeledMarkerGlobalTranslation(Index++);
        if (ConnectionLost(Position))
            return;
        Marker.Translation = std::to_array(Position.Value);
    }
}

bool ZarnikDataReader::InitTimecode()
{
    const std::scoped_lock Lock(DataMutex);
    const std::optional<FBTimeCode::ERate> Rate = HostRate(ClientObject.GetTimecode().Standard);
    // An unknown standard still leaves a usable rate, NTSC drop, while the result tells the caller
    // that it was not the stream's.
    StreamTimecode = FBTimeCode(Rate.value_or(FBTimeCode::NTSC_DROP));
    return Rate.has_value();
}

void ZarnikDataReader::UpdateTimecode()
{
    const Reply_Timecode Timecode = ClientObject.GetTimecode();
    if (ConnectionLost(Timecode))
        return;
    // Timecode may have been switched on after Start, or the stream may have changed its standard.
    if (const std::optional<FBTimeCode::ERate> Rate = HostRate(Timecode.Standard))
        StreamTimecode = FBTimeCode(*Rate);
    // The time goes in after the rate, because a new FBTimeCode replaces the whole object.
    StreamTimecode.SetTimeCode(static_cast<int>(Timecode.Hours), static_cast<int>(Timecode.Minutes),
                               static_cast<int>(Timecode.Seconds), static_cast<float>(Timecode.Frames));
}

FBTime ZarnikDataReader::ResetDataPackageTimeOffset(FBTime Time)
{
    const std::scoped_lock Lock(DataMutex);
    // Base and offset change under one lock, or a stamp could mix a new base with an old offset.
    // After a reset to 0 at a sample of 5000 ms, one at 5012 is stamped 12.
    TimeOffsetBase = SampleTime;
    TimeOffset = TimecodeEnabled ? GetStreamTime() : Time;
    return TimeOffset;
}
