#include "HostUser.h"

#include "HostState.h"

namespace ORSDK2014
{
namespace
{

/// The values of one of the host's maps, copied under its lock.
template <class TMap>
std::vector<typename TMap::mapped_type> CopyValues(const TMap& Map)
{
    std::vector<typename TMap::mapped_type> Values;
    const auto Lock = LockGraph();
    for (const auto& Entry : Map)
        Values.push_back(Entry.second);
    return Values;
}

} // namespace

VHost::VHost(const std::filesystem::path& ConfigFolder, EClock Clock)
    : State(std::make_unique<VHostState>(ConfigFolder, Clock))
{
}

VHost::~VHost()
{
    while (!Panels.empty())
        ClosePanel(*Panels.back());
    for (FBDevice* Device : Devices())
    {
        SetObjectStatus(*Device, EObjectStatus::Discarding, true);
        Device->FBDelete();
    }
    while (!State->Templates.empty())
        (*State->Templates.begin())->FBDelete();
    while (!State->Models.empty())
        State->Models.rbegin()->second->FBDelete();
}

FBDevice& VHost::AddDevice(const std::string& RegisteredName)
{
    auto& Device = dynamic_cast<FBDevice&>(Create("Boxes/Devices", RegisteredName, RegisteredName, nullptr));
    Device.DeviceOperation(FBDevice::OperationInit);
    return Device;
}

std::vector<FBDevice*> VHost::Devices() const
{
    const auto Lock = LockGraph();
    return State->Devices;
}

void VHost::SetObjectStatus(FBComponent& Object, EObjectStatus Status, bool On)
{
    if (On)
        Object.Statuses |= static_cast<int>(Status);
    else
        Object.Statuses &= ~static_cast<int>(Status);
}

void VHost::AdvanceClock(FBTime Step)
{
    if (Step < FBTime())
        throw std::invalid_argument("The host's clock never goes back");
    const auto Lock = LockGraph();
    State->ClockAdvance = State->ClockAdvance.Get() + Step;
}

void VHost::ExchangeSamples()
{
    FBDeviceNotifyInfo Info{State->Now()};
    for (FBDevice* Device : Devices())
        Device->DeviceIONotify(State->Playing ? FBDevice::ReadWhilePlaying : FBDevice::ReadWhileStopped, Info);
}

long VHost::SamplesReceived(const FBDevice& Device)
{
    return Device.SamplesReceived;
}

void VHost::Evaluate()
{
    FBEvaluateInfo Info{State->Now()};
    for (FBDevice* Device : Devices())
    {
        auto Lock = LockGraph();
        if (Device->OutputNodes.empty())
            continue;
        const std::shared_ptr<FBAnimationNode> Node = Device->OutputNodes.begin()->second;
        Lock.unlock();
        Device->AnimationNodeNotify(Node.get(), &Info);
    }

    const auto Lock = LockGraph();
    for (const FBModelTemplate* Template : State->Templates)
    {
        FBModel* Model = Template->GetModel();
        for (int Index = 0; Model && Index < Template->Bindings.GetCount(); ++Index)
        {
            const FBAnimationNode& Node = *Template->Bindings[Index];
            if (Node.IsGlobal)
                continue;
            FBVector3<double> Values;
            Node.ReadData(Values.data());
            if (Node.DataType == "Lcl Translation")
                Model->Translation = Values;
            else if (Node.DataType == "Lcl Rotation")
                Model->Rotation = Values;
        }
    }
}

void VHost::Play(FBTime From, bool Record)
{
    State->Recording = Record;
    NotifyRecordedNodes(&FBDevice::RecordingInitAnimation);
    for (FBDevice* Device : Devices())
        Device->DeviceTransportNotify(FBDevice::TransportStarting, From, State->Now());
    State->Playing = true;
    PlayOffset = From - State->Now();
}

void VHost::StopPlaying()
{
    State->Playing = false;
    const FBTime Now = State->Now();
    for (FBDevice* Device : Devices())
        Device->DeviceTransportNotify(FBDevice::TransportStopped, Now + PlayOffset, Now);
    NotifyRecordedNodes(&FBDevice::RecordingDoneAnimation);
    State->Recording = false;
}

void VHost::NotifyRecordedNodes(void (FBDevice::*Notify)(FBAnimationNode*))
{
    for (FBDevice* Device : Devices())
        if (State->Recording && Device->RecordMode)
            for (const auto& Node : OutputNodes(*Device))
                (Device->*Notify)(Node.get());
}

std::vector<VAnimationKey> VHost::Keys(const FBAnimationNode& Node)
{
    const std::scoped_lock Lock(Node.Mutex);
    return Node.Keys;
}

std::vector<VReferenceClock> VHost::ReferenceClocks() const
{
    return CopyValues(State->ReferenceClocks);
}

std::vector<FBModel*> VHost::Models() const
{
    return CopyValues(State->Models);
}

std::vector<std::shared_ptr<FBAnimationNode>> VHost::OutputNodes(const FBDevice& Device) const
{
    return CopyValues(Device.OutputNodes);
}

std::size_t VHost::TemplateCount() const
{
    const auto Lock = LockGraph();
    return State->Templates.size();
}

} // namespace ORSDK2014
