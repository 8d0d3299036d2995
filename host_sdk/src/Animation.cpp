#include "fbsdk/Animation.h"

#include "HostState.h"

#include <algorithm>

namespace ORSDK2014
{

FBAnimationNode::FBAnimationNode(int UserId, FBString Name, FBString DataType)
    : FBComponent(std::move(Name)), UserId(UserId), DataType(std::move(DataType))
{
}

void FBAnimationNode::WriteData(const double* Values, const FBEvaluateInfo*)
{
    const std::scoped_lock Lock(Mutex);
    std::copy_n(Values, Current.size(), Current.begin());
}

void FBAnimationNode::ReadData(double* Values) const
{
    const std::scoped_lock Lock(Mutex);
    std::copy(Current.begin(), Current.end(), Values);
}

void FBAnimationNode::KeyAdd(FBTime Time, const double* Values, EInterpolation Interpolation, ETangentMode TangentMode)
{
    const std::scoped_lock Lock(Mutex);
    Keys.push_back({Time, {Values[0], Values[1], Values[2]}, Interpolation, TangentMode});
}

FBAnimationNode* FBAnimationNode::GetAnimationToRecord() const
{
    const std::scoped_lock Lock(Mutex);
    return IsRecording ? RecordingTarget.get() : nullptr;
}

void FBAnimationNode::BeginRecording()
{
    const std::scoped_lock Lock(Mutex);
    if (!RecordingTarget)
        RecordingTarget = std::make_unique<FBAnimationNode>(UserId, Name, DataType);
    // A sample that was under way when the last recording ended may have left a key behind.
    const std::scoped_lock TargetLock(RecordingTarget->Mutex);
    RecordingTarget->Keys.clear();
    IsRecording = true;
}

void FBAnimationNode::EndRecording()
{
    const std::scoped_lock Lock(Mutex);
    if (!std::exchange(IsRecording, false))
        return;
    const std::scoped_lock TargetLock(RecordingTarget->Mutex);
    Keys = std::exchange(RecordingTarget->Keys, {});
}

FBBox::~FBBox()
{
    for (const auto& Entry : OutputNodes)
        LeaveAllLists(*Entry.second);
}

FBAnimationNode* FBBox::AnimationNodeOutCreate(int UserId, const char* NodeName, const char* DataType, bool,
                                               const double*, const double*, bool)
{
    const auto Node = std::make_shared<FBAnimationNode>(UserId, NodeName, DataType);
    const auto Lock = LockGraph();
    OutputNodes.emplace(Node.get(), Node);
    return Node.get();
}

void FBBox::AnimationNodeDestroy(FBAnimationNode* Node)
{
    const auto Lock = LockGraph();
    LeaveAllLists(*OutputNodes.at(Node));
    OutputNodes.erase(Node);
}

} // namespace ORSDK2014
