#pragma once

#include <cstdint>

/// Receives assertion reports, on the thread that makes them. Implemented by the program.
class IAssertHandler
{
public:
    virtual void Handle(const char* Expression, const char* File, std::int32_t Line) = 0;

    virtual ~IAssertHandler() = default;
};

namespace DebugServices
{

/// Install a handler, or with null the report to standard error, and return the previous handler or null.
/// The program owns its handlers. Any thread may call these, but a report already under way may still reach the
/// previous handler, which must outlive it.
[[gnu::visibility("default")]] IAssertHandler* SetAssertFailHandler(IAssertHandler* pHandler);
[[gnu::visibility("default")]] IAssertHandler* SetAssertWarnHandler(IAssertHandler* pHandler);

/// Report to the installed handler or else to standard error, as "main:12: Assert failure: x > 0" or
/// "main:12: Assert warning: x > 0". They do not stop the program, though a handler may. Neither text may be null.
[[gnu::visibility("default")]] void CallAssertFailHandler(const char* Expression, const char* File, std::int32_t Line);
[[gnu::visibility("default")]] void CallAssertWarnHandler(const char* Expression, const char* File, std::int32_t Line);

} // namespace DebugServices
