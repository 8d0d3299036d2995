// The device: its fields in a scene file. They let a loaded device find its models before it has ever connected.

#include "Names.h"
#include "ZarnikFeskOpticalDevice.h"

using namespace ORSDK2014;

namespace
{

// Writes the connection, the bound model's name and the reader's subjects, bones and markers to
// named fields, and reads them back into the same places. Bones and markers are flat runs of
// values without separators, so the save and load methods must agree on the order and number of
// values per entry. Loading marks the device as restored, and CreateOpticalModelTemplates then
// builds from these lists instead of asking the reader to rebuild them.
constexpr const char* AddressField = "NetworkAddress";
constexpr const char* PortField = "NetworkPort";
constexpr const char* UnlabeledCountField = "UnlabeledMarkerCount";
constexpr const char* ModelNameField = "ModelName";
constexpr const char* SubjectsField = "SubjectNames";
constexpr const char* BonesField = "Bones";
constexpr const char* MarkersField = "Markers";

// Four texts, two vectors of three numbers and the root flag: 4 + 3 + 3 + 1 = 11. It must change
// together with SaveBones and LoadBones.
constexpr int ValuesPerBone = 11;
// Three texts and one vector: 3 + 3 = 6.
constexpr int ValuesPerMarker = 6;

void WriteVector(FBFbxObject& Object, const FBVector3<double>& Vector)
{
    for (const double Value : Vector)
        Object.FieldWriteD(Value);
}

FBVector3<double> ReadVector(FBFbxObject& Object)
{
    // The braces matter: they guarantee that the three reads run from left to right, which the
    // arguments of an ordinary call would not.
    return {Object.FieldReadD(), Object.FieldReadD(), Object.FieldReadD()};
}

/// Refills a container from the whole entries of a field. Without the field the container stays as it is.
template <class TContainer, class TReadEntry>
void ReadEntries(FBFbxObject& Object, const char* Field, int ValuesPerEntry, TContainer& Entries, TReadEntry ReadEntry)
{
    if (!Object.FieldReadBegin(Field))
        return;
    Entries.clear();
    // The division drops an incomplete last entry: 25 values at 11 per bone give 2 bones, and the
    // last 3 values are not read.
    for (int Count = Object.FieldReadGetCount() / ValuesPerEntry; Count > 0; --Count)
        ReadEntry();
    Object.FieldReadEnd();
}

} // namespace

bool ZarnikSimpleDeviceOptical::FbxStore(FBFbxObject* Object, kFbxObjectStore Phase)
{
    StatusText = "Saving the device information";
    if (Object && (Phase & StoreAttributes))
    {
        Object->FieldWriteC(AddressField, GetNetworkAddress());
        Object->FieldWriteC(PortField, GetNetworkPort());
        Object->FieldWriteC(UnlabeledCountField, GetUnlabelledMarkerCount());

        const FBModel* RootModel = RootTemplate ? RootTemplate->GetModel() : nullptr;
        // With no model bound an empty name is stored. CreateRootTemplate takes an empty name as a
        // sign to make a fresh root.
        BoundModelName = RootModel ? RootModel->GetLongName() : "";
        Object->FieldWriteBegin(ModelNameField);
        Object->FieldWriteC(BoundModelName.c_str());
        Object->FieldWriteEnd();

        // Held until the markers are written, so that subjects, bones and markers all come from
        // the same state of the reader.
        const auto Lock = LockData();
        Object->FieldWriteBegin(SubjectsField);
        if (DataReader)
            for (const std::string& Subject : DataReader->SubjectNames)
                Object->FieldWriteC(Subject.c_str());
        Object->FieldWriteEnd();

        if (DataReader)
        {
            SaveBones(*Object);
            SaveMarkers(*Object);
        }
    }
    return FBDevice::FbxStore(Object, Phase);
}

bool ZarnikSimpleDeviceOptical::FbxRetrieve(FBFbxObject* Object, kFbxObjectStore Phase)
{
    // Everything restored here goes into the reader, so without one the retrieval fails before the
    // base class is called.
    if (!DataReader)
        return false;

    if (Object && (Phase & StoreAttributes))
    {
        // From now on CreateOpticalModelTemplates skips the reader's rebuild and uses the lists
        // filled below.
        RestoredFromScene = true;

        // Straight to the reader: a scene's server does not become the default for new devices.
        DataReader->SetHostAddress(Object->FieldReadC(AddressField).c_str());
        DataReader->SetHostPort(Object->FieldReadC(PortField).c_str());
        // This goes through the setter, so unlike the address the count also reaches the
        // configuration file.
        SetUnlabeledMarkerCount(ParseDecimal(Object->FieldReadC(UnlabeledCountField)));

        // Stands when the scene has no such field. A field that is present replaces it, even with
        // an empty name.
        BoundModelName = "ZarnikOptical";
        if (Object->FieldReadBegin(ModelNameField))
        {
            BoundModelName = Object->FieldReadC();
            Object->FieldReadEnd();
        }

        // The three lists are refilled under one lock, so that no other holder of it sees new
        // subjects beside old bones.
        const auto Lock = LockData();
        std::vector<std::string>& Subjects = DataReader->SubjectNames;
        ReadEntries(*Object, SubjectsField, 1, Subjects, [&] { Subjects.push_back(Object->FieldReadC()); });
        LoadBones(*Object);
        LoadMarkers(*Object);
    }
    return FBDevice::FbxRetrieve(Object, Phase);
}

// The caller holds the data lock and has checked the reader; the same goes for the other three
// methods below.
void ZarnikSimpleDeviceOptical::SaveBones(FBFbxObject& Object) const
{
    Object.FieldWriteBegin(BonesField);
    for (const auto& [Key, Bone] : DataReader->Bones)
    {
        for (const std::string* Text : {&Key, &Bone.Subject, &Bone.Segment, &Bone.ParentKey})
            Object.FieldWriteC(Text->c_str());
        WriteVector(Object, Bone.Translation);
        WriteVector(Object, Bone.Rotation);
        Object.FieldWriteI(Bone.IsRoot ? 1 : 0);
    }
    Object.FieldWriteEnd();
}

void ZarnikSimpleDeviceOptical::LoadBones(FBFbxObject& Object)
{
    ReadEntries(Object, BonesField, ValuesPerBone, DataReader->Bones, [&] {
        // Reading the key makes the entry, and the rest is filled in place. Should a key occur
        // twice, the later values replace the earlier ones.
        OpticalSkeletonData& Bone = DataReader->Bones[Object.FieldReadC()];
        for (std::string* Text : {&Bone.Subject, &Bone.Segment, &Bone.ParentKey})
            *Text = Object.FieldReadC();
        Bone.Translation = ReadVector(Object);
        Bone.Rotation = ReadVector(Object);
        Bone.IsRoot = Object.FieldReadI() > 0;
    });
}

void ZarnikSimpleDeviceOptical::SaveMarkers(FBFbxObject& Object) const
{
    Object.FieldWriteBegin(MarkersField);
    for (const auto& [Key, Marker] : DataReader->Markers)
    {
        // Unlabeled markers are left out of the scene, so a restored device starts without them.
        if (Marker.Subject == UNLABELED_MARKER_ROOT)
            continue;
        for (const std::string* Text : {&Key, &Marker.Subject, &Marker.Name})
            Object.FieldWriteC(Text->c_str());
        WriteVector(Object, Marker.Translation);
    }
    Object.FieldWriteEnd();
}

void ZarnikSimpleDeviceOptical::LoadMarkers(FBFbxObject& Object)
{
    ReadEntries(Object, MarkersField, ValuesPerMarker, DataReader->Markers, [&] {
        OpticalMarkerData& Marker = DataReader->Markers[Object.FieldReadC()];
        Marker.Subject = Object.FieldReadC();
        Marker.Name = Object.FieldReadC();
        Marker.Translation = ReadVector(Object);
    });
}
