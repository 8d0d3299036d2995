#pragma once

// The stand-in host as its user sees it. For tests and benchmarks; a plug-in never includes this.

#include "fbsdk/Controls.h"
#include "fbsdk/Device.h"
#include "fbsdk/Registry.h"
#include "fbsdk/System.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ORSDK2014
{

struct VHostState;

struct VRegistration
{
    std::string Path;
    std::string Name;
    std::string Description;
    ObjectFactory Factory;
    std::string IconFile;
};

struct VReferenceClock
{
    std::string Name;
    FBTime ReferenceTime;
    FBTime SystemTime;
};

/// One run of the host application; there is one at a time. It starts no thread: whichever thread calls ExchangeSamples
/// is its device IO thread, whichever calls Evaluate its evaluation thread, and the rest belongs to the interface
/// thread. Devices must not be created or deleted while another thread is inside a call.
/// What a user could not do, such as clicking a disabled button, throws.
class VHost
{
public:
    enum class EClock
    {
        Running,
        Manual, ///< Moves only through AdvanceClock.
    };

    VHost(const std::filesystem::path& ConfigFolder, EClock Clock);

    /// Frees the panels, devices, templates and models that are left, without a device operation.
    ~VHost();

    /// A plug-in stays loaded, and its classes registered, for the life of the process.
    static void LoadPlugin(const std::filesystem::path& Library);
    static std::vector<VRegistration> Registrations();

    // Devices

    /// Creates a device that is registered under "Boxes/Devices" and initialises it.
    FBDevice& AddDevice(const std::string& RegisteredName);
    std::vector<FBDevice*> Devices() const;
    static void SetObjectStatus(FBComponent& Object, EObjectStatus Status, bool On);

    void AdvanceClock(FBTime Step);
    void ExchangeSamples();
    static long SamplesReceived(const FBDevice& Device);

    /// Has every device write its output nodes, then carries the bound nodes to their models.
    void Evaluate();

    // Transport

    /// Plays from the given time; with Record, it records the devices that are in record mode.
    void Play(FBTime From, bool Record);
    void StopPlaying();
    static std::vector<VAnimationKey> Keys(const FBAnimationNode& Node);
    std::vector<VReferenceClock> ReferenceClocks() const;

    // Scene

    /// In the order of their long names.
    std::vector<FBModel*> Models() const;
    std::size_t TemplateCount() const;
    std::vector<std::shared_ptr<FBAnimationNode>> OutputNodes(const FBDevice& Device) const;

    /// A scene file is text, with one entry a line and every text in double quotes:
    ///   model CLASS NAME SHOWN       one for each model
    ///   child PARENT CHILD           the models by their number, counted from 0
    ///   device CLASS NAME            followed by its fields
    ///   field NAME COUNT VALUE...
    void SaveScene(const std::filesystem::path& Path);

    /// Adds the file's models, then creates its devices through "FbxStorable/Device" and initialises them.
    /// Throws for a damaged file, such as one that puts a model below itself.
    void LoadScene(const std::filesystem::path& Path);

    // Interface

    FBLayout& OpenPanel(FBDevice& Device);
    void ClosePanel(FBLayout& Panel);
    void Idle();

    /// Called on the thread that shows the progress, which waits for it.
    void WatchProgress(std::function<void(const std::string& Caption, const std::string& Text)> Watcher);

    /// The control in the region of that name, in the layout or in one nested in it.
    template <class TControl = FBVisualComponent>
    static TControl& Control(const FBLayout& Layout, const std::string& Region)
    {
        return dynamic_cast<TControl&>(ControlInRegion(Layout, Region));
    }

    static void Click(FBButton& Button);
    static void Type(FBEdit& Edit, const std::string& Text);
    static void Choose(FBList& List, const std::string& ItemText);

private:
    static FBComponent& Create(const std::string& Path, const std::string& RegisteredName, const std::string& Name,
                               void* Data);
    static FBVisualComponent& ControlInRegion(const FBLayout& Layout, const std::string& Region);

    void NotifyRecordedNodes(void (FBDevice::*Notify)(FBAnimationNode*));
    void RestoreDevice(const std::string& StorableClassName, const std::string& Name, FBFbxObject& Fields);

    std::unique_ptr<VHostState> State;
    std::vector<FBLayout*> Panels;

    /// The transport's time minus the host's, while it plays.
    FBTime PlayOffset;
};

} // namespace ORSDK2014
