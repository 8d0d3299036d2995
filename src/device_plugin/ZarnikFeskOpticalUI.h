/*
 * Declares the panel class and the function that creates a panel for the host. The constructor
 * only passes the device on; FBCreate does the real setup, and the event methods then carry
 * changes from the controls to the device. The controls are members, so they live exactly as long
 * as the panel, and a few plain values beside them hold the state that UIReset writes back.
 */
#pragma once

#include <fbsdk/Controls.h>
#include <fbsdk/System.h>

// A declaration is enough here, since the class holds just a pointer. Code that uses the device
// must include its header.
class ZarnikSimpleDeviceOptical;

/// Data is the handle of the device that the panel edits.
ORSDK2014::ObjectHandle RegisterDeviceLayoutFZARNIK_DEVICE_OPTICAL__LAYOUT(ORSDK2014::ObjectHandle Owner,
                                                                           const char* Name, void* Data);

/// The device's settings panel. It reads the settings once, when it is created, and passes every change straight on.
class ZarnikDeviceOpticalLayout : public ORSDK2014::FBDeviceLayout
{
public:
    // Drawn from the host's running counter at program start, so the value may differ between runs
    // and must not be stored.
    static const int TypeInfo;

    // The device is kept as the base class's EditedDevice until FBCreate casts it to the type the
    // panel needs.
    explicit ZarnikDeviceOpticalLayout(ORSDK2014::FBDevice* Edited) : FBDeviceLayout(Edited) {}

    const char* ClassName() const override { return "ZarnikDeviceOpticalLayout"; }
    // Answers for this class and, through the base class, for its ancestors too.
    bool Is(int TypeId) const override { return TypeId == TypeInfo || FBDeviceLayout::Is(TypeId); }
    int GetTypeId() const override { return TypeInfo; }

    // Returns false for a device of the wrong type, in which case no events are registered.
    bool FBCreate() override;
    // Uses the device to unregister, so the device must still be alive.
    void FBDestroy() override;

private:
    using Handler = ORSDK2014::VEventProperty::Handler<ZarnikDeviceOpticalLayout>;

    // ZarnikFeskOpticalUILayout.cpp
    void UICreate();
    void UICreateLayoutHalvora();
    void UIConfigure();
    void UIConfigureLayoutHalvora();
    void UIConfigureLayoutAbout();
    void ConfigureEdit(ORSDK2014::FBEdit& Edit, const char* Text, Handler Changed);
    // On is the state the switch begins with, and Clicked is the method called when the user
    // presses it.
    void ConfigureSwitch(ORSDK2014::FBButton& Button, const char* Text, bool On, Handler Clicked);

    // ZarnikFeskOpticalUI.cpp
    void UIReset();
    void ShowPausedState();
    // Called for a click and for a lost connection alike, so that caption, copy and device change
    // together.
    void SetPaused(bool Paused);
    void EventUIIdle(ORSDK2014::FBComponent*, ORSDK2014::FBEvent*);
    // Acts only when the device has gone offline during a pause.
    void EventDeviceStatusChange(ORSDK2014::FBComponent*, ORSDK2014::FBEvent*);
    void EventTabPanelChange(ORSDK2014::FBComponent*, ORSDK2014::FBEvent*);
    void EventEditNetworkAddressChange(ORSDK2014::FBComponent*, ORSDK2014::FBEvent*);
    void EventEditNetworkPortChange(ORSDK2014::FBComponent*, ORSDK2014::FBEvent*);
    // The text is parsed as a number and the field is then rewritten from the device.
    void EventUnlabeledMarkerCountChange(ORSDK2014::FBComponent*, ORSDK2014::FBEvent*);
    void EventListAxisMappingChange(ORSDK2014::FBComponent*, ORSDK2014::FBEvent*);
    void EventBoneStreamingChange(ORSDK2014::FBComponent*, ORSDK2014::FBEvent*);
    void EventMarkerStreamingChange(ORSDK2014::FBComponent*, ORSDK2014::FBEvent*);
    void EventUnlabeledMarkerStreamingChange(ORSDK2014::FBComponent*, ORSDK2014::FBEvent*);
    void EventStripCharFromObject(ORSDK2014::FBComponent*, ORSDK2014::FBEvent*);
    void EventUsingTimecodeChange(ORSDK2014::FBComponent*, ORSDK2014::FBEvent*);
    void EventOnPauseClick(ORSDK2014::FBComponent*, ORSDK2014::FBEvent*);
    void EventOnResetClick(ORSDK2014::FBComponent*, ORSDK2014::FBEvent*);

    // A control sits in the region that bears its name.
    ORSDK2014::FBTabPanel TabPanel;
    ORSDK2014::FBLabel LabelNetworkAddress;
    ORSDK2014::FBEdit EditNetworkAddress;
    ORSDK2014::FBLabel LabelNetworkPort;
    ORSDK2014::FBEdit EditNetworkPort;
    // Put into its region when the first tab is chosen.
    ORSDK2014::FBLayout MainLayout;
    ORSDK2014::FBLabel mLabelAxisMapping;
    ORSDK2014::FBList mListAxisMapping;
    // A row of the list, not the mapping itself. FBCreate reduces the device's setting to 0 or 1,
    // so a setting of 5 selects row 1.
    int AxisMappingIndex = 0;
    ORSDK2014::FBButton ButtonEnableBones;
    // The panel's copy of the setting, taken in FBCreate and changed by the button's handler. A
    // change made to the device elsewhere does not reach it; the same holds for the two stream
    // states below.
    bool StreamBonesState = false;
    ORSDK2014::FBButton ButtonEnableMarkers;
    bool StreamMarkersState = false;
    ORSDK2014::FBButton ButtonEnableUnlabeledMarkers;
    bool StreamUnlabeledState = false;
    ORSDK2014::FBLabel LabelUnlabeledMarkerCount;
    ORSDK2014::FBEdit EditUnlabeledMarkerCount;
    ORSDK2014::FBButton ButtonEnableTimecode;
    ORSDK2014::FBButton ButtonEnableStripCharName;
    ORSDK2014::FBButton ButtonPause;
    // Decides the caption and what the next click does. It is taken from the device once and
    // afterwards changed only by SetPaused.
    bool PausedState = false;
    ORSDK2014::FBButton ButtonReset;
    ORSDK2014::FBLabel LabelVersionInfo;

    // An about page, which is placed in no region.
    ORSDK2014::FBLayout AboutLayout;
    ORSDK2014::FBLabel AboutLabel;

    // Gives access to the idle event. FBCreate and FBDestroy both use this one object to add and
    // remove the handler.
    ORSDK2014::FBSystem LayoutSystem;

    /// The host closes a panel before it deletes the panel's device.
    ZarnikSimpleDeviceOptical* Device = nullptr;
};
