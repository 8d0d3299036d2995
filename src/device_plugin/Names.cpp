/*
 * Splits, tests and builds long names, in which colons separate namespaces; both splitters cut at
 * the first colon, so "A:B:C" gives "A" and "B:C".
 */
#include "Names.h"

#include <cstdlib>

std::string SubjectNameFromLongName(std::string LongName)
{
    const std::size_t Colon = LongName.find(':');
    if (Colon != std::string::npos && Colon > 0)
        LongName.erase(Colon);
    return LongName;
}

std::string ObjectNameFromLongName(std::string LongName)
{
    const std::size_t Colon = LongName.find(':');
    if (Colon != std::string::npos && Colon > 0)
        LongName.erase(0, Colon + 1);
    return LongName;
}

bool IsInNamespace(const std::string& LongName, const std::string& Namespace)
{
    // The colon belongs to the prefix, so "Bob2:Hips" does not lie in "Bob", nor does the bare
    // name "Bob".
    return LongName.starts_with(Namespace + ":");
}

bool IsUnlabeled(const std::string& LongName)
{
    return LongName.starts_with(UNLABELED_MARKER_ROOT);
}

std::string SubjectModelName(const std::string& Subject)
{
    return Subject + ":RootNode";
}

int ParseDecimal(const std::string& Text)
{
    // Not atoi, whose result is undefined for a number that does not fit.
    return static_cast<int>(std::strtol(Text.c_str(), nullptr, 10));
}
