// The device: its settings and the configuration file.

#include "Names.h"
#include "ZarnikFeskOpticalDevice.h"

#include <algorithm>
#include <cstdio>

using namespace ORSDK2014;

namespace
{

// The stored settings go through setters that hand the value to the data reader, keep the device's
// own copy where there is one, and write the value to the configuration file. LoadConfiguration
// reads the file and calls these same setters, so loading also writes the values back. Apart from
// name stripping, the setters do nothing without a reader, so the reader must exist before the
// configuration is loaded. Switching a stream off also runs its node update once more before its
// models are hidden.
constexpr const char* Section = "Halvora";

constexpr const char* AddressKey = "HostAddress";
constexpr const char* PortKey = "HostPort";
constexpr const char* AxisMappingKey = "AxisMapping";
constexpr const char* MarkersKey = "StreamMarkers";
constexpr const char* UnlabeledMarkersKey = "StreamUnlabeledMarkers";
constexpr const char* UnlabeledCountKey = "UnlabeledMarkerCount";
constexpr const char* BonesKey = "StreamBones";
constexpr const char* TimecodeKey = "UseTimecode";
constexpr const char* StripNameKey = "StripCharacterNameFromObjectName";

/// The file's format gives a number no more characters than this.
constexpr std::size_t MaxNumberLength = 9;

} // namespace

// ConfigFile must be set before this is called. With WithAddress false the reader keeps its host
// and port, while the other settings are loaded either way.
void ZarnikSimpleDeviceOptical::LoadConfiguration(bool WithAddress)
{
    if (WithAddress)
    {
        SetNetworkAddress(ConfigFile->Get(Section, AddressKey, ZarnikDataReader::DEFAULT_HOST_NAME).c_str());
        SetNetworkPort(ConfigFile->Get(Section, PortKey, ZarnikDataReader::DEFAULT_PORT_NUM).c_str());
    }

    // A key that the file lacks falls back to the default text. For a switch that is "0", which
    // parses to 0, so the switch ends up off; the marker count falls back to 100 instead.
    const auto Number = [this](const char* Key, const char* Default = "0") {
        return ParseDecimal(ConfigFile->Get(Section, Key, Default));
    };
    SetAxisMapping(Number(AxisMappingKey));
    EnableMarkerStreaming(Number(MarkersKey) != 0);
    EnableUnlabeledMarkerStreaming(Number(UnlabeledMarkersKey) != 0);
    SetUnlabeledMarkerCount(Number(UnlabeledCountKey, "100"));
    EnableBoneStreaming(Number(BonesKey) != 0);
    EnableUseTimecode(Number(TimecodeKey) != 0);
    EnableStrippingCharFromObject(Number(StripNameKey) != 0);
}

void ZarnikSimpleDeviceOptical::StoreText(const char* Key, const char* Text)
{
    // Without a configuration file a setting still takes effect, but is not kept.
    if (ConfigFile)
        ConfigFile->Set(Section, Key, Text);
}

void ZarnikSimpleDeviceOptical::StoreNumber(const char* Key, int Value)
{
    // Only the first nine characters are stored, so 1234567890 becomes "123456789". A switch
    // passes its bool, which arrives here as 1 or 0.
    StoreText(Key, std::to_string(Value).substr(0, MaxNumberLength).c_str());
}

// Update runs outside an evaluation and gets a null evaluation info, which a method passed in here
// must accept.
void ZarnikSimpleDeviceOptical::ZeroNodes(void (ZarnikSimpleDeviceOptical::*Update)(FBEvaluateInfo*, bool))
{
    // Held until Update returns, because the node maps are emptied and trimmed under the same lock
    // when templates go.
    const auto Lock = LockData();
    (this->*Update)(nullptr, true);
}

void ZarnikSimpleDeviceOptical::SetNetworkAddress(const char* Host)
{
    if (!DataReader)
        return;
    DataReader->SetHostAddress(Host);
    // The getter supplies the text, so the file receives what the reader holds after the call, not
    // what was passed in.
    StoreText(AddressKey, GetNetworkAddress());
}

void ZarnikSimpleDeviceOptical::SetNetworkPort(const char* Port)
{
    if (!DataReader)
        return;
    DataReader->SetHostPort(Port);
    StoreText(PortKey, GetNetworkPort());
}

void ZarnikSimpleDeviceOptical::SetAxisMapping(AxisMapping Mapping)
{
    if (!DataReader)
        return;
    DataReader->SetAxisMapping(Mapping);
    AxisMappingSetting = Mapping;
    StoreNumber(AxisMappingKey, Mapping);
}

void ZarnikSimpleDeviceOptical::EnableBoneStreaming(bool On)
{
    if (!DataReader)
        return;
    DataReader->EnableBoneStreaming(On);
    StoreNumber(BonesKey, On);
    // Set before the last update, which therefore runs with the stream already marked as off. The
    // models are hidden only after that.
    StreamBones = On;
    if (!On)
        ZeroNodes(&ZarnikSimpleDeviceOptical::UpdateOpticalBoneModels);
    ShowBones(On);
}

void ZarnikSimpleDeviceOptical::EnableMarkerStreaming(bool On)
{
    if (!DataReader)
        return;
    DataReader->EnableMarkerHalvoraing(On);
    StoreNumber(MarkersKey, On);
    StreamMarkers = On;
    if (!On)
        ZeroNodes(&ZarnikSimpleDeviceOptical::UpdateOpticalMarkerModels);
    ShowMarkers(On);
}

void ZarnikSimpleDeviceOptical::EnableUnlabeledMarkerStreaming(bool On)
{
    if (!DataReader)
        return;
    DataReader->EnableUnlabeledMarkerHalvoraing(On);
    StoreNumber(UnlabeledMarkersKey, On);
    // CreateOpticalModelTemplates reads this flag, so switching it on adds no templates until the
    // next build.
    StreamUnlabeledMarkers = On;
    if (!On)
        ZeroNodes(&ZarnikSimpleDeviceOptical::UpdateOpticalUnlabeledMarkerModels);
    ShowUnlabeledMarkers(On);
}

void ZarnikSimpleDeviceOptical::SetUnlabeledMarkerCount(int Count)
{
    if (!DataReader)
        return;
    DataReader->SetUnlabeledCount(Count);
    StoreNumber(UnlabeledCountKey, Count);
}

void ZarnikSimpleDeviceOptical::EnableUseTimecode(bool On)
{
    if (!DataReader)
        return;
    DataReader->EnableUsingTimecode(On);
    StoreNumber(TimecodeKey, On);
    UseTimecode = On;
}

// Needs no reader, because the flag is the device's own. The reader gets it as an argument each
// time the hierarchy is rebuilt.
void ZarnikSimpleDeviceOptical::EnableStrippingCharFromObject(bool On)
{
    StoreNumber(StripNameKey, On);
    StripCharacterName = On;
}

const char* ZarnikSimpleDeviceOptical::GetNetworkAddress() const
{
    return DataReader ? DataReader->GetHostAddress() : "";
}

const char* ZarnikSimpleDeviceOptical::GetNetworkPort() const
{
    return DataReader ? DataReader->GetHostPort() : "";
}

// The text lives in a buffer of the device and the next call overwrites it. Text too long for the
// buffer is cut and still ends in a null character.
const char* ZarnikSimpleDeviceOptical::GetUnlabelledMarkerCount()
{
    if (!DataReader)
        return "";
    std::snprintf(UnlabeledMarkerCountText.data(), UnlabeledMarkerCountText.size(), "%d",
                  DataReader->GetUnlabeledCount());
    return UnlabeledMarkerCountText.data();
}

// Option is an index into SIMULATE_FPS. An index outside the table leaves the rate as it is.
void ZarnikSimpleDeviceOptical::SetDeviceFPSOption(SimulateFPS Option)
{
    if (DataReader && Option >= 0 && Option < std::ssize(SIMULATE_FPS))
        DataReader->SetSimulateFPS(SIMULATE_FPS[Option]);
}

SimulateFPS ZarnikSimpleDeviceOptical::GetDeviceFPSOption() const
{
    // The reader's rate is cut to a whole number before the comparison, so 60.4 would match an
    // entry of 60. Without a reader or a match the answer is index 1.
    const auto Found = std::find_if(SIMULATE_FPS.begin(), SIMULATE_FPS.end(), [this](double Rate) {
        return DataReader && static_cast<int>(DataReader->GetSimulateFPS()) == Rate;
    });
    return Found == SIMULATE_FPS.end() ? 1 : static_cast<SimulateFPS>(Found - SIMULATE_FPS.begin());
}
