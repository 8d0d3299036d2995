#include "fbsdk/Time.h"

#include <cmath>

namespace ORSDK2014
{

FBTime FBTime::FromSeconds(double Seconds)
{
    return FBTime(std::llround(Seconds * TicksPerSecond));
}

void FBTimeCode::SetTimeCode(int Hours, int Minutes, int Seconds, float Frames)
{
    const bool IsNtsc = Rate == NTSC_FULL || Rate == NTSC_DROP;
    const std::int64_t LabelsPerSecond = IsNtsc ? 30 : Rate == PAL_25 ? 25 : 24;
    const std::int64_t TicksPerFrame =
        IsNtsc ? FBTime::TicksPerSecond * 1001 / 30'000 : FBTime::TicksPerSecond / LabelsPerSecond;

    const std::int64_t AllMinutes = std::int64_t{Hours} * 60 + Minutes;
    const std::int64_t DroppedLabels = Rate == NTSC_DROP ? 2 * (AllMinutes - AllMinutes / 10) : 0;
    const std::int64_t WholeFrames = (AllMinutes * 60 + Seconds) * LabelsPerSecond - DroppedLabels;

    Time = FBTime::FromTicks(WholeFrames * TicksPerFrame + std::llround(Frames * static_cast<double>(TicksPerFrame)));
}

} // namespace ORSDK2014
