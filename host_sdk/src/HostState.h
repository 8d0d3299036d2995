#pragma once

#include "HostUser.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_set>

namespace ORSDK2014
{

/// Everything that one run of the host has once.
struct VHostState
{
    /// The state of the living VHost. Throws when there is none.
    static VHostState& Current();

    VHostState(std::filesystem::path ConfigFolder, VHost::EClock Clock);
    ~VHostState();

    FBTime Now() const;

    const std::filesystem::path ConfigFolder;

    /// Guards every component list and output-node map, and the containers below. Never held during a notification.
    std::recursive_mutex GraphMutex;
    std::multimap<FBString, FBModel*> Models;
    std::unordered_set<FBModelTemplate*> Templates;
    std::vector<FBDevice*> Devices;
    std::map<int, VReferenceClock> ReferenceClocks;
    int NextReferenceClock = 0;

    /// Set for a running clock.
    const std::optional<std::chrono::steady_clock::time_point> ClockStart;
    VProperty<FBTime> ClockAdvance;

    std::atomic<bool> Playing = false;
    std::atomic<bool> Recording = false;

    FBTake Take;
    FBScene Scene;
    VEventProperty InterfaceIdle;
    std::function<void(const std::string&, const std::string&)> ProgressWatcher;
};

[[nodiscard]] inline std::unique_lock<std::recursive_mutex> LockGraph()
{
    return std::unique_lock(VHostState::Current().GraphMutex);
}

} // namespace ORSDK2014
