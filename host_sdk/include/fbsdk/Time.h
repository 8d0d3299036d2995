#pragma once

#include <compare>
#include <cstdint>

namespace ORSDK2014
{

class FBTime
{
public:
    /// Makes a millisecond, and a frame at every timecode rate, a whole number of ticks.
    static constexpr std::int64_t TicksPerSecond = 705'600'000;

    constexpr FBTime() = default;
    static constexpr FBTime FromTicks(std::int64_t Ticks) { return FBTime(Ticks); }
    static constexpr FBTime FromMilliseconds(std::int64_t Count) { return FBTime(Count * TicksPerMillisecond); }
    static FBTime FromSeconds(double Seconds);

    constexpr std::int64_t WholeMilliseconds() const { return Ticks / TicksPerMillisecond; }
    constexpr double Seconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }

    constexpr FBTime operator+(FBTime Other) const { return FBTime(Ticks + Other.Ticks); }
    constexpr FBTime operator-(FBTime Other) const { return FBTime(Ticks - Other.Ticks); }
    constexpr std::strong_ordering operator<=>(const FBTime& Other) const { return Ticks <=> Other.Ticks; }
    constexpr bool operator==(const FBTime&) const = default;

private:
    static constexpr std::int64_t TicksPerMillisecond = TicksPerSecond / 1000;

    constexpr explicit FBTime(std::int64_t Ticks) : Ticks(Ticks) {}

    std::int64_t Ticks = 0;
};

struct FBTimeSpan
{
    FBTime Start;
    FBTime Stop;

    bool operator==(const FBTimeSpan&) const = default;
};

/// Turns a timecode label into the time since 00:00:00:00.
class FBTimeCode
{
public:
    enum ERate
    {
        FILM_24,
        PAL_25,
        NTSC_FULL, ///< 30000/1001 frames a second, every label used.
        NTSC_DROP, ///< The same rate; labels 00 and 01 are left out of every minute but each tenth.
    };

    explicit FBTimeCode(ERate Rate) : Rate(Rate) {}

    void SetTimeCode(int Hours, int Minutes, int Seconds, float Frames);
    FBTime GetTime() const { return Time; }

private:
    ERate Rate;
    FBTime Time;
};

} // namespace ORSDK2014
