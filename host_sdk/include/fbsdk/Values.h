#pragma once

#include <array>
#include <string>
#include <vector>

namespace ORSDK2014
{

using FBString = std::string;

template <class T>
using FBVector3 = std::array<T, 3>;

template <class T>
using FBVector4 = std::array<T, 4>;

/// Red, green and blue, each from 0 to 1.
using FBColor = std::array<double, 3>;

/// An array that the host hands out is given back with FBFree.
template <class T>
using FBArrayTemplate = std::vector<T>;

template <class T>
void FBFree(FBArrayTemplate<T>* Array)
{
    delete Array;
}

enum class ERotationOrder
{
    XYZ = 0, ///< About the fixed X axis first, then Y, then Z.
};

/// The angles about X, Y and Z, in degrees, of a quaternion (x, y, z, w) of any length. Zeros for a zero quaternion.
FBVector3<double> FBQuaternionToRotation(const FBVector4<double>& Quaternion, ERotationOrder Order);

} // namespace ORSDK2014
