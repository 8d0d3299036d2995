#pragma once

// The items with which client and server agree on what is sent.

#include "stream_protocol/Item.h"

namespace ZarnikCGStream
{

/// The item types that the server offers, or that the client wants.
struct VObjectEnums : VItemOf<VObjectEnums, ZarnikCGStreamEnum::ObjectEnums>
{
    std::set<std::uint32_t> Types;

    static constexpr auto Fields() { return std::tuple{&VObjectEnums::Types}; }
};

struct VRequestFrame : VItemOf<VRequestFrame, ZarnikCGStreamEnum::RequestFrame>
{
    bool Streaming = false; ///< True: push every frame from now on. False: send one frame.

    static constexpr auto Fields() { return std::tuple{&VRequestFrame::Streaming}; }
};

struct VContents : VItemOf<VContents, ZarnikCGStreamEnum::Contents>
{
    std::map<std::uint32_t, std::uint32_t> Entries; ///< Not interpreted.
    std::set<std::uint32_t> Unchanged;              ///< Item types whose data from the previous packet still holds.

    static constexpr auto Fields() { return std::tuple{&VContents::Entries, &VContents::Unchanged}; }
};

/// Asks the server to transmit to a group. Addresses have their first octet in the most significant byte.
struct VStartMulticastSender : VItemOf<VStartMulticastSender, ZarnikCGStreamEnum::StartMulticastSender>
{
    std::uint32_t MulticastAddress = 0;
    std::uint32_t ServerAddress = 0;
    std::uint16_t Port = 0;

    static constexpr auto Fields()
    {
        return std::tuple{&VStartMulticastSender::MulticastAddress, &VStartMulticastSender::ServerAddress,
                          &VStartMulticastSender::Port};
    }
};

/// Asks the server to stop the transmission that this client started.
struct VStopMulticastSender : VItemOf<VStopMulticastSender, ZarnikCGStreamEnum::StopMulticastSender>
{
    static constexpr auto Fields() { return std::tuple{}; }
};

} // namespace ZarnikCGStream
