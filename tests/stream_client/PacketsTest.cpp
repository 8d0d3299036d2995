/*
 * Passes serialized packets straight to the stream client's ProcessPacket and inspects the stores
 * it hands to its callback, with no network involved. VStores keeps every store, so a test can
 * compare the newest with earlier ones. VInventory turns items back into bytes grouped by type,
 * which lets what was sent and what was delivered be compared as a whole. The last two tests work
 * on a store and a frame state directly.
 */
#include "stream_client/FrameState.h"
#include "stream_client/ZarnikCGStreamClient.h"

#include "support/FailingAllocator.h"
#include "support/Hex.h"
#include "support/Scene.h"

#include <gmock/gmock.h>

using namespace ZarnikCGStream;
using namespace ZarnikTest;
using testing::ElementsAre;
using testing::Field;
using testing::Pair;
using testing::Pointee;
using ZarnikCGStreamClientSDK::ICGFrameState;
namespace Type = ZarnikCGStreamEnum;

namespace
{

struct VStores : IZarnikCGStreamClientCallback
{
    void OnStaticObjects(std::shared_ptr<const VStaticObjects> Objects) override { Static.push_back(Objects); }
    void OnDynamicObjects(std::shared_ptr<const VDynamicObjects> Objects) override { Dynamic.push_back(Objects); }

    std::vector<std::shared_ptr<const VStaticObjects>> Static;
    std::vector<std::shared_ptr<const VDynamicObjects>> Dynamic;
};

/// Items as their bytes, by type.
struct VInventory : std::map<std::uint32_t, std::vector<VBytes>>
{
    // Writing the item out again means that a field lost or altered in reading shows up as
    // different bytes.
    void Note(const VItem& Item) { (*this)[Item.TypeID()].push_back(PacketOf(Item)); }

    template <typename T>
    void Note(const std::shared_ptr<T>& Item)
    {
        Note(*Item);
    }

    // An empty list adds no entry, so the size of the inventory is the number of kinds that are
    // present.
    template <typename T>
    void Note(const std::vector<T>& Items)
    {
        for (const T& Item : Items)
            Note(Item);
    }

    template <typename... T>
    explicit VInventory(const T&... Things)
    {
        (Note(Things), ...);
    }
};

class Packets : public testing::Test
{
protected:
    template <typename... TItems>
    bool Process(const TItems&... Items)
    {
        // Passes on whether the packet was accepted; refusal is a return value here and not an
        // exception.
        return Connection.ProcessPacket(BufferOf(PacketOf(Items...)));
    }

    void ProcessEveryKind()
    {
        ZarnikCGStreamIO::VBuffer Buffer;
        WriteFrame(Buffer, Scene.Descriptions, true, Scene.Frame(1), AllServerTypes());
        // Writing leaves the position at the end, and the same buffer is now read from its start.
        Buffer.SetPosition(0);
        ASSERT_TRUE(Connection.ProcessPacket(Buffer));
    }

    /// All that the newest stores put into a frame state.
    VInventory Delivered() const
    {
        ICGFrameState F;
        F.SetDescriptions(Stores->Static.back());
        F.SetFrameData(*Stores->Dynamic.back());
        return VInventory(F.StreamInfo, F.FrameInfo, F.Timecode, F.LatencyInfo, F.CameraCalibrationHealth,
                          F.CameraCalibrationInfo, F.CameraInfo, F.EdgePairs, F.GreyscaleBlobs, F.Centroids,
                          F.CentroidTracks, F.CameraWand2d, F.CameraWand3d, F.UnlabeledRecons, F.LabeledRecons,
                          F.DeviceInfo, F.ChannelInfo, F.ChannelInfoExtra, F.VoltageFrames, F.ForcePlateInfo,
                          F.ForceFrames, F.MomentFrames, F.CentreOfPressureFrames, F.EyeTrackerInfo, F.EyeTrackerFrames,
                          F.SubjectInfo, F.SubjectTopology, F.SubjectHealth, F.GlobalSegments, F.LocalSegments,
                          Stores->Dynamic.back()->VideoFrames);
    }

    const VScene Scene = SceneOfEveryKind();
    const std::shared_ptr<VStores> Stores = std::make_shared<VStores>();
    VZarnikCGStreamClient Connection{Stores};
};

VContents Unchanged(VTypes Types)
{
    VContents Contents;
    Contents.Unchanged = std::move(Types);
    return Contents;
}

} // namespace

TEST_F(Packets, EveryKindReachesTheFrameState)
{
    ProcessEveryKind();
    const VInventory Sent(Scene.Descriptions, Scene.Frame(1));
    // Guards the comparison below: a kind missing from the scene would be missing on both sides
    // and go unnoticed.
    EXPECT_EQ(Sent.size(), 31u);
    EXPECT_EQ(Delivered(), Sent);
}

TEST_F(Packets, UnchangedKindsAreCarriedOverEvenAgainstNewData)
{
    ProcessEveryKind();
    // The packet calls every kind unchanged and still brings new subjects and segments; the
    // earlier items must win over those.
    ASSERT_TRUE(Process(Unchanged(AllServerTypes()), Make<VSubjectInfo>(99), Make<VGlobalSegments>(99)));

    VInventory Expected(Scene.Descriptions, Scene.Frame(1));
    // These kinds are not carried over even when listed, so a frame that lacks them has none.
    for (const auto Never :
         {Type::ForceFrame, Type::MomentFrame, Type::CentreOfPressureFrame, Type::VoltageFrame, Type::CentroidTracks})
        Expected.erase(Never);
    EXPECT_EQ(Delivered(), Expected);
    // Compares shared pointers, so the images must be the very same objects and not copies.
    EXPECT_EQ(Stores->Dynamic[1]->VideoFrames, Stores->Dynamic[0]->VideoFrames);
    EXPECT_EQ(Stores->Static[1]->CameraCalibrationHealth, Stores->Static[0]->CameraCalibrationHealth);

    // Only what is listed, and only by the last list of a packet.
    ASSERT_TRUE(Process(Unchanged({Type::DeviceInfo}), VStreamInfo{}, Unchanged({Type::SubjectInfo})));
    // The stream information gives the packet a static store to hand over. The second list
    // replaces the first, so subjects are carried over and devices are not.
    EXPECT_EQ(Stores->Static.back()->SubjectInfo.size(), 1u);
    EXPECT_TRUE(Stores->Static.back()->DeviceInfo.empty());
}

TEST_F(Packets, AStoreIsHandedOverOnlyWhenThePacketHasItemsForIt)
{
    EXPECT_TRUE(Process());
    EXPECT_TRUE(Process(VObjectEnums{}, Unchanged({Type::FrameInfo})));
    EXPECT_TRUE(Stores->Dynamic.empty());

    // The later of two single items wins. The list has nothing to carry over, since no dynamic
    // store has been handed over yet.
    EXPECT_TRUE(Process(Make<VFrameInfo>(1), Make<VFrameInfo>(2), Unchanged({Type::FrameInfo})));
    EXPECT_TRUE(Stores->Static.empty());
    EXPECT_EQ(Stores->Dynamic.at(0)->FrameInfo.FrameNumber, 2u);

    EXPECT_TRUE(Process(VChannelInfoExtra{}));
    EXPECT_EQ(Stores->Static.size(), 1u);
    EXPECT_EQ(Stores->Dynamic.size(), 1u);
}

TEST_F(Packets, ABadPacketLeavesNoTrace)
{
    ASSERT_TRUE(Process(Make<VFrameInfo>(1)));
    const VBytes ThirdItemCut =
        Hex("01002b1a 25000000 05000000 04000000 02000000 01000000 08000000 00*8 17000000 01000000 00");
    EXPECT_FALSE(Connection.ProcessPacket(BufferOf(ThirdItemCut)));
    EXPECT_TRUE(Stores->Static.empty());

    // Carrying the frame information over brings up what the client still holds, so the number 1
    // shows that the refused packet did not replace it.
    ASSERT_TRUE(Process(VTimecode{}, Unchanged({Type::FrameInfo})));
    ASSERT_EQ(Stores->Dynamic.size(), 2u);
    EXPECT_EQ(Stores->Dynamic[1]->FrameInfo.FrameNumber, 1u);
}

TEST_F(Packets, MayNotNeedMoreMemoryThanTheAllowance)
{
    const auto Fits = [&](const auto&... Items) {
        return Connection.ProcessPacket(BufferOf(PacketOf(Items...)), 100'000);
    };
    // Empty names take little room in a packet but a whole string object each in memory. At 32
    // bytes apiece, as in 64-bit libstdc++, 4000 need 128,000 bytes and 2000 need 64,000.
    const auto Names = [](std::size_t Count) { return Make<VChannelInfo>(1, 1, "", std::vector<std::string>(Count)); };
    const auto Device = Make<VDeviceInfo>(1, 0, std::string(60'000, 'x'));

    EXPECT_FALSE(Fits(Names(4000)));
    EXPECT_TRUE(Fits(Names(2000)));
    EXPECT_TRUE(Fits(VFrameInfo{}));
    EXPECT_TRUE(Fits(VStreamInfo{}, Unchanged({Type::ChannelInfo})));
    // Carried items count too: about 64,000 bytes of names and 60,000 of device name exceed
    // 100,000, although either fits alone.
    EXPECT_FALSE(Fits(Device, Unchanged({Type::ChannelInfo})));
    EXPECT_TRUE(Fits(Device));

    // Of four mosaics of 16,000 bytes there is room to decode one, which then counts at its new size.
    Connection.SetVideoHint(VZarnikCGStreamClient::EDecode);
    const auto Mosaic = Make<VVideoFrame>(0, 0, 0, 0, 160, 100, VVideoFrame::EBayerRG, VBytes(16'000));
    // The four take 64,000 bytes. Decoding one turns 16,000 into 160 * 100 * 3 = 48,000 and the
    // total into 96,000; a second would make it 128,000.
    ASSERT_TRUE(Fits(Mosaic, Mosaic, Mosaic, Mosaic));
    const auto Decoded = Pointee(Field(&VVideoFrame::Format, VVideoFrame::EBGR));
    EXPECT_THAT(Stores->Dynamic.back()->VideoFrames,
                ElementsAre(Decoded, Pointee(Mosaic), Pointee(Mosaic), Pointee(Mosaic)));
    // 500 names need about 16,000 bytes. With the 64,000 first received they would fit, but with
    // the 96,000 held after decoding they do not.
    EXPECT_FALSE(Fits(Names(500), Unchanged({Type::VideoFrame})));

    // Nothing is allocated for an image that does not fit.
    const auto Large = Make<VVideoFrame>(0, 0, 0, 0, 300, 300, VVideoFrame::EBayerRG, VBytes(90'000));
    {
        // The decoded image would need 300 * 300 * 3 = 270,000 bytes, exactly this limit, so even
        // trying to allocate it would fail. The packet is still accepted.
        const VOutOfMemory NoImage(270'000);
        EXPECT_TRUE(Fits(Large));
    }

    // A million entries would take seconds to insert, and a disconnect would have to wait for that.
    EXPECT_FALSE(Connection.ProcessPacket(
        BufferOf(Hex("01002b1a 10093d00 a4860100 08093d00 00000000 40420f00 00000000*1000000"))));
}

TEST_F(Packets, VideoIsDecodedOnRequestWhenItIsAWholeMosaic)
{
    // Two rows of four. In the first case the first window holds 10 and 20 above 50 and 60: blue
    // is 20, green (10 + 60) / 2 = 35 and red 50, or 14 23 32 in hexadecimal.
    const VBytes Mosaic{10, 20, 30, 40, 50, 60, 70, 80};
    const struct
    {
        bool Decode;
        // Sizes that do not match the eight bytes of data must prevent decoding: 3 * 3 needs nine,
        // and 65535 * 65535 is 4,294,836,225, more than a 32-bit int can hold.
        std::uint16_t Width, Height;
        std::uint32_t Format;
        VBytes Image; ///< Empty when the frame must stay as it is.
    } Cases[] = {
        {true, 4, 2, 2, Hex("00*12 142332 142d46 283746 000000")},
        {true, 4, 2, 3, Hex("00*12 3c230a 3c2d1e 50371e 000000")},
        {true, 4, 2, 5, Hex("00*12 322314 462d14 463728 000000")},
        {false, 4, 2, 2, {}},
        {true, 4, 2, 4, {}},
        {true, 3, 3, 2, {}},
        {true, 65535, 65535, 2, {}},
    };
    for (const auto& Case : Cases)
    {
        Connection.SetVideoHint(Case.Decode ? VZarnikCGStreamClient::EDecode : VZarnikCGStreamClient::EPassThrough);
        auto Frame = Make<VVideoFrame>(1, 2, 3, 4, Case.Width, Case.Height, Case.Format, Mosaic);
        ASSERT_TRUE(Process(Frame));
        if (!Case.Image.empty())
        {
            // Decoding may change only the format and the data. Comparing whole packets shows that
            // the other fields survive.
            Frame.Format = 7;
            Frame.Data = Case.Image;
        }
        EXPECT_EQ(PacketOf(*Stores->Dynamic.back()->VideoFrames.at(0)), PacketOf(Frame)) << &Case - Cases;
    }
}

TEST(Stores, MapsHoldTheFirstPositionOfEachIdentifier)
{
    VStaticObjects Store;
    // Identifier 4 occurs at positions 0 and 2, and the map must keep 0.
    Store.CameraInfo = {Make<VCameraInfo>(4), Make<VCameraInfo>(2), Make<VCameraInfo>(4)};
    Store.CameraCalibrationInfo = {Make<VCameraCalibrationInfo>(2)};
    Store.SubjectInfo = {Make<VSubjectInfo>(7), Make<VSubjectInfo>(9)};
    Store.SubjectInfo[0].Segments = {{0, 1, {}, ""}, {1, 2, {}, ""}};
    Store.SubjectInfo[1].Segments = {{0, 1, {}, ""}};
    Store.DeviceInfo = {Make<VDeviceInfo>(8), Make<VDeviceInfo>(5)};
    Store.ChannelInfo = {Make<VChannelInfo>(5, 2), Make<VChannelInfo>(5, 1)};
    Store.BuildMaps();
    // Building the maps again must start afresh: device 8 has to disappear, and device 5 moves
    // from position 1 to 0.
    Store.DeviceInfo.erase(Store.DeviceInfo.begin());
    Store.BuildMaps();

    EXPECT_THAT(Store.CameraIndex, ElementsAre(Pair(2, 1), Pair(4, 0)));
    EXPECT_THAT(Store.CameraCalibrationIndex, ElementsAre(Pair(2, 0)));
    EXPECT_THAT(Store.SubjectIndex, ElementsAre(Pair(7, 0), Pair(9, 1)));
    // Segment identifiers repeat from subject to subject, so the key is the pair of subject and
    // segment; channels are paired with their device likewise.
    EXPECT_THAT(Store.SegmentIndex, ElementsAre(Pair(Pair(7, 1), 0), Pair(Pair(7, 2), 1), Pair(Pair(9, 1), 0)));
    EXPECT_THAT(Store.DeviceIndex, ElementsAre(Pair(5, 0)));
    EXPECT_THAT(Store.ChannelIndex, ElementsAre(Pair(Pair(5, 1), 1), Pair(Pair(5, 2), 0)));
}

TEST(FrameState, RefillingDoesNotPileUpStorage)
{
    constexpr std::size_t Channels = 50, Samples = 1000;
    ICGFrameState Frame;
    // A different channel is the long one each time. If every position kept the storage it once
    // needed, 50 * 1000 samples would be held at the end.
    for (std::size_t Long = 0; Long < Channels; ++Long)
    {
        VDynamicObjects Store;
        Store.VoltageFrames.resize(Channels);
        Store.VoltageFrames[Long].Samples.resize(Samples);
        Frame.SetFrameData(Store);
    }

    std::size_t Held = 0;
    // Adds up capacity and not size, because storage left behind by a shrunken vector is what is
    // being measured.
    for (const auto& Channel : Frame.VoltageFrames)
        Held += Channel.Samples.capacity();
    EXPECT_LE(Held, 2 * Samples);
}
