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
    return static_cast<unsigned int>(std::count_if(Records.begin(), Records.end(),
                                                   [&](const auto& Entry) { return Entry.second.Subject == Subject; }));
}

} // namespace

std::string ConstructObjetKeyName(const std::string& ObjectName, const std::string& Subject, bool Strip)
{
    const std::size_t FirstColon = ObjectName.find(':');
    const bool HasPrefix = FirstColon != std::string::npos;

    std::string Key = ObjectName;
    if (!Strip)
        Key.insert(HasPrefix ? Key.rfind(':') + 1 : 0, Subject + "_");
    return HasPrefix && ObjectName.compare(0, FirstColon, Subject) == 0 ? Key : Subject + ":" + Key;
}

bool ZarnikDataReader::FetchFrameIfReady()
{
    return IsReadyToRead() && ClientObject.GetFrame() == Result::Success;
}

bool ZarnikDataReader::RebuildOpticalModelHierachy(bool Strip)
{
    // From before the fetch, so that no sample takes the frame away or replaces it half way through.
    const std::scoped_lock Lock(DataMutex);
    if (!FetchFrameIfReady())
        return false;

    ClearAllOpticalData();
    for (unsigned int Index = 0, Count = ClientObject.GetSubjectCount().Count; Index < Count; ++Index)
    {
        const std::string Subject = ClientObject.GetSubjectName(Index).Name;
        if (Subject.empty())
            break;
        AddSubject(Subject, Strip);
    }

    for (int Index = 0; Index < UnlabeledEntryCount(); ++Index)
    {
        const std::string Name = std::to_string(Index);
        UnlabeledMarkers[UNLABELED_MARKER_ROOT + (":" + Name)] = {.Subject = UNLABELED_MARKER_ROOT, .Name = Name};
    }
    return true;
}

void ZarnikDataReader::AddSubject(const std::string& Subject, bool Strip)
{
    SubjectNames.push_back(Subject);

    for (unsigned int Index = 0, Count = ClientObject.GetSegmentCount(Subject).Count; Index < Count; ++Index)
    {
        const std::string Segment = ClientObject.GetSegmentName(Subject, Index).Name;
        std::string Parent = ClientObject.GetSegmentParentName(Subject, Segment).Name;
        if (Parent.empty())
            Parent = Segment;
        Bones[ConstructObjetKeyName(Segment, Subject, Strip)] = {.Subject = Subject,
                                                                 .Segment = Segment,
                                                                 .ParentKey =
                                                                     ConstructObjetKeyName(Parent, Subject, Strip),
                                                                 .IsRoot = Segment == Parent};
    }

    for (unsigned int Index = 0, Count = ClientObject.GetMarkerCount(Subject).Count; Index < Count; ++Index)
    {
        const std::string Name = ClientObject.GetMarkerName(Subject, Index).Name;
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
    if (!FetchFrameIfReady())
        return 0;

    std::vector<std::string> Current;
    for (unsigned int Index = 0, Count = ClientObject.GetSubjectCount().Count; Index < Count; ++Index)
        Current.push_back(ClientObject.GetSubjectName(Index).Name);
    std::erase(Current, "");

    const bool CastShrank = Current.size() < SubjectNames.size();
    const std::vector<std::string>& Longer = CastShrank ? SubjectNames : Current;
    for (const std::string& Subject : CastShrank ? Current : SubjectNames)
    {
        if (std::find(Longer.begin(), Longer.end(), Subject) == Longer.end())
            return 2;
        if (WantBones && GetBoneCount(Subject) != ClientObject.GetSegmentCount(Subject).Count)
            return 2;
    }

    if (Current.size() > SubjectNames.size())
        return 1;
    if (WantUnlabeledMarkers)
        return std::ssize(UnlabeledMarkers) == UnlabeledEntryCount() ? 1 : 2;
    if (!UnlabeledMarkers.empty())
        return 2;
    return WantMarkers ? 1 : 0;
}
