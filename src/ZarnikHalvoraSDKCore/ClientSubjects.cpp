// Subjects, their segment trees, and markers.

#include "ZarnikHalvoraSDKCore/ClientQuery.h"

namespace ZarnikHalvoraSDK::Core
{

using ZarnikCGStream::VSubjectInfo;
using VSegment = ZarnikCGStreamDetail::VSubjectInfo_Segment;
using VMarker = ZarnikCGStreamDetail::VSubjectInfo_Marker;
using VAttachment = ZarnikCGStreamDetail::VSubjectInfo_Attachment;

namespace
{

constexpr std::uint32_t NoSegmentID = 0;

} // namespace

const VSubjectInfo* VClient::GetSubjectInfo(std::string_view Subject) const
{
    return Index.SubjectsByName.FindByName(Latest.SubjectInfo, Subject);
}

const VSubjectInfo* VClient::GetSubjectInfo(unsigned int SubjectID) const
{
    return Index.SubjectsByID.FindBySubject(Latest.SubjectInfo, SubjectID);
}

VFrameIndex::VSubjectParts& VClient::PartsIndex(const VSubjectInfo& Subject) const
{
    Index.SubjectParts.resize(Latest.SubjectInfo.size());
    return Index.SubjectParts[&Subject - Latest.SubjectInfo.data()];
}

template <typename TAnswer>
Result::Enum VClient::WithSubject(std::string_view Subject, TAnswer Answer) const
{
    const VSubjectInfo* Info = GetSubjectInfo(Subject);
    return Info ? Answer(*Info) : Result::InvalidSubjectName;
}

/// The tree is that of the first subject with the ID, which among duplicates need not be the one with the name.
template <typename TAnswer>
Result::Enum VClient::WithSkeleton(std::string_view Subject, std::string_view Segment, TAnswer Answer) const
{
    unsigned int SubjectID = 0, SegmentID = 0;
    if (const auto Code = GetSubjectAndSegmentID(Subject, Segment, SubjectID, SegmentID); Code != Result::Success)
        return Code;
    const VSubjectInfo* Info = GetSubjectInfo(SubjectID);
    return Info ? Answer(Info->Segments, SegmentID) : Result::Unavailable;
}

Result::Enum VClient::GetSubjectAndSegmentID(std::string_view Subject, std::string_view Segment,
                                             unsigned int& SubjectID, unsigned int& SegmentID) const
{
    const std::scoped_lock Lock(Mutex);
    SubjectID = SegmentID = 0;
    if (Subject.empty() || Segment.empty())
        return Subject.empty() ? Result::InvalidSubjectName : Result::InvalidSegmentName;

    return WithSubject(Subject, [&](const VSubjectInfo& Info) {
        const VSegment* Found = PartsIndex(Info).Segments.FindByName(Info.Segments, Segment);
        SubjectID = Found ? Info.SubjectID : 0;
        return Take(Found, &VSegment::SegmentID, SegmentID, Result::InvalidSegmentName);
    });
}

Result::Enum VClient::GetSubjectAndMarkerID(std::string_view Subject, std::string_view Marker, unsigned int& SubjectID,
                                            unsigned int& MarkerID) const
{
    const std::scoped_lock Lock(Mutex);
    SubjectID = MarkerID = 0;
    if (Subject.empty() || Marker.empty())
        return Subject.empty() ? Result::InvalidSubjectName : Result::InvalidMarkerName;

    return WithSubject(Subject, [&](const VSubjectInfo& Info) {
        const VMarker* Found = PartsIndex(Info).Markers.FindByName(Info.Markers, Marker);
        SubjectID = Found ? Info.SubjectID : 0;
        return Take(Found, &VMarker::MarkerID, MarkerID, Result::InvalidMarkerName);
    });
}

Result::Enum VClient::GetSubjectCount(unsigned int& Count) const
{
    return Query(std::tie(Count), [&] { return TakeCount(Latest.SubjectInfo, Count); });
}

Result::Enum VClient::GetSubjectName(unsigned int SubjectIndex, std::string& Name) const
{
    return Query(std::tie(Name), [&] { return TakeAt(Latest.SubjectInfo, SubjectIndex, &VSubjectInfo::Name, Name); });
}

Result::Enum VClient::GetSubjectRootSegmentName(std::string_view Subject, std::string& Name) const
{
    return Query(std::tie(Name), [&] {
        return WithSubject(Subject, [&](const VSubjectInfo& Info) {
            const VSegment* Root = FindFirst(Info.Segments, &VSegment::ParentID, NoSegmentID);
            return Take(Root, &VSegment::Name, Name, Result::Unknown);
        });
    });
}

Result::Enum VClient::GetSegmentCount(std::string_view Subject, unsigned int& Count) const
{
    return Query(std::tie(Count), [&] {
        if (Subject.empty())
            return Result::InvalidSubjectName;
        return WithSubject(Subject, [&](const VSubjectInfo& Info) { return TakeCount(Info.Segments, Count); });
    });
}

Result::Enum VClient::GetSegmentName(std::string_view Subject, unsigned int SegmentIndex, std::string& Name) const
{
    return Query(std::tie(Name), [&] {
        return WithSubject(Subject, [&](const VSubjectInfo& Info) {
            return TakeAt(Info.Segments, SegmentIndex, &VSegment::Name, Name);
        });
    });
}

Result::Enum VClient::GetSegmentChildCount(std::string_view Subject, std::string_view Segment,
                                           unsigned int& Count) const
{
    return Query(std::tie(Count), [&] {
        return WithSkeleton(Subject, Segment, [&](const std::vector<VSegment>& Segments, unsigned int SegmentID) {
            for (const VSegment& Other : Segments)
                Count += Other.ParentID == SegmentID;
            return Result::Success;
        });
    });
}

Result::Enum VClient::GetSegmentChildName(std::string_view Subject, std::string_view Segment, unsigned int ChildIndex,
                                          std::string& Name) const
{
    return Query(std::tie(Name), [&] {
        return WithSkeleton(Subject, Segment, [&](const std::vector<VSegment>& Segments, unsigned int SegmentID) {
            const auto IsChild = [&](const VSegment& Other) { return Other.ParentID == SegmentID; };
            return Take(FindNth(Segments, ChildIndex, IsChild), &VSegment::Name, Name, Result::InvalidIndex);
        });
    });
}

Result::Enum VClient::GetSegmentParentName(std::string_view Subject, std::string_view Segment, std::string& Name) const
{
    return Query(std::tie(Name), [&] {
        return WithSkeleton(Subject, Segment, [&](const std::vector<VSegment>& Segments, unsigned int SegmentID) {
            const VSegment* Child = FindFirst(Segments, &VSegment::SegmentID, SegmentID);
            const VSegment* Parent = FindFirst(Segments, &VSegment::SegmentID, Child ? Child->ParentID : NoSegmentID);
            return Take(Parent, &VSegment::Name, Name, Result::Unknown);
        });
    });
}

Result::Enum VClient::GetMarkerCount(std::string_view Subject, unsigned int& Count) const
{
    return Query(std::tie(Count), [&] {
        if (Subject.empty())
            return Result::InvalidSubjectName;
        return WithSubject(Subject, [&](const VSubjectInfo& Info) { return TakeCount(Info.Markers, Count); });
    });
}

Result::Enum VClient::GetMarkerName(std::string_view Subject, unsigned int MarkerIndex, std::string& Name) const
{
    return Query(std::tie(Name), [&] {
        return WithSubject(
            Subject, [&](const VSubjectInfo& Info) { return TakeAt(Info.Markers, MarkerIndex, &VMarker::Name, Name); });
    });
}

Result::Enum VClient::GetMarkerParentName(std::string_view Subject, std::string_view Marker, std::string& Name) const
{
    return Query(std::tie(Name), [&] {
        unsigned int SubjectID = 0, MarkerID = 0;
        if (const auto Code = GetSubjectAndMarkerID(Subject, Marker, SubjectID, MarkerID); Code != Result::Success)
            return Code;
        const VSubjectInfo& Info = *GetSubjectInfo(Subject);
        const VAttachment* Attachment = FindFirst(Info.Attachments, &VAttachment::MarkerID, MarkerID);
        const VSegment* Parent =
            FindFirst(Info.Segments, &VSegment::SegmentID, Attachment ? Attachment->SegmentID : NoSegmentID);
        return Take(Parent, &VSegment::Name, Name, Result::InvalidMarkerName);
    });
}

Result::Enum VClient::GetMarkerGlobalTranslation(std::string_view Subject, std::string_view Marker, VVector Translation,
                                                 bool& Occluded) const
{
    return Query(std::tie(Translation, Occluded), [&] {
        unsigned int SubjectID = 0, MarkerID = 0;
        if (const auto Code = GetSubjectAndMarkerID(Subject, Marker, SubjectID, MarkerID); Code != Result::Success)
            return Code;
        const auto IsMarker = [&](const auto& Recon) { return Recon.MarkerID == MarkerID; };
        if (const auto* Recon = Index.LabeledRecons.FindBySubject(Latest.LabeledRecons.Recons, SubjectID, IsMarker))
            CurrentAxisMapping->CopyAndTransformT(Recon->Position, Translation);
        else
            Occluded = true;
        return Result::Success;
    });
}

Result::Enum VClient::GetUnlabeledMarkerCount(unsigned int& Count) const
{
    return Query(std::tie(Count), [&] { return TakeCount(Latest.UnlabeledRecons.Recons, Count); });
}

Result::Enum VClient::GetUnlabeledMarkerGlobalTranslation(unsigned int MarkerIndex, VVector Translation) const
{
    return Query(std::tie(Translation), [&] {
        const auto& Recons = Latest.UnlabeledRecons.Recons;
        if (MarkerIndex >= Recons.size())
            return Result::InvalidIndex;
        CurrentAxisMapping->CopyAndTransformT(Recons[MarkerIndex].Position, Translation);
        return Result::Success;
    });
}

} // namespace ZarnikHalvoraSDK::Core
