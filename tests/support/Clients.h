#pragma once

// Driving the exported class against the test server.

#include <ZarnikHalvoraSDK_CPP/Client.h>

#include "support/TestServer.h"

namespace ZarnikTest
{

/// Connects, enables all four kinds of data, and waits until the server has heard of that.
[[nodiscard]] inline bool ConnectForEverything(ZarnikHalvoraSDK::CPP::Client& Client, VTestServer& Server)
{
    using ZarnikHalvoraSDK::CPP::Result::Success;
    return Client.Connect(Server.Address()) == Success && Client.EnableSegmentData() == Success &&
           Client.EnableMarkerData() == Success && Client.EnableUnlabeledMarkerData() == Success &&
           Client.EnableDeviceData() == Success && Server.Await([&](const auto& Requests) {
               // A client sends a changed selection only after its next frame, and this kind is enabled last.
               const bool Heard = Requests.Wanted.contains(ZarnikCGStreamEnum::EyeTrackerFrame);
               if (!Heard)
                   Server.Tick();
               return Heard;
           });
}

/// Fetches until the client holds a frame that the server made after this call began.
[[nodiscard]] inline bool FetchFresh(ZarnikHalvoraSDK::CPP::Client& Client, const VTestServer& Server)
{
    return Eventually([&, Stale = Server.FrameNumber()] {
        return Client.GetFrame() == ZarnikHalvoraSDK::CPP::Result::Success && Client.GetFrameNumber().Count > Stale;
    });
}

} // namespace ZarnikTest
