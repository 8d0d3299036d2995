// Frame number, frame rate, timecode and latency.

#include "ZarnikHalvoraSDKCore/ClientQuery.h"

namespace ZarnikHalvoraSDK::Core
{

using ZarnikCGStreamDetail::VLatencyInfo_Sample;

namespace
{

// Answers queries about the latest frame's number, rate, timecode and latency. Each getter hands
// Query its outputs, tied as references, and a lambda that fills them from Latest and returns the
// result code. The latency getters share one list of samples, read by index, by name or as a sum.
// The timecode word on the wire has 0 for PAL, while the core's enumeration keeps 0 for None, so a
// table translates it: 1 becomes NTSC, 3 becomes Film, and 4 or more becomes None.
TimecodeStandard::Enum StandardFromWire(std::uint32_t Word)
{
    using namespace TimecodeStandard;
    constexpr std::array Standards{PAL, NTSC, NTSCDrop, Film};
    return Word < Standards.size() ? Standards[Word] : None;
}

} // namespace

Result::Enum VClient::GetFrameNumber(unsigned int& FrameNumber) const
{
    return Query(std::tie(FrameNumber), [&] {
        FrameNumber = Latest.FrameInfo.FrameNumber;
        return Result::Success;
    });
}

Result::Enum VClient::GetFrameRate(double& Rate) const
{
    return Query(std::tie(Rate), [&] {
        // The period is in ticks: a hundredth of TicksPerSecond gives a rate of 100. The cast
        // forces a floating-point division, which keeps fractional rates.
        Rate = ZarnikCGStream::VStreamInfo::TicksPerSecond / static_cast<double>(Latest.StreamInfo.FramePeriod);
        return Result::Success;
    });
}

Result::Enum VClient::GetTimecode(unsigned int& Hours, unsigned int& Minutes, unsigned int& Seconds,
                                  unsigned int& Frames, unsigned int& SubFrame, bool& FieldFlag,
                                  TimecodeStandard::Enum& Standard, unsigned int& SubFramesPerFrame,
                                  unsigned int& UserBits) const
{
    const auto Outputs =
        std::tie(Hours, Minutes, Seconds, Frames, SubFrame, FieldFlag, Standard, SubFramesPerFrame, UserBits);
    return Query(Outputs, [&] {
        const ZarnikCGStream::VTimecode& Timecode = Latest.Timecode;
        Hours = Timecode.Hours;
        Minutes = Timecode.Minutes;
        Seconds = Timecode.Seconds;
        Frames = Timecode.Frames;
        SubFrame = Timecode.SubFrame;
        FieldFlag = Timecode.FieldFlag;
        Standard = StandardFromWire(Timecode.Standard);
        SubFramesPerFrame = Timecode.SubFramesPerFrame;
        UserBits = Timecode.UserBits;
        return Result::Success;
    });
}

Result::Enum VClient::GetLatencySampleCount(unsigned int& Count) const
{
    return Query(std::tie(Count), [&] { return TakeCount(Latest.LatencyInfo.Samples, Count); });
}

Result::Enum VClient::GetLatencySampleName(unsigned int SampleIndex, std::string& Name) const
{
    return Query(std::tie(Name),
                 [&] { return TakeAt(Latest.LatencyInfo.Samples, SampleIndex, &VLatencyInfo_Sample::Name, Name); });
}

Result::Enum VClient::GetLatencySampleValue(std::string_view Name, double& Value) const
{
    return Query(std::tie(Value), [&] {
        // Where samples share a name, the first wins. FindFirst returns null when none matches,
        // hence the failure code given to Take.
        const auto* Sample = FindFirst(Latest.LatencyInfo.Samples, &VLatencyInfo_Sample::Name, Name);
        return Take(Sample, &VLatencyInfo_Sample::Value, Value, Result::InvalidLatencySampleName);
    });
}

Result::Enum VClient::GetLatencyTotal(double& Total) const
{
    return Query(std::tie(Total), [&] {
        // The loop only adds, so it relies on Total being zero when it starts.
        for (const VLatencyInfo_Sample& Sample : Latest.LatencyInfo.Samples)
            Total += Sample.Value;
        return Result::Success;
    });
}

} // namespace ZarnikHalvoraSDK::Core
