// The settings panel: its life, and what it does when the user or the device acts.

#include "ZarnikFeskOpticalUI.h"

#include "Factory.h"
#include "Names.h"
#include "ZarnikFeskOpticalDevice.h"

using namespace ORSDK2014;

// Runs the settings panel of one device, from FBCreate, which copies settings, builds the controls
// and registers for idle and status events, to FBDestroy, which takes those registrations back.
// Control handlers pass a new value to the device and then refresh the panel, by reading the value
// back or through UIReset. UIReset writes the panel's own copies into the controls, so a handler
// must update its copy first. The idle handler keeps the controls enabled or disabled to match the
// device's state.
const int ZarnikDeviceOpticalLayout::TypeInfo = FBPlug::mGlobalTypeInfo++;

ObjectHandle RegisterDeviceLayoutFZARNIK_DEVICE_OPTICAL__LAYOUT(ObjectHandle, const char*, void* Data)
{
    // An object that is no FBDevice arrives as null, and FBCreate then refuses to build the panel.
    return HandOverToHost(
        std::make_unique<ZarnikDeviceOpticalLayout>(dynamic_cast<FBDevice*>(FBGetFBObject(Data, false))));
}

bool ZarnikDeviceOpticalLayout::FBCreate()
{
    // The panel works only with this one type of device. For another the cast gives null and
    // creation fails before any handler is registered.
    Device = dynamic_cast<ZarnikSimpleDeviceOptical*>(EditedDevice);
    if (!FBComponent::FBCreate() || !Device)
        return false;

    // A hand-edited configuration can hold any number; all but 0 mean the second frame.
    AxisMappingIndex = Device->AxisMappingSetting == 0 ? 0 : 1;
    StreamBonesState = Device->StreamBones;
    StreamMarkersState = Device->StreamMarkers;
    StreamUnlabeledState = Device->StreamUnlabeledMarkers;
    PausedState = Device->DevicePaused;

    UICreate();
    UIConfigure();
    // Needs the controls and the filled axis list, so it comes after both steps above. It also
    // sends the axis mapping to the device, so merely opening the panel sets it.
    UIReset();

    // Registered last, because both handlers use the device and the finished controls.
    LayoutSystem.InterfaceIdle().Add(this, &ZarnikDeviceOpticalLayout::EventUIIdle);
    Device->StatusChanged.Add(this, &ZarnikDeviceOpticalLayout::EventDeviceStatusChange);
    return true;
}

void ZarnikDeviceOpticalLayout::FBDestroy()
{
    // Both removals must match the registrations in FBCreate, or the host would go on calling a
    // panel that is gone.
    LayoutSystem.InterfaceIdle().Remove(this, &ZarnikDeviceOpticalLayout::EventUIIdle);
    Device->StatusChanged.Remove(this, &ZarnikDeviceOpticalLayout::EventDeviceStatusChange);
}

void ZarnikDeviceOpticalLayout::UIReset()
{
    ButtonEnableBones.State = StreamBonesState;
    ButtonEnableMarkers.State = StreamMarkersState;
    ButtonEnableUnlabeledMarkers.State = StreamUnlabeledState;
    mListAxisMapping.ItemIndex = AxisMappingIndex;
    // The list gives a reference value for each row, and the device gets that value, not the row
    // number.
    Device->SetAxisMapping(mListAxisMapping.ReferenceAt(mListAxisMapping.ItemIndex));
}

void ZarnikDeviceOpticalLayout::ShowPausedState()
{
    // The caption names what the next click will do, not the present state.
    ButtonPause.Caption = PausedState ? "Resume Live Streaming" : "Pause Live Streaming";
}

void ZarnikDeviceOpticalLayout::SetPaused(bool Paused)
{
    PausedState = Paused;
    ShowPausedState();
    Device->PauseDevice(Paused);
}

// The device does not announce a lock or a start to the panel, so the controls are brought up to
// date at each idle event.
void ZarnikDeviceOpticalLayout::EventUIIdle(FBComponent*, FBEvent*)
{
    const bool Editable = !Device->SetupLocked;
    ButtonEnableUnlabeledMarkers.Enabled = Editable;
    LabelUnlabeledMarkerCount.Enabled = Editable;
    EditUnlabeledMarkerCount.Enabled = Editable;
    ButtonEnableTimecode.Enabled = Editable;

    // Stripping changes every key, so that models built before would no longer be found.
    ButtonEnableStripCharName.Enabled = Editable && !Device->Started;

    const bool Online = Device->Online;
    ButtonPause.Enabled = Online;
    ButtonReset.Enabled = Online;
}

void ZarnikDeviceOpticalLayout::EventDeviceStatusChange(FBComponent*, FBEvent*)
{
    // A lost connection ends the pause, so that the panel does not offer to resume a stream that
    // is gone. Further offline events find PausedState false and do nothing.
    if (!Device->Online && PausedState)
        SetPaused(false);
}

void ZarnikDeviceOpticalLayout::EventTabPanelChange(FBComponent*, FBEvent*)
{
    // Only the first tab has a page to put into the region; another tab leaves the region as it
    // is.
    if (TabPanel.TabIndex == 0)
        SetControl("MainLayout", MainLayout);
}

void ZarnikDeviceOpticalLayout::EventEditNetworkAddressChange(FBComponent*, FBEvent*)
{
    Device->SetNetworkAddress(EditNetworkAddress.Text.AsString().c_str());
    // Read back from the device, so that the field shows the address in use even if it differs
    // from the text typed.
    EditNetworkAddress.Text = Device->GetNetworkAddress();
}

void ZarnikDeviceOpticalLayout::EventEditNetworkPortChange(FBComponent*, FBEvent*)
{
    Device->SetNetworkPort(EditNetworkPort.Text.AsString().c_str());
    EditNetworkPort.Text = Device->GetNetworkPort();
}

void ZarnikDeviceOpticalLayout::EventUnlabeledMarkerCountChange(FBComponent*, FBEvent*)
{
    Device->SetUnlabeledMarkerCount(ParseDecimal(EditUnlabeledMarkerCount.Text.AsString()));
    // Shows the count the reader holds after the text was parsed, which need not match what was
    // typed.
    EditUnlabeledMarkerCount.Text = Device->GetUnlabelledMarkerCount();
    UIReset();
}

void ZarnikDeviceOpticalLayout::EventListAxisMappingChange(FBComponent*, FBEvent*)
{
    // UIReset passes the choice on to the device.
    AxisMappingIndex = mListAxisMapping.ItemIndex;
    UIReset();
}

void ZarnikDeviceOpticalLayout::EventBoneStreamingChange(FBComponent*, FBEvent*)
{
    // The copy must change before UIReset, which would otherwise put the button back to its old
    // state.
    StreamBonesState = ButtonEnableBones.State != 0;
    Device->EnableBoneStreaming(StreamBonesState);
    UIReset();
}

void ZarnikDeviceOpticalLayout::EventMarkerStreamingChange(FBComponent*, FBEvent*)
{
    StreamMarkersState = ButtonEnableMarkers.State != 0;
    Device->EnableMarkerStreaming(StreamMarkersState);
    UIReset();
}

void ZarnikDeviceOpticalLayout::EventUnlabeledMarkerStreamingChange(FBComponent*, FBEvent*)
{
    StreamUnlabeledState = ButtonEnableUnlabeledMarkers.State != 0;
    Device->EnableUnlabeledMarkerStreaming(StreamUnlabeledState);
    UIReset();
}

void ZarnikDeviceOpticalLayout::EventStripCharFromObject(FBComponent*, FBEvent*)
{
    Device->EnableStrippingCharFromObject(ButtonEnableStripCharName.State != 0);
    // UIReset does not touch this button, so it needs no copy in the panel. The timecode button is
    // handled in the same way.
    UIReset();
}

void ZarnikDeviceOpticalLayout::EventUsingTimecodeChange(FBComponent*, FBEvent*)
{
    Device->EnableUseTimecode(ButtonEnableTimecode.State != 0);
    UIReset();
}

void ZarnikDeviceOpticalLayout::EventOnPauseClick(FBComponent*, FBEvent*)
{
    SetPaused(!PausedState);
}

void ZarnikDeviceOpticalLayout::EventOnResetClick(FBComponent*, FBEvent*)
{
    // Deletes the models of subjects that are no longer streamed. It has no effect while no root
    // model is bound.
    Device->RemoveUnusedCharacters();
}
