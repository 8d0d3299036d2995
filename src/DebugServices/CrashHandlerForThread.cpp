/*
 * Defines a constructor and a destructor that both do nothing.
 */
#include "CrashHandlerForThread.h"

namespace DebugServices
{

VCrashHandlerForThread::VCrashHandlerForThread() = default;
VCrashHandlerForThread::~VCrashHandlerForThread() = default;

} // namespace DebugServices
