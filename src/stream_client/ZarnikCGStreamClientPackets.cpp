// From the bytes of a frame packet to the stores that the callback receives.

#include "stream_client/ZarnikCGStreamClient.h"

#include "stream_client/ZarnikCGStreamBayer.h"

using ZarnikCGStream::VContents;
using ZarnikCGStream::VVideoFrame;
using ZarnikCGStreamIO::VBuffer;
namespace Type = ZarnikCGStreamEnum;

namespace
{

/// About what the largest items take in a store, apart from their lists.
constexpr std::uint64_t StoredItemSize = 160;

} // namespace

/// What the packet being read has delivered so far. A store exists once an item has needed it.
struct VZarnikCGStreamClient::VPacketObjects
{
    // A store that is still null at the end of the packet means that its callback is not called
    // and its predecessor is kept.
    std::shared_ptr<VStaticObjects> StaticObjects;
    std::shared_ptr<VDynamicObjects> DynamicObjects;
    // Consulted only after the whole packet has been read, so it does not matter where among the
    // items it arrives.
    VContents Contents;
    // Allowance spent on each type in this packet, summed over all its items.
    VMemoryByType Memory{};

    VStaticObjects& Static() { return Needed(StaticObjects); }
    VDynamicObjects& Dynamic() { return Needed(DynamicObjects); }

    template <typename TStore>
    static TStore& Needed(std::shared_ptr<TStore>& Store)
    {
        if (!Store)
            Store = std::make_shared<TStore>();
        return *Store;
    }
};

// False ends RunRequestCycle, so over TCP one bad packet costs the connection, while RunReception
// ignores the result and reads on.
bool VZarnikCGStreamClient::ReadObjects(VCGStreamReaderWriter& ReaderWriter)
{
    return ReaderWriter.Fill() && ProcessPacket(ReaderWriter.Buffer);
}

// Everything is gathered in a local packet first. The members change only once reading and the
// memory check have both succeeded, which is why a failure can simply return.
bool VZarnikCGStreamClient::ProcessPacket(const VBuffer& Buffer, std::uint64_t Allowance)
{
    VPacketObjects Packet;
    const auto ReadAndMeasure = [&](std::uint32_t TypeID) {
        const std::uint64_t Before = Buffer.GetAllowance();
        // The fixed charge comes before the read, so that a flood of tiny items, each creating a
        // large object, still uses up the allowance.
        const bool Read = Buffer.Spend(StoredItemSize) && ReadItem(TypeID, Buffer, Packet);
        // The type comes from the packet and may lie beyond the table. Such an item is charged but
        // not recorded.
        if (TypeID < Packet.Memory.size())
            Packet.Memory[TypeID] += Before - Buffer.GetAllowance();
        return Read;
    };
    // AffordsCarryOver must come last, because it updates MemoryByType when it succeeds.
    if (!ReadPacket(Buffer, ReadAndMeasure, Allowance) || !AffordsCarryOver(Buffer, Packet))
        return false;

    // Only now, so that decoding cannot use up the allowance that the rest of the packet needs.
    if (Packet.DynamicObjects && VideoHint == EDecode)
        for (const auto& Frame : Packet.DynamicObjects->VideoFrames)
            DecodeVideo(Buffer, *Frame);

    // Carrying over follows decoding because carried video frames are shared with earlier stores,
    // which other threads may be reading; DecodeVideo would change them in place. At this point
    // the new store is still private to this thread.
    if (PreviousStaticObjects && Packet.StaticObjects)
        CopyObjects(Packet.Contents, *PreviousStaticObjects, *Packet.StaticObjects);
    if (PreviousDynamicObjects && Packet.DynamicObjects)
        CopyObjects(Packet.Contents, *PreviousDynamicObjects, *Packet.DynamicObjects);

    // Descriptions go first, so that a frame is paired with those of its own packet.
    if (Packet.StaticObjects)
    {
        // Keeps a second reference before the move empties the packet's own. As this store already
        // contains what was carried over, a kind can stay unchanged through many packets. A kind
        // that was neither sent nor listed as unchanged is empty from here on.
        PreviousStaticObjects = Packet.StaticObjects;
        OnStaticObjects(std::move(Packet.StaticObjects));
    }
    if (Packet.DynamicObjects)
    {
        PreviousDynamicObjects = Packet.DynamicObjects;
        OnDynamicObjects(std::move(Packet.DynamicObjects));
    }
    return true;
}

/// Kinds that are carried over count too, or a peer could pile up one huge kind after the other.
bool VZarnikCGStreamClient::AffordsCarryOver(const VBuffer& Buffer, const VPacketObjects& Packet)
{
    // Works on a copy, so that running out of allowance halfway leaves the recorded sizes as they
    // were.
    VMemoryByType Memory = MemoryByType;
    for (std::uint32_t TypeID = 0; TypeID < Memory.size(); ++TypeID)
    {
        // A carried kind costs what it took when last received. If the cameras took 5000 then, a
        // packet that lists them as unchanged pays 5000 again.
        const std::uint64_t Carried = Packet.Contents.Unchanged.contains(TypeID) ? Memory[TypeID] : 0;
        if (!Buffer.Spend(Carried))
            return false;
        // A kind may be both sent and listed as unchanged. With 300 sent and 5000 carried, 5000 is
        // recorded, since the copy replaces what was sent. A kind that was not sent keeps its old
        // figure, because the previous store may still hold it.
        if (Packet.Memory[TypeID] != 0)
            Memory[TypeID] = std::max(Packet.Memory[TypeID], Carried);
    }
    MemoryByType = Memory;
    return true;
}

// Kinds kept in lists gain one entry per item, while the others are read into the store's single
// object. A failed read may leave a partly filled item behind; it goes away with the packet.
bool VZarnikCGStreamClient::ReadItem(std::uint32_t TypeID, const VBuffer& Buffer, VPacketObjects& Packet)
{
    switch (TypeID)
    {
    case Type::StreamInfo: return Packet.Static().StreamInfo.Read(Buffer);
    case Type::CameraInfo: return Packet.Static().AddCameraInfo().Read(Buffer);
    case Type::CameraCalibrationInfo: return Packet.Static().AddCameraCalibrationInfo().Read(Buffer);
    case Type::SubjectInfo: return Packet.Static().AddSubjectInfo().Read(Buffer);
    case Type::SubjectTopology: return Packet.Static().AddSubjectTopology().Read(Buffer);
    case Type::SubjectHealth: return Packet.Static().AddSubjectHealth().Read(Buffer);
    case Type::DeviceInfo: return Packet.Static().AddDeviceInfo().Read(Buffer);
    case Type::ChannelInfo: return Packet.Static().AddChannelInfo().Read(Buffer);
    case Type::ChannelInfoExtra: return Packet.Static().AddChannelInfoExtra().Read(Buffer);
    case Type::ForcePlateInfo: return Packet.Static().AddForcePlateInfo().Read(Buffer);
    case Type::EyeTrackerInfo: return Packet.Static().AddEyeTrackerInfo().Read(Buffer);
    // Reads into a new object, because the previous one may be shared with stores already handed
    // out.
    case Type::CameraCalibrationHealth: return Packet.Static().ResetCameraCalibrationHealth().Read(Buffer);

    case Type::FrameInfo: return Packet.Dynamic().FrameInfo.Read(Buffer);
    case Type::Timecode: return Packet.Dynamic().Timecode.Read(Buffer);
    case Type::LatencyInfo: return Packet.Dynamic().LatencyInfo.Read(Buffer);
    case Type::LabeledRecons: return Packet.Dynamic().LabeledRecons.Read(Buffer);
    case Type::UnlabeledRecons: return Packet.Dynamic().UnlabeledRecons.Read(Buffer);
    case Type::Centroids: return Packet.Dynamic().AddCentroids().Read(Buffer);
    case Type::CentroidTracks: return Packet.Dynamic().AddCentroidTracks().Read(Buffer);
    case Type::LocalSegments: return Packet.Dynamic().AddLocalSegments().Read(Buffer);
    case Type::GlobalSegments: return Packet.Dynamic().AddGlobalSegments().Read(Buffer);
    case Type::GreyscaleBlobs: return Packet.Dynamic().AddGreyscaleBlobs().Read(Buffer);
    case Type::EdgePairs: return Packet.Dynamic().AddEdgePairs().Read(Buffer);
    case Type::ForceFrame: return Packet.Dynamic().AddForceFrame().Read(Buffer);
    case Type::MomentFrame: return Packet.Dynamic().AddMomentFrame().Read(Buffer);
    case Type::CentreOfPressureFrame: return Packet.Dynamic().AddCentreOfPressureFrame().Read(Buffer);
    case Type::VoltageFrame: return Packet.Dynamic().AddVoltageFrame().Read(Buffer);
    case Type::CameraWand2d: return Packet.Dynamic().AddCameraWand2d().Read(Buffer);
    case Type::CameraWand3d: return Packet.Dynamic().AddCameraWand3d().Read(Buffer);
    case Type::EyeTrackerFrame: return Packet.Dynamic().AddEyeTrackerFrame().Read(Buffer);
    case Type::VideoFrame: return Packet.Dynamic().AddVideoFrame().Read(Buffer);

    // Creates no store, so a packet with nothing but contents succeeds without calling back.
    case Type::Contents: return Packet.Contents.Read(Buffer);
    // An unknown type is passed over and does not make the packet bad.
    default: return true;
    }
}

/// Leaves the frame as it is when its data is short, or when the image would not fit in the buffer's allowance.
void VZarnikCGStreamClient::DecodeVideo(const VBuffer& Buffer, VVideoFrame& Frame)
{
    // Formats without a converter, including frames that are already BGR, return from the switch
    // untouched.
    decltype(&VZarnikCGStreamBayer::BayerRGToBGR) Convert = nullptr;
    switch (Frame.Format)
    {
    case VVideoFrame::EBayerRG: Convert = VZarnikCGStreamBayer::BayerRGToBGR; break;
    case VVideoFrame::EBayerGB: Convert = VZarnikCGStreamBayer::BayerGBToBGR; break;
    case VVideoFrame::EBayerBG: Convert = VZarnikCGStreamBayer::BayerBGToBGR; break;
    default: return;
    }

    // Width and height are only the peer's word.
    const std::size_t Pixels = std::size_t{Frame.Width} * Frame.Height;
    // The converter reads Width * Height bytes without checking. This test also limits the image
    // size by the data actually held; surplus data is accepted.
    if (Frame.Data.size() < Pixels)
        return;

    // Only the increase is charged: 640 x 480 pixels with 307200 bytes of data become 921600
    // bytes, a growth of 614400. The minimum keeps the unsigned subtraction from wrapping when
    // Data is already longer than the result.
    const std::size_t Growth = 3 * Pixels - std::min(3 * Pixels, Frame.Data.size());
    if (!Buffer.Spend(Growth))
        return;
    // AffordsCarryOver recorded the size before decoding. Adding the growth makes later packets
    // that carry this frame pay for the decoded image.
    MemoryByType[Type::VideoFrame] += Growth;

    // The converter cannot work in place, as it would overwrite samples it has yet to read. The
    // buffer is a member so that its memory serves the next frame too.
    DecodeBuffer.resize(3 * Pixels);
    Convert(Frame.Width, Frame.Height, Frame.Data.data(), DecodeBuffer.data());
    // A copy and not a move, so that DecodeBuffer keeps its memory.
    Frame.Data = DecodeBuffer;
    Frame.Format = VVideoFrame::EBGR;
}

// Assigns whole kinds, replacing anything the packet itself sent for them. The index maps are not
// copied, so they stay empty until BuildMaps runs on the new store. Identifiers of the frame kinds
// fall through to the default, as the same list serves both overloads.
void VZarnikCGStreamClient::CopyObjects(const VContents& Contents, const VStaticObjects& Previous,
                                        VStaticObjects& New) const
{
    for (const std::uint32_t TypeID : Contents.Unchanged)
    {
        switch (TypeID)
        {
        case Type::StreamInfo: New.StreamInfo = Previous.StreamInfo; break;
        case Type::CameraInfo: New.CameraInfo = Previous.CameraInfo; break;
        case Type::CameraCalibrationInfo: New.CameraCalibrationInfo = Previous.CameraCalibrationInfo; break;
        case Type::SubjectInfo: New.SubjectInfo = Previous.SubjectInfo; break;
        case Type::SubjectTopology: New.SubjectTopology = Previous.SubjectTopology; break;
        case Type::SubjectHealth: New.SubjectHealth = Previous.SubjectHealth; break;
        case Type::DeviceInfo: New.DeviceInfo = Previous.DeviceInfo; break;
        case Type::ChannelInfo: New.ChannelInfo = Previous.ChannelInfo; break;
        case Type::ChannelInfoExtra: New.ChannelInfoExtra = Previous.ChannelInfoExtra; break;
        case Type::ForcePlateInfo: New.ForcePlateInfo = Previous.ForcePlateInfo; break;
        case Type::EyeTrackerInfo: New.EyeTrackerInfo = Previous.EyeTrackerInfo; break;
        // Copies only the pointer; both stores then share one object.
        case Type::CameraCalibrationHealth: New.CameraCalibrationHealth = Previous.CameraCalibrationHealth; break;
        default: break;
        }
    }
}

void VZarnikCGStreamClient::CopyObjects(const VContents& Contents, const VDynamicObjects& Previous,
                                        VDynamicObjects& New) const
{
    for (const std::uint32_t TypeID : Contents.Unchanged)
    {
        switch (TypeID)
        {
        case Type::FrameInfo: New.FrameInfo = Previous.FrameInfo; break;
        case Type::Timecode: New.Timecode = Previous.Timecode; break;
        case Type::LatencyInfo: New.LatencyInfo = Previous.LatencyInfo; break;
        case Type::LabeledRecons: New.LabeledRecons = Previous.LabeledRecons; break;
        case Type::UnlabeledRecons: New.UnlabeledRecons = Previous.UnlabeledRecons; break;
        case Type::Centroids: New.Centroids = Previous.Centroids; break;
        case Type::LocalSegments: New.LocalSegments = Previous.LocalSegments; break;
        case Type::GlobalSegments: New.GlobalSegments = Previous.GlobalSegments; break;
        case Type::GreyscaleBlobs: New.GreyscaleBlobs = Previous.GreyscaleBlobs; break;
        case Type::EdgePairs: New.EdgePairs = Previous.EdgePairs; break;
        case Type::CameraWand2d: New.CameraWand2d = Previous.CameraWand2d; break;
        case Type::CameraWand3d: New.CameraWand3d = Previous.CameraWand3d; break;
        case Type::EyeTrackerFrame: New.EyeTrackerFrames = Previous.EyeTrackerFrames; break;
        // Copies pointers and no pixels. A carried frame therefore keeps the format it got on
        // arrival, even if the video hint has changed since.
        case Type::VideoFrame: New.VideoFrames = Previous.VideoFrames; break;
        default: break; // Analogue samples and centroid tracks are never carried over.
        }
    }
}
