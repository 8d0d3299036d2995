// The device: sampling, recording and evaluation. The host calls these on threads other than the interface's.

#include "ZarnikFeskOpticalDevice.h"

using namespace ORSDK2014;

namespace
{

/// The host's unit of length is ten of the stream's.
constexpr double PositionScale = 0.1;

/// Null for a key that has no node: the reader's maps are rebuilt before the nodes catch up.
FBAnimationNode* FindNode(const std::map<std::string, FBAnimationNode*>& Nodes, const std::string& Key)
{
    const auto Found = Nodes.find(Key);
    return Found == Nodes.end() ? nullptr : Found->second;
}

/// Writes one vector of every record, scaled, to the node of the record's key.
template <class TRecord>
void WriteNodes(const std::map<std::string, TRecord>& Records, FBVector3<double> TRecord::*Field, double Scale,
                const std::map<std::string, FBAnimationNode*>& Nodes, FBEvaluateInfo* Info, bool Zero)
{
    for (const auto& [Key, Record] : Records)
    {
        FBAnimationNode* Node = FindNode(Nodes, Key);
        if (!Node)
            continue;
        FBVector3<double> Values = Zero ? FBVector3<double>() : Record.*Field;
        for (double& Value : Values)
            Value *= Scale;
        Node->WriteData(Values.data(), Info);
    }
}

/// The key holds what the last evaluation wrote to the node, which is what the user saw.
void AddKey(FBAnimationNode& Node, FBTime Stamp)
{
    FBVector3<double> Values;
    Node.ReadData(Values.data());
    FBAnimationNode* Target = Node.GetAnimationToRecord();
    (Target ? Target : &Node)->KeyAdd(Stamp, Values.data(), EInterpolation::Smooth, ETangentMode::Automatic);
}

} // namespace

void ZarnikSimpleDeviceOptical::DeviceIONotify(kDeviceIOs Action, FBDeviceNotifyInfo&)
{
    if (Action != ReadWhileStopped && Action != ReadWhilePlaying)
        return;

    FBTime Stamp;
    while (Online && DataReader && DataReader->GetDataPackage(Stamp))
    {
        {
            const auto Lock = LockData();
            if (UseTimecode)
                DeviceRecordFrame();
            if (DataReader->IsMarkerStreaming())
                DeviceRecordMarkersAnimation(Stamp);
            if (DataReader->IsBoneStreaming())
                DeviceRecordBonesAnimation(Stamp);
        }
        AckOneSampleReceived();
    }
}

void ZarnikSimpleDeviceOptical::DeviceRecordFrame()
{
    // There is no entry when timecode was switched on after Start.
    if (ReferenceTimeIndex >= 0)
        ReferenceTimes.SetTime(ReferenceTimeIndex, DataReader->GetStreamTime(), DeviceSystem.CurrentTime());
}

bool ZarnikSimpleDeviceOptical::IsKeying() const
{
    return RecordMode && PlayerControl.IsRecording() && PlayerControl.IsPlaying();
}

void ZarnikSimpleDeviceOptical::DeviceRecordMarkersAnimation(FBTime Stamp)
{
    if (!IsKeying())
        return;
    for (const auto& Entry : DataReader->Markers)
        if (FBAnimationNode* Node = FindNode(MarkerTranslationNodes, Entry.first))
            AddKey(*Node, Stamp);
}

void ZarnikSimpleDeviceOptical::DeviceRecordBonesAnimation(FBTime Stamp)
{
    if (!IsKeying())
        return;
    for (const auto& Entry : DataReader->Bones)
    {
        FBAnimationNode* Translation = FindNode(BoneTranslationNodes, Entry.first);
        FBAnimationNode* Rotation = FindNode(BoneRotationNodes, Entry.first);
        if (!Translation || !Rotation)
            continue;
        AddKey(*Translation, Stamp);
        AddKey(*Rotation, Stamp);
    }
}

void ZarnikSimpleDeviceOptical::DeviceTransportNotify(kTransportMode Mode, FBTime Time, FBTime)
{
    if (!DataReader)
        return;

    if (Mode == TransportStarting)
    {
        const FBTime StartTime = DataReader->ResetDataPackageTimeOffset(Time);
        if (!RecordMode || !PlayerControl.IsRecording())
            return;
        const auto Lock = LockData();
        RecordStartTime = StartTime;
        RecordStopTime = StartTime;
        Recording = true;
    }
    else if (Mode == TransportStopped && DataReader->IsUsingTimecode() && Recording.exchange(false))
    {
        const auto Lock = LockData();
        RecordStopTime = DataReader->GetStreamTime();
    }
}

void ZarnikSimpleDeviceOptical::RecordingInitAnimation(FBAnimationNode* Node)
{
    FBTake& Take = DeviceSystem.CurrentTake();
    if (Take.GetCurrentLayer() != 0)
        Take.SetCurrentLayer(0);
    FBDevice::RecordingInitAnimation(Node);
}

void ZarnikSimpleDeviceOptical::RecordingDoneAnimation(FBAnimationNode* Node)
{
    if (DataReader && DataReader->IsUsingTimecode())
    {
        const auto Lock = LockData();
        DeviceSystem.CurrentTake().TimeSpan = FBTimeSpan{RecordStartTime, RecordStopTime};
    }
    FBDevice::RecordingDoneAnimation(Node);
}

bool ZarnikSimpleDeviceOptical::AnimationNodeNotify(FBAnimationNode*, FBEvaluateInfo* Info)
{
    if (!DataReader)
        return false;

    // Asked before locking as well: a connection attempt holds the mutex, and must not hold up the host's evaluation.
    if (!IsDrivingModels())
        return true;

    // One lock over all of it, so that the kinds show the same sample and none is written after it was zeroed.
    const auto Lock = LockData();
    if (DataReader->IsMarkerStreaming())
        UpdateOpticalMarkerModels(Info, false);
    if (DataReader->IsUnlabeledMarkerStreaming())
        UpdateOpticalUnlabeledMarkerModels(Info, false);
    if (DataReader->IsBoneStreaming())
        UpdateOpticalBoneModels(Info, false);
    return true;
}

void ZarnikSimpleDeviceOptical::UpdateOpticalBoneModels(FBEvaluateInfo* Info, bool Zero)
{
    if (!IsDrivingModels())
        return;
    WriteNodes(DataReader->Bones, &OpticalSkeletonData::Translation, PositionScale, BoneTranslationNodes, Info, Zero);
    WriteNodes(DataReader->Bones, &OpticalSkeletonData::Rotation, 1.0, BoneRotationNodes, Info, Zero);
}

void ZarnikSimpleDeviceOptical::UpdateOpticalMarkerModels(FBEvaluateInfo* Info, bool Zero)
{
    if (IsDrivingModels())
        WriteNodes(DataReader->Markers, &OpticalMarkerData::Translation, PositionScale, MarkerTranslationNodes, Info,
                   Zero);
}

void ZarnikSimpleDeviceOptical::UpdateOpticalUnlabeledMarkerModels(FBEvaluateInfo* Info, bool Zero)
{
    if (IsDrivingModels())
        WriteNodes(DataReader->UnlabeledMarkers, &OpticalMarkerData::Translation, PositionScale, MarkerTranslationNodes,
                   Info, Zero);
}
