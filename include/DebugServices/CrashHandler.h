#pragma once

#include <cstdint>

namespace DebugServices
{

/// Installs nothing on Linux: a crash ends the program just as it would without this object.
/// Any number of them may be made, on any thread.
class [[gnu::visibility("default")]] VCrashHandler
{
public:
    /// Any 32-bit value will do; it is stored and has no effect.
    enum CompanyID : std::int32_t
    {
        EUnspecified = 0
    };

    explicit VCrashHandler(CompanyID Company);
    ~VCrashHandler();
};

} // namespace DebugServices
