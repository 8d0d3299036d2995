#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace ZarnikHalvoraSDK::Core
{

/// A mutex that threads get in the order in which they asked, so that one that locks in a loop starves no other.
class VFairMutex
{
public:
    void lock()
    {
        std::unique_lock Lock(Mutex);
        const std::uint64_t Ticket = NextTicket++;
        TurnChanged.wait(Lock, [&] { return Serving == Ticket; });
    }

    void unlock()
    {
        const std::scoped_lock Lock(Mutex);
        ++Serving;
        TurnChanged.notify_all();
    }

private:
    std::mutex Mutex;
    std::condition_variable TurnChanged;
    std::uint64_t NextTicket = 0;
    std::uint64_t Serving = 0;
};

} // namespace ZarnikHalvoraSDK::Core
