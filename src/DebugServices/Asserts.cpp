/*
 * Passes failed assertions and warnings to the handler installed for their kind, or prints them on
 * standard error if there is none. Each kind has its own atomic slot, so a handler may be swapped
 * on one thread while another reports.
 */
#include "DebugServices/Asserts.h"

#include "WriteLine.h"

#include <atomic>
#include <iostream>
#include <string>

namespace DebugServices
{
namespace
{

constinit std::atomic<IAssertHandler*> s_pAssertFailHandler = nullptr;
constinit std::atomic<IAssertHandler*> s_pAssertWarnHandler = nullptr;

void Report(IAssertHandler* pHandler, std::string_view Label, const char* Expression, const char* File,
            std::int32_t Line)
{
    if (pHandler)
    {
        pHandler->Handle(Expression, File, Line);
    }
    else
    {
        WriteLine(std::cerr, {File, ":", std::to_string(Line), Label, Expression});
    }
}

} // namespace

IAssertHandler* SetAssertFailHandler(IAssertHandler* pHandler)
{
    // Hands back the replaced handler, which may still be running on another thread. Null brings
    // the printing back.
    return s_pAssertFailHandler.exchange(pHandler);
}

IAssertHandler* SetAssertWarnHandler(IAssertHandler* pHandler)
{
    return s_pAssertWarnHandler.exchange(pHandler);
}

void CallAssertFailHandler(const char* Expression, const char* File, std::int32_t Line)
{
    Report(s_pAssertFailHandler, ": Assert failure: ", Expression, File, Line);
}

void CallAssertWarnHandler(const char* Expression, const char* File, std::int32_t Line)
{
    Report(s_pAssertWarnHandler, ": Assert warning: ", Expression, File, Line);
}

} // namespace DebugServices
