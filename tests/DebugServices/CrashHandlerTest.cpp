/*
 * Checks that constructing crash handlers, on this thread or another, leaves the process's signal
 * handlers as they were.
 */
#include <DebugServices/CrashHandler.h>
#include <DebugServices/CrashHandlerStdErr.h>

#include <gtest/gtest.h>

#include <csignal>
#include <thread>
#include <vector>

namespace
{

using namespace DebugServices;

auto CrashSignalHandlers()
{
    std::vector<void (*)(int)> Handlers;
    for (const int Signal : {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV})
    {
        struct sigaction Action = {};
        // A null new action makes sigaction only report the current one.
        sigaction(Signal, nullptr, &Action);
        Handlers.push_back(Action.sa_handler);
    }
    return Handlers;
}

TEST(CrashHandlers, InstallNothingAndMayBeMadeOnAnyThread)
{
    // Compared with a snapshot rather than with the defaults, since the test's environment may
    // have installed handlers already.
    const auto Before = CrashSignalHandlers();

    const std::jthread Other([] { const VCrashHandler Handler(VCrashHandler::CompanyID{7}); });
    const VCrashHandler Handler(VCrashHandler::EUnspecified);
    const VCrashHandlerStdErr StdErrHandler;

    EXPECT_EQ(CrashSignalHandlers(), Before);
}

} // namespace
