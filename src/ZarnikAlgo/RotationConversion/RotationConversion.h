#pragma once

#include <boost/array.hpp>
#include <vnl/vnl_c_vector.hxx>
#include <vnl/vnl_matrix_fixed.hxx>
#include <vnl/vnl_matrix_fixed_ref.hxx>
#include <vnl/vnl_vector_fixed.hxx>
#include <vnl/vnl_vector_fixed_ref.hxx>

#include <cstdint>

namespace RotationOrder
{

/// The order in which three axis rotations are multiplied: XYZ is Rx * Ry * Rz.
/// The base-4 digits of a code, lowest first, are the axes of the factors from left to right (0 X, 1 Y, 2 Z).
enum EEulerOrder : std::uint32_t
{
    ZYX = 6,
    YZX = 9,
    ZXY = 18,
    XZY = 24,
    YXZ = 33,
    XYZ = 36
};

} // namespace RotationOrder

/// Conversions between the forms of a rotation in three dimensions, and their derivatives. T is float or double.
///
/// - Angles are in radians. Matrices are row-major and act on column vectors.
/// - A quaternion is (x, y, z, w), with w the scalar part.
/// - An angle-axis (helical) vector is the unit axis times the angle.
/// - Euler angles are always stored as (about X, about Y, about Z), whatever their order.
/// - Polar angles are (from +Z, about Z); spherical polars are (up from the XY plane, about Z, radius).
///
/// Arguments are views of the caller's storage; a vnl_vector_fixed or vnl_matrix_fixed converts to one. Nothing here
/// allocates, throws or keeps state.
template <typename T>
class RotationConversion
{
public:
    // A const view still writes through, which lets callers pass temporaries.
    template <unsigned Size>
    using VectorIn = const vnl_vector_fixed_ref_const<T, Size>&;
    template <unsigned Size>
    using VectorOut = const vnl_vector_fixed_ref<T, Size>&;
    using MatrixIn = const vnl_matrix_fixed_ref_const<T, 3, 3>&;
    template <unsigned Rows = 3, unsigned Columns = 3>
    using MatrixOut = const vnl_matrix_fixed_ref<T, Rows, Columns>&;

    /// Ten times the machine epsilon. A vector shorter than this is taken to have no direction.
    static T RotRepSmallNum();

    // Trigonometry in the precision of T

    static T arcsin(T X);
    static T arccos(T X);
    static T sine(T X);
    static T cosine(T X);
    static T arctan2(T Y, T X);

    /// Clamps to [-1, 1] first, since rounding can push an element of a rotation matrix past either end.
    static T safe_arcsin(T X);

    // Conversions

    /// Scales to unit length in place. The quaternion must not be zero.
    static void normalise_quaternion(VectorOut<4> Quaternion);

    /// The angle of the middle factor lies in [-pi/2, pi/2]. At either end (gimbal lock) the outer factors turn about
    /// the same axis: the left one then takes the whole turn and the right one gets 0. Close to lock the angles give
    /// the rotation back to a few times the square root of the precision that the matrix was computed in.
    /// A code that is not one of the six orders leaves Euler untouched.
    static void euler_from_matrix(VectorOut<3> Euler, MatrixIn Matrix, RotationOrder::EEulerOrder Order);

    /// The code is not validated; a digit of 3 names no axis and contributes no rotation.
    static void matrix_from_euler(MatrixOut<> Matrix, VectorIn<3> Euler, RotationOrder::EEulerOrder Order);

    /// Gives a unit quaternion. Its w can be negative for a turn of 120 degrees or more.
    static void quaternion_from_matrix(VectorOut<4> Quaternion, MatrixIn Matrix);

    /// Does not normalise: the matrix is scaled by the squared length of the quaternion.
    static void matrix_from_quaternion(MatrixOut<> Matrix, VectorIn<4> Quaternion);

    /// The angle is not folded: a negative w gives an angle above pi, here and in the next two.
    static void angleaxis_from_quaternion(VectorOut<3> AngleAxis, VectorIn<4> Quaternion);
    static void angleaxis_from_matrix(VectorOut<3> AngleAxis, MatrixIn Matrix);
    static void angleaxis_from_euler(VectorOut<3> AngleAxis, VectorIn<3> Euler, RotationOrder::EEulerOrder Order);

    static void euler_from_angleaxis(VectorOut<3> Euler, VectorIn<3> AngleAxis, RotationOrder::EEulerOrder Order);
    static void quaternion_from_angleaxis(VectorOut<4> Quaternion, VectorIn<3> AngleAxis);
    static void matrix_from_angleaxis(MatrixOut<> Matrix, VectorIn<3> AngleAxis);

    /// Whether every element of transpose(Matrix) * Matrix is closer than Tolerance to the identity's. That tests
    /// orthogonality only, so a reflection passes. A Tolerance of 0 stands for 100 times the machine epsilon.
    /// Error, unless null, receives the largest difference; a matrix that holds a NaN fails, with an Error of NaN.
    static bool is_rotation_matrix(MatrixIn Matrix, T Tolerance, T* Error);

    /// Axis must have unit length. Rotated may view the same storage as Vector.
    static void rotate_about_axis(VectorIn<3> Axis, VectorIn<3> Vector, T Angle, VectorOut<3> Rotated);

    // Derivatives of rotations

    /// Of the quaternion by the angle-axis vector, which must not be zero.
    static void angleaxis_quaternion_jacobian(MatrixOut<4, 3> Jacobian, VectorIn<3> AngleAxis);

    /// Of the quaternion by the angle alone, the axis held fixed. The angle-axis vector must not be zero.
    static void fixedaxis_quaternion_jacobian(MatrixOut<4, 1> Jacobian, VectorIn<3> AngleAxis);

    /// Of the quaternion product Left * Right by Left.
    static void quaternion_quaternion_left_jacobian(MatrixOut<4, 4> Jacobian, VectorIn<4> Right);

    /// Of the quaternion product Left * Right by Right.
    static void quaternion_quaternion_right_jacobian(MatrixOut<4, 4> Jacobian, VectorIn<4> Left);

    /// Of the matrix by each element of the angle-axis vector, which may be zero.
    static void angleaxis_matrix_jacobian(boost::array<vnl_matrix_fixed<T, 3, 3>, 3>& Jacobian, VectorIn<3> AngleAxis);

    // Directions

    static void vector_from_polar(VectorOut<3> UnitVector, VectorIn<2> Polar);
    static void vector_from_polar_jacobian(MatrixOut<3, 2> Jacobian, VectorIn<2> Polar);
    static void polar_from_vector(VectorOut<2> Polar, VectorIn<3> UnitVector);
    static void vector_from_sphericalpolar(VectorOut<3> Vector, VectorIn<3> SphericalPolar);

    /// The vector must not be zero.
    static void sphericalpolar_from_vector(VectorOut<3> SphericalPolar, VectorIn<3> Vector);

    // Functions whose closed form breaks down near 0. Where |X| < Threshold they sum a power series instead; keep the
    // threshold at about 1 or less, because the series in turn loses its digits as |X| grows.

    /// sin(X) / X
    static T f(T X, T Threshold);

    /// (1 - cos(X)) / X^2
    static T g(T X, T Threshold);

    /// f'(X) / X
    static T df(T X, T Threshold);

    /// g'(X) / X
    static T dg(T X, T Threshold);
};

extern template class RotationConversion<float>;
extern template class RotationConversion<double>;
