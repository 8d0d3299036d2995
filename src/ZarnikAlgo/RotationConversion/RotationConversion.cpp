#include "ZarnikAlgo/RotationConversion/RotationConversion.h"

#include <vnl/vnl_cross.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace
{

template <typename T>
using Vector3 = vnl_vector_fixed<T, 3>;

template <typename T>
using Matrix3 = vnl_matrix_fixed<T, 3, 3>;

template <typename T>
constexpr T Epsilon = std::numeric_limits<T>::epsilon();

/// The cosine of the middle Euler angle below which the outer angles are badly conditioned.
constexpr double NearLock = 0.01;

/// Takes the values row by row.
template <typename T, unsigned Rows, unsigned Columns>
void Assign(const vnl_matrix_fixed_ref<T, Rows, Columns>& Out, const T (&Values)[Rows * Columns])
{
    std::ranges::copy(Values, Out.begin());
}

template <typename T, unsigned Size>
void Assign(const vnl_vector_fixed_ref<T, Size>& Out, const T (&Values)[Size])
{
    Out.copy_in(Values);
}

template <typename T, unsigned Size>
vnl_vector_fixed<T, Size> ValueOf(const vnl_vector_fixed_ref_const<T, Size>& View)
{
    return vnl_vector_fixed<T, Size>(View.data_block());
}

template <typename T>
Matrix3<T> Identity()
{
    return Matrix3<T>().set_identity();
}

template <typename T>
Vector3<T> UnitAxis(unsigned Axis)
{
    return {T(Axis == 0), T(Axis == 1), T(Axis == 2)};
}

/// The matrix that takes W to V x W.
template <typename T>
Matrix3<T> CrossProductMatrix(const Vector3<T>& V)
{
    const T Elements[] = {0, -V[2], V[1], V[2], 0, -V[0], -V[1], V[0], 0};
    return Matrix3<T>(Elements);
}

/// The index of the largest element of the diagonal, the first if several are equal.
template <typename T>
unsigned LargestDiagonal(const vnl_matrix_fixed_ref_const<T, 3, 3>& Matrix)
{
    const unsigned OfFirstTwo = Matrix(1, 1) > Matrix(0, 0) ? 1 : 0;
    return Matrix(2, 2) > Matrix(OfFirstTwo, OfFirstTwo) ? 2 : OfFirstTwo;
}

/// The axes of an order's three factors, from left to right.
constexpr std::array<unsigned, 3> AxesOf(RotationOrder::EEulerOrder Order)
{
    return {Order % 4, Order / 4 % 4, Order / 16 % 4};
}

constexpr bool IsKnown(RotationOrder::EEulerOrder Order)
{
    using enum RotationOrder::EEulerOrder;
    return Order == ZYX || Order == YZX || Order == ZXY || Order == XZY || Order == YXZ || Order == XYZ;
}

/// The matrix that multiplies a quaternion by Q: from the left for a Side of 1, from the right for -1.
/// The two products differ only in the sign of their cross product.
template <typename T>
void QuaternionProductMatrix(const vnl_matrix_fixed_ref<T, 4, 4>& Matrix, const vnl_vector_fixed_ref_const<T, 4>& Q,
                             T Side)
{
    const T X = Q[0], Y = Q[1], Z = Q[2], W = Q[3];
    // clang-format off
    Assign(Matrix, {        W, -Side * Z,  Side * Y, X,
                     Side * Z,         W, -Side * X, Y,
                    -Side * Y,  Side * X,         W, Z,
                           -X,        -Y,        -Z, W});
    // clang-format on
}

/// Sums Weight(K) * (-X^2)^K / (2K + Offset)! over K = 0, 1, 2, ... until the terms become negligible.
template <typename T, typename WeightFunction>
T AlternatingSeries(T X, int Offset, WeightFunction Weight)
{
    int Factorial = 1;
    for (int Factor = 2; Factor <= Offset; ++Factor)
    {
        Factorial *= Factor;
    }

    T Sum = 0;
    T Term = 1 / T(Factorial);
    // A term that has overflowed never shrinks again.
    for (int K = 0; std::abs(Term) > RotationConversion<T>::RotRepSmallNum() && std::isfinite(Sum); ++K)
    {
        Sum += T(Weight(K)) * Term;
        Term = -Term * X * X / T((2 * K + Offset + 1) * (2 * K + Offset + 2));
    }
    return Sum;
}

/// 1 / Offset! - X^2 / (Offset + 2)! + X^4 / (Offset + 4)! - ...
template <typename T>
T Series(T X, int Offset)
{
    return AlternatingSeries(X, Offset, [](int) { return 1; });
}

/// The derivative of Series, divided by X.
template <typename T>
T SeriesDerivative(T X, int Offset)
{
    return AlternatingSeries(X, Offset + 2, [](int K) { return -(2 * K + 2); });
}

} // namespace

template <typename T>
T RotationConversion<T>::RotRepSmallNum()
{
    return 10 * Epsilon<T>;
}

template <typename T>
T RotationConversion<T>::arcsin(T X)
{
    return std::asin(X);
}

template <typename T>
T RotationConversion<T>::arccos(T X)
{
    return std::acos(X);
}

template <typename T>
T RotationConversion<T>::sine(T X)
{
    return std::sin(X);
}

template <typename T>
T RotationConversion<T>::cosine(T X)
{
    return std::cos(X);
}

template <typename T>
T RotationConversion<T>::arctan2(T Y, T X)
{
    return std::atan2(Y, X);
}

template <typename T>
T RotationConversion<T>::safe_arcsin(T X)
{
    return arcsin(std::clamp<T>(X, -1, 1));
}

template <typename T>
void RotationConversion<T>::normalise_quaternion(VectorOut<4> Quaternion)
{
    Quaternion /= Quaternion.two_norm();
}

template <typename T>
void RotationConversion<T>::euler_from_matrix(VectorOut<3> Euler, MatrixIn Matrix, RotationOrder::EEulerOrder Order)
{
    if (!IsKnown(Order))
    {
        return;
    }

    // All six orders are XYZ with the axes renamed, but for a sign where the renaming changes the handedness.
    const auto [I, J, K] = AxesOf(Order);
    const T Sign = J == (I + 1) % 3 ? 1 : -1;

    const T MiddleSine = Sign * Matrix(I, K);
    Euler[J] = safe_arcsin(MiddleSine);

    // The elements that give the outer angles all have the middle cosine as a factor, so near lock they are rounding
    // noise. The sine cannot tell, since one rounding step below 1 already implies a cosine of sqrt(epsilon). That is
    // also where the errors of the two branches, epsilon / cosine and cosine, are equal.
    const T MiddleCosineSquared = Matrix(J, K) * Matrix(J, K) + Matrix(K, K) * Matrix(K, K);
    if (std::abs(MiddleSine) < 1 && MiddleCosineSquared >= Epsilon<T>)
    {
        Euler[K] = arctan2(-Sign * Matrix(I, J), Matrix(I, I));
        if (MiddleCosineSquared > NearLock * NearLock)
        {
            Euler[I] = arctan2(-Sign * Matrix(J, K), Matrix(K, K));
        }
        else
        {
            // The same angle, taken from what is left once the right factor is undone. It then makes up for any error
            // in that factor's angle, which for a matrix computed in single precision can be all of it.
            const T Sine = Sign * sine(Euler[K]), Cosine = cosine(Euler[K]);
            Euler[I] = arctan2(Sign * (Sine * Matrix(K, I) + Cosine * Matrix(K, J)),
                               Sine * Matrix(J, I) + Cosine * Matrix(J, J));
        }
    }
    else
    {
        const T Turn = arctan2(Matrix(J, I), Matrix(J, J));
        Euler[I] = MiddleSine > 0 ? Turn : -Turn;
        Euler[K] = 0;
    }
}

template <typename T>
void RotationConversion<T>::matrix_from_euler(MatrixOut<> Matrix, VectorIn<3> Euler, RotationOrder::EEulerOrder Order)
{
    const auto RotationAbout = [&Euler](unsigned Axis) {
        Matrix3<T> Rotation = Identity<T>();
        if (Axis < 3)
        {
            matrix_from_angleaxis(Rotation, Euler[Axis] * UnitAxis<T>(Axis));
        }
        return Rotation;
    };

    const auto [I, J, K] = AxesOf(Order);
    Matrix = RotationAbout(I) * (RotationAbout(J) * RotationAbout(K));
}

template <typename T>
void RotationConversion<T>::quaternion_from_matrix(VectorOut<4> Quaternion, MatrixIn Matrix)
{
    // One element comes from a square root and divides the others, so take one that cannot be small.
    const T Trace = Matrix(0, 0) + Matrix(1, 1) + Matrix(2, 2);
    if (Trace > 0)
    {
        const T Root = std::sqrt(Trace + 1);
        const T Scale = T(0.5) / Root;
        Quaternion[0] = (Matrix(2, 1) - Matrix(1, 2)) * Scale;
        Quaternion[1] = (Matrix(0, 2) - Matrix(2, 0)) * Scale;
        Quaternion[2] = (Matrix(1, 0) - Matrix(0, 1)) * Scale;
        Quaternion[3] = Root / 2;
    }
    else
    {
        const unsigned I = LargestDiagonal(Matrix);
        const unsigned J = (I + 1) % 3;
        const unsigned K = (J + 1) % 3;
        const T Root = std::sqrt(Matrix(I, I) - Matrix(J, J) - Matrix(K, K) + 1);
        const T Scale = T(0.5) / Root;
        Quaternion[I] = Root / 2;
        Quaternion[J] = (Matrix(J, I) + Matrix(I, J)) * Scale;
        Quaternion[K] = (Matrix(K, I) + Matrix(I, K)) * Scale;
        Quaternion[3] = (Matrix(K, J) - Matrix(J, K)) * Scale;
    }
    normalise_quaternion(Quaternion);
}

template <typename T>
void RotationConversion<T>::matrix_from_quaternion(MatrixOut<> Matrix, VectorIn<4> Quaternion)
{
    const T X = Quaternion[0], Y = Quaternion[1], Z = Quaternion[2], W = Quaternion[3];
    // clang-format off
    Assign(Matrix, {W * W + X * X - Y * Y - Z * Z, 2 * (X * Y - W * Z),           2 * (X * Z + W * Y),
                    2 * (X * Y + W * Z),           W * W - X * X + Y * Y - Z * Z, 2 * (Y * Z - W * X),
                    2 * (X * Z - W * Y),           2 * (Y * Z + W * X),           W * W - X * X - Y * Y + Z * Z});
    // clang-format on
}

template <typename T>
void RotationConversion<T>::angleaxis_from_quaternion(VectorOut<3> AngleAxis, VectorIn<4> Quaternion)
{
    const Vector3<T> Imaginary(Quaternion[0], Quaternion[1], Quaternion[2]);
    const T Length = Imaginary.two_norm();
    const T Scale = Length < RotRepSmallNum() ? 1 : 2 * arctan2(Length, Quaternion[3]) / Length;
    AngleAxis = Scale * Imaginary;
}

template <typename T>
void RotationConversion<T>::angleaxis_from_matrix(VectorOut<3> AngleAxis, MatrixIn Matrix)
{
    vnl_vector_fixed<T, 4> Quaternion;
    quaternion_from_matrix(Quaternion, Matrix);
    angleaxis_from_quaternion(AngleAxis, Quaternion);
}

template <typename T>
void RotationConversion<T>::angleaxis_from_euler(VectorOut<3> AngleAxis, VectorIn<3> Euler,
                                                 RotationOrder::EEulerOrder Order)
{
    Matrix3<T> Matrix;
    matrix_from_euler(Matrix, Euler, Order);
    angleaxis_from_matrix(AngleAxis, Matrix);
}

template <typename T>
void RotationConversion<T>::euler_from_angleaxis(VectorOut<3> Euler, VectorIn<3> AngleAxis,
                                                 RotationOrder::EEulerOrder Order)
{
    Matrix3<T> Matrix;
    matrix_from_angleaxis(Matrix, AngleAxis);
    euler_from_matrix(Euler, Matrix, Order);
}

template <typename T>
void RotationConversion<T>::quaternion_from_angleaxis(VectorOut<4> Quaternion, VectorIn<3> AngleAxis)
{
    const T Angle = AngleAxis.two_norm();
    const T Scale = Angle < RotRepSmallNum() ? 1 : sine(Angle / 2) / Angle;
    Assign(Quaternion, {Scale * AngleAxis[0], Scale * AngleAxis[1], Scale * AngleAxis[2], cosine(Angle / 2)});
}

template <typename T>
void RotationConversion<T>::matrix_from_angleaxis(MatrixOut<> Matrix, VectorIn<3> AngleAxis)
{
    const T Angle = AngleAxis.two_norm();
    if (Angle < 10 * RotRepSmallNum())
    {
        Matrix = Identity<T>();
        return;
    }

    // Rodrigues' formula.
    const Vector3<T> Axis = AngleAxis / Angle;
    const T Cosine = cosine(Angle);
    Matrix = (1 - Cosine) * outer_product(Axis, Axis) + Cosine * Identity<T>() + sine(Angle) * CrossProductMatrix(Axis);
}

template <typename T>
bool RotationConversion<T>::is_rotation_matrix(MatrixIn Matrix, T Tolerance, T* Error)
{
    const Matrix3<T> Rotation(Matrix.data_block());
    const Matrix3<T> Residual = Rotation.transpose() * Rotation - Identity<T>();
    // The norm passes over NaNs, which would make a matrix full of them a perfect rotation.
    const T Largest = Residual.has_nans() ? std::numeric_limits<T>::quiet_NaN() : Residual.array_inf_norm();
    if (Error)
    {
        *Error = Largest;
    }
    return Largest < (Tolerance == 0 ? 100 * Epsilon<T> : Tolerance);
}

template <typename T>
void RotationConversion<T>::rotate_about_axis(VectorIn<3> Axis, VectorIn<3> Vector, T Angle, VectorOut<3> Rotated)
{
    // On plain arrays, because the product of two views calls into vnl's library, which we do not link.
    const Vector3<T> Along = vnl_c_vector<T>::dot_product(Axis.data_block(), Vector.data_block(), 3) * Axis;
    const Vector3<T> Across = ValueOf(Vector) - Along;
    Rotated = Along + cosine(Angle) * Across + sine(Angle) * vnl_cross_3d(ValueOf(Axis), Across);
}

template <typename T>
void RotationConversion<T>::angleaxis_quaternion_jacobian(MatrixOut<4, 3> Jacobian, VectorIn<3> AngleAxis)
{
    const T Angle = AngleAxis.two_norm();
    const Vector3<T> Axis = AngleAxis / Angle;
    const T HalfSine = sine(Angle / 2);

    // How fast the imaginary part moves for a step along the axis, and for one across it.
    const T Along = cosine(Angle / 2) / 2;
    const T Across = HalfSine / Angle;
    for (unsigned Column = 0; Column < 3; ++Column)
    {
        for (unsigned Row = 0; Row < 3; ++Row)
        {
            Jacobian(Row, Column) = (Row == Column ? Across : 0) + Axis[Row] * Axis[Column] * (Along - Across);
        }
        Jacobian(3, Column) = -Axis[Column] * HalfSine / 2;
    }
}

template <typename T>
void RotationConversion<T>::fixedaxis_quaternion_jacobian(MatrixOut<4, 1> Jacobian, VectorIn<3> AngleAxis)
{
    const double Angle = AngleAxis.two_norm();
    const T Scale = T(std::cos(Angle / 2) / (2 * Angle));
    Assign(Jacobian, {Scale * AngleAxis[0], Scale * AngleAxis[1], Scale * AngleAxis[2], T(-std::sin(Angle / 2) / 2)});
}

template <typename T>
void RotationConversion<T>::quaternion_quaternion_left_jacobian(MatrixOut<4, 4> Jacobian, VectorIn<4> Right)
{
    QuaternionProductMatrix(Jacobian, Right, T(-1));
}

template <typename T>
void RotationConversion<T>::quaternion_quaternion_right_jacobian(MatrixOut<4, 4> Jacobian, VectorIn<4> Left)
{
    QuaternionProductMatrix(Jacobian, Left, T(1));
}

template <typename T>
void RotationConversion<T>::angleaxis_matrix_jacobian(boost::array<vnl_matrix_fixed<T, 3, 3>, 3>& Jacobian,
                                                      VectorIn<3> AngleAxis)
{
    const T Angle = AngleAxis.two_norm();
    if (Angle < RotRepSmallNum())
    {
        for (unsigned K = 0; K < 3; ++K)
        {
            Jacobian[K] = CrossProductMatrix(UnitAxis<T>(K));
        }
        return;
    }

    const Vector3<T> Axis = AngleAxis / Angle;
    const T Sine = sine(Angle);
    // 1 - cos, in a form that does not cancel: its error would be divided by the angle below.
    const T Versine = 2 * sine(Angle / 2) * sine(Angle / 2);

    // The chain rule on Rodrigues' formula: element K moves the angle by Axis[K] and the axis by AxisChange.
    const Matrix3<T> ByAngle =
        Sine * (outer_product(Axis, Axis) - Identity<T>()) + cosine(Angle) * CrossProductMatrix(Axis);
    for (unsigned K = 0; K < 3; ++K)
    {
        const Vector3<T> AxisChange = (UnitAxis<T>(K) - Axis[K] * Axis) / Angle;
        Jacobian[K] = Axis[K] * ByAngle +
                      Versine * (outer_product(AxisChange, Axis) + outer_product(Axis, AxisChange)) +
                      Sine * CrossProductMatrix(AxisChange);
    }
}

template <typename T>
void RotationConversion<T>::vector_from_polar(VectorOut<3> UnitVector, VectorIn<2> Polar)
{
    const T Theta = Polar[0], Phi = Polar[1];
    Assign(UnitVector, {sine(Theta) * cosine(Phi), sine(Theta) * sine(Phi), cosine(Theta)});
}

template <typename T>
void RotationConversion<T>::vector_from_polar_jacobian(MatrixOut<3, 2> Jacobian, VectorIn<2> Polar)
{
    const T Theta = Polar[0], Phi = Polar[1];
    // clang-format off
    Assign(Jacobian, {cosine(Theta) * cosine(Phi), -sine(Theta) * sine(Phi),
                      cosine(Theta) * sine(Phi),    sine(Theta) * cosine(Phi),
                      -sine(Theta),                 T(0)});
    // clang-format on
}

template <typename T>
void RotationConversion<T>::polar_from_vector(VectorOut<2> Polar, VectorIn<3> UnitVector)
{
    // Rounding can leave a unit vector at a pole slightly too long.
    Assign(Polar, {arccos(std::clamp<T>(UnitVector[2], -1, 1)), arctan2(UnitVector[1], UnitVector[0])});
}

template <typename T>
void RotationConversion<T>::vector_from_sphericalpolar(VectorOut<3> Vector, VectorIn<3> SphericalPolar)
{
    const T Elevation = SphericalPolar[0], Azimuth = SphericalPolar[1], Radius = SphericalPolar[2];
    const T InPlane = Radius * cosine(Elevation);
    Assign(Vector, {InPlane * cosine(Azimuth), InPlane * sine(Azimuth), Radius * sine(Elevation)});
}

template <typename T>
void RotationConversion<T>::sphericalpolar_from_vector(VectorOut<3> SphericalPolar, VectorIn<3> Vector)
{
    const T Radius = Vector.two_norm();
    Assign(SphericalPolar, {arcsin(Vector[2] / Radius), arctan2(Vector[1] / Radius, Vector[0] / Radius), Radius});
}

template <typename T>
T RotationConversion<T>::f(T X, T Threshold)
{
    return std::abs(X) < Threshold ? Series(X, 1) : sine(X) / X;
}

template <typename T>
T RotationConversion<T>::g(T X, T Threshold)
{
    return std::abs(X) < Threshold ? Series(X, 2) : (1 - cosine(X)) / (X * X);
}

template <typename T>
T RotationConversion<T>::df(T X, T Threshold)
{
    return std::abs(X) < Threshold ? SeriesDerivative(X, 1) : cosine(X) / (X * X) - sine(X) / (X * X * X);
}

template <typename T>
T RotationConversion<T>::dg(T X, T Threshold)
{
    return std::abs(X) < Threshold ? SeriesDerivative(X, 2) : (sine(X) + 2 * cosine(X) / X - 2 / X) / (X * X * X);
}

template class RotationConversion<float>;
template class RotationConversion<double>;
