// The data reader: connection and data selection.

#include "ZarnikFeskOpticalData.h"

#include <thread>

using namespace ZarnikHalvoraSDK::CPP;

ZarnikDataReader::~ZarnikDataReader()
{
    if (ConnectionMade)
        ClientObject.Disconnect();
}

bool ZarnikDataReader::ConnectToHost(int Seconds)
{
    // The defaults give "localhost:801".
    const std::string Address = ServerHost + ":" + ServerPort;
    ConnectStartTime = std::chrono::steady_clock::now();
    // The time-out is checked only between tries, so the call can overrun it by a try and its
    // pause. With a connection already up, the loop is skipped and the selection is simply applied
    // again.
    while (!IsConnected())
    {
        if (std::chrono::steady_clock::now() - ConnectStartTime > std::chrono::seconds(Seconds))
            return false;
        {
            // Connect frees the previous connection, which a sample that began earlier may still be reading.
            const std::scoped_lock Lock(DataMutex);
            ClientObject.Connect(Address);
        }
        // The mutex is free during the pause, so other threads that need it are not held up.
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }

    ConnectionMade = true;
    EnableZarnikDeviceHalvoraing(true);
    EnableBoneStreaming(WantBones);
    EnableMarkerHalvoraing(WantMarkers);
    EnableUnlabeledMarkerHalvoraing(WantUnlabeledMarkers);
    SetStreamMode(StreamMode::OnDemand);
    SetAxisMapping(0);
    return true;
}

bool ZarnikDataReader::DisconnectFromHost()
{
    // Waits for a sample in progress, which still reads through the connection that ends here.
    const std::scoped_lock Lock(DataMutex);
    return ClientObject.Disconnect() == Result::Success;
}

bool ZarnikDataReader::GetFrame()
{
    const std::scoped_lock Lock(DataMutex);
    return ClientObject.GetFrame() == Result::Success;
}

bool ZarnikDataReader::IsReadyToRead() const
{
    // A kind that streams although it is not wanted also gives false, and that holds up samples
    // and rebuilds alike.
    return IsConnected() && IsBoneStreaming() == WantBones && IsMarkerStreaming() == WantMarkers &&
           IsUnlabeledMarkerStreaming() == WantUnlabeledMarkers;
}

void ZarnikDataReader::EnableBoneStreaming(bool On)
{
    // The reply is not looked at. If the client does not follow, IsBoneStreaming differs from
    // WantBones and IsReadyToRead stays false.
    On ? ClientObject.EnableSegmentData() : ClientObject.DisableSegmentData();
    WantBones = On;
}

void ZarnikDataReader::EnableMarkerHalvoraing(bool On)
{
    On ? ClientObject.EnableMarkerData() : ClientObject.DisableMarkerData();
    WantMarkers = On;
}

void ZarnikDataReader::EnableUnlabeledMarkerHalvoraing(bool On)
{
    On ? ClientObject.EnableUnlabeledMarkerData() : ClientObject.DisableUnlabeledMarkerData();
    WantUnlabeledMarkers = On;
}

void ZarnikDataReader::EnableZarnikDeviceHalvoraing(bool On)
{
    On ? ClientObject.EnableDeviceData() : ClientObject.DisableDeviceData();
}

bool ZarnikDataReader::SetStreamMode(HalvoraMode Mode)
{
    return ClientObject.SetStreamMode(static_cast<StreamMode::Enum>(Mode)) == Result::Success;
}

void ZarnikDataReader::SetAxisMapping(AxisMapping Mapping)
{
    if (Mapping == 0)
        ClientObject.SetAxisMapping(Direction::Forward, Direction::Left, Direction::Up);
    else
        ClientObject.SetAxisMapping(Direction::Forward, Direction::Up, Direction::Right);
}

void ZarnikDataReader::PauseDevice(bool Pause)
{
    // A mutex of its own lets the caller pause without waiting for a sample that holds DataMutex
    // while it fetches a frame. That sample still finishes; the next one sees the flag.
    const std::scoped_lock Lock(PauseMutex);
    Paused = Pause;
}

bool ZarnikDataReader::IsDevicePaused() const
{
    // UpdateOpticalData calls this with DataMutex held, so taking DataMutex here would lock it
    // twice in one thread.
    const std::scoped_lock Lock(PauseMutex);
    return Paused;
}
