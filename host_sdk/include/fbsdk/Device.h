#pragma once

#include "fbsdk/Animation.h"
#include "fbsdk/Models.h"
#include "fbsdk/Storage.h"

#include <atomic>

namespace ORSDK2014
{

struct FBDeviceNotifyInfo
{
    FBTime SystemTime;
};

/// Notifications come with no host lock held, on the interface thread unless they say otherwise.
class FBDevice : public VHostClass<EHostType::Device, FBBox>
{
public:
    enum kDeviceOperations : int
    {
        OperationInit = 0,
        OperationStart = 1,
        OperationStop = 3,
        OperationReset = 4,
        OperationDone = 5,
    };

    enum kDeviceIOs : int
    {
        ReadWhileStopped = 0,
        ReadWhilePlaying = 1,
    };

    enum kTransportMode : int
    {
        TransportStarting = 0,
        TransportStopped = 3,
    };

    explicit FBDevice(FBString Name);
    ~FBDevice() override;

    /// The base has no attributes of its own in a scene file.
    virtual bool FbxStore(FBFbxObject*, kFbxObjectStore) { return true; }
    virtual bool FbxRetrieve(FBFbxObject*, kFbxObjectStore) { return true; }

    /// The base knows no operation.
    virtual bool DeviceOperation(kDeviceOperations) { return false; }

    /// Comes on the thread that runs the transport.
    virtual void DeviceTransportNotify(kTransportMode Mode, FBTime Time, FBTime SystemTime) = 0;

    /// Comes on the device IO thread, whether or not the device is online.
    virtual void DeviceIONotify(kDeviceIOs Action, FBDeviceNotifyInfo& Info) = 0;

    virtual bool ModelTemplateBindNotify(FBModel* Model, int Index, FBModelTemplate* Template) = 0;
    virtual bool ModelTemplateUnBindNotify(int Index, FBModelTemplate* Template) = 0;

    /// Come for each output node, on the thread that runs the transport. The base opens the node's recording, and
    /// closes it again by making the recorded keys the node's own.
    virtual void RecordingInitAnimation(FBAnimationNode* Node);
    virtual void RecordingDoneAnimation(FBAnimationNode* Node);

    void AckOneSampleReceived() { ++SamplesReceived; }

    /// Binds the newest of ModelTemplates and notifies at once, also for the same model. Null unbinds, as does
    /// deleting the model. Without a template nothing happens.
    void SetBindingRoot(FBModel* Model);
    FBModel* GetBindingRoot() const;

    /// The models that are bound to ModelTemplates now. Release it with FBFree.
    FBArrayTemplate<FBModel*>* ModelBindingRootsList() const;

    /// Fires when Online changes.
    VEventProperty StatusChanged;

    VProperty<bool> Online{false, [this] { StatusChanged.Fire(this); }};

    /// The user has armed this device for recording.
    VProperty<bool> RecordMode;
    VProperty<FBString> IconFileName;
    VProperty<FBString> StatusText;
    VProperty<FBString> InformationText;
    VProperty<FBString> ProductText;
    VProperty<FBTime> SamplingPeriod;

    /// Kept by the host: the device's set-up must not be changed now.
    VProperty<bool> SetupLocked;

    /// The top-level templates.
    FBPropertyListModelTemplate ModelTemplates;

private:
    friend VHost;

    std::atomic<long> SamplesReceived = 0;
};

} // namespace ORSDK2014
