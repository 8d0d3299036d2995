#pragma once

#include "ZarnikHalvoraSDKCore/Enums.h"

#include <vnl/vnl_matrix_fixed.hxx>

#include <memory>
#include <span>

namespace ZarnikHalvoraSDK::Core
{

/// The signed permutation M that takes the capture system's frame to the frame that the caller has chosen.
class VAxisMapping
{
public:
    /// Null unless the directions form a right-handed frame.
    static std::shared_ptr<VAxisMapping> Create(AxisMappingResult::Enum& Outcome, Direction::Enum X, Direction::Enum Y,
                                                Direction::Enum Z);

    virtual ~VAxisMapping() = default;

    /// Changes nothing unless it succeeds.
    AxisMappingResult::Enum SetAxisMapping(Direction::Enum X, Direction::Enum Y, Direction::Enum Z);
    void GetAxisMapping(Direction::Enum& X, Direction::Enum& Y, Direction::Enum& Z) const;

    /// M t. The two arrays must be different ones.
    void CopyAndTransformT(std::span<const double, 3> Source, std::span<double, 3> Destination) const;

    /// M R M^T, row by row. The two arrays may be the same.
    void CopyAndTransformR(std::span<const double, 9> Source, std::span<double, 9> Destination) const;

private:
    VAxisMapping() = default;

    Direction::Enum XAxis{};
    Direction::Enum YAxis{};
    Direction::Enum ZAxis{};
    vnl_matrix_fixed<double, 3, 3> MatrixFixed;
    vnl_matrix_fixed<double, 3, 3> MatrixTransposed;
};

} // namespace ZarnikHalvoraSDK::Core
