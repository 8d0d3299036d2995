#pragma once

#include <ZarnikHalvoraSDK_CPP/Client.h>
#include <fbsdk/System.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

/// 0 keeps the server's axes (forward, left, up); any other value gives (forward, up, right).
using AxisMapping = int;

/// A value of the client's StreamMode.
using HalvoraMode = int;

struct OpticalSkeletonData
{
    std::string Subject;
    std::string Segment;

    /// Relative to the parent: the stream's unit, and degrees.
    ORSDK2014::FBVector3<double> Translation{};
    ORSDK2014::FBVector3<double> Rotation{};

    /// A root holds its own key.
    std::string ParentKey;
    bool IsRoot = false;
    bool Occluded = false;
};

struct OpticalMarkerData
{
    std::string Subject;
    std::string Name;

    /// Global, in the stream's unit.
    ORSDK2014::FBVector3<double> Translation{};
    bool Occluded = false;
};

/// The scene name of a segment or marker: always in the subject's namespace and, unless Strip is set, with the
/// subject's name in its last part as well ("Bob:Bob_Hips" rather than "Bob:Hips").
std::string ConstructObjetKeyName(const std::string& ObjectName, const std::string& Subject, bool Strip);

/// The device's link to the capture server, and the newest values of all that the server streams.
///
/// The client's connection calls must not overlap any other call on it. They are made on the interface thread, under
/// DataMutex; so any other thread needs DataMutex to reach the client. An operation takes that mutex itself unless it
/// says otherwise. Lock order: DataMutex, then PauseMutex, the client's own lock or any lock of the host.
class ZarnikDataReader
{
public:
    static constexpr const char* DEFAULT_HOST_NAME = "localhost";
    static constexpr const char* DEFAULT_PORT_NUM = "801";

    /// Each entry costs a query in every sample, a template and a model; the count comes from files and the panel.
    static constexpr int MaxUnlabeledEntries = 10'000;

    using BoneMap = std::map<std::string, OpticalSkeletonData>;
    using MarkerMap = std::map<std::string, OpticalMarkerData>;

    virtual ~ZarnikDataReader();

    // Connection and data selection, for the interface thread.

    void SetHostAddress(const char* Host) { ServerHost = Host; }
    void SetHostPort(const char* Port) { ServerPort = Port; }
    const char* GetHostAddress() const { return ServerHost.c_str(); }
    const char* GetHostPort() const { return ServerPort.c_str(); }

    /// Tries once a second until connected or past the time-out, then applies the data selection.
    bool ConnectToHost(int Seconds);

    /// False without a connection.
    bool DisconnectFromHost();
    bool GetFrame();

    // The choice is remembered for the next connection, whatever the client answers.
    void EnableBoneStreaming(bool On);
    void EnableMarkerHalvoraing(bool On);
    void EnableUnlabeledMarkerHalvoraing(bool On);

    void EnableZarnikDeviceHalvoraing(bool On);
    bool SetStreamMode(HalvoraMode Mode);
    void SetAxisMapping(AxisMapping Mapping);

    void SetSimulateFPS(double FramesPerSecond) { SimulateFrameRate = FramesPerSecond; }
    double GetSimulateFPS() const { return SimulateFrameRate; }

    /// Takes effect at the next rebuild.
    void SetUnlabeledCount(int Count) { UnlabeledCount = Count; }
    int GetUnlabeledCount() const { return UnlabeledCount; }

    // The client's state, for the interface thread or a holder of DataMutex.

    bool IsConnected() const { return ClientObject.IsConnected().Connected; }
    bool IsBoneStreaming() const { return ClientObject.IsSegmentDataEnabled().Connected; }
    bool IsMarkerStreaming() const { return ClientObject.IsMarkerDataEnabled().Connected; }
    bool IsUnlabeledMarkerStreaming() const { return ClientObject.IsUnlabeledMarkerDataEnabled().Connected; }
    bool IsZarnikDeviceHalvoraing() const { return ClientObject.IsDeviceDataEnabled().Connected; }

    /// Connected, and streaming exactly the kinds that are wanted.
    bool IsReadyToRead() const;

    // Sampling, for any thread.

    /// Takes a sample if one is due, and gives its stamp.
    bool GetDataPackage(ORSDK2014::FBTime& Stamp);

    /// Refreshes the records from the newest frame, for which it may wait a second.
    bool UpdateOpticalData(ORSDK2014::FBTime Clock);

    /// Stamps count on from the last sample, which is given this time, or the stream's when timecode is used.
    /// Returns the time that it was given.
    ORSDK2014::FBTime ResetDataPackageTimeOffset(ORSDK2014::FBTime Time);

    void PauseDevice(bool Pause);
    bool IsDevicePaused() const;

    /// Adopts the rate of the stream's timecode. False when the stream has none.
    bool InitTimecode();
    void EnableUsingTimecode(bool On) { TimecodeEnabled = On; }
    bool IsUsingTimecode() const { return TimecodeEnabled; }

    /// The timecode of the last sample. The caller holds DataMutex.
    ORSDK2014::FBTime GetStreamTime() const { return StreamTimecode.GetTime(); }

    // The maps, for the interface thread.

    /// Replaces the subject list and the maps with those of the newest frame. A key that stays keeps its values.
    /// Without a frame, or when the connection is lost meanwhile: false, and no change.
    bool RebuildOpticalModelHierachy(bool Strip);

    /// Compares the maps with the newest frame: 2 when they contradict it, 1 when it may hold more, else 0.
    int NeedOpticalModelsUpdate();

    // How many records a subject has. The caller holds DataMutex.
    unsigned int GetBoneCount(const std::string& Subject) const;
    unsigned int GetMarkerCount(const std::string& Subject) const;

private:
    // The caller of these holds DataMutex.
    bool FetchFrameIfReady();
    void ClearAllOpticalData();
    void AddSubject(const std::string& Subject, bool Strip);
    int UnlabeledEntryCount() const;
    void UpdateTimecode();
    void UpdateBones();
    void UpdateMarkers();
    void UpdateUnlabeledMarkers();

    std::string ServerHost = DEFAULT_HOST_NAME;
    std::string ServerPort = DEFAULT_PORT_NUM;
    bool ConnectionMade = false;
    std::atomic<bool> WantBones = true;
    std::atomic<bool> WantMarkers = true;
    std::atomic<bool> WantUnlabeledMarkers = true;
    std::chrono::steady_clock::time_point ConnectStartTime;
    ZarnikHalvoraSDK::CPP::Client ClientObject;

    ORSDK2014::FBTime TimeOffset;

    /// The host time last seen while waiting or, right after a sample, the time up to which none is due.
    ORSDK2014::FBTime SampleClock;
    ORSDK2014::FBTime LastSampleTime;
    ORSDK2014::FBTime TimeOffsetBase;
    ORSDK2014::FBTime SampleTime;
    ORSDK2014::FBSystem HostSystem;

    double SimulateFrameRate = 60.0;

    /// The most samples a second.
    static constexpr int UpdateRate = 90;
    int UnlabeledCount = 100;
    std::atomic<bool> TimecodeEnabled = false;
    ORSDK2014::FBTimeCode StreamTimecode{ORSDK2014::FBTimeCode::NTSC_DROP};

    mutable std::mutex PauseMutex;
    bool Paused = false;

public:
    /// Guards what follows, the five times and StreamTimecode. The device walks the containers under it.
    std::mutex DataMutex;

    /// In the server's order.
    std::vector<std::string> SubjectNames;
    BoneMap Bones;
    MarkerMap Markers;
    MarkerMap UnlabeledMarkers;
};
