#pragma once

#include <cstdint>

/// Turns a Bayer mosaic of Width x Height bytes into as many blue-green-red pixels of three bytes.
///
/// A pixel takes its colours from the 2x2 window that reaches one row up and one column to the right, so the first row
/// and the last column are black. The names are the wire formats' and do not spell the first row of the mosaic.
class VZarnikCGStreamBayer
{
public:
    /// Even rows G B G B, odd rows R G R G.
    static void BayerRGToBGR(std::uint32_t Width, std::uint32_t Height, const std::uint8_t* Source,
                             std::uint8_t* Destination);

    /// Even rows R G R G, odd rows G B G B.
    static void BayerGBToBGR(std::uint32_t Width, std::uint32_t Height, const std::uint8_t* Source,
                             std::uint8_t* Destination);

    /// Even rows G R G R, odd rows B G B G.
    static void BayerBGToBGR(std::uint32_t Width, std::uint32_t Height, const std::uint8_t* Source,
                             std::uint8_t* Destination);
};
