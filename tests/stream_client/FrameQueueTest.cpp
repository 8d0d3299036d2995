/*
 * Exercises the client's frame queue by calling the callbacks that a connection would call, so the
 * order of arrival is exact and no server is needed. Stores go in through Deliver or DeliverVideo
 * and come out through PollFrames or WaitFrames into Frames. The later tests follow the lifetime
 * of video frames, whose handles in a frame state keep both the image and the client alive; the
 * last one uses a real server for that.
 */
#include "stream_client/CGClient.h"

#include "support/TestServer.h"

#include <gmock/gmock.h>

using namespace ZarnikCGStream;
using namespace ZarnikCGStreamClientSDK;
using namespace ZarnikTest;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// Plays the connection's part, so that frames arrive exactly when a test wants them to.
class FrameQueue : public testing::Test
{
protected:
    void Deliver(std::initializer_list<std::uint32_t> FrameNumbers)
    {
        for (const std::uint32_t Number : FrameNumbers)
        {
            const auto Store = std::make_shared<VDynamicObjects>();
            Store->FrameInfo.FrameNumber = Number;
            Client.OnDynamicObjects(Store);
        }
    }

    /// Watches a video frame that only the client holds.
    std::weak_ptr<VVideoFrame> DeliverVideo()
    {
        const auto Store = std::make_shared<VDynamicObjects>();
        Store->AddVideoFrame();
        Client.OnDynamicObjects(Store);
        return Store->VideoFrames[0];
    }

    std::vector<std::uint32_t> Poll()
    {
        const bool Any = Client.PollFrames(Frames);
        // Also requires that a poll which finds nothing empties the vector, unlike a wait that
        // times out.
        EXPECT_EQ(Any, !Frames.empty());
        std::vector<std::uint32_t> Numbers;
        for (const ICGFrameState& Frame : Frames)
            Numbers.push_back(Frame.FrameInfo.FrameNumber);
        return Numbers;
    }

    std::shared_ptr<ICGClient> Owner = CreateSharedCGClient();
    // Refers to the object that Owner holds. After Owner is reset it stays valid only while a
    // video handle remains.
    VCGClient& Client = static_cast<VCGClient&>(*Owner);
    std::vector<ICGFrameState> Frames;
};

} // namespace

TEST_F(FrameQueue, KeepsTheNewestFrames)
{
    // Without a set size the queue holds one frame, so 2 replaces 1.
    Deliver({1, 2});
    EXPECT_THAT(Poll(), ElementsAre(2));

    Client.SetBufferSize(3);
    Deliver({3, 4, 5, 6, 7});
    EXPECT_THAT(Poll(), ElementsAre(5, 6, 7));
    EXPECT_THAT(Poll(), IsEmpty());

    Deliver({8, 9, 10});
    // Shrinking takes effect on frames already queued and drops the oldest, here 8.
    Client.SetBufferSize(2);
    EXPECT_THAT(Poll(), ElementsAre(9, 10));

    Client.SetBufferSize(0);
    Deliver({11});
    EXPECT_THAT(Poll(), IsEmpty());
}

TEST_F(FrameQueue, PairsEachFrameWithTheDescriptionsOfItsTime)
{
    Client.SetBufferSize(3);
    Deliver({1});
    // Frame 1 precedes all descriptions and keeps a period of 0. Number 2 is then delivered twice,
    // once after each period, so pairing goes by order of arrival and not by number.
    for (const std::int64_t Period : {100, 200})
    {
        const auto Store = std::make_shared<VStaticObjects>();
        Store->StreamInfo.FramePeriod = Period;
        Client.OnStaticObjects(Store);
        Deliver({2});
    }
    ASSERT_EQ(Poll().size(), 3u);
    EXPECT_EQ(Frames[0].StreamInfo.FramePeriod, 0);
    EXPECT_EQ(Frames[1].StreamInfo.FramePeriod, 100);
    EXPECT_EQ(Frames[2].StreamInfo.FramePeriod, 200);
}

TEST_F(FrameQueue, AWaitEndsWithAFrameOrAtItsDeadline)
{
    // Two placeholder entries, to show that a wait which times out leaves the caller's vector
    // alone.
    Frames.resize(2);
    EXPECT_FALSE(Client.WaitFrames(Frames, 0));
    {
        // A disconnect during the wait must not cut it short, hence the lower bound of 100 ms.
        const std::jthread Connection([&] { Client.OnDisconnect(); });
        EXPECT_GE(TimeOf([&] { EXPECT_FALSE(Client.WaitFrames(Frames, 100)); }), 100ms);
    }
    EXPECT_EQ(Frames.size(), 2u);

    const std::jthread Connection([&] { Deliver({1}); });
    EXPECT_LT(TimeOf([&] { EXPECT_TRUE(Client.WaitFrames(Frames, 60'000)); }), 30s);
    EXPECT_EQ(Frames.size(), 1u);
}

TEST_F(FrameQueue, AVideoFrameLivesAsLongAsItsHandles)
{
    const auto First = DeliverVideo();
    Poll();
    ICGFrameState Copy = Frames.at(0);
    const auto Second = DeliverVideo();
    Poll();
    // The second poll has refilled Frames, so Copy alone keeps the first image, and it is the same
    // object and not a duplicate.
    EXPECT_EQ(&*Copy.VideoFrames.at(0), First.lock().get());

    // Overwriting Copy drops the last handle on the first image; from here Copy and Frames share
    // the second.
    Copy = Frames.at(0);
    EXPECT_TRUE(First.expired());
    Frames.clear();
    EXPECT_FALSE(Second.expired());
    Copy = {};
    EXPECT_TRUE(Second.expired());

    // Lives on the stack and was not given to the client, so releasing it must not delete it.
    const VVideoFrame Stranger;
    Client.VideoFrameRelease(&Stranger);

    // The leak checker sees whether the client takes this one over.
    const auto* Adopted = new VVideoFrame;
    Client.VideoFrameAddRef(Adopted);
    Client.VideoFrameRelease(Adopted);
}

TEST_F(FrameQueue, TheLastHandleDeletesADestroyedClient)
{
    VTestServer Server(SceneOfEveryKind());
    Client.SetRequestTypes(ZarnikCGStreamEnum::VideoFrame, true);
    Client.SetDecodeVideo(true);
    Client.Connect("127.0.0.1", Server.Port());
    ASSERT_TRUE(Client.WaitFrames(Frames, 20'000));
    // From here the handles in Frames alone keep the client alive and connected.
    Owner.reset();

    // The only handle is replaced, first by a new frame's and then by itself.
    ASSERT_TRUE(Client.WaitFrames(Frames, 20'000));
    VVideoFramePtr& Handle = Frames.at(0).VideoFrames.at(0);
    // Releasing the old value before taking the new one would drop the last handle and destroy the
    // client in the middle of the assignment.
    Handle = *&Handle;
    EXPECT_EQ(Handle->Format, VVideoFrame::EBGR);
    EXPECT_TRUE(Client.IsConnected());

    // Destroys the client, which closes its connection; Client must not be used after this.
    Frames.clear();
    EXPECT_TRUE(Eventually([&] { return Server.ClientCount() == 0; }));
}
