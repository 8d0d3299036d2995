// Life cycle, stream modes, the road of a frame into Latest, and the axis mapping.

#include "ZarnikHalvoraSDKCore/Client.h"

#include <chrono>

namespace ZarnikHalvoraSDK::Core
{

namespace
{

constexpr std::uint32_t NoFrameNumber = 0xFFFFFFFF;
constexpr std::chrono::milliseconds FetchTimeout{1000};

} // namespace

VClient::VClient()
{
    SetAxisMapping(Direction::Forward, Direction::Left, Direction::Up);
    Latest.FrameInfo.FrameNumber = NoFrameNumber;
}

VClient::~VClient()
{
    ReleaseNetworkClient();
}

void VClient::GetVersion(unsigned int& Major, unsigned int& Minor, unsigned int& Point) const
{
    Major = 1;
    Minor = 3;
    Point = 0;
}

Result::Enum VClient::SetStreamMode(StreamMode::Enum Mode)
{
    const std::scoped_lock Lock(StreamModeMutex);
    if (!IsConnected())
        return Result::NotConnected;

    switch (Mode)
    {
    case StreamMode::PreFetch:
        NetworkClient->SetStreamMode(false);
        BeginPreFetchThread();
        break;
    case StreamMode::Streaming:
        EndPreFetchThread();
        NetworkClient->SetStreamMode(true);
        break;
    default:
        NetworkClient->SetStreamMode(false);
        EndPreFetchThread();
        break;
    }
    return Result::Success;
}

void VClient::BeginPreFetchThread()
{
    // GetFrame does not wait in this mode, so the first call must already find a frame.
    FetchNextFrame();
    if (PreFetchRunning)
        return;

    EndPreFetchThread(); // One that gave up has still to be joined.
    PreFetchRunning = true;
    try
    {
        PreFetchThread = std::thread(&VClient::PreFetchThreadBody, this);
    }
    catch (...)
    {
        PreFetchRunning = false;
        throw;
    }
}

void VClient::PreFetchThreadBody() noexcept
{
    try
    {
        while (PreFetchRunning)
            FetchNextFrame();
    }
    catch (...)
    {
        // GetFrame now fetches for itself, so a lasting error surfaces on a thread that can handle it.
        PreFetchRunning = false;
    }
}

void VClient::EndPreFetchThread()
{
    PreFetchRunning = false;
    if (PreFetchThread.joinable())
        PreFetchThread.join();
}

void VClient::FetchNextFrame()
{
    using namespace std::chrono;

    // Waiting for the turn counts towards the time-out. Whoever is ahead has an earlier deadline.
    const auto Deadline = steady_clock::now() + FetchTimeout;
    const std::scoped_lock Turn(FetchMutex);
    const auto Remaining = std::max(ceil<milliseconds>(Deadline - steady_clock::now()), 0ms);

    // Refilling a frame leaves this member alone when the new descriptions lack it.
    for (ICGFrameState& Frame : Incoming)
        Frame.CameraCalibrationHealth = {};

    if (!NetworkClient->WaitFrames(Incoming, static_cast<std::uint32_t>(Remaining.count())))
        return;

    const std::scoped_lock Lock(Mutex);
    std::swap(Cached, Incoming.back());
    CachedIsNew = true;
}

Result::Enum VClient::GetFrame()
{
    if (!IsConnected())
        return Result::NotConnected;
    if (!PreFetchRunning)
        FetchNextFrame();

    const std::scoped_lock Lock(Mutex);
    if (!CachedIsNew)
        return Result::NoFrame;

    Index.ForgetFrameData();
    if (!Cached.SharesDescriptionsWith(Latest))
        Index.ForgetDescriptions();
    std::swap(Latest, Cached);
    CachedIsNew = false;

    // Refilled before the new server has described anything, an earlier server's frame would keep its descriptions.
    if (!std::exchange(LatestIsFromThisConnection, true))
        Cached = {};
    return Result::Success;
}

/// Only Latest outlives a connection, and without its video handles, which would keep the network client alive.
void VClient::ForgetConnectionFrames()
{
    Incoming.clear();
    Cached = {};
    CachedIsNew = false;
    Latest.VideoFrames.clear();
    LatestIsFromThisConnection = false;
}

bool VClient::HasData() const
{
    const std::scoped_lock Lock(Mutex);
    return Latest.FrameInfo.FrameNumber != NoFrameNumber;
}

Result::Enum VClient::SetAxisMapping(Direction::Enum X, Direction::Enum Y, Direction::Enum Z)
{
    AxisMappingResult::Enum Outcome{};
    auto Mapping = VAxisMapping::Create(Outcome, X, Y, Z);
    if (!Mapping)
        return Outcome == AxisMappingResult::CoincidentAxes ? Result::CoincidentAxes : Result::LeftHandedAxes;

    const std::scoped_lock Lock(Mutex);
    CurrentAxisMapping = std::move(Mapping);
    return Result::Success;
}

void VClient::GetAxisMapping(Direction::Enum& X, Direction::Enum& Y, Direction::Enum& Z) const
{
    const std::scoped_lock Lock(Mutex);
    CurrentAxisMapping->GetAxisMapping(X, Y, Z);
}

} // namespace ZarnikHalvoraSDK::Core
