// The device: creation, and the operations through which the host starts and stops it.

#include "ZarnikFeskOpticalDevice.h"

#include "Factory.h"

using namespace ORSDK2014;

namespace
{

constexpr const char* ProductName = "Zarnik Stream Plugin";
constexpr int ConnectSeconds = 5;

/// A progress display that starts with a caption and a text.
struct VProgress : FBProgress
{
    VProgress(const char* FirstCaption, const char* FirstText)
    {
        Caption = FirstCaption;
        Text = FirstText;
    }
};

} // namespace

// The number comes from a running counter at static initialisation, so it can differ from one
// session to the next. It serves for type checks in memory, while scene files rely on
// StorableName.
const int ZarnikSimpleDeviceOptical::TypeInfo = FBPlug::mGlobalTypeInfo++;

// The device is owned by a unique_ptr until HandOverToHost takes it, so nothing leaks if a step
// before that throws. The owner and data arguments are ignored, and a null name becomes an empty
// one in the constructor.
ObjectHandle RegisterDeviceFZARNIK_DEVICE_OPTICAL__CLASSCreate(ObjectHandle, const char* Name, void*)
{
    auto Device = std::make_unique<ZarnikSimpleDeviceOptical>(Name);
    Device->StorableClassName = ZarnikSimpleDeviceOptical::StorableName;
    return HandOverToHost(std::move(Device));
}

bool ZarnikSimpleDeviceOptical::FBCreate()
{
    FBDevice::FBCreate();
    IconFileName = "devices_ltc.tif";
    // These two flags are set here and not in ComponentInit, because Init runs ComponentInit as
    // well and afterwards still has to know whether a scene was loaded.
    RestoredFromScene = false;
    FirstBindingPending = true;
    ComponentInit();
    return true;
}

// Runs from FBCreate and again at each Init. An existing reader and configuration file are kept,
// so data that a scene load put into the reader's maps survives, while the run state and the root
// template are forgotten.
void ZarnikSimpleDeviceOptical::ComponentInit()
{
    if (!DataReader)
        DataReader = std::make_unique<ZarnikDataReader>();
    if (!ConfigFile)
        ConfigFile = std::make_unique<FBConfigFile>("@ZarnikOpticalDevice.txt", false, false);
    Recording = false;
    DevicePaused = false;
    Started = false;
    RootTemplate = nullptr;
    RootTemplateIndex = -1;
}

void ZarnikSimpleDeviceOptical::FBDestroy()
{
    ConfigFile.reset();
    DataReader.reset();
    FBDevice::FBDestroy();
}

// The mutex is not recursive. Code that already holds this lock must not call AddReferenceTime or
// RemoveReferenceTime, which take it themselves.
std::unique_lock<std::mutex> ZarnikSimpleDeviceOptical::LockData() const
{
    return DataReader ? std::unique_lock(DataReader->DataMutex) : std::unique_lock<std::mutex>();
}

bool ZarnikSimpleDeviceOptical::DeviceOperation(kDeviceOperations Operation)
{
    switch (Operation)
    {
    case OperationInit: return Init();
    case OperationStart: return Start();
    case OperationStop: return Stop();
    case OperationReset: return Reset();
    case OperationDone: return Done();
    default: return FBDevice::DeviceOperation(Operation);
    }
}

bool ZarnikSimpleDeviceOptical::Init()
{
    ComponentInit();
    NextNodeId = 0;
    // Option 1 selects 60.0 from SIMULATE_FPS. The sampling period is a separate setting, 1/120 s
    // or about 8.3 ms.
    SetDeviceFPSOption(1);
    SamplingPeriod = FBTime::FromSeconds(1.0 / 120.0);
    RemoveReferenceTime();

    const VProgress Progress("Zarnik Optical device", "Initializing device...");
    ModelBound = false;
    ProductText = ProductName;
    VersionText = Version;
    InformationText = VersionText;
    StatusText = "Initialized";

    // A scene carries its own server address.
    LoadConfiguration(!RestoredFromScene);
    if (!RestoredFromScene)
    {
        CreateRootTemplate();
        return true;
    }

    CreateOpticalModelTemplates();
    if (!BoundModelName.empty())
        SetBindingRoot(FBFindModelByLabelName(BoundModelName.c_str()));
    return true;
}

// Each step needs the one before it, and the first that fails ends the start through Fail. Online
// then stays false and RestoredFromScene keeps its value, so a later attempt still treats the maps
// as the scene's.
bool ZarnikSimpleDeviceOptical::Start()
{
    // A binding or a lost server can have left the device online. It must not be sampled while it connects.
    Online = false;

    VProgress Progress("Zarnik Stream Device", "Connecting to device");
    if (!DataReader)
        return Fail("Cannot access data reader.");

    const bool Connected = DataReader->ConnectToHost(ConnectSeconds);
    LoadConfiguration(false);

    Progress.Text = "Requesting information from server...";
    if (!Connected)
        return Fail("Cannot connect to server.");
    if (!DataReader->IsReadyToRead())
        return Fail("Cannot read from server.");

    Progress.Text = "Starting data stream...";
    if (!DataReader->GetFrame())
        return Fail("Could not put device in streaming mode");
    if (UseTimecode && !DataReader->InitTimecode())
        return Fail("Stream does not contain time code");

    ProductText = ProductName;
    InformationText = "Started";
    if (FBModel* RootModel = RootTemplate ? RootTemplate->GetModel() : nullptr)
    {
        // Binding again brings the templates and models up to date.
        StatusText = " ";
        SetBindingRoot(RootModel);
    }
    else
    {
        StatusText = "Please perform model binding";
    }

    if (UseTimecode)
        AddReferenceTime();

    // Must be read before RestoredFromScene is cleared below. A restored device that is still
    // unbound stays offline until ModelTemplateBindNotify puts it online; a new one goes online at
    // once, though its models are not driven until ModelBound is set.
    const bool AwaitsFirstBinding = RestoredFromScene && FirstBindingPending;
    Started = true;
    RestoredFromScene = false;
    Online = !AwaitsFirstBinding;
    return true;
}

bool ZarnikSimpleDeviceOptical::Stop()
{
    const VProgress Progress("Optical device", "Stopping data stream...");
    // Goes first so that the sampling loop in DeviceIONotify ends before the connection is closed.
    // With Recording cleared too, a later TransportStopped leaves RecordStopTime alone.
    Online = false;
    Recording = false;
    RemoveReferenceTime();
    if (DataReader && !DataReader->DisconnectFromHost())
        return Fail("Could not stop streaming");
    return true;
}

bool ZarnikSimpleDeviceOptical::Reset()
{
    StatusText = "Resetting";
    // Stop fails when the server has gone, which is just when a reset is needed.
    Stop();
    return Start();
}

bool ZarnikSimpleDeviceOptical::Done()
{
    Online = false;
    const VProgress Progress("Zarnik Optical device", "Shutting down device...");
    StatusText = "Shutting down";
    RemoveReferenceTime();
    // Unlike in Stop, the result is not checked: the models and templates are deleted even if
    // disconnecting fails.
    if (DataReader)
        DataReader->DisconnectFromHost();
    DeleteZarnikOpticalModels();
    DeleteOpticalModelTemplates(true);
    return true;
}

// Changes only the information text. It returns false so that an operation can report and leave in
// one statement.
bool ZarnikSimpleDeviceOptical::Fail(const char* Reason)
{
    InformationText = Reason;
    return false;
}

void ZarnikSimpleDeviceOptical::AddReferenceTime()
{
    const auto Lock = LockData();
    if (ReferenceTimeIndex < 0)
        ReferenceTimeIndex = ReferenceTimes.Add("ZarnikOpticalTimecode");
}

void ZarnikSimpleDeviceOptical::RemoveReferenceTime()
{
    const auto Lock = LockData();
    // An index of -1 means there is no entry, so this may be called repeatedly, or before any
    // entry was added, as Init does.
    if (ReferenceTimeIndex >= 0)
        ReferenceTimes.Remove(ReferenceTimeIndex);
    ReferenceTimeIndex = -1;
}

void ZarnikSimpleDeviceOptical::PauseDevice(bool Paused)
{
    if (!DataReader)
        return;
    DevicePaused = Paused;
    DataReader->PauseDevice(Paused);
}
