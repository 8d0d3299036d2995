// Devices of any type, and their outputs by name.

#include "ZarnikHalvoraSDKCore/ClientQuery.h"
#include "ZarnikHalvoraSDKCore/DeviceData.h"

#include <optional>

namespace ZarnikHalvoraSDK::Core
{

using namespace ZarnikCGStream;
using ZarnikCGStreamClientSDK::ICGFrameState;

namespace
{

/// No text means NewtonMeter: only the moment channel of a force plate has that unit.
constexpr std::pair<std::string_view, Unit::Enum> UnitsByText[] = {
    {"volt", Unit::Volt},
    {"newton", Unit::Newton},
    {"meter", Unit::Meter},
    {"kilogram", Unit::Kilogram},
    {"second", Unit::Second},
    {"ampere", Unit::Ampere},
    {"kelvin", Unit::Kelvin},
    {"mole", Unit::Mole},
    {"candela", Unit::Candela},
    {"radian", Unit::Radian},
    {"steradian", Unit::Steradian},
    {"meter squared", Unit::MeterSquared},
    {"meter cubed", Unit::MeterCubed},
    {"meter per second", Unit::MeterPerSecond},
    {"meter per second squared", Unit::MeterPerSecondSquared},
    {"radian per second", Unit::RadianPerSecond},
    {"radian per second squared", Unit::RadianPerSecondSquared},
    {"hertz", Unit::Hertz},
    {"joule", Unit::Joule},
    {"watt", Unit::Watt},
    {"pascal", Unit::Pascal},
    {"lumen", Unit::Lumen},
    {"lux", Unit::Lux},
    {"coulomb", Unit::Coulomb},
    {"ohm", Unit::Ohm},
    {"farad", Unit::Farad},
    {"weber", Unit::Weber},
    {"tesla", Unit::Tesla},
    {"henry", Unit::Henry},
    {"siemens", Unit::Siemens},
    {"becquerel", Unit::Becquerel},
    {"gray", Unit::Gray},
    {"sievert", Unit::Sievert},
    {"katal", Unit::Katal},
};

std::string AdaptDeviceName(const VDeviceInfo& Device)
{
    return Device.Name.empty() ? "Unnamed Device " + std::to_string(Device.DeviceID) : Device.Name;
}

std::string AdaptDeviceOutputName(const std::string& Component, unsigned int OutputIndex)
{
    return Component.empty() ? "Unnamed Device Output " + std::to_string(OutputIndex + 1) : Component;
}

/// One component of one channel.
struct VOutput
{
    const VChannelInfo& Channel;
    std::size_t Component;
    unsigned int Index; ///< Counted over all channels of the device.

    std::string Name() const { return AdaptDeviceOutputName(Channel.ComponentNames[Component], Index); }
};

template <typename TMatches>
std::optional<VOutput> FindOutput(const ICGFrameState& Frame, unsigned int DeviceID, TMatches Matches)
{
    unsigned int OutputIndex = 0;
    for (const VChannelInfo& Channel : Frame.ChannelInfo)
    {
        if (Channel.DeviceID != DeviceID)
            continue;
        for (std::size_t Component = 0; Component < Channel.ComponentNames.size(); ++Component)
        {
            if (const VOutput Output{Channel, Component, OutputIndex++}; Matches(Output))
                return Output;
        }
    }
    return std::nullopt;
}

Unit::Enum PlateUnit(const VChannelInfo& Channel)
{
    if (VClient::IsForcePlateForceChannel(Channel))
        return Unit::Newton;
    if (VClient::IsForcePlateMomentChannel(Channel))
        return Unit::NewtonMeter;
    return VClient::IsForcePlateCoPChannel(Channel) ? Unit::Meter : Unit::Volt;
}

/// The last unit that the stream gives for the channel and that we know.
Unit::Enum DescribedUnit(const ICGFrameState& Frame, const VChannelInfo& Channel)
{
    Unit::Enum Described = Unit::Unknown;
    for (const VChannelInfoExtra& Extra : Frame.ChannelInfoExtra)
    {
        if (!BelongsTo(Extra, Channel))
            continue;
        for (const auto& [Text, Value] : UnitsByText)
        {
            if (Text == Extra.Unit)
                Described = Value;
        }
    }
    return Described;
}

/// The frame's items for a channel that hold at least one whole subsample. Normally there is one.
std::vector<VSamples> SamplesOf(const ICGFrameState& Frame, const VChannelInfo& Channel)
{
    std::vector<VSamples> Found;
    const auto Collect = [&](const auto& Items) {
        for (const auto& Item : Items)
        {
            if (BelongsTo(Item, Channel) && Item.Samples.size() >= Channel.ComponentNames.size())
                Found.emplace_back(Item.Samples, Channel.ComponentNames.size());
        }
    };
    if (VClient::IsForcePlateForceChannel(Channel))
        Collect(Frame.ForceFrames);
    else if (VClient::IsForcePlateMomentChannel(Channel))
        Collect(Frame.MomentFrames);
    else if (VClient::IsForcePlateCoPChannel(Channel))
        Collect(Frame.CentreOfPressureFrames);
    else
        Collect(Frame.VoltageFrames);
    return Found;
}

} // namespace

Result::Enum VClient::GetDeviceID(std::string_view Device, unsigned int& DeviceID) const
{
    const std::scoped_lock Lock(Mutex);
    DeviceID = 0;
    const auto* Found = FindFirst(Latest.DeviceInfo, [&](const auto& Info) { return AdaptDeviceName(Info) == Device; });
    return Take(Found, &VDeviceInfo::DeviceID, DeviceID, Result::InvalidDeviceName);
}

template <typename TAnswer>
Result::Enum VClient::WithDevice(std::string_view Device, TAnswer Answer) const
{
    unsigned int DeviceID = 0;
    const Result::Enum Code = GetDeviceID(Device, DeviceID);
    return Code == Result::Success ? Answer(DeviceID) : Code;
}

template <typename TAnswer>
Result::Enum VClient::WithOutput(std::string_view Device, std::string_view Output, TAnswer Answer) const
{
    return WithDevice(Device, [&](unsigned int DeviceID) {
        const auto Found = FindOutput(Latest, DeviceID, [&](const VOutput& Other) { return Other.Name() == Output; });
        return Found ? Answer(*Found, SamplesOf(Latest, Found->Channel)) : Result::InvalidDeviceOutputName;
    });
}

Result::Enum VClient::GetDeviceCount(unsigned int& Count) const
{
    return Query(std::tie(Count), [&] { return TakeCount(Latest.DeviceInfo, Count); });
}

Result::Enum VClient::GetDeviceName(unsigned int DeviceIndex, std::string& Name, DeviceType::Enum& Type) const
{
    return Query(std::tie(Name, Type), [&] {
        if (DeviceIndex >= Latest.DeviceInfo.size())
            return Result::InvalidIndex;
        const VDeviceInfo& Device = Latest.DeviceInfo[DeviceIndex];
        Name = AdaptDeviceName(Device);
        if (IsForcePlateDevice(Device.DeviceID))
            Type = DeviceType::ForcePlate;
        else if (IsEyeTrackerDevice(Device.DeviceID))
            Type = DeviceType::EyeTracker;
        return Result::Success;
    });
}

Result::Enum VClient::GetDeviceOutputCount(std::string_view Device, unsigned int& Count) const
{
    return Query(std::tie(Count), [&] {
        return WithDevice(Device, [&](unsigned int DeviceID) {
            for (const VChannelInfo& Channel : Latest.ChannelInfo)
            {
                if (Channel.DeviceID == DeviceID)
                    Count += static_cast<unsigned int>(Channel.ComponentNames.size());
            }
            return Result::Success;
        });
    });
}

Result::Enum VClient::GetDeviceOutputName(std::string_view Device, unsigned int OutputIndex, std::string& Name,
                                          Unit::Enum& OutputUnit) const
{
    return Query(std::tie(Name, OutputUnit), [&] {
        return WithDevice(Device, [&](unsigned int DeviceID) {
            const auto Output =
                FindOutput(Latest, DeviceID, [&](const VOutput& Other) { return Other.Index == OutputIndex; });
            if (!Output)
                return Result::InvalidIndex;
            Name = Output->Name();
            OutputUnit =
                IsForcePlateDevice(DeviceID) ? PlateUnit(Output->Channel) : DescribedUnit(Latest, Output->Channel);
            return Result::Success;
        });
    });
}

Result::Enum VClient::GetDeviceOutputSubsamples(std::string_view Device, std::string_view Output, unsigned int& Count,
                                                bool& Occluded) const
{
    return Query(std::tie(Count, Occluded), [&] {
        return WithOutput(Device, Output, [&](const VOutput&, const std::vector<VSamples>& Items) {
            Occluded = Items.empty();
            Count = Occluded ? 0 : Items.front().Subsamples();
            return Result::Success;
        });
    });
}

Result::Enum VClient::GetDeviceOutputValue(std::string_view Device, std::string_view Output, unsigned int Subsample,
                                           double& Value, bool& Occluded) const
{
    return Query(std::tie(Value, Occluded), [&] {
        return WithOutput(Device, Output, [&](const VOutput& Found, const std::vector<VSamples>& Items) {
            // The first item gives the value, but the subsample must exist in every one.
            Occluded = true;
            for (const VSamples& Samples : Items)
            {
                if (Subsample >= Samples.Subsamples())
                    return Result::InvalidIndex;
                Occluded = false;
            }
            if (Occluded)
                return Result::Success;

            if (IsForcePlateCoreChannel(Found.Channel))
            {
                std::array<double, 3> Mapped;
                CurrentAxisMapping->CopyAndTransformT(AsSpan(Items.front().Vector(Subsample)), Mapped);
                Value = Mapped[Found.Component];
            }
            else
            {
                Value = Items.front().At(Found.Component, Subsample);
            }
            return Result::Success;
        });
    });
}

Result::Enum VClient::GetDeviceOutputValue(std::string_view Device, std::string_view Output, double& Value,
                                           bool& Occluded) const
{
    return GetDeviceOutputValue(Device, Output, 0, Value, Occluded);
}

} // namespace ZarnikHalvoraSDK::Core
