// Connecting over TCP or to a multicast group, controlling a transmission, and selecting data.

#include "ZarnikHalvoraSDKCore/Client.h"

#include "stream_client/Addresses.h"

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include <optional>

namespace ZarnikHalvoraSDK::Core
{

namespace
{

constexpr std::uint16_t DefaultTcpPort = 801;
constexpr std::uint16_t DefaultMulticastPort = 44801;

using namespace ZarnikCGStreamEnum;

constexpr std::array TypesOnAtConnect{Contents, StreamInfo, SubjectInfo, FrameInfo, Timecode, LatencyInfo};
constexpr std::array TypesOffAtConnect{CameraCalibrationInfo, CameraInfo,      Centroids,        VideoFrame,
                                       LabeledRecons,         UnlabeledRecons, LocalSegments,    GlobalSegments,
                                       SubjectTopology,       ForceFrame,      MomentFrame,      CentreOfPressureFrame,
                                       VoltageFrame,          GreyscaleBlobs,  EdgePairs,        DeviceInfo,
                                       ForcePlateInfo,        ChannelInfo,     ChannelInfoExtra, EyeTrackerInfo};
constexpr std::array SegmentTypes{LocalSegments, GlobalSegments, SubjectTopology};
constexpr std::array MarkerTypes{LabeledRecons};
constexpr std::array UnlabeledMarkerTypes{UnlabeledRecons};
constexpr std::array DeviceTypesToEnable{DeviceInfo,     ChannelInfo,    ChannelInfoExtra, ForcePlateInfo,
                                         EyeTrackerInfo, ForceFrame,     MomentFrame,      CentreOfPressureFrame,
                                         VoltageFrame,   EyeTrackerFrame};
constexpr std::array DeviceTypesToDisable{DeviceInfo,     ForcePlateInfo, ChannelInfo, ChannelInfoExtra,
                                          EyeTrackerInfo, ForceFrame,     MomentFrame, CentreOfPressureFrame,
                                          VoltageFrame,   EyeTrackerFrame};

struct VEndpoint
{
    std::string Address;
    std::uint16_t Port;
};

std::string WithoutPort(std::string_view Text)
{
    return std::string(Text.substr(0, Text.rfind(':')));
}

/// Splits "address" or "address:port". Nothing when what follows the last colon is not a port.
std::optional<VEndpoint> SplitEndpoint(std::string_view Text, std::uint16_t DefaultPort)
{
    std::int32_t Port = DefaultPort;
    const std::size_t Colon = Text.rfind(':');
    if (Colon != Text.npos && !boost::conversion::try_lexical_convert(std::string(Text.substr(Colon + 1)), Port))
        return std::nullopt;
    if (!std::in_range<std::uint16_t>(Port))
        return std::nullopt;
    return VEndpoint{WithoutPort(Text), static_cast<std::uint16_t>(Port)};
}

bool IsValidMulticastIP(const std::string& Address)
{
    boost::asio::io_context IoService;
    return IsGroupAddress(FirstV4Address(IoService, Address));
}

/// False when the system refused a socket or a thread.
template <typename TAttempt>
bool Completes(TAttempt Attempt)
{
    try
    {
        Attempt();
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

} // namespace

Result::Enum VClient::Connect(std::shared_ptr<ICGClient> NewClient, std::string_view Host)
{
    if (Host.empty())
        return Result::InvalidHostName;
    if (!NewClient)
        return Result::NoNetworkClient;
    if (NewClient->IsConnected())
        return Result::ClientAlreadyConnected;

    ReleaseNetworkClient();
    const VEndpoint Server = SplitEndpoint(Host, DefaultTcpPort).value_or(VEndpoint{std::string(Host), DefaultTcpPort});
    if (!Completes([&] { NewClient->Connect(Server.Address, Server.Port); }) || !NewClient->IsConnected())
        return Result::ClientConnectionFailed;

    NetworkClient = std::move(NewClient);
    SetRequestTypes(TypesOnAtConnect, true);
    SetRequestTypes(TypesOffAtConnect, false);
    return Result::Success;
}

Result::Enum VClient::ConnectToMulticast(std::shared_ptr<ICGClient> NewClient, std::string_view LocalAddress,
                                         std::string_view MulticastAddress)
{
    if (LocalAddress.empty())
        return Result::InvalidHostName;
    if (!NewClient)
        return Result::NoNetworkClient;
    if (NewClient->IsConnected() || NewClient->IsMulticastReceiving())
        return Result::ClientAlreadyConnected;
    const auto Group = SplitEndpoint(MulticastAddress, DefaultMulticastPort);
    if (!Group || !IsValidMulticastIP(Group->Address))
        return Result::InvalidMulticastIP;

    ReleaseNetworkClient();
    const auto Join = [&] { NewClient->ReceiveMulticastData(Group->Address, WithoutPort(LocalAddress), Group->Port); };
    if (!Completes(Join) || !NewClient->IsMulticastReceiving())
        return Result::ClientConnectionFailed;

    NetworkClient = std::move(NewClient);
    return Result::Success;
}

Result::Enum VClient::Disconnect()
{
    if (!IsConnected())
        return Result::NotConnected;
    ReleaseNetworkClient();
    return Result::Success;
}

void VClient::ReleaseNetworkClient()
{
    EndPreFetchThread();
    ForgetConnectionFrames();
    NetworkClient.reset();
}

bool VClient::IsConnected() const
{
    return NetworkClient && (NetworkClient->IsConnected() || NetworkClient->IsMulticastReceiving());
}

Result::Enum VClient::StartTransmittingMulticast(std::string_view ServerAddress, std::string_view MulticastAddress)
{
    const auto Group = SplitEndpoint(MulticastAddress, DefaultMulticastPort);
    if (!Group)
        return Result::InvalidMulticastIP;
    if (!NetworkClient || !NetworkClient->IsConnected())
        return Result::NotConnected;
    if (!IsValidMulticastIP(Group->Address))
        return Result::InvalidMulticastIP;
    if (NetworkClient->IsMulticastController())
        return Result::AlreadyMulticastController;

    NetworkClient->SetServerToTransmitMulticast(Group->Address, WithoutPort(ServerAddress), Group->Port);
    return NetworkClient->IsMulticastController() ? Result::Success : Result::NotConnected;
}

Result::Enum VClient::StopTransmittingMulticast()
{
    if (!NetworkClient || !NetworkClient->IsConnected())
        return Result::NotConnected;
    if (!NetworkClient->IsMulticastController())
        return Result::NotMulticastController;

    NetworkClient->StopMulticastTransmission();
    return NetworkClient->IsMulticastController() ? Result::NotConnected : Result::Success;
}

void VClient::SetRequestTypes(std::span<const std::uint32_t> Types, bool On)
{
    for (const std::uint32_t TypeID : Types)
        NetworkClient->SetRequestTypes(TypeID, On);
}

Result::Enum VClient::SwitchData(bool& Flag, std::span<const std::uint32_t> Types, bool On)
{
    const std::scoped_lock Lock(Mutex);
    if (!IsConnected())
        return Result::NotConnected;
    SetRequestTypes(Types, On);
    Flag = On;
    return Result::Success;
}

bool VClient::ReadFlag(const bool& Flag) const
{
    const std::scoped_lock Lock(Mutex);
    return Flag;
}

Result::Enum VClient::EnableSegmentData()
{
    return SwitchData(SegmentDataEnabled, SegmentTypes, true);
}

Result::Enum VClient::EnableMarkerData()
{
    return SwitchData(MarkerDataEnabled, MarkerTypes, true);
}

Result::Enum VClient::EnableUnlabeledMarkerData()
{
    return SwitchData(UnlabeledMarkerDataEnabled, UnlabeledMarkerTypes, true);
}

Result::Enum VClient::EnableDeviceData()
{
    return SwitchData(DeviceDataEnabled, DeviceTypesToEnable, true);
}

Result::Enum VClient::DisableSegmentData()
{
    return SwitchData(SegmentDataEnabled, SegmentTypes, false);
}

Result::Enum VClient::DisableMarkerData()
{
    return SwitchData(MarkerDataEnabled, MarkerTypes, false);
}

Result::Enum VClient::DisableUnlabeledMarkerData()
{
    return SwitchData(UnlabeledMarkerDataEnabled, UnlabeledMarkerTypes, false);
}

Result::Enum VClient::DisableDeviceData()
{
    return SwitchData(DeviceDataEnabled, DeviceTypesToDisable, false);
}

bool VClient::IsSegmentDataEnabled() const
{
    return ReadFlag(SegmentDataEnabled);
}

bool VClient::IsMarkerDataEnabled() const
{
    return ReadFlag(MarkerDataEnabled);
}

bool VClient::IsUnlabeledMarkerDataEnabled() const
{
    return ReadFlag(UnlabeledMarkerDataEnabled);
}

bool VClient::IsDeviceDataEnabled() const
{
    return ReadFlag(DeviceDataEnabled);
}

} // namespace ZarnikHalvoraSDK::Core
