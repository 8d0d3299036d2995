#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

/// With --quick a benchmark only shows that it runs; its figures mean nothing.
inline bool IsQuickRun(int ArgumentCount, char** Arguments)
{
    return ArgumentCount > 1 && Arguments[1] == std::string("--quick");
}

inline void Require(bool Condition, const char* What)
{
    if (!Condition)
        throw std::runtime_error(std::string("Could not ") + What);
}

inline double Quantile(std::vector<double> Values, double Fraction)
{
    std::sort(Values.begin(), Values.end());
    return Values[static_cast<std::size_t>(Fraction * static_cast<double>(Values.size()))];
}
