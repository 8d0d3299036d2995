#pragma once

namespace DebugServices
{

/// The per-thread counterpart of VCrashHandler. Like it, it installs nothing on Linux. Not exported.
class VCrashHandlerForThread
{
public:
    VCrashHandlerForThread();
    ~VCrashHandlerForThread();
};

} // namespace DebugServices
