/*
 * Checks how the client's answers depend on its connection: before connecting, while connected,
 * after a failed attempt, after losing the server and over multicast. The tests drive a real
 * client against in-process test servers and look at both ends, the result codes on one side and
 * the requests recorded by the server on the other. Effects that take time are polled with
 * Eventually or Await, so a direct comparison right after a call means that the effect must be
 * immediate.
 */
#include "ClientFixture.h"

#include <sys/resource.h>

namespace
{

using Connecting = ClientFixture;

auto Wants(const VTypes& Further)
{
    // The kinds expected with no data switch turned on. The comparison below is for equality, so a
    // kind too many fails just like a missing one: Wants({6}) accepts exactly 1, 2, 5, 6, 23, 26
    // and 100004.
    VTypes Expected{1, 2, 5, 23, 26, 100004};
    Expected.insert(Further.begin(), Further.end());
    return [Expected](const auto& Requests) { return Requests.Wanted == Expected; };
}

} // namespace

TEST_F(Connecting, AnswersFollowTheStateOfTheConnection)
{
    EXPECT_THAT(Stream.GetVersion(), FieldsAre(1, 3, 0));
    EXPECT_THAT(Stream.GetSubjectName(0), Is(Result::NotConnected, Reads("")));
    for (const auto Code : {Stream.GetFrame(), Stream.Disconnect(), Stream.EnableMarkerData(),
                            Stream.SetStreamMode(StreamMode::PreFetch)})
        EXPECT_EQ(Code, Result::NotConnected);
    EXPECT_FALSE(Stream.IsMarkerDataEnabled().Connected);

    ASSERT_EQ(Stream.Connect(Server.Address()), Result::Success);
    // Connected but before the first GetFrame, the answer is NoFrame even for a subject that the
    // server does have.
    EXPECT_THAT(Stream.GetSegmentGlobalTranslation("Bob", "Arm"), Is(Result::NoFrame, Zeros, false));
    EXPECT_THAT(Stream.GetGlobalForceVector(0), Is(Result::NoFrame, Zeros));
    // An empty host name is refused without touching the connection: the GetFrame calls that
    // follow still succeed.
    EXPECT_EQ(Stream.Connect(""), Result::InvalidHostName);
    ASSERT_TRUE(
        Eventually([&] { return Stream.GetFrame() == Result::Success && Stream.GetSubjectCount().Count == 1; }));

    EXPECT_EQ(Stream.Disconnect(), Result::Success);
    EXPECT_THAT(Stream.GetSubjectCount(), Is(Result::NotConnected, 0));
    EXPECT_TRUE(Eventually([&] { return Server.ClientCount() == 0; }));
}

TEST_F(Connecting, AFailureCostsThePreviousConnection)
{
    // Dead before it is contacted, this server provides an address at which the connection attempt
    // fails. Unlike an empty name, such a failed attempt ends the connection to Server.
    VTestServer Gone(BobScene());
    Gone.Die();
    ASSERT_EQ(Stream.Connect(Server.Address()), Result::Success);
    EXPECT_EQ(Stream.Connect(Gone.Address()), Result::ClientConnectionFailed);
    EXPECT_FALSE(Stream.IsConnected().Connected);
}

TEST_F(Connecting, UsesTheDefaultPortAndResolvesNames)
{
    SKIP_WITHOUT_PRIVATE_NETWORK();
    const VTestServer AtDefaultPort(BobScene(), {.Port = 801});
    EXPECT_EQ(Stream.Connect("localhost"), Result::Success);
    EXPECT_EQ(Stream.Connect("no-such-host.invalid"), Result::ClientConnectionFailed);
}

TEST_F(Connecting, FailsWithoutDescriptors)
{
    if (IsSanitized())
        GTEST_SKIP() << "The sanitizers need descriptors themselves";
    Server.Die();
    rlimit Saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &Saved), 0);
    // Only the soft limit drops to zero. The hard limit stays, because an unprivileged process
    // could not raise it again and the restore below would fail.
    const rlimit None{0, Saved.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &None), 0);
    // Both results are stored and checked after the limit is restored, so that a failure can be
    // reported with descriptors available again.
    const auto OverTcp = Stream.Connect(Server.Address());
    const auto OverUdp = Stream.ConnectToMulticast("127.0.0.1", "239.1.2.3");
    setrlimit(RLIMIT_NOFILE, &Saved);
    EXPECT_EQ(OverTcp, Result::ClientConnectionFailed);
    EXPECT_EQ(OverUdp, Result::ClientConnectionFailed);
}

TEST_F(Connecting, EachSwitchRequestsItsKinds)
{
    const struct
    {
        // Pointers to member functions let one loop run the same steps for each of the four
        // switches.
        Result::Enum (Client::*Enable)(), (Client::*Disable)();
        Reply_Connected (Client::*IsEnabled)() const;
        VTypes Types;
    } Switches[] = {
        {&Client::EnableSegmentData, &Client::DisableSegmentData, &Client::IsSegmentDataEnabled, {8, 9, 28}},
        {&Client::EnableMarkerData, &Client::DisableMarkerData, &Client::IsMarkerDataEnabled, {6}},
        {&Client::EnableUnlabeledMarkerData,
         &Client::DisableUnlabeledMarkerData,
         &Client::IsUnlabeledMarkerDataEnabled,
         {7}},
        {&Client::EnableDeviceData,
         &Client::DisableDeviceData,
         &Client::IsDeviceDataEnabled,
         {3, 4, 10, 11, 12, 13, 20, 32, 33, 34}}};

    ASSERT_EQ(Stream.Connect(Server.Address()), Result::Success);
    for (const auto& Switch : Switches)
    {
        EXPECT_EQ((Stream.*Switch.Enable)(), Result::Success);
        ASSERT_TRUE(Server.Await(Wants(Switch.Types)));
        // The rows are compared by address: the switch just enabled must report true and the other
        // three false.
        for (const auto& Other : Switches)
            EXPECT_EQ((Stream.*Other.IsEnabled)().Connected, &Other == &Switch);
        EXPECT_EQ((Stream.*Switch.Disable)(), Result::Success);
        ASSERT_TRUE(Server.Await(Wants({})));
    }
}

TEST_F(Connecting, AfterALostServerKeepsTheLastFrameButNotAFetchedOne)
{
    Show(BobScene());
    // Remembered before the server dies, to prove later that this frame is still the one shown.
    const unsigned int Shown = Stream.GetFrameNumber().Count;
    ASSERT_EQ(Stream.SetStreamMode(StreamMode::PreFetch), Result::Success);
    Server.Die();
    ASSERT_TRUE(Eventually([&] { return !Stream.IsConnected().Connected; }));
    EXPECT_EQ(Stream.GetFrame(), Result::NotConnected);
    EXPECT_EQ(Stream.Disconnect(), Result::NotConnected);

    // Takes over the port of the dead server, but at rate 0, so that the client can connect and
    // yet gets no frame.
    VTestServer Restarted(BobScene(), {.Rate = 0, .Port = Server.Port()});
    ASSERT_EQ(Stream.Connect(Restarted.Address()), Result::Success);
    // GetFrame has to wait at least a second for a frame before it gives up. A frame fetched ahead
    // from the dead server would make it succeed at once, which is what this rules out.
    const auto Waited = TimeOf([&] { EXPECT_EQ(Stream.GetFrame(), Result::NoFrame); });
    EXPECT_TRUE(Waited >= 1s && Waited < 5s) << Waited.count();
    EXPECT_THAT(Stream.GetFrameNumber(), Succeeds(Shown));
    EXPECT_TRUE(Stream.IsMarkerDataEnabled().Connected);

    Restarted.SetRate(200);
    // The new server must be asked for exactly the basic kinds, although marker data was still
    // reported as enabled just before.
    EXPECT_TRUE(Restarted.Await(Wants({})));
    EXPECT_TRUE(FetchFresh(Stream, Restarted));
}

TEST_F(Connecting, ControlsAndReceivesMulticast)
{
    SKIP_WITHOUT_PRIVATE_NETWORK();
    // The group's text is checked before the connection, hence InvalidMulticastIP while
    // unconnected. The next address is well formed, though outside the multicast range, and gets
    // as far as NotConnected.
    EXPECT_EQ(Stream.StartTransmittingMulticast("127.0.0.1", "239.1.2.3:x"), Result::InvalidMulticastIP);
    EXPECT_EQ(Stream.StartTransmittingMulticast("127.0.0.1", "10.0.0.1"), Result::NotConnected);
    Show(BobScene());
    EXPECT_EQ(Stream.StopTransmittingMulticast(), Result::NotMulticastController);
    EXPECT_EQ(Stream.StartTransmittingMulticast("127.0.0.1", "no-such-group.invalid"), Result::InvalidMulticastIP);
    EXPECT_EQ(Stream.ConnectToMulticast("", "239.1.2.3"), Result::InvalidHostName);
    EXPECT_EQ(Stream.ConnectToMulticast("127.0.0.1", "10.0.0.1"), Result::InvalidMulticastIP);
    // Succeeds on the connection made by Show, so the refused calls above, ConnectToMulticast
    // included, have not cost it.
    ASSERT_EQ(Stream.StartTransmittingMulticast(Server.Address(), "239.1.2.3"), Result::Success);
    EXPECT_EQ(Stream.StartTransmittingMulticast("127.0.0.1", "239.1.2.3"), Result::AlreadyMulticastController);

    Client Listener;
    EXPECT_EQ(Listener.ConnectToMulticast("192.0.2.1", "239.1.2.3"), Result::ClientConnectionFailed);
    ASSERT_EQ(Listener.ConnectToMulticast("127.0.0.1", "239.1.2.3"), Result::Success);
    Client SecondListener;
    ASSERT_EQ(SecondListener.ConnectToMulticast("127.0.0.1", "239.1.2.3"), Result::Success);
    // Two listeners on one machine must be able to share the group, each receiving the frames.
    EXPECT_TRUE(FetchFresh(SecondListener, Server));
    ASSERT_TRUE(FetchFresh(Listener, Server));
    EXPECT_THAT(Listener.GetMarkerGlobalTranslation("Bob", "Knee"),
                Succeeds(ElementsAreArray(MarkerPosition(Listener.GetFrameNumber().Count, 4, 2)), false));
    // A multicast listener has no server connection to control, so both calls answer NotConnected
    // although it receives frames.
    EXPECT_EQ(Listener.StartTransmittingMulticast("127.0.0.1", "239.1.2.3"), Result::NotConnected);
    EXPECT_EQ(Listener.StopTransmittingMulticast(), Result::NotConnected);

    EXPECT_EQ(Stream.StopTransmittingMulticast(), Result::Success);
    EXPECT_TRUE(Server.Await([](const auto& Requests) { return !Requests.Multicast; }));
    EXPECT_EQ(Listener.Disconnect(), Result::Success);
}
