#pragma once

#include "stream_protocol/Buffer.h"
#include "stream_protocol/ItemTypes.h"

namespace ZarnikCGStream
{

/// Base of everything that travels in a packet.
///
/// Items are plain values. Rotations are 3x3 matrices, row by row. A field named by its position (Value1, Text1, ...)
/// means nothing to this system and is carried bit for bit.
class VItem
{
public:
    virtual std::uint32_t TypeID() const = 0;

    /// False at the first field that does not fit in the buffer; the fields before it keep what was read.
    [[nodiscard]] virtual bool Read(const ZarnikCGStreamIO::VBuffer& Buffer) = 0;

    virtual void Write(ZarnikCGStreamIO::VBuffer& Buffer) const = 0;

    virtual ~VItem() = default;
};

/// Implements VItem from the field list of TDerived, so that reading and writing cannot disagree.
template <typename TDerived, std::uint32_t WireType>
class VItemOf : public VItem
{
public:
    std::uint32_t TypeID() const final { return WireType; }

    [[nodiscard]] bool Read(const ZarnikCGStreamIO::VBuffer& Buffer) final
    {
        return Buffer.Read(static_cast<TDerived&>(*this));
    }

    void Write(ZarnikCGStreamIO::VBuffer& Buffer) const final { Buffer.Write(static_cast<const TDerived&>(*this)); }
};

template <ZarnikCGStreamIO::Record T>
bool operator==(const T& Left, const T& Right)
{
    return std::apply([&](auto... Field) { return ((Left.*Field == Right.*Field) && ...); }, T::Fields());
}

} // namespace ZarnikCGStream

namespace ZarnikCGStreamDetail
{
using ZarnikCGStream::operator==;
}
