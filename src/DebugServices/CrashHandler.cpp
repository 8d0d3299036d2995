#include "DebugServices/CrashHandler.h"

#include <atomic>

namespace DebugServices
{
namespace
{

/// The latest ID that a handler was made with. Atomic because handlers may be made on any thread.
constinit std::atomic<VCrashHandler::CompanyID> s_CompanyID = VCrashHandler::EUnspecified;

} // namespace

VCrashHandler::VCrashHandler(CompanyID Company)
{
    s_CompanyID = Company;
}

VCrashHandler::~VCrashHandler() = default;

} // namespace DebugServices
