// A segment's static, local and global pose, in each of its five forms.

#include "ZarnikAlgo/RotationConversion/RotationConversion.h"
#include "ZarnikHalvoraSDKCore/ClientQuery.h"

namespace ZarnikHalvoraSDK::Core
{

using ZarnikCGStreamDetail::VSegmentPose;
using ZarnikCGStreamDetail::VSubjectTopology_Segment;

namespace
{

using VConversion = RotationConversion<double>;
using VMatrixView = vnl_matrix_fixed_ref_const<double, 3, 3>;

// The five forms. A rotation is converted after the axis mapping, never before.

std::array<double, 9> MappedRotation(const VAxisMapping& Mapping, const VSegmentPose& Pose)
{
    std::array<double, 9> Mapped;
    Mapping.CopyAndTransformR(Pose.Rotation, Mapped);
    return Mapped;
}

void ToTranslation(const VAxisMapping& Mapping, const VSegmentPose& Pose, VVector Output)
{
    Mapping.CopyAndTransformT(Pose.Translation, Output);
}

void ToMatrix(const VAxisMapping& Mapping, const VSegmentPose& Pose, VMatrix Output)
{
    Mapping.CopyAndTransformR(Pose.Rotation, Output);
}

void ToQuaternion(const VAxisMapping& Mapping, const VSegmentPose& Pose, VQuaternion Output)
{
    VConversion::quaternion_from_matrix(vnl_vector_fixed_ref<double, 4>(Output.data()),
                                        VMatrixView(MappedRotation(Mapping, Pose).data()));
}

void ToEulerXYZ(const VAxisMapping& Mapping, const VSegmentPose& Pose, VVector Output)
{
    VConversion::euler_from_matrix(vnl_vector_fixed_ref<double, 3>(Output.data()),
                                   VMatrixView(MappedRotation(Mapping, Pose).data()), RotationOrder::XYZ);
}

void ToHelical(const VAxisMapping& Mapping, const VSegmentPose& Pose, VVector Output)
{
    VConversion::angleaxis_from_matrix(vnl_vector_fixed_ref<double, 3>(Output.data()),
                                       VMatrixView(MappedRotation(Mapping, Pose).data()));
}

} // namespace

const VSegmentPose* VClient::FindPose(EPoseSpace Space, unsigned int SubjectID, unsigned int SegmentID) const
{
    // A subject's poses may be spread over several items.
    const VSegmentPose* Pose = nullptr;
    const auto HoldsSegment = [&](const auto& Item) {
        Pose = FindFirst(Item.Segments, &VSegmentPose::SegmentID, SegmentID);
        return Pose != nullptr;
    };
    if (Space == EPoseSpace::Local)
        Index.LocalSegments.FindBySubject(Latest.LocalSegments, SubjectID, HoldsSegment);
    else
        Index.GlobalSegments.FindBySubject(Latest.GlobalSegments, SubjectID, HoldsSegment);
    return Pose;
}

const ZarnikCGStream::VSubjectTopology* VClient::GetSubjectTopology(unsigned int SubjectID) const
{
    return Index.Topologies.FindBySubject(Latest.SubjectTopology, SubjectID);
}

template <typename TOutput, typename TExtract>
Result::Enum VClient::QueryPose(EPoseSpace Space, std::string_view Subject, std::string_view Segment, TOutput Output,
                                bool& Occluded, TExtract Extract) const
{
    return Query(std::tie(Output, Occluded), [&] {
        unsigned int SubjectID = 0, SegmentID = 0;
        if (const auto Code = GetSubjectAndSegmentID(Subject, Segment, SubjectID, SegmentID); Code != Result::Success)
            return Code;
        if (const VSegmentPose* Pose = FindPose(Space, SubjectID, SegmentID))
            Extract(*CurrentAxisMapping, *Pose, Output);
        else
            Occluded = true;
        return Result::Success;
    });
}

template <typename TOutput, typename TExtract>
Result::Enum VClient::QueryStaticPose(std::string_view Subject, std::string_view Segment, Result::Enum IfMissing,
                                      TOutput Output, TExtract Extract) const
{
    return Query(std::tie(Output), [&] {
        unsigned int SubjectID = 0, SegmentID = 0;
        if (const auto Code = GetSubjectAndSegmentID(Subject, Segment, SubjectID, SegmentID); Code != Result::Success)
            return Code;
        const auto* Topology = GetSubjectTopology(SubjectID);
        if (!Topology)
            return Result::InvalidSubjectName;
        const auto* Static = FindFirst(Topology->Segments, &VSubjectTopology_Segment::SegmentID, SegmentID);
        if (!Static)
            return IfMissing;
        Extract(*CurrentAxisMapping, {SegmentID, Static->StaticTranslation, Static->StaticRotation}, Output);
        return Result::Success;
    });
}

Result::Enum VClient::GetSegmentStaticTranslation(std::string_view Subject, std::string_view Segment,
                                                  VVector Translation) const
{
    return QueryStaticPose(Subject, Segment, Result::InvalidSegmentName, Translation, ToTranslation);
}

Result::Enum VClient::GetSegmentStaticRotationMatrix(std::string_view Subject, std::string_view Segment,
                                                     VMatrix Rotation) const
{
    return QueryStaticPose(Subject, Segment, Result::Unknown, Rotation, ToMatrix);
}

Result::Enum VClient::GetSegmentStaticRotationQuaternion(std::string_view Subject, std::string_view Segment,
                                                         VQuaternion Rotation) const
{
    return QueryStaticPose(Subject, Segment, Result::Unknown, Rotation, ToQuaternion);
}

Result::Enum VClient::GetSegmentStaticRotationEulerXYZ(std::string_view Subject, std::string_view Segment,
                                                       VVector Rotation) const
{
    return QueryStaticPose(Subject, Segment, Result::Unknown, Rotation, ToEulerXYZ);
}

Result::Enum VClient::GetSegmentStaticRotationHelical(std::string_view Subject, std::string_view Segment,
                                                      VVector Rotation) const
{
    return QueryStaticPose(Subject, Segment, Result::Unknown, Rotation, ToHelical);
}

Result::Enum VClient::GetSegmentLocalTranslation(std::string_view Subject, std::string_view Segment,
                                                 VVector Translation, bool& Occluded) const
{
    return QueryPose(EPoseSpace::Local, Subject, Segment, Translation, Occluded, ToTranslation);
}

Result::Enum VClient::GetSegmentLocalRotationMatrix(std::string_view Subject, std::string_view Segment,
                                                    VMatrix Rotation, bool& Occluded) const
{
    return QueryPose(EPoseSpace::Local, Subject, Segment, Rotation, Occluded, ToMatrix);
}

Result::Enum VClient::GetSegmentLocalRotationQuaternion(std::string_view Subject, std::string_view Segment,
                                                        VQuaternion Rotation, bool& Occluded) const
{
    return QueryPose(EPoseSpace::Local, Subject, Segment, Rotation, Occluded, ToQuaternion);
}

Result::Enum VClient::GetSegmentLocalRotationEulerXYZ(std::string_view Subject, std::string_view Segment,
                                                      VVector Rotation, bool& Occluded) const
{
    return QueryPose(EPoseSpace::Local, Subject, Segment, Rotation, Occluded, ToEulerXYZ);
}

Result::Enum VClient::GetSegmentLocalRotationHelical(std::string_view Subject, std::string_view Segment,
                                                     VVector Rotation, bool& Occluded) const
{
    return QueryPose(EPoseSpace::Local, Subject, Segment, Rotation, Occluded, ToHelical);
}

Result::Enum VClient::GetSegmentGlobalTranslation(std::string_view Subject, std::string_view Segment,
                                                  VVector Translation, bool& Occluded) const
{
    return QueryPose(EPoseSpace::Global, Subject, Segment, Translation, Occluded, ToTranslation);
}

Result::Enum VClient::GetSegmentGlobalRotationMatrix(std::string_view Subject, std::string_view Segment,
                                                     VMatrix Rotation, bool& Occluded) const
{
    return QueryPose(EPoseSpace::Global, Subject, Segment, Rotation, Occluded, ToMatrix);
}

Result::Enum VClient::GetSegmentGlobalRotationQuaternion(std::string_view Subject, std::string_view Segment,
                                                         VQuaternion Rotation, bool& Occluded) const
{
    return QueryPose(EPoseSpace::Global, Subject, Segment, Rotation, Occluded, ToQuaternion);
}

Result::Enum VClient::GetSegmentGlobalRotationEulerXYZ(std::string_view Subject, std::string_view Segment,
                                                       VVector Rotation, bool& Occluded) const
{
    return QueryPose(EPoseSpace::Global, Subject, Segment, Rotation, Occluded, ToEulerXYZ);
}

Result::Enum VClient::GetSegmentGlobalRotationHelical(std::string_view Subject, std::string_view Segment,
                                                      VVector Rotation, bool& Occluded) const
{
    return QueryPose(EPoseSpace::Global, Subject, Segment, Rotation, Occluded, ToHelical);
}

} // namespace ZarnikHalvoraSDK::Core
