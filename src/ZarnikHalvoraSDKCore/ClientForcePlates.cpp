#include "ZarnikHalvoraSDKCore/ClientQuery.h"
#include "ZarnikHalvoraSDKCore/DeviceData.h"

namespace ZarnikHalvoraSDK::Core
{

using namespace ZarnikCGStream;

namespace
{

/// A plate's position is sent in millimetres, its centre of pressure in metres.
constexpr double MillimetresPerMetre = 1000.0;

bool HasComponents(const VChannelInfo& Channel, std::array<std::string_view, 3> Names)
{
    return std::equal(Names.begin(), Names.end(), Channel.ComponentNames.begin(), Channel.ComponentNames.end());
}

} // namespace

bool VClient::IsForcePlateForceChannel(const VChannelInfo& Channel)
{
    return HasComponents(Channel, {"Fx", "Fy", "Fz"});
}

bool VClient::IsForcePlateMomentChannel(const VChannelInfo& Channel)
{
    return HasComponents(Channel, {"Mx", "My", "Mz"});
}

bool VClient::IsForcePlateCoPChannel(const VChannelInfo& Channel)
{
    return HasComponents(Channel, {"Cx", "Cy", "Cz"});
}

bool VClient::IsForcePlateCoreChannel(const VChannelInfo& Channel)
{
    return IsForcePlateForceChannel(Channel) || IsForcePlateMomentChannel(Channel) || IsForcePlateCoPChannel(Channel);
}

bool VClient::IsForcePlateDevice(unsigned int DeviceID) const
{
    const std::scoped_lock Lock(Mutex);
    return std::count_if(Latest.ChannelInfo.begin(), Latest.ChannelInfo.end(), [&](const VChannelInfo& Channel) {
               return Channel.DeviceID == DeviceID && IsForcePlateCoreChannel(Channel);
           }) == 3;
}

bool VClient::ForcePlateDeviceIndex(unsigned int DeviceID, unsigned int& Position) const
{
    const std::scoped_lock Lock(Mutex);
    const auto* Plate = FindFirst(Latest.ForcePlateInfo, &VForcePlateInfo::DeviceID, DeviceID);
    if (Plate)
        Position = static_cast<unsigned int>(Plate - Latest.ForcePlateInfo.data());
    return Plate != nullptr;
}

Result::Enum VClient::GetForcePlateCount(unsigned int& Count) const
{
    return Query(std::tie(Count), [&] {
        for (const VDeviceInfo& Device : Latest.DeviceInfo)
            Count += IsForcePlateDevice(Device.DeviceID);
        return Result::Success;
    });
}

Result::Enum VClient::GetForcePlateID(unsigned int PlateIndex, unsigned int& DeviceID) const
{
    return Query(std::tie(DeviceID), [&] {
        const auto* Plate = FindNth(Latest.DeviceInfo, PlateIndex,
                                    [&](const VDeviceInfo& Device) { return IsForcePlateDevice(Device.DeviceID); });
        return Take(Plate, &VDeviceInfo::DeviceID, DeviceID, Result::InvalidIndex);
    });
}

Result::Enum VClient::GetForcePlateSubsamples(unsigned int DeviceID, unsigned int& Count) const
{
    return ForcePlateSubsamples(DeviceID, Count);
}

Result::Enum VClient::ForcePlateSubsamples(unsigned int DeviceID, unsigned int& Count) const
{
    return Query(std::tie(Count), [&] {
        if (!IsForcePlateDevice(DeviceID))
            return Result::InvalidIndex;
        const auto* Frame = FindFirst(Latest.ForceFrames, &VForceFrame::DeviceID, DeviceID);
        if (!Frame)
            return Result::Unknown;
        Count = VSamples(Frame->Samples, 3).Subsamples();
        return Result::Success;
    });
}

template <typename TFrame>
Result::Enum VClient::QueryPlateSample(const std::vector<TFrame>& Frames, unsigned int DeviceID, unsigned int Subsample,
                                       vnl_vector_fixed<double, 3>& Sample) const
{
    return Query(std::tie(), [&] {
        if (!IsForcePlateDevice(DeviceID))
            return Result::InvalidIndex;
        const TFrame* Frame = FindFirst(Frames, &TFrame::DeviceID, DeviceID);
        if (!Frame)
            return Result::Unknown;
        const VSamples Samples(Frame->Samples, 3);
        if (Subsample >= Samples.Subsamples())
            return Result::InvalidIndex;
        Sample = Samples.Vector(Subsample);
        return Result::Success;
    });
}

template <typename TFrame>
Result::Enum VClient::QueryLocalPlateVector(const std::vector<TFrame>& Frames, unsigned int DeviceID,
                                            unsigned int Subsample, VVector Output) const
{
    return Query(std::tie(Output), [&] {
        vnl_vector_fixed<double, 3> Local;
        const Result::Enum Code = QueryPlateSample(Frames, DeviceID, Subsample, Local);
        if (Code == Result::Success)
            CurrentAxisMapping->CopyAndTransformT(AsSpan(Local), Output);
        return Code;
    });
}

template <typename TFrame>
Result::Enum VClient::QueryGlobalPlateVector(const std::vector<TFrame>& Frames, unsigned int DeviceID,
                                             unsigned int Subsample, VVector Output) const
{
    return Query(std::tie(Output), [&] {
        vnl_vector_fixed<double, 3> Local;
        if (const auto Code = QueryPlateSample(Frames, DeviceID, Subsample, Local); Code != Result::Success)
            return Code;
        unsigned int Position = 0;
        if (!ForcePlateDeviceIndex(DeviceID, Position))
            return Result::Unknown;

        // Force and moment are only turned. The centre of pressure is a point, so it also moves with the plate.
        const VForcePlateInfo& Plate = Latest.ForcePlateInfo[Position];
        vnl_vector_fixed<double, 3> Global = AsMatrix(Plate.Orientation) * Local;
        if constexpr (std::is_same_v<TFrame, VCentreOfPressureFrame>)
            Global += AsVector(Plate.Position) / MillimetresPerMetre;
        CurrentAxisMapping->CopyAndTransformT(AsSpan(Global), Output);
        return Result::Success;
    });
}

Result::Enum VClient::GetForceVector(unsigned int DeviceID, unsigned int Subsample,
                                     vnl_vector_fixed<double, 3>& Force) const
{
    return QueryPlateSample(Latest.ForceFrames, DeviceID, Subsample, Force);
}

Result::Enum VClient::GetMomentVector(unsigned int DeviceID, unsigned int Subsample,
                                      vnl_vector_fixed<double, 3>& Moment) const
{
    return QueryPlateSample(Latest.MomentFrames, DeviceID, Subsample, Moment);
}

Result::Enum VClient::GetCentreOfPressure(unsigned int DeviceID, unsigned int Subsample,
                                          vnl_vector_fixed<double, 3>& Centre) const
{
    return QueryPlateSample(Latest.CentreOfPressureFrames, DeviceID, Subsample, Centre);
}

Result::Enum VClient::GetForceVector(unsigned int DeviceID, unsigned int Subsample, VVector Force) const
{
    return QueryLocalPlateVector(Latest.ForceFrames, DeviceID, Subsample, Force);
}

Result::Enum VClient::GetMomentVector(unsigned int DeviceID, unsigned int Subsample, VVector Moment) const
{
    return QueryLocalPlateVector(Latest.MomentFrames, DeviceID, Subsample, Moment);
}

Result::Enum VClient::GetCentreOfPressure(unsigned int DeviceID, unsigned int Subsample, VVector Centre) const
{
    return QueryLocalPlateVector(Latest.CentreOfPressureFrames, DeviceID, Subsample, Centre);
}

Result::Enum VClient::GetForceVector(unsigned int DeviceID, VVector Force) const
{
    return GetForceVector(DeviceID, 0, Force);
}

Result::Enum VClient::GetMomentVector(unsigned int DeviceID, VVector Moment) const
{
    return GetMomentVector(DeviceID, 0, Moment);
}

Result::Enum VClient::GetCentreOfPressure(unsigned int DeviceID, VVector Centre) const
{
    return GetCentreOfPressure(DeviceID, 0, Centre);
}

Result::Enum VClient::GetGlobalForceVector(unsigned int DeviceID, unsigned int Subsample, VVector Force) const
{
    return QueryGlobalPlateVector(Latest.ForceFrames, DeviceID, Subsample, Force);
}

Result::Enum VClient::GetGlobalMomentVector(unsigned int DeviceID, unsigned int Subsample, VVector Moment) const
{
    return QueryGlobalPlateVector(Latest.MomentFrames, DeviceID, Subsample, Moment);
}

Result::Enum VClient::GetGlobalCentreOfPressure(unsigned int DeviceID, unsigned int Subsample, VVector Centre) const
{
    return QueryGlobalPlateVector(Latest.CentreOfPressureFrames, DeviceID, Subsample, Centre);
}

Result::Enum VClient::GetGlobalForceVector(unsigned int DeviceID, VVector Force) const
{
    return GetGlobalForceVector(DeviceID, 0, Force);
}

Result::Enum VClient::GetGlobalMomentVector(unsigned int DeviceID, VVector Moment) const
{
    return GetGlobalMomentVector(DeviceID, 0, Moment);
}

Result::Enum VClient::GetGlobalCentreOfPressure(unsigned int DeviceID, VVector Centre) const
{
    return GetGlobalCentreOfPressure(DeviceID, 0, Centre);
}

const VChannelInfo* VClient::FindAnalogChannel(unsigned int DeviceID) const
{
    return FindFirst(Latest.ChannelInfo, [&](const VChannelInfo& Channel) {
        return Channel.DeviceID == DeviceID && !IsForcePlateCoreChannel(Channel);
    });
}

Result::Enum VClient::GetNumberOfAnalogChannels(unsigned int DeviceID, unsigned int& Count) const
{
    return Query(std::tie(Count), [&] {
        if (!IsForcePlateDevice(DeviceID))
            return Result::InvalidIndex;
        const VChannelInfo* Channel = FindAnalogChannel(DeviceID);
        return Channel ? TakeCount(Channel->ComponentNames, Count) : Result::Unknown;
    });
}

Result::Enum VClient::GetAnalogChannelVoltage(unsigned int DeviceID, unsigned int AnalogIndex, unsigned int Subsample,
                                              double& Voltage) const
{
    return Query(std::tie(Voltage), [&] {
        const VChannelInfo* Channel = IsForcePlateDevice(DeviceID) ? FindAnalogChannel(DeviceID) : nullptr;
        if (!Channel)
            return Result::InvalidIndex;
        const std::size_t Components = Channel->ComponentNames.size();
        if (Components == 0)
            return Result::Unknown;
        if (AnalogIndex >= Components)
            return Result::InvalidIndex;

        const auto* Frame =
            FindFirst(Latest.VoltageFrames, [&](const auto& Item) { return BelongsTo(Item, *Channel); });
        if (!Frame || Frame->Samples.size() < Components)
            return Result::Unknown;
        const VSamples Samples(Frame->Samples, Components);
        if (Subsample >= Samples.Subsamples())
            return Result::InvalidIndex;
        Voltage = Samples.At(AnalogIndex, Subsample);
        return Result::Success;
    });
}

Result::Enum VClient::GetAnalogChannelVoltage(unsigned int DeviceID, unsigned int AnalogIndex, double& Voltage) const
{
    return GetAnalogChannelVoltage(DeviceID, AnalogIndex, 0, Voltage);
}

} // namespace ZarnikHalvoraSDK::Core
