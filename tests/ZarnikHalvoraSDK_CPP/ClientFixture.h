/*
 * Gives the client tests short matchers for replies and a fixture that pairs a test server with
 * the client under test. The matchers compare a reply field by field, result code first; Show
 * swaps the scene, connects if needed and fetches a frame.
 */
#pragma once

#include "support/Clients.h"

#include <gmock/gmock.h>

using namespace ZarnikCGStream;
using namespace ZarnikCGStreamDetail;
using namespace ZarnikHalvoraSDK::CPP;
using namespace ZarnikTest;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FieldsAre;

/// Matches a reply with that result and those further fields.
template <typename... TFields>
auto Is(Result::Enum Code, const TFields&... Fields)
{
    return FieldsAre(Code, Fields...);
}

template <typename... TFields>
auto Succeeds(const TFields&... Fields)
{
    return Is(Result::Success, Fields...);
}

template <typename... TValues>
auto Near(TValues... Values)
{
    return ElementsAre(testing::DoubleNear(Values, 1e-12)...);
}

inline auto Reads(const char* Text)
{
    return testing::Property(&String::Text, testing::StrEq(Text));
}

inline const auto Zeros = testing::Each(0.0);

class ClientFixture : public testing::Test
{
protected:
    /// Leaves the client connected, with a whole frame of the scene.
    void Show(VScene Scene)
    {
        Server.SetScene(std::move(Scene));
        // An existing connection is kept, so a test can call Show repeatedly to change the scene
        // under a connected client.
        ASSERT_TRUE(Stream.IsConnected().Connected || ConnectForEverything(Stream, Server));
        ASSERT_TRUE(FetchFresh(Stream, Server));
    }

    static VScene BobScene() { return MakeScene({.Subjects = {SmallSubject(4, "Bob")}, .UnlabeledMarkers = 2}); }

    // Declared before Stream, so the server is built first and destroyed last.
    VTestServer Server{BobScene()};
    Client Stream;
};
