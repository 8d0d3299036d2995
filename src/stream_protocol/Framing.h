#pragma once

// A packet is a section tagged with the marker, and its content is one section per item, tagged with the item's type.
// A section is its tag, the length of its content and the content.

#include "stream_protocol/Item.h"

inline constexpr std::uint32_t StreamPacketMarker = 0x1A2B0001;
inline constexpr std::uint32_t SectionHeaderSize = 2 * sizeof(std::uint32_t);

/// The memory that one frame may take: enough for the longest packet of poses or images.
inline constexpr std::uint64_t MaxFrameMemory = 320 * 1024 * 1024;

/// Writes a section's header, and patches its length at the end of the scope.
class VSectionWriter
{
public:
    VSectionWriter(ZarnikCGStreamIO::VBuffer& Target, std::uint32_t Tag) : Buffer(Target)
    {
        Buffer.Write(Tag);
        LengthPosition = Buffer.GetPosition();
        // Taking the room now means that the destructor never allocates.
        Buffer.Write(std::uint32_t{0});
    }

    ~VSectionWriter()
    {
        const std::uint32_t End = Buffer.GetPosition();
        Buffer.SetPosition(LengthPosition);
        Buffer.Write(static_cast<std::uint32_t>(End - LengthPosition - sizeof(std::uint32_t)));
        Buffer.SetPosition(End);
    }

    VSectionWriter(const VSectionWriter&) = delete;
    VSectionWriter& operator=(const VSectionWriter&) = delete;

private:
    ZarnikCGStreamIO::VBuffer& Buffer;
    std::uint32_t LengthPosition = 0;
};

/// Reads a section's header, and moves to the section's declared end at the end of the scope, however much of the
/// content was read. A section without extent (no whole header, length 0, or an end past 4 GiB) moves nothing.
class VSectionReader
{
public:
    explicit VSectionReader(const ZarnikCGStreamIO::VBuffer& Source) : Buffer(Source)
    {
        std::uint32_t Length = 0;
        if (Buffer.Read(Tag) && Buffer.Read(Length))
        {
            Start = Buffer.GetPosition();
            End = Start + Length;
        }
    }

    ~VSectionReader()
    {
        if (Start < End)
            Buffer.SetPosition(End);
    }

    VSectionReader(const VSectionReader&) = delete;
    VSectionReader& operator=(const VSectionReader&) = delete;

    std::uint32_t GetTag() const { return Tag; }
    bool HasHeader() const { return Start != 0; }
    bool FitsBuffer() const { return HasHeader() && Start <= End && End <= Buffer.GetLength(); }
    bool ContainsPosition() const { return Start <= Buffer.GetPosition() && Buffer.GetPosition() < End; }

private:
    const ZarnikCGStreamIO::VBuffer& Buffer;
    std::uint32_t Tag = 0;
    std::uint32_t Start = 0;
    std::uint32_t End = 0;
};

/// Writes one item of a packet whose VSectionWriter is open.
inline void WriteItem(ZarnikCGStreamIO::VBuffer& Buffer, const ZarnikCGStream::VItem& Item)
{
    const VSectionWriter Section(Buffer, Item.TypeID());
    Item.Write(Buffer);
}

template <typename... TItems>
void WritePacket(ZarnikCGStreamIO::VBuffer& Buffer, const TItems&... Items)
{
    const VSectionWriter Packet(Buffer, StreamPacketMarker);
    (WriteItem(Buffer, Items), ...);
}

/// Walks the packet at the buffer's position and calls `bool ReadItem(TypeID)` at the start of each item's payload.
/// ReadItem skips an item by reading nothing, and ends the walk by returning false. True when the walk was completed.
template <typename TReadItem>
[[nodiscard]] bool ReadPacket(const ZarnikCGStreamIO::VBuffer& Buffer, TReadItem ReadItem,
                              std::uint64_t Allowance = MaxFrameMemory)
{
    const VSectionReader Packet(Buffer);
    if (Packet.GetTag() != StreamPacketMarker || !Packet.FitsBuffer())
        return false;

    // An item may read past its declared end, which peers may rely on. Without a budget, thousands of tiny items could
    // each claim the rest of the packet as their samples.
    const std::uint64_t Budget = 2 * std::uint64_t{Buffer.GetLength()} + 64 * 1024;
    std::uint64_t Consumed = 0;
    Buffer.SetAllowance(Allowance);

    while (Packet.ContainsPosition())
    {
        const VSectionReader Item(Buffer);
        const std::uint32_t PayloadStart = Buffer.GetPosition();
        if (!Item.HasHeader() || !ReadItem(Item.GetTag()))
            return false;
        Consumed += Buffer.GetPosition() - PayloadStart;
        if (Consumed > Budget)
            return false;
    }
    return true;
}
