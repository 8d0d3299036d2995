/*
 * Checks VBuffer at its edges: reads that run out, hostile counts, duplicate keys, odd booleans
 * and writes beyond the end. A failed read returns false, while a write that would pass 32 bits
 * throws. The tests share no state and build their input from hexadecimal text.
 */
#include "stream_protocol/Buffer.h"

#include "support/FailingAllocator.h"
#include "support/Hex.h"
#include "support/Scene.h"

#include <gmock/gmock.h>

using namespace ZarnikTest;
using testing::ElementsAre;
using testing::Pair;
using ZarnikCGStreamIO::VBuffer;

TEST(Buffer, AValueThatDoesNotFitLeavesThePosition)
{
    const VBuffer Buffer = BufferOf(Hex("01020304 050607"));
    std::uint32_t Value = 0;
    EXPECT_TRUE(Buffer.Read(Value));
    EXPECT_FALSE(Buffer.Read(Value));
    EXPECT_EQ(Value, 0x04030201u);
    EXPECT_EQ(Buffer.GetPosition(), 4u);

    // Adding 4 to this position in 32 bits gives 2, which would look like a place inside the 7
    // bytes.
    Buffer.SetPosition(0xFFFFFFFE);
    EXPECT_FALSE(Buffer.Read(Value));
}

TEST(Buffer, AHostileCountFailsBeforeAnythingIsAllocated)
{
    const auto Check = [](auto Values, const char* Count) {
        // 64 bytes follow the count, so 0x41, which is 65, is one too many even for a string.
        const VBuffer Buffer = BufferOf(Hex(Count + std::string(" 00*64")));
        // Making room for a huge count before checking it would throw here instead of returning
        // false.
        const VOutOfMemory NoLargeBlocks(1024);
        EXPECT_FALSE(Buffer.Read(Values)) << Count;
        EXPECT_TRUE(Values.empty());
        EXPECT_EQ(Buffer.GetPosition(), 4u);
    };
    // The second count wraps to almost nothing when it is multiplied by a multiple of 4 in 32 bits.
    for (const char* Count : {"ffffffff", "01000040", "41000000"})
    {
        Check(std::string(), Count);
        Check(std::vector<float>{1}, Count);
        Check(std::vector<std::string>{"old"}, Count);
        Check(std::vector<ZarnikCGStreamDetail::VSegmentPose>(1), Count);
    }
}

TEST(Buffer, SetsAndMapsKeepTheFirstOfEqualKeys)
{
    const VBuffer Buffer =
        BufferOf(Hex("03000000 05000000 03000000 05000000  02000000 07000000 01000000 07000000 02000000"));
    std::set<std::uint32_t> Set{9};
    std::map<std::uint32_t, std::uint32_t> Map{{9, 9}};
    ASSERT_TRUE(Buffer.Read(Set) && Buffer.Read(Map));
    EXPECT_THAT(Set, ElementsAre(3, 5));
    EXPECT_THAT(Map, ElementsAre(Pair(7, 1)));
}

TEST(Buffer, AnyNonZeroByteIsTrue)
{
    bool Flag = false;
    ASSERT_TRUE(BufferOf(Hex("fe")).Read(Flag));
    // Looks at the stored byte, because a bool that kept fe could still pass for true.
    EXPECT_EQ(std::bit_cast<std::uint8_t>(Flag), 1);
}

TEST(Buffer, GrowsWithZerosAlsoOverEarlierContent)
{
    VBuffer Buffer = BufferOf(Hex("ff*20"));
    Buffer.SetPosition(20);
    Buffer.SetLength(2);
    EXPECT_EQ(Buffer.GetPosition(), 2u);

    // Writing 2 bytes at 6 grows the length from 2 to 8, and the gap from 2 to 5 must not show the
    // old ff.
    Buffer.SetPosition(6);
    Buffer.Write(std::uint16_t{0x0201});
    Buffer.SetPosition(1);
    Buffer.Write(std::uint8_t{3});
    EXPECT_EQ(BytesOf(Buffer), Hex("ff03 00*4 0102"));

    Buffer.SetLength(10);
    EXPECT_EQ(BytesOf(Buffer), Hex("ff03 00*4 0102 0000"));

    Buffer.SetPosition(0xFFFFFFFE);
    EXPECT_THROW(Buffer.Write(std::uint32_t{0}), std::length_error);
}
