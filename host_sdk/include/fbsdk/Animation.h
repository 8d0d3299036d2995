#pragma once

#include "fbsdk/Properties.h"
#include "fbsdk/Time.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace ORSDK2014
{

enum class EInterpolation
{
    Smooth = 2,
};

enum class ETangentMode
{
    Automatic = 0,
};

struct VAnimationKey
{
    FBTime Time;
    FBVector3<double> Values;
    EInterpolation Interpolation;
    ETangentMode TangentMode;
};

struct FBEvaluateInfo
{
    FBTime SystemTime;
};

/// Three doubles and their keys. Safe from any thread.
class FBAnimationNode : public FBComponent
{
public:
    FBAnimationNode(int UserId, FBString Name, FBString DataType);

    /// Info is null outside an evaluation.
    void WriteData(const double* Values, const FBEvaluateInfo* Info);
    void ReadData(double* Values) const;
    void KeyAdd(FBTime Time, const double* Values, EInterpolation Interpolation, ETangentMode TangentMode);

    /// Where the keys of a running recording go; null while there is none. Lives as long as this node.
    FBAnimationNode* GetAnimationToRecord() const;

    /// Whether the values are in the scene's frame rather than the parent's. Evaluation carries only the latter.
    void SetBufferType(bool Global) { IsGlobal = Global; }

    const int UserId;

    /// "Lcl Translation" or "Lcl Rotation": the property of a bound model that the node drives.
    const FBString DataType;

private:
    friend class FBDevice;
    friend VHost;

    void BeginRecording();
    void EndRecording();

    std::atomic<bool> IsGlobal = true;

    mutable std::mutex Mutex;
    FBVector3<double> Current{};
    std::vector<VAnimationKey> Keys;
    std::unique_ptr<FBAnimationNode> RecordingTarget;
    bool IsRecording = false;
};

/// Something with output nodes that the host evaluates.
class FBBox : public VHostClass<EHostType::Box, FBComponent>
{
public:
    using VHostClass::VHostClass;
    ~FBBox() override;

    /// Asks for current values in the output nodes. Comes on the evaluation thread.
    virtual bool AnimationNodeNotify(FBAnimationNode* Node, FBEvaluateInfo* Info) = 0;

    /// The node belongs to the box. This host has one space of ids and neither limits nor user data.
    FBAnimationNode* AnimationNodeOutCreate(int UserId, const char* NodeName, const char* DataType, bool GlobalId,
                                            const double* Minimum, const double* Maximum, bool UserData);
    void AnimationNodeDestroy(FBAnimationNode* Node);

private:
    friend VHost;

    /// Under the host's graph lock. Shared, so that a node named in a notification outlives that notification.
    std::unordered_map<const FBAnimationNode*, std::shared_ptr<FBAnimationNode>> OutputNodes;
};

} // namespace ORSDK2014
