#include "fbsdk/System.h"

#include "HostState.h"

namespace ORSDK2014
{
namespace
{

VHostState* CurrentState = nullptr;

} // namespace

VHostState& VHostState::Current()
{
    if (!CurrentState)
        throw std::logic_error("No host is running");
    return *CurrentState;
}

VHostState::VHostState(std::filesystem::path ConfigFolder, VHost::EClock Clock)
    : ConfigFolder(std::move(ConfigFolder)),
      ClockStart(Clock == VHost::EClock::Running ? std::optional(std::chrono::steady_clock::now()) : std::nullopt)
{
    if (CurrentState)
        throw std::logic_error("A host is running already");
    CurrentState = this;
}

VHostState::~VHostState()
{
    CurrentState = nullptr;
}

FBTime VHostState::Now() const
{
    if (!ClockStart)
        return ClockAdvance;
    const std::chrono::duration<double> Elapsed = std::chrono::steady_clock::now() - *ClockStart;
    return FBTime::FromSeconds(Elapsed.count()) + ClockAdvance;
}

FBTime FBSystem::CurrentTime() const
{
    return VHostState::Current().Now();
}

FBTake& FBSystem::CurrentTake() const
{
    return VHostState::Current().Take;
}

FBScene& FBSystem::CurrentScene() const
{
    return VHostState::Current().Scene;
}

VEventProperty& FBSystem::InterfaceIdle() const
{
    return VHostState::Current().InterfaceIdle;
}

bool FBPlayerControl::IsRecording() const
{
    return VHostState::Current().Recording;
}

bool FBPlayerControl::IsPlaying() const
{
    return VHostState::Current().Playing;
}

int FBReferenceTime::Add(const char* Name)
{
    VHostState& Host = VHostState::Current();
    const auto Lock = LockGraph();
    Host.ReferenceClocks[Host.NextReferenceClock].Name = Name;
    return Host.NextReferenceClock++;
}

void FBReferenceTime::Remove(int Index)
{
    const auto Lock = LockGraph();
    if (VHostState::Current().ReferenceClocks.erase(Index) == 0)
        throw std::out_of_range("No such reference time");
}

void FBReferenceTime::SetTime(int Index, FBTime ReferenceTime, FBTime SystemTime)
{
    const auto Lock = LockGraph();
    VReferenceClock& Clock = VHostState::Current().ReferenceClocks.at(Index);
    Clock.ReferenceTime = ReferenceTime;
    Clock.SystemTime = SystemTime;
}

void FBProgress::Display() const
{
    if (const auto& Watcher = VHostState::Current().ProgressWatcher)
        Watcher(Caption, Text);
}

} // namespace ORSDK2014
