/*
 * Checks how packets are framed: a marker, a length, then items that each carry a type, a length
 * and a payload. The first test fixes the written bytes, the second walks sound and damaged
 * packets, and the third limits the work that one packet can cause. ReadPacket hands each type to
 * a callback, which reads the payload from the same buffer or leaves it to be skipped.
 */
#include "stream_protocol/Framing.h"

#include "support/Hex.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ZarnikCGStream;
using namespace ZarnikTest;

TEST(Framing, WritesHeadersAndPatchesLengths)
{
    EXPECT_EQ(PacketOf(), Hex("01002b1a 00000000"));
    // The 9 counts the item's type, its length and one byte of payload, but not the packet's own 8
    // header bytes.
    EXPECT_EQ(PacketOf(VRequestFrame{}), Hex("01002b1a 09000000 a2860100 01000000 00"));
    EXPECT_EQ(PacketOf(Make<VFrameInfo>(7), VStopMulticastSender{}),
              Hex("01002b1a 14000000 05000000 04000000 07000000 a6860100 00000000"));
}

TEST(Framing, WalksItemsByTheirDeclaredLengths)
{
    const struct
    {
        const char* Name;
        const char* Bytes;
        bool Whole;
        // What was read before the walk ended, so it can be filled even when Whole is false. In
        // "short payload" the item declares 1 byte but the read takes 4, which gives 0x507, and
        // the next item still starts at the declared end. In "end wraps" the length leads from
        // offset 16 back to 8, the same item again, so the walk goes on where the read stopped.
        std::vector<std::uint32_t> FrameNumbers;
    } Cases[] = {
        {"empty", "01002b1a 00000000", true, {}},
        {"wrong marker", "02002b1a 0c000000 05000000 04000000 07000000", false, {}},
        {"only a marker", "01002b1a", false, {}},
        {"unknown type", "01002b1a 16000000 15000000 02000000 ffff 05000000 04000000 07000000", true, {7}},
        {"long payload", "01002b1a 1a000000 05000000 06000000 07000000ffff 05000000 04000000 08000000", true, {7, 8}},
        {"short payload", "01002b1a 15000000 05000000 01000000 07 05000000 04000000 08000000", true, {0x507, 8}},
        {"length 0", "01002b1a 18000000 05000000 00000000 07000000 05000000 04000000 08000000", true, {7, 8}},
        {"end wraps", "01002b1a 18000000 05000000 f8ffffff 07000000 05000000 04000000 08000000", true, {7, 8}},
        {"item ends after the packet", "01002b1a 0c000000 05000000 40000000 07000000", true, {7}},
        {"item does not fit", "01002b1a 0b000000 05000000 03000000 070000", false, {}},
        {"part of a type", "01002b1a 0d000000 05000000 04000000 07000000 05", false, {7}},
        {"part of a length", "01002b1a 07000000 15000000 000000", false, {}},
        {"datagram cut short", "01002b1a 18000000 05000000 04000000 07000000 15000000 04000000", false, {}},
    };
    for (const auto& Case : Cases)
    {
        const auto Buffer = BufferOf(Hex(Case.Bytes));
        std::vector<std::uint32_t> FrameNumbers;
        const bool Whole = ReadPacket(Buffer, [&](std::uint32_t TypeID) {
            VFrameInfo Item;
            if (TypeID != Item.TypeID())
                return true;
            if (!Item.Read(Buffer))
                return false;
            FrameNumbers.push_back(Item.FrameNumber);
            return true;
        });
        EXPECT_EQ(Whole, Case.Whole) << Case.Name;
        EXPECT_EQ(FrameNumbers, Case.FrameNumbers) << Case.Name;
    }
}

TEST(Framing, StopsItemsThatEachClaimTheRestOfThePacket)
{
    constexpr std::uint32_t ItemCount = 40000, ItemSize = 24;
    ZarnikCGStreamIO::VBuffer Buffer;
    {
        const VSectionWriter Packet(Buffer, StreamPacketMarker);
        for (std::uint32_t Following = ItemCount; Following-- > 0;)
        {
            const VSectionWriter Item(Buffer, ZarnikCGStreamEnum::ForceFrame);
            // The count covers the following items exactly, so each claim fits on its own, yet
            // together they would copy about 19 GB.
            Buffer.Write(std::array<std::uint32_t, 4>{0, 0, 0, Following * ItemSize / 4});
        }
    }

    Buffer.SetPosition(0);
    int Reads = 0;
    // The limit of 100 ends the test early if the walk does not stop by itself.
    EXPECT_FALSE(ReadPacket(Buffer, [&](std::uint32_t) { return ++Reads < 100 && VForceFrame().Read(Buffer); }));
    EXPECT_EQ(Reads, 3);
}
