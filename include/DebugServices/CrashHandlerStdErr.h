#pragma once

namespace DebugServices
{

/// Installs nothing on Linux: a crash writes no more to standard error than it would without this object.
/// Any number of them may be made, on any thread.
class [[gnu::visibility("default")]] VCrashHandlerStdErr
{
public:
    VCrashHandlerStdErr();
};

} // namespace DebugServices
