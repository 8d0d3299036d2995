/*
 * Checks three Bayer to BGR converters against a slow reference that adds up the colours in a 2 by
 * 2 window for each pixel. One loop runs every layout over every image size and compares the whole
 * output at once, borders included.
 */
#include "stream_client/ZarnikCGStreamBayer.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

TEST(Bayer, EveryPixelTakesItsColoursFromItsWindow)
{
    const struct
    {
        decltype(&VZarnikCGStreamBayer::BayerRGToBGR) Convert;
        // The filter colour of a source pixel, looked up by row parity and then column parity.
        const char* Rows[2];
    } Layouts[] = {{VZarnikCGStreamBayer::BayerRGToBGR, {"GB", "RG"}},
                   {VZarnikCGStreamBayer::BayerGBToBGR, {"RG", "GB"}},
                   {VZarnikCGStreamBayer::BayerBGToBGR, {"GR", "BG"}}};
    // The first four sizes have no complete window, so an all-black image, or an empty one, is
    // expected.
    const std::pair<unsigned, unsigned> Sizes[] = {{0, 3}, {3, 0}, {4, 1}, {1, 4}, {2, 2}, {5, 4}, {6, 5}};

    for (const auto& Layout : Layouts)
    {
        for (const auto& [Width, Height] : Sizes)
        {
            std::vector<std::uint8_t> Source(Width * Height);
            // Wraps modulo 256: index 6 gives 3, and index 7 gives -88, stored as 168.
            for (unsigned Index = 0; Index < Source.size(); ++Index)
                Source[Index] = static_cast<std::uint8_t>(255 - Index * Index * 7);

            std::vector<std::uint8_t> Expected(3 * Source.size());
            // The window spans the row above and the column to the right, so the top row and the
            // last column stay zero.
            for (unsigned Y = 1; Y < Height; ++Y)
            {
                for (unsigned X = 0; X + 1 < Width; ++X)
                {
                    std::map<char, int> Sum;
                    for (const unsigned Row : {Y - 1, Y})
                        for (const unsigned Column : {X, X + 1})
                            Sum[Layout.Rows[Row % 2][Column % 2]] += Source[Row * Width + Column];
                    std::uint8_t* Pixel = &Expected[3 * (Y * Width + X)];
                    // A window holds one blue, one red and two green pixels; only green is
                    // averaged, rounding down.
                    Pixel[0] = Sum['B'];
                    Pixel[1] = Sum['G'] / 2;
                    Pixel[2] = Sum['R'];
                }
            }

            // The filler exposes border pixels that the converter fails to write.
            std::vector<std::uint8_t> Image(Expected.size(), 0xEE);
            Layout.Convert(Width, Height, Source.data(), Image.data());
            EXPECT_EQ(Image, Expected) << Layout.Rows[0] << ' ' << Width << 'x' << Height;
        }
    }
}
