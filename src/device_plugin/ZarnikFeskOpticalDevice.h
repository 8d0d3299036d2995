#pragma once

#include "TemplateIndex.h"
#include "ZarnikFeskOpticalData.h"

#include <fbsdk/Device.h>
#include <fbsdk/System.h>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

/// An index into ZarnikSimpleDeviceOptical::SIMULATE_FPS.
using SimulateFPS = int;

ORSDK2014::ObjectHandle RegisterDeviceFZARNIK_DEVICE_OPTICAL__CLASSCreate(ORSDK2014::ObjectHandle Owner,
                                                                          const char* Name, void* Data);

/// The input device that the plug-in adds to the host.
///
/// The host samples it, evaluates it and runs the transport on threads of its own; all else happens on the interface
/// thread. What those threads share is atomic or under the reader's DataMutex, as the fields say. There is a reader
/// from FBCreate to FBDestroy; without one an operation does nothing, or fails.
class ZarnikSimpleDeviceOptical : public ORSDK2014::FBDevice
{
public:
    static const int TypeInfo;

    /// Scene files know the device by this name, and the host finds its panel through it.
    static constexpr const char* StorableName = "ZarnikDeviceOptical";
    static constexpr const char* Version = "Version: 1.0.0";
    static constexpr std::array<double, 3> SIMULATE_FPS = {30.0, 60.0, 120.0};

    explicit ZarnikSimpleDeviceOptical(const char* Name) : FBDevice(Name ? Name : "") {}

    const char* ClassName() const override { return "ZarnikSimpleDeviceOptical"; }
    bool Is(int TypeId) const override { return TypeId == TypeInfo || FBDevice::Is(TypeId); }
    int GetTypeId() const override { return TypeInfo; }

    bool FBCreate() override;
    void FBDestroy() override;
    bool AnimationNodeNotify(ORSDK2014::FBAnimationNode* Node, ORSDK2014::FBEvaluateInfo* Info) override;
    bool FbxStore(ORSDK2014::FBFbxObject* Object, ORSDK2014::kFbxObjectStore Phase) override;
    bool FbxRetrieve(ORSDK2014::FBFbxObject* Object, ORSDK2014::kFbxObjectStore Phase) override;
    bool DeviceOperation(kDeviceOperations Operation) override;
    void DeviceTransportNotify(kTransportMode Mode, ORSDK2014::FBTime Time, ORSDK2014::FBTime SystemTime) override;
    void DeviceIONotify(kDeviceIOs Action, ORSDK2014::FBDeviceNotifyInfo& Info) override;
    bool ModelTemplateBindNotify(ORSDK2014::FBModel* Model, int Index, ORSDK2014::FBModelTemplate* Template) override;
    bool ModelTemplateUnBindNotify(int Index, ORSDK2014::FBModelTemplate* Template) override;
    void RecordingInitAnimation(ORSDK2014::FBAnimationNode* Node) override;
    void RecordingDoneAnimation(ORSDK2014::FBAnimationNode* Node) override;

    // Each of these writes the configuration file at once.
    void SetNetworkAddress(const char* Host);
    void SetNetworkPort(const char* Port);
    void SetAxisMapping(AxisMapping Mapping);
    void EnableBoneStreaming(bool On);
    void EnableMarkerStreaming(bool On);
    void EnableUnlabeledMarkerStreaming(bool On);
    void SetUnlabeledMarkerCount(int Count);
    void EnableUseTimecode(bool On);
    void EnableStrippingCharFromObject(bool On);

    // A text is valid until its setting changes.
    const char* GetNetworkAddress() const;
    const char* GetNetworkPort() const;
    const char* GetUnlabelledMarkerCount();

    /// An option outside the table is ignored.
    void SetDeviceFPSOption(SimulateFPS Option);
    SimulateFPS GetDeviceFPSOption() const;

    void PauseDevice(bool Paused);

    /// Deletes the models and templates of the subjects that the stream lacked at the last binding.
    void RemoveUnusedCharacters();

private:
    /// The panel shows the switches as they stand here.
    friend class ZarnikDeviceOpticalLayout;

    using NodeMap = std::map<std::string, ORSDK2014::FBAnimationNode*>;

    // ZarnikFeskOpticalDevice.cpp
    void ComponentInit();
    bool Init();
    bool Start();
    bool Stop();
    bool Reset();
    bool Done();
    bool Fail(const char* Reason);
    void AddReferenceTime();
    void RemoveReferenceTime();

    /// Holds the reader's DataMutex. Without a reader there is no other thread to keep out, and it holds nothing.
    [[nodiscard]] std::unique_lock<std::mutex> LockData() const;

    // ZarnikFeskOpticalDeviceLive.cpp. The caller holds DataMutex.
    void DeviceRecordFrame();
    void DeviceRecordMarkersAnimation(ORSDK2014::FBTime Stamp);
    void DeviceRecordBonesAnimation(ORSDK2014::FBTime Stamp);
    void UpdateOpticalBoneModels(ORSDK2014::FBEvaluateInfo* Info, bool Zero);
    void UpdateOpticalMarkerModels(ORSDK2014::FBEvaluateInfo* Info, bool Zero);
    void UpdateOpticalUnlabeledMarkerModels(ORSDK2014::FBEvaluateInfo* Info, bool Zero);
    bool IsKeying() const;
    bool IsDrivingModels() const { return Online && ModelBound; }

    // ZarnikFeskOpticalDeviceSettings.cpp
    void LoadConfiguration(bool WithAddress);
    void StoreText(const char* Key, const char* Text);
    void StoreNumber(const char* Key, int Value);
    void ZeroNodes(void (ZarnikSimpleDeviceOptical::*Update)(ORSDK2014::FBEvaluateInfo*, bool));

    // ZarnikFeskOpticalDeviceTemplates.cpp. Those that create nodes need DataMutex held.
    void CreateOpticalModelTemplates();
    void CreateRootTemplate();
    void AddMarkerTemplates(const ZarnikDataReader::MarkerMap& Markers);
    void AddBoneTemplates();
    ORSDK2014::FBModelTemplate* FindOrCreateSubjectTemplate(const std::string& Subject,
                                                            ORSDK2014::FBModelTemplate* Parent);
    ORSDK2014::FBModelTemplate* CreateMarkerModelTemplate(const std::string& Key, const OpticalMarkerData& Marker);
    ORSDK2014::FBModelTemplate* CreateBoneModelTemplate(const std::string& Key, const OpticalSkeletonData& Bone);
    ORSDK2014::FBAnimationNode* CreateOutputNode(const std::string& NodeName, const char* DataType);
    ORSDK2014::FBModelTemplate* FindExistingModelTemplate(const std::string& Key, bool Bone) const;
    void DeleteOpticalModelTemplates(bool DeleteRoot);
    void DeleteSubjectTemplate(const std::string& Subject);
    std::array<TemplateMap*, 3> TemplateMaps() { return {&BoneTemplates, &MarkerTemplates, &SubjectTemplates}; }

    // ZarnikFeskOpticalDeviceBinding.cpp
    void UpdateModelBindings(bool Bind);
    ORSDK2014::FBModel& BindRootModel();
    void BindSubjectModels(ORSDK2014::FBModel& RootModel);
    void BindMarkerModels(const VTemplateIndex& Index);
    void BindBoneModels(const VTemplateIndex& Index);
    void LinkBoneModels(const VTemplateIndex& Index);
    void AddModelToCleanupList(ORSDK2014::FBModel* Model);
    void ShowBones(bool Show);
    void ShowMarkers(bool Show) { ShowMarkerModels(false, Show); }
    void ShowUnlabeledMarkers(bool Show) { ShowMarkerModels(true, Show); }
    void ShowMarkerModels(bool Unlabeled, bool Show);

    // ZarnikFeskOpticalDeviceRemoval.cpp
    void DeleteZarnikOpticalModels();
    bool IsBindingRoot(const ORSDK2014::FBModel* Model) const;
    bool HasBoundModelIn(const std::string& Namespace);
    void DeleteNamespace(const std::string& Namespace);

    // ZarnikFeskOpticalDeviceStorage.cpp. The caller holds DataMutex.
    void SaveBones(ORSDK2014::FBFbxObject& Object) const;
    void SaveMarkers(ORSDK2014::FBFbxObject& Object) const;
    void LoadBones(ORSDK2014::FBFbxObject& Object);
    void LoadMarkers(ORSDK2014::FBFbxObject& Object);

    std::unique_ptr<ZarnikDataReader> DataReader;

    /// A Start has succeeded since Init.
    bool Started = false;

    // By subject name, and by the keys of the reader's maps. Unlabeled markers are among the markers.
    TemplateMap SubjectTemplates;
    TemplateMap BoneTemplates;
    TemplateMap MarkerTemplates;

    // Under DataMutex.
    NodeMap BoneTranslationNodes;
    NodeMap BoneRotationNodes;
    NodeMap MarkerTranslationNodes;

    ORSDK2014::FBModelTemplate* RootTemplate = nullptr;
    int RootTemplateIndex = -1;
    int NextNodeId = 0;

    /// The root model's long name, as last stored in or read from a scene.
    std::string BoundModelName;

    bool StreamBones = false;
    bool StreamMarkers = false;
    bool StreamUnlabeledMarkers = false;
    std::array<char, 20> UnlabeledMarkerCountText{};
    AxisMapping AxisMappingSetting = 0;
    bool StripCharacterName = false;
    bool DevicePaused = false;
    std::atomic<bool> UseTimecode = false;

    /// The device's entry in ReferenceTimes, or -1. Under DataMutex.
    int ReferenceTimeIndex = -1;
    ORSDK2014::FBReferenceTime ReferenceTimes;

    /// The root models that Done deletes. In a list of the host's, which a deleted model leaves: a pointer kept past
    /// that could come to mean one of the user's own models.
    ORSDK2014::FBPropertyListModel CleanupModels;

    ORSDK2014::FBPlayerControl PlayerControl;
    ORSDK2014::FBSystem DeviceSystem;
    std::unique_ptr<ORSDK2014::FBConfigFile> ConfigFile;

    /// The reader's maps come from a scene file, and stand in for the stream's until a Start succeeds.
    bool RestoredFromScene = false;
    std::atomic<bool> ModelBound = false;
    ORSDK2014::FBString VersionText;

    // Under DataMutex.
    ORSDK2014::FBTime RecordStartTime;
    ORSDK2014::FBTime RecordStopTime;

    std::atomic<bool> Recording = false;

    /// The first binding puts the device online.
    bool FirstBindingPending = true;
};
