/*
 * Defines the default constructor, which adds no statements of its own.
 */
#include "DebugServices/CrashHandlerStdErr.h"

namespace DebugServices
{

VCrashHandlerStdErr::VCrashHandlerStdErr() = default;

} // namespace DebugServices
