#include "fbsdk/Values.h"

#include <cmath>
#include <numbers>

namespace ORSDK2014
{

FBVector3<double> FBQuaternionToRotation(const FBVector4<double>& Quaternion, ERotationOrder)
{
    const auto [X, Y, Z, W] = Quaternion;
    const double SquaredLength = X * X + Y * Y + Z * Z + W * W;
    if (SquaredLength == 0.0)
        return {};

    // Entries of the matrix Rz Ry Rx.
    const double Scale = 2.0 / SquaredLength;
    const double R00 = 1.0 - Scale * (Y * Y + Z * Z);
    const double R10 = Scale * (X * Y + W * Z);
    const double SinY = Scale * (W * Y - X * Z);
    const double CosY = std::hypot(R00, R10);

    constexpr double Degrees = 180.0 / std::numbers::pi;
    const double AboutY = std::atan2(SinY, CosY) * Degrees;

    // At a quarter turn about Y the other two axes coincide, so the whole of their turn goes to X.
    if (CosY < 1e-8)
        return {std::atan2(Scale * (W * X - Y * Z), 1.0 - Scale * (X * X + Z * Z)) * Degrees, AboutY, 0.0};

    return {std::atan2(Scale * (Y * Z + W * X), 1.0 - Scale * (X * X + Y * Y)) * Degrees, AboutY,
            std::atan2(R10, R00) * Degrees};
}

} // namespace ORSDK2014
