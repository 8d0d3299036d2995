// What cannot be seen or provoked through the exported class.

#include "ZarnikHalvoraSDKCore/Client.h"

#include "support/TestServer.h"

#include <gmock/gmock.h>

#include <future>

using namespace ZarnikCGStreamClientSDK;
using namespace ZarnikHalvoraSDK::Core;
using namespace ZarnikTest;
using namespace std::chrono_literals;
using namespace testing;

namespace
{

// Stands in for the network layer, so that a test decides what each call returns, throws or waits
// for.
class VMockNetworkClient : public ICGClient
{
public:
    MOCK_METHOD(void, Destroy, (), (override));
    MOCK_METHOD(void, Connect, (std::string, std::uint16_t), (override));
    MOCK_METHOD(void, ReceiveMulticastData, (std::string, std::string, std::uint16_t), (override));
    MOCK_METHOD(void, StopReceivingMulticastData, (), (override));
    MOCK_METHOD(bool, IsConnected, (), (const, override));
    MOCK_METHOD(bool, IsMulticastReceiving, (), (const, override));
    MOCK_METHOD(void, SetRequestTypes, (std::uint32_t, bool), (override));
    MOCK_METHOD(void, SetBufferSize, (std::uint32_t), (override));
    MOCK_METHOD(void, SetDecodeVideo, (bool), (override));
    MOCK_METHOD(void, SetStreamMode, (bool), (override));
    MOCK_METHOD(void, SetServerToTransmitMulticast, (std::string, std::string, std::uint16_t), (override));
    MOCK_METHOD(void, StopMulticastTransmission, (), (override));
    MOCK_METHOD(bool, IsMulticastController, (), (const, override));
    MOCK_METHOD(bool, PollFrames, (std::vector<ICGFrameState>&), (override));
    MOCK_METHOD(bool, WaitFrames, (std::vector<ICGFrameState>&, std::uint32_t), (override));
    MOCK_METHOD(void, VideoFrameAddRef, (const ZarnikCGStream::VVideoFrame*), (override));
    MOCK_METHOD(void, VideoFrameRelease, (const ZarnikCGStream::VVideoFrame*), (override));
};

// The nice mock lets calls without an expectation pass silently with default results. IsConnected
// therefore answers false until a test says otherwise, and connecting then ends in
// ClientConnectionFailed.
class CoreOnAMock : public Test
{
protected:
    void Connect()
    {
        // The core asks before connecting, where true would mean ClientAlreadyConnected, and again
        // afterwards, where false would mean failure. Hence one false, then true for the rest of
        // the test.
        EXPECT_CALL(*Network, IsConnected).WillOnce(Return(false)).WillRepeatedly(Return(true));
        ASSERT_EQ(Core.Connect(Network, "server"), Result::Success);
    }

    // Acts as a successful WaitFrames: one frame that is empty but for its number.
    static bool Deliver(std::vector<ICGFrameState>& Frames, std::uint32_t FrameNumber)
    {
        Frames.resize(1);
        Frames[0].FrameInfo.FrameNumber = FrameNumber;
        return true;
    }

    unsigned int FrameNumber() const
    {
        unsigned int Number = 0;
        EXPECT_EQ(Core.GetFrameNumber(Number), Result::Success);
        return Number;
    }

    // Declared before Core, so that Core is destroyed first.
    const std::shared_ptr<VMockNetworkClient> Network = std::make_shared<NiceMock<VMockNetworkClient>>();
    VClient Core;
};

class CoreOnAServer : public Test
{
protected:
    /// Also selects the kinds that the core never asks for.
    void Connect(const VTestServer& Server)
    {
        const auto Network = CreateSharedCGClient();
        ASSERT_EQ(Core.Connect(Network, Server.Address()), Result::Success);
        for (const std::uint32_t TypeID : AllServerTypes())
            Network->SetRequestTypes(TypeID, true);
    }

    bool FetchUntil(const std::function<bool(const ICGFrameState&)>& Condition)
    {
        // Each attempt fetches a new frame, and the condition sees it only if the fetch succeeded.
        return Eventually([&] { return Core.GetFrame() == Result::Success && Condition(Core.LatestFrame()); });
    }

    VClient Core;
};

} // namespace

TEST_F(CoreOnAMock, SplitsHostTexts)
{
    // The text after the last colon is a port only if all of it is a number from the port range;
    // otherwise the whole text is the host and the port is 801. The last case is 2^32 + 802, which
    // would pass as 802 if it wrapped in 32 bits.
    const std::tuple<const char*, const char*, int> Cases[] = {{"host", "host", 801},
                                                               {"host:802", "host", 802},
                                                               {"10.0.0.1:+802", "10.0.0.1", 802},
                                                               {"a:b:65535", "a:b", 65535},
                                                               {":802", "", 802},
                                                               {"host:", "host:", 801},
                                                               {"host:80a", "host:80a", 801},
                                                               {"host: 80", "host: 80", 801},
                                                               {"host:70000", "host:70000", 801},
                                                               {"host:-1", "host:-1", 801},
                                                               {"host:4294968098", "host:4294968098", 801}};
    for (const auto& [Text, Host, Port] : Cases)
    {
        EXPECT_CALL(*Network, Connect(Host, Port));
        // The call fails because the mock stays unconnected; what matters is the host and port
        // that it received.
        EXPECT_EQ(Core.Connect(Network, Text), Result::ClientConnectionFailed);
        // Verifying inside the loop ties a failure to its text and clears the expectation before
        // the next case.
        EXPECT_TRUE(Mock::VerifyAndClearExpectations(Network.get())) << Text;
    }
}

TEST_F(CoreOnAMock, SplitsAndChecksMulticastTexts)
{
    const std::tuple<const char*, const char*, int> Valid[] = {{"224.0.0.0", "224.0.0.0", 44801},
                                                               {"239.255.255.255:900", "239.255.255.255", 900},
                                                               {"255.255.255.255", "255.255.255.255", 44801}};
    for (const auto& [Text, Group, Port] : Valid)
    {
        EXPECT_CALL(*Network, ReceiveMulticastData(Group, "10.0.0.5", Port));
        EXPECT_EQ(Core.ConnectToMulticast(Network, "10.0.0.5:9999", Text), Result::ClientConnectionFailed);
    }
    // Unlike a host, a group with a malformed port is refused outright. The expectations above
    // also make any further ReceiveMulticastData call with other arguments fail the test, so these
    // texts must not reach the network.
    for (const char* Text :
         {"239.1.1.1:", "239.1.1.1:port", "239.1.1.1:70000", "223.255.255.255", "240.0.0.1", "255.255.255.254"})
        EXPECT_EQ(Core.ConnectToMulticast(Network, "10.0.0.5", Text), Result::InvalidMulticastIP) << Text;
}

TEST_F(CoreOnAMock, RefusesANetworkClientThatItCannotUse)
{
    EXPECT_EQ(Core.Connect(nullptr, "host"), Result::NoNetworkClient);
    EXPECT_EQ(Core.ConnectToMulticast(nullptr, "host", "239.1.1.1"), Result::NoNetworkClient);
    Connect();
    EXPECT_EQ(Core.Connect(Network, "host"), Result::ClientAlreadyConnected);
    EXPECT_EQ(Core.ConnectToMulticast(Network, "host", "239.1.1.1"), Result::ClientAlreadyConnected);
    // The refused attempts must leave the existing connection as it was.
    EXPECT_TRUE(Core.IsConnected());
}

TEST_F(CoreOnAMock, ReportsErrorsFromBelowAsCodes)
{
    const std::system_error NoThread(std::make_error_code(std::errc::resource_unavailable_try_again));
    // The first call throws; the second is the one made by the fixture's Connect further down.
    EXPECT_CALL(*Network, Connect).WillOnce(Throw(NoThread)).WillOnce(Return());
    EXPECT_CALL(*Network, ReceiveMulticastData).WillOnce(Throw(NoThread));
    EXPECT_EQ(Core.Connect(Network, "host"), Result::ClientConnectionFailed);
    EXPECT_EQ(Core.ConnectToMulticast(Network, "host", "239.1.1.1"), Result::ClientConnectionFailed);

    // The mock never becomes a controller, as when the command cannot be sent.
    Connect();
    EXPECT_CALL(*Network, SetServerToTransmitMulticast("239.1.1.1", "10.0.0.2", 44801));
    EXPECT_EQ(Core.StartTransmittingMulticast("10.0.0.2:801", "239.1.1.1"), Result::NotConnected);
    // The mock now stays a controller even after being told to stop, so stopping must report
    // failure too.
    ON_CALL(*Network, IsMulticastController).WillByDefault(Return(true));
    EXPECT_EQ(Core.StopTransmittingMulticast(), Result::NotConnected);
}

TEST_F(CoreOnAMock, FetchesForItselfAfterThePreFetchThreadHasFailed)
{
    Connect();
    // The thread ID tells the two users of WaitFrames apart: calls from this thread deliver
    // frames, calls from the pre-fetch thread throw.
    const auto Caller = std::this_thread::get_id();
    std::atomic<int> Failures = 0;
    ON_CALL(*Network, WaitFrames).WillByDefault([&, Number = 0u](auto& Frames, auto) mutable {
        if (std::this_thread::get_id() == Caller)
            return Deliver(Frames, ++Number);
        ++Failures;
        throw std::bad_alloc();
    });

    ASSERT_EQ(Core.SetStreamMode(StreamMode::PreFetch), Result::Success);
    // Frame 1 shows that SetStreamMode itself fetched once on the calling thread.
    EXPECT_EQ(Core.CachedFrame().FrameInfo.FrameNumber, 1u);
    // A number above 1 can come only from this thread, so GetFrame must have stopped waiting for
    // the failed one.
    EXPECT_TRUE(Eventually([&] { return Core.GetFrame() == Result::Success && FrameNumber() > 1; }));

    ASSERT_EQ(Core.SetStreamMode(StreamMode::PreFetch), Result::Success);
    // Setting the mode again starts a new thread, which fails once more.
    EXPECT_TRUE(Eventually([&] { return Failures == 2; }));
    // The mock's action refers to local variables, so the core has to stop using it before they go
    // out of scope.
    Core.Disconnect();
}

TEST_F(CoreOnAMock, AnswersQueriesWhileAFetchWaits)
{
    Connect();
    std::promise<void> Waiting, Answered;
    EXPECT_CALL(*Network, WaitFrames)
        .WillOnce([](auto& Frames, auto) { return Deliver(Frames, 7); })
        .WillOnce([&](auto&, auto) {
            Waiting.set_value();
            // The time limit turns a query that blocks behind the fetch into a failed expectation
            // instead of a hang.
            EXPECT_EQ(Answered.get_future().wait_for(20s), std::future_status::ready);
            return false;
        })
        .WillRepeatedly(Return(false));
    ASSERT_EQ(Core.GetFrame(), Result::Success);

    // Declared after the promises, so it is joined before they are destroyed.
    const std::jthread Switcher([&] { Core.SetStreamMode(StreamMode::PreFetch); });
    // Makes sure that a fetch is really waiting before the query below is made.
    Waiting.get_future().wait();
    EXPECT_EQ(FrameNumber(), 7u);
    Answered.set_value();
}

TEST_F(CoreOnAMock, AFetchIsNotStarvedByThePreFetchThread)
{
    Connect();
    ON_CALL(*Network, WaitFrames).WillByDefault([](auto&, auto) {
        std::this_thread::sleep_for(10ms);
        return false;
    });
    // Each switch needs a turn at the network while the pre-fetch thread keeps asking for frames
    // in waits of 10 ms. Ten switches should take a fraction of a second; the limit leaves 200 ms
    // for each.
    EXPECT_LT(TimeOf([&] {
                  for (int Count = 0; Count < 10; ++Count)
                      Core.SetStreamMode(StreamMode::PreFetch);
              }),
              2s);
}

TEST_F(CoreOnAServer, VideoFramesDoNotKeepTheConnectionOpen)
{
    const VTestServer Server(SceneOfEveryKind());
    Connect(Server);
    for (int Count = 0; Count < 4; ++Count)
        ASSERT_TRUE(FetchUntil([](const auto& Frame) { return !Frame.VideoFrames.empty(); }));
    ASSERT_EQ(Core.Disconnect(), Result::Success);
    // The server notices the closed connection with a delay, hence the repeated check. Core is
    // still alive here, so whatever it retains must not hold the connection.
    EXPECT_TRUE(Eventually([&] { return Server.ClientCount() == 0; }));
}

TEST_F(CoreOnAServer, CalibrationHealthGoesWithItsDescriptions)
{
    VTestServer Server(SceneOfEveryKind());
    Connect(Server);
    for (int Count = 0; Count < 4; ++Count)
        ASSERT_TRUE(FetchUntil([](const auto& Frame) { return !Frame.CameraCalibrationHealth.Cameras.empty(); }));
    Server.SetScene(MakeScene({}));
    // The scene change takes effect some frames later; the first frame without subjects marks it.
    ASSERT_TRUE(FetchUntil([](const auto& Frame) { return Frame.SubjectInfo.empty(); }));
    EXPECT_THAT(Core.LatestFrame().CameraCalibrationHealth.Cameras, IsEmpty());
}

TEST_F(CoreOnAServer, AnswersLocalPlateVectorsAndAnalogChannels)
{
    const VTestServer Server(DeviceScene());
    Connect(Server);
    for (int Count = 0; Count < 3; ++Count)
        ASSERT_TRUE(FetchUntil([](const auto& Frame) { return !Frame.ChannelInfoExtra.empty(); }));
    // Maps a streamed (x, y, z) to (y, z, x), so a streamed force of (2, 4, 6) is answered as (4,
    // 6, 2).
    Core.SetAxisMapping(Direction::Left, Direction::Up, Direction::Forward);

    double Vector[3];
    // The argument is evaluated before the body runs, so Vector already holds the result of the
    // call when it is read.
    const auto Answer = [&](Result::Enum Code) { return std::tuple(Code, Vector[0], Vector[1], Vector[2]); };
    EXPECT_THAT(Answer(Core.GetForceVector(5, 1, Vector)), FieldsAre(Result::Success, 4, 6, 2));
    // Without a subsample the first one is answered, index 0.
    EXPECT_THAT(Answer(Core.GetForceVector(5, Vector)), FieldsAre(Result::Success, 3, 5, 1));
    EXPECT_THAT(Answer(Core.GetMomentVector(5, Vector)), FieldsAre(Result::Success, 9, 11, 7));
    EXPECT_THAT(Answer(Core.GetCentreOfPressure(5, Vector)), FieldsAre(Result::Success, 0.75, 0, 0.25));
    // Undoing the axis mapping turns local (1, 3, 5) into global (-3, 1, 5), a quarter turn about
    // Z. The centre of pressure is also shifted, by (1, 2, 0).
    EXPECT_THAT(Answer(Core.GetGlobalForceVector(5, Vector)), FieldsAre(Result::Success, 1, 5, -3));
    EXPECT_THAT(Answer(Core.GetGlobalMomentVector(5, Vector)), FieldsAre(Result::Success, 7, 11, -9));
    EXPECT_THAT(Answer(Core.GetGlobalCentreOfPressure(5, Vector)), FieldsAre(Result::Success, 2.25, 0, 0.25));
    // A failing call writes zeros. A known device without such data or subsample gives
    // InvalidIndex, an unknown device Unknown.
    EXPECT_THAT(Answer(Core.GetForceVector(5, 2, Vector)), FieldsAre(Result::InvalidIndex, 0, 0, 0));
    EXPECT_THAT(Answer(Core.GetForceVector(3, Vector)), FieldsAre(Result::InvalidIndex, 0, 0, 0));
    EXPECT_THAT(Answer(Core.GetForceVector(9, Vector)), FieldsAre(Result::Unknown, 0, 0, 0));

    vnl_vector_fixed<double, 3> Streamed;
    EXPECT_EQ(Core.GetMomentVector(5, 1, Streamed), Result::Success);
    EXPECT_EQ(Core.GetCentreOfPressure(9, 0, Streamed), Result::Unknown);
    // This overload answers in streamed axes, without the mapping, and the failing call before it
    // leaves the vector untouched.
    EXPECT_THAT(std::vector(Streamed.begin(), Streamed.end()), ElementsAre(8, 10, 12));

    unsigned int Count = 0;
    EXPECT_EQ(Core.GetNumberOfAnalogChannels(5, Count), Result::Success);
    EXPECT_EQ(Count, 2u);

    bool Occluded = true;
    EXPECT_EQ(Core.GetAnalogChannelVoltage(5, 1, Vector[0]), Result::Success);
    EXPECT_EQ(Core.GetDeviceOutputValue("Plate", "A1", Vector[1], Occluded), Result::Success);
    EXPECT_THAT(std::tuple(Vector[0], Vector[1], Occluded), FieldsAre(53, 51, false));

    // Device 3 has a channel with the same ID, and its samples come first.
    const struct
    {
        unsigned int Device, Analog, Subsample;
        Result::Enum Code;
        double Voltage;
    } Cases[] = {{5, 0, 0, Result::Success, 51},     {5, 1, 1, Result::Success, 54},
                 {5, 2, 0, Result::InvalidIndex, 0}, {5, 0, 2, Result::InvalidIndex, 0},
                 {9, 0, 0, Result::Unknown, 0},      {3, 0, 0, Result::InvalidIndex, 0}};
    for (const auto& Case : Cases)
    {
        // Starting from -1 shows that failing calls also write, setting the voltage to 0.
        double Voltage = -1;
        EXPECT_EQ(Core.GetAnalogChannelVoltage(Case.Device, Case.Analog, Case.Subsample, Voltage), Case.Code)
            << &Case - Cases;
        EXPECT_EQ(Voltage, Case.Voltage) << &Case - Cases;
    }
}
