/*
 * Turns one-byte Bayer mosaics into three-byte colour images. The public functions differ only in
 * the red position they hand to one shared converter, which builds each pixel from the red, the
 * blue and the two green samples of a 2x2 window. Output is written strictly front to back, so
 * Destination needs 3 * Width * Height bytes and must not overlap Source.
 */
#include "stream_client/ZarnikCGStreamBayer.h"

#include <algorithm>
#include <cstddef>

namespace
{

/// Where the red sample lies in the mosaic's 2x2 pattern. Blue lies diagonally across from it.
struct VRedSite
{
    std::size_t Column;
    std::size_t Row;
};

void Convert(VRedSite Red, std::size_t Width, std::size_t Height, const std::uint8_t* Source, std::uint8_t* Destination)
{
    // Without this, a height of zero would still write the black first row.
    if (Width == 0 || Height == 0)
        return;

    Destination = std::fill_n(Destination, 3 * Width, 0);
    for (std::size_t Y = 1; Y < Height; ++Y)
    {
        const std::uint8_t* RedRow = Source + (Y - 1) * Width;
        const std::uint8_t* BlueRow = RedRow + Width;
        // The rows were assigned as if red lay in row Y - 1. With Red.Row 1 and Y 1, red is in row
        // Y itself, hence the swap.
        if (Y % 2 == Red.Row)
            std::swap(RedRow, BlueRow);

        for (std::size_t X = 0; X + 1 < Width; ++X)
        {
            // Zero when X is itself a red column. For X 2 and Red.Column 1 it is 1, so red comes
            // from column 3 and blue from column 2.
            const std::size_t RedOffset = (X ^ Red.Column) & 1;
            const std::size_t RedColumn = X + RedOffset;
            const std::size_t BlueColumn = X + 1 - RedOffset;
            *Destination++ = BlueRow[BlueColumn];
            *Destination++ = static_cast<std::uint8_t>((RedRow[BlueColumn] + BlueRow[RedColumn]) >> 1);
            *Destination++ = RedRow[RedColumn];
        }
        Destination = std::fill_n(Destination, 3, 0);
    }
}

} // namespace

void VZarnikCGStreamBayer::BayerRGToBGR(std::uint32_t Width, std::uint32_t Height, const std::uint8_t* Source,
                                        std::uint8_t* Destination)
{
    Convert({.Column = 0, .Row = 1}, Width, Height, Source, Destination);
}

void VZarnikCGStreamBayer::BayerGBToBGR(std::uint32_t Width, std::uint32_t Height, const std::uint8_t* Source,
                                        std::uint8_t* Destination)
{
    Convert({.Column = 0, .Row = 0}, Width, Height, Source, Destination);
}

void VZarnikCGStreamBayer::BayerBGToBGR(std::uint32_t Width, std::uint32_t Height, const std::uint8_t* Source,
                                        std::uint8_t* Destination)
{
    Convert({.Column = 1, .Row = 0}, Width, Height, Source, Destination);
}
