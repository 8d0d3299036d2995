/*
 * Gives tests a way to wait for a condition, to time an action and to measure what the process
 * holds. The measurements come from /proc/self, so they need Linux and cover the whole process.
 */
#include "support/Process.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

using namespace std::chrono;

namespace ZarnikTest
{

namespace
{

std::size_t EntryCount(const char* Directory)
{
    // For /proc/self/fd this includes the descriptor that the listing itself opens, so compare two
    // counts rather than trusting one.
    return std::distance(std::filesystem::directory_iterator(Directory), {});
}

} // namespace

bool Eventually(const std::function<bool()>& Condition)
{
    // A steady clock keeps the limit right when the system time is changed.
    const auto Deadline = steady_clock::now() + 20s;
    while (!Condition())
    {
        if (steady_clock::now() > Deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

milliseconds TimeOf(const std::function<void()>& Action)
{
    const auto Start = steady_clock::now();
    Action();
    return duration_cast<milliseconds>(steady_clock::now() - Start);
}

std::size_t ThreadCount()
{
    return EntryCount("/proc/self/task");
}

std::size_t DescriptorCount()
{
    return EntryCount("/proc/self/fd");
}

std::size_t ResidentBytes()
{
    std::size_t Size = 0, Resident = 0;
    // Both numbers are in pages; the first is read only to reach the second.
    std::ifstream("/proc/self/statm") >> Size >> Resident;
    return Resident * sysconf(_SC_PAGESIZE);
}

bool IsSanitized()
{
    return !std::string_view(ZARNIK_SANITIZERS).empty();
}

bool InPrivateNetwork()
{
    return std::getenv("ZARNIK_PRIVATE_NETWORK") != nullptr;
}

} // namespace ZarnikTest
