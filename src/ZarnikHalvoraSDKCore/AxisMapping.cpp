#include "ZarnikHalvoraSDKCore/AxisMapping.h"

#include <vnl/vnl_cross.h>
#include <vnl/vnl_vector_fixed.hxx>

namespace ZarnikHalvoraSDK::Core
{

namespace
{

unsigned int ComponentIndex(Direction::Enum Axis)
{
    switch (Axis)
    {
    case Direction::Up:
    case Direction::Down: return 2;
    case Direction::Left:
    case Direction::Right: return 1;
    default: return 0;
    }
}

double ComponentSign(Direction::Enum Axis)
{
    switch (Axis)
    {
    case Direction::Up:
    case Direction::Left:
    case Direction::Forward: return 1.0;
    case Direction::Down:
    case Direction::Right:
    case Direction::Backward: return -1.0;
    default: return 0.0;
    }
}

vnl_vector_fixed<double, 3> UnitVector(Direction::Enum Axis)
{
    vnl_vector_fixed<double, 3> Vector(0.0);
    Vector[ComponentIndex(Axis)] = ComponentSign(Axis);
    return Vector;
}

} // namespace

std::shared_ptr<VAxisMapping> VAxisMapping::Create(AxisMappingResult::Enum& Outcome, Direction::Enum X,
                                                   Direction::Enum Y, Direction::Enum Z)
{
    const std::shared_ptr<VAxisMapping> Mapping(new VAxisMapping);
    Outcome = Mapping->SetAxisMapping(X, Y, Z);
    return Outcome == AxisMappingResult::Success ? Mapping : nullptr;
}

AxisMappingResult::Enum VAxisMapping::SetAxisMapping(Direction::Enum X, Direction::Enum Y, Direction::Enum Z)
{
    if (ComponentIndex(X) == ComponentIndex(Y) || ComponentIndex(Y) == ComponentIndex(Z) ||
        ComponentIndex(Z) == ComponentIndex(X))
        return AxisMappingResult::CoincidentAxes;
    if (vnl_cross_3d(UnitVector(X), UnitVector(Y)) != UnitVector(Z))
        return AxisMappingResult::LeftHandedAxes;

    MatrixFixed.set_row(0, UnitVector(X)).set_row(1, UnitVector(Y)).set_row(2, UnitVector(Z));
    MatrixTransposed = MatrixFixed.transpose();
    XAxis = X;
    YAxis = Y;
    ZAxis = Z;
    return AxisMappingResult::Success;
}

void VAxisMapping::GetAxisMapping(Direction::Enum& X, Direction::Enum& Y, Direction::Enum& Z) const
{
    X = XAxis;
    Y = YAxis;
    Z = ZAxis;
}

void VAxisMapping::CopyAndTransformT(std::span<const double, 3> Source, std::span<double, 3> Destination) const
{
    for (unsigned int Row = 0; Row < 3; ++Row)
        Destination[Row] =
            MatrixFixed[Row][0] * Source[0] + MatrixFixed[Row][1] * Source[1] + MatrixFixed[Row][2] * Source[2];
}

void VAxisMapping::CopyAndTransformR(std::span<const double, 9> Source, std::span<double, 9> Destination) const
{
    (MatrixFixed * vnl_matrix_fixed<double, 3, 3>(Source.data()) * MatrixTransposed).copy_out(Destination.data());
}

} // namespace ZarnikHalvoraSDK::Core
