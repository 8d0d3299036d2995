/*
 * Turns host names and dotted text into IPv4 addresses and tells group addresses from those of
 * single hosts.
 */
#include "stream_client/Addresses.h"

namespace ip = boost::asio::ip;

std::vector<ip::address_v4> ResolveV4(boost::asio::io_context& IoService, const std::string& Host)
{
    boost::system::error_code Ignored;
    std::vector<ip::address_v4> Addresses;
    // A failed lookup yields an empty range, so the error code needs no check.
    for (const auto& Entry :
         ip::tcp::resolver(IoService).resolve(Host, "", ip::resolver_base::address_configured, Ignored))
    {
        if (const ip::address Address = Entry.endpoint().address(); Address.is_v4())
            Addresses.push_back(Address.to_v4());
    }
    return Addresses;
}

ip::address_v4 FirstV4Address(boost::asio::io_context& IoService, const std::string& Text)
{
    boost::system::error_code Error;
    // Parsing comes first, so that dotted text never waits for the name service.
    const ip::address_v4 Dotted = ip::make_address_v4(Text, Error);
    if (!Error)
        return Dotted;
    const auto Addresses = ResolveV4(IoService, Text);
    return Addresses.empty() ? ip::address_v4::any() : Addresses.front();
}

bool IsGroupAddress(const ip::address_v4& Address)
{
    // Broadcast lies outside the multicast range and needs its own test.
    return Address.is_multicast() || Address == ip::address_v4::broadcast();
}
