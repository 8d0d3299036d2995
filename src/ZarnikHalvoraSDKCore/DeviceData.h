#pragma once

// Reading what devices send. They send floats; all arithmetic is done in double.

#include "stream_protocol/DescriptionItems.h"

#include <vnl/vnl_matrix_fixed.hxx>
#include <vnl/vnl_vector_fixed.hxx>

#include <span>

namespace ZarnikHalvoraSDK::Core
{

/// One frame's samples of a channel: every subsample of the first component, then those of the second, and so on.
class VSamples
{
public:
    /// There must be at least one component.
    VSamples(const std::vector<float>& Samples, std::size_t Components)
        : Values(Samples), Count(Samples.size() / Components)
    {
    }

    unsigned int Subsamples() const { return static_cast<unsigned int>(Count); }
    double At(std::size_t Component, std::size_t Subsample) const { return Values[Component * Count + Subsample]; }
    vnl_vector_fixed<double, 3> Vector(std::size_t Subsample) const
    {
        return {At(0, Subsample), At(1, Subsample), At(2, Subsample)};
    }

private:
    std::span<const float> Values;
    std::size_t Count;
};

template <typename TItem>
bool BelongsTo(const TItem& Item, const ZarnikCGStream::VChannelInfo& Channel)
{
    return Item.DeviceID == Channel.DeviceID && Item.ChannelID == Channel.ChannelID;
}

template <typename T>
vnl_vector_fixed<double, 3> AsVector(const std::array<T, 3>& Values)
{
    return {Values[0], Values[1], Values[2]};
}

template <typename T>
vnl_matrix_fixed<double, 3, 3> AsMatrix(const std::array<T, 9>& Rows)
{
    vnl_matrix_fixed<double, 3, 3> Matrix;
    std::copy(Rows.begin(), Rows.end(), Matrix.begin());
    return Matrix;
}

inline std::span<const double, 3> AsSpan(const vnl_vector_fixed<double, 3>& Vector)
{
    return std::span<const double, 3>(Vector.data_block(), 3);
}

} // namespace ZarnikHalvoraSDK::Core
