#pragma once

#include "stream_protocol/Asio.h"

#include <string>
#include <vector>

/// The IPv4 addresses of a host, in the resolver's order; none when it does not resolve. May block on the name service.
std::vector<boost::asio::ip::address_v4> ResolveV4(boost::asio::io_context& IoService, const std::string& Host);

/// A dotted address as it stands, else the first IPv4 address of that name, else 0.0.0.0.
boost::asio::ip::address_v4 FirstV4Address(boost::asio::io_context& IoService, const std::string& Text);

/// Whether a stream can be sent to the address: 224.0.0.0/4 and 255.255.255.255.
bool IsGroupAddress(const boost::asio::ip::address_v4& Address);
