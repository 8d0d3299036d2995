// The data reader: turning the stream's descriptions into maps of records.

#include "Names.h"
#include "ZarnikFeskOpticalData.h"

#include <algorithm>

using namespace ZarnikHalvoraSDK::CPP;

namespace
{

template <class TMap>
unsigned int CountRecordsOf(const TMap& Records, const std::string& Subject)
{
    // Compares the stored subject, not the key, whose prefix can hold further namespaces. Each
    // call walks the whole map.
    return static_cast<unsigned int>(std::count_if(Records.begin(), Records.end(),
                                                   [&](const auto& Entry) { return Entry.second.Subject == Subject; }));
}

/// Gives each record the sampled values that its key had before.
template <class TMap>
void KeepValues(TMap& Records, const TMap& OldRecords)
{
    // A key that is new keeps the defaults of its record, and an old key without a successor drops
    // out.
    for (auto& [Key, Record] : Records)
    {
        const auto Old = OldRecords.find(Key);
        if (Old == OldRecords.end())
            continue;
        // Only sampled values are carried over. ParentKey and IsRoot stay as just read, since the
        // bone may have got another parent.
        Record.Translation = Old->second.Translation;
        Record.Occluded = Old->second.Occluded;
        // Marker records have no Rotation, so this line must not be compiled for their map.
        if constexpr (std::is_same_v<TMap, ZarnikDataReader::BoneMap>)
            Record.Rotation = Old->second.Rotation;
    }
}

} // namespace

std::string ConstructObjetKeyName(const std::string& ObjectName, const std::string& Subject, bool Strip)
{
    // For the subject Bob without Strip, "Hips" and "Bob:Hips" both give "Bob:Bob_Hips", while
    // "X:Hips" gives "Bob:X:Bob_Hips". With Strip the first two give "Bob:Hips".
    const std::size_t FirstColon = ObjectName.find(':');
    const bool HasPrefix = FirstColon != std::string::npos;

    std::string Key = ObjectName;
    if (!Strip)
        Key.insert(HasPrefix ? Key.rfind(':') + 1 : 0, Subject + "_");
    // The whole first prefix must equal the subject: for Bob, "Bob2:Hips" is still put under
    // "Bob:".
    return HasPrefix && ObjectName.compare(0, FirstColon, Subject) == 0 ? Key : Subject + ":" + Key;
}

bool ZarnikDataReader::FetchFrameIfReady()
{
    // Asks the client directly, because the reader's own GetFrame would lock DataMutex, which the
    // caller already holds.
    return IsReadyToRead() && ClientObject.GetFrame() == Result::Success;
}

bool ZarnikDataReader::RebuildOpticalModelHierachy(bool Strip)
{
    // From before the fetch, so that no sample takes the frame away or replaces it half way through.
    const std::scoped_lock Lock(DataMutex);
    if (!FetchFrameIfReady())
        return false;

    // The old content is set aside for two uses: to be put back if the connection is lost, and to
    // supply the values of keys that stay.
    std::vector<std::string> OldSubjectNames = std::move(SubjectNames);
    BoneMap OldBones = std::move(Bones);
    MarkerMap OldMarkers = std::move(Markers);
    MarkerMap OldUnlabeledMarkers = std::move(UnlabeledMarkers);
    // A container that was moved from holds unspecified content, so it is cleared before it is
    // filled again.
    ClearAllOpticalData();

    for (unsigned int Index = 0, Count = ClientObject.GetSubjectCount().Count; Index < Count; ++Index)
    {
        const std::string Subject = ClientObject.GetSubjectName(Index).Name;
        // An empty name ends the list; whether a lost connection caused it is checked after the
        // loop.
        if (Subject.empty())
            break;
        AddSubject(Subject, Strip);
    }

    // Without a connection the client answers with empty names and lists, which would pass for a smaller cast.
    if (!IsConnected())
    {
        SubjectNames = std::move(OldSubjectNames);
        Bones = std::move(OldBones);
        Markers = std::move(OldMarkers);
        UnlabeledMarkers = std::move(OldUnlabeledMarkers);
        return false;
    }

    for (int Index = 0; Index < UnlabeledEntryCount(); ++Index)
    {
        const std::string Name = std::to_string(Index);
        // Index 7 gives the key "Unlabeled:7". The parentheses build a std::string first, since
        // two character arrays cannot be added.
        UnlabeledMarkers[UNLABELED_MARKER_ROOT + (":" + Name)] = {.Subject = UNLABELED_MARKER_ROOT, .Name = Name};
    }

    // The host may evaluate, and record what it gets, before the next sample.
    KeepValues(Bones, OldBones);
    KeepValues(Markers, OldMarkers);
    KeepValues(UnlabeledMarkers, OldUnlabeledMarkers);
    return true;
}

void ZarnikDataReader::AddSubject(const std::string& Subject, bool Strip)
{
    SubjectNames.push_back(Subject);

    for (unsigned int Index = 0, Count = ClientObject.GetSegmentCount(Subject).Count; Index < Count; ++Index)
    {
        const std::string Segment = ClientObject.GetSegmentName(Subject, Index).Name;
        std::string Parent = ClientObject.GetSegmentParentName(Subject, Segment).Name;
        // A segment without a parent becomes its own parent, which gives it its own key as
        // ParentKey and sets IsRoot.
        if (Parent.empty())
            Parent = Segment;
        // Both keys are built with the same Strip, so ParentKey matches the key under which the
        // parent itself is stored.
        Bones[ConstructObjetKeyName(Segment, Subject, Strip)] = {.Subject = Subject,
                                                                 .Segment = Segment,
                                                                 .ParentKey =
                                                                     ConstructObjetKeyName(Parent, Subject, Strip),
                                                                 .IsRoot = Segment == Parent};
    }

    for (unsigned int Index = 0, Count = ClientObject.GetMarkerCount(Subject).Count; Index < Count; ++Index)
    {
        const std::string Name = ClientObject.GetMarkerName(Subject, Index).Name;
        // Markers whose names lead to the same key share one record, and the later one stays.
        Markers[ConstructObjetKeyName(Name, Subject, Strip)] = {.Subject = Subject, .Name = Name};
    }
}

void ZarnikDataReader::ClearAllOpticalData()
{
    SubjectNames.clear();
    Bones.clear();
    Markers.clear();
    UnlabeledMarkers.clear();
}

int ZarnikDataReader::UnlabeledEntryCount() const
{
    // The rebuild and the comparison share this limit. Against the raw count, 20'000 wanted
    // entries would never match the 10'000 made.
    return std::min(UnlabeledCount, MaxUnlabeledEntries);
}

unsigned int ZarnikDataReader::GetBoneCount(const std::string& Subject) const
{
    return CountRecordsOf(Bones, Subject);
}

unsigned int ZarnikDataReader::GetMarkerCount(const std::string& Subject) const
{
    return CountRecordsOf(Markers, Subject);
}

int ZarnikDataReader::NeedOpticalModelsUpdate()
{
    const std::scoped_lock Lock(DataMutex);
    // Without a frame there is nothing to compare, so 0 does not prove that the maps are current.
    if (!FetchFrameIfReady())
        return 0;

    std::vector<std::string> Current;
    for (unsigned int Index = 0, Count = ClientObject.GetSubjectCount().Count; Index < Count; ++Index)
        Current.push_back(ClientObject.GetSubjectName(Index).Name);
    // A rebuild stores no empty names either, so they must not count as subjects here.
    std::erase(Current, "");

    // The shorter cast is looked up in the longer one. With Bob and Amy stored, a frame with Bob
    // and Cid gives 2, but one with Bob alone passes this loop if his bones match.
    const bool CastShrank = Current.size() < SubjectNames.size();
    const std::vector<std::string>& Longer = CastShrank ? SubjectNames : Current;
    for (const std::string& Subject : CastShrank ? Current : SubjectNames)
    {
        if (std::find(Longer.begin(), Longer.end(), Subject) == Longer.end())
            return 2;
        if (WantBones && GetBoneCount(Subject) != ClientObject.GetSegmentCount(Subject).Count)
            return 2;
    }

    // The loop has found every stored subject in the frame, so the surplus is new.
    if (Current.size() > SubjectNames.size())
        return 1;
    // A count changed since the last rebuild shows here: 100 entries against 150 wanted give 2.
    if (WantUnlabeledMarkers)
        return std::ssize(UnlabeledMarkers) == UnlabeledEntryCount() ? 1 : 2;
    if (!UnlabeledMarkers.empty())
        return 2;
    return WantMarkers ? 1 : 0;
}
