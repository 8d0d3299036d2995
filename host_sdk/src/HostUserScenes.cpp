#include "HostUser.h"

#include <fstream>
#include <iomanip>
#include <unordered_map>

namespace ORSDK2014
{
namespace
{

constexpr std::array Passes = {StoreHeader, StoreAttributes};

void WriteModels(std::ostream& File, const std::vector<FBModel*>& Models)
{
    std::unordered_map<const FBModel*, std::size_t> Numbers;
    for (const FBModel* Model : Models)
    {
        Numbers.emplace(Model, Numbers.size());
        File << "model " << std::quoted(Model->ClassName()) << ' ' << std::quoted(Model->GetLongName()) << ' '
             << Model->Shown.Get() << '\n';
    }
    for (const FBModel* Model : Models)
        for (int Index = 0; Index < Model->Children.GetCount(); ++Index)
            File << "child " << Numbers.at(Model) << ' ' << Numbers.at(Model->Children[Index]) << '\n';
}

template <class T>
T Read(std::istream& File)
{
    T Value{};
    if constexpr (std::is_same_v<T, std::string>)
        File >> std::quoted(Value);
    else
        File >> Value;
    if (!File)
        throw std::runtime_error("The scene file is damaged");
    return Value;
}

FBModel* CreateModel(const std::string& ClassName, const std::string& LongName)
{
    if (ClassName == "FBModelRoot")
        return new FBModelRoot(LongName);
    if (ClassName == "FBModelNull")
        return new FBModelNull(LongName);
    if (ClassName == "FBModelMarker")
        return new FBModelMarker(LongName);
    if (ClassName == "FBModelSkeleton")
        return new FBModelSkeleton(LongName);
    return new FBModel(LongName);
}

} // namespace

void VHost::SaveScene(const std::filesystem::path& Path)
{
    std::ofstream File(Path);
    WriteModels(File, Models());
    for (FBDevice* Device : Devices())
    {
        FBFbxObject Object;
        for (const kFbxObjectStore Pass : Passes)
            if (!Device->FbxStore(&Object, Pass))
                throw std::runtime_error("Could not store " + Device->Name);

        File << "device " << std::quoted(Device->StorableClassName) << ' ' << std::quoted(Device->Name) << '\n';
        for (const auto& Field : Object.Fields)
        {
            File << "field " << std::quoted(Field.Name) << ' ' << Field.Values.size();
            for (const FBString& Value : Field.Values)
                File << ' ' << std::quoted(Value);
            File << '\n';
        }
    }
    if (!File.flush())
        throw std::runtime_error("Could not write " + Path.string());
}

void VHost::LoadScene(const std::filesystem::path& Path)
{
    struct VStoredDevice
    {
        std::string ClassName;
        std::string Name;
        FBFbxObject Object;
    };

    std::ifstream File(Path);
    if (!File)
        throw std::runtime_error("Could not read " + Path.string());

    std::vector<FBModel*> Loaded;
    std::unordered_map<const FBModel*, const FBModel*> Parents;
    std::vector<VStoredDevice> Stored;
    for (std::string Entry; File >> Entry;)
    {
        if (Entry == "model")
        {
            const auto ClassName = Read<std::string>(File);
            Loaded.push_back(CreateModel(ClassName, Read<std::string>(File)));
            Loaded.back()->Shown = Read<bool>(File);
        }
        else if (Entry == "child")
        {
            FBModel* Parent = Loaded.at(Read<std::size_t>(File));
            FBModel* Child = Loaded.at(Read<std::size_t>(File));
            // Nothing lies below a childless model, which spares a deep chain most of the walks.
            const bool MayCloseCycle = Child == Parent || Child->Children.GetCount() > 0;
            for (const FBModel* Above = Parent; MayCloseCycle && Above; Above = Parents[Above])
                if (Above == Child)
                    throw std::runtime_error("The scene file puts a model below itself: " + Child->GetLongName());
            Parents[Child] = Parent;
            Parent->Children.Add(Child);
        }
        else if (Entry == "device")
        {
            Stored.push_back({Read<std::string>(File), Read<std::string>(File), {}});
        }
        else if (Entry == "field" && !Stored.empty())
        {
            FBFbxObject::VField Field{Read<std::string>(File), {}};
            for (auto Count = Read<std::size_t>(File); Count > 0; --Count)
                Field.Values.push_back(Read<std::string>(File));
            Stored.back().Object.Fields.push_back(std::move(Field));
        }
        else
        {
            throw std::runtime_error("The scene file has an unexpected entry: " + Entry);
        }
    }

    for (VStoredDevice& Device : Stored)
        RestoreDevice(Device.ClassName, Device.Name, Device.Object);
}

void VHost::RestoreDevice(const std::string& StorableClassName, const std::string& Name, FBFbxObject& Fields)
{
    auto& Device = dynamic_cast<FBDevice&>(Create("FbxStorable/Device", StorableClassName, Name, nullptr));
    SetObjectStatus(Device, EObjectStatus::Loading, true);
    for (const kFbxObjectStore Pass : Passes)
        if (!Device.FbxRetrieve(&Fields, Pass))
            throw std::runtime_error("Could not retrieve " + Name);
    SetObjectStatus(Device, EObjectStatus::Loading, false);
    Device.DeviceOperation(FBDevice::OperationInit);
}

} // namespace ORSDK2014
