/*
 * Checks conversions between matrices, quaternions, helical vectors (axis times angle in radians),
 * Euler angles and polar forms against Eigen, and their Jacobians against central differences.
 * Each test runs once in float and once in double. Inputs are prepared in double; VStorage narrows
 * them to the tested type, Call runs a conversion on such storage and widens its output, and Near
 * compares the result within a given tolerance, which is zero where the result must be exact.
 */
#include "ZarnikAlgo/RotationConversion/RotationConversion.h"

#include <Eigen/Geometry>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string_view>
#include <vector>

namespace
{

using Eigen::AngleAxisd;
using Eigen::Matrix3d;
using Eigen::MatrixXd;
using Eigen::Quaterniond;
using Eigen::Vector2d;
using Eigen::Vector3d;
using Eigen::Vector4d;
using Eigen::VectorXd;
using std::numbers::pi;

// Factors are counted left to right in the matrix product, while an Euler vector is indexed by
// axis, X first. For ZXY, Euler(0.1, 0.2, 0.3) puts 0.1 under Z, 0.2 under X and 0.3 under Y,
// giving (0.2, 0.3, 0.1).
struct VOrder
{
    RotationOrder::EEulerOrder Code;
    std::string_view Name;

    /// From the name, so that the expected values do not depend on how codes are decoded.
    int Axis(int Factor) const { return Name[Factor] - 'X'; }

    Quaterniond Rotation(const Vector3d& Euler) const
    {
        // The product acts on column vectors, so the rightmost factor turns a vector first;
        // swapping factors would test another order.
        const auto Turn = [&](int Factor) { return AngleAxisd(Euler[Axis(Factor)], Vector3d::Unit(Axis(Factor))); };
        return Turn(0) * Turn(1) * Turn(2);
    }

    /// Euler angles from the angles of the factors, left to right.
    Vector3d Euler(double Left, double Middle, double Right) const
    {
        Vector3d Angles;
        Angles[Axis(0)] = Left;
        Angles[Axis(1)] = Middle;
        Angles[Axis(2)] = Right;
        return Angles;
    }
};

constexpr VOrder Orders[] = {{RotationOrder::ZYX, "ZYX"}, {RotationOrder::YZX, "YZX"}, {RotationOrder::ZXY, "ZXY"},
                             {RotationOrder::XZY, "XZY"}, {RotationOrder::YXZ, "YXZ"}, {RotationOrder::XYZ, "XYZ"}};

/// Turns of up to 3 radians about several axes, so that each element of the quaternion is at times the largest.
std::vector<AngleAxisd> SampleRotations()
{
    // All angles stay below pi in magnitude, so w = cos(angle / 2) is positive for each sample, at
    // least cos(1.5) = 0.07. That makes the helical vector of a sample the shortest one for its
    // rotation, and tests may compare it directly.
    std::vector<AngleAxisd> Rotations;
    for (const Vector3d& Axis : {Vector3d(3, 1, 2), Vector3d(-1, 4, 2), Vector3d(1, -2, 5), Vector3d(-2, -1, 0)})
    {
        for (const double Angle : {-3.0, -2.2, -0.7, 1e-3, 0.7, 2.2, 3.0})
        {
            Rotations.emplace_back(Angle, Axis.normalized());
        }
    }
    return Rotations;
}

Vector3d Helical(const AngleAxisd& Rotation)
{
    return Rotation.angle() * Rotation.axis();
}

// Eigen leaves a zero vector unchanged when normalising, so a zero input gives angle 0 with a zero
// axis, which still converts to the identity. The Jacobian tests rely on this at the origin.
AngleAxisd FromHelical(const Vector3d& Vector)
{
    return {Vector.norm(), Vector.normalized()};
}

Matrix3d Diagonal(double X, double Y, double Z)
{
    return Vector3d(X, Y, Z).asDiagonal();
}

/// Central differences, one column for each element of At.
template <typename Function>
MatrixXd FiniteDifferences(Function Evaluate, const VectorXd& At)
{
    // The truncation error grows with the square of the step, about 1e-10 here, and rounding in
    // double divided by the step adds about 1e-11. A much smaller or larger step would exceed
    // DifferenceError.
    constexpr double Step = 1e-5;
    MatrixXd Jacobian(Evaluate(At).size(), At.size());
    for (Eigen::Index Column = 0; Column < At.size(); ++Column)
    {
        const VectorXd Offset = Step * VectorXd::Unit(At.size(), Column);
        Jacobian.col(Column) = (Evaluate(At + Offset) - Evaluate(At - Offset)) / (2 * Step);
    }
    return Jacobian;
}

// Both matrices need the same shape. A NaN fails the comparison at any tolerance, which is how an
// output element that was never written gets noticed.
testing::AssertionResult Near(const MatrixXd& Actual, const MatrixXd& Expected, double Tolerance)
{
    if (((Actual - Expected).array().abs() <= Tolerance).all())
    {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "got\n" << Actual << "\nexpected\n" << Expected;
}

/// Row-major storage of T that converts to any of vnl's views. Expected values are always worked out in double.
template <typename T>
class VStorage
{
public:
    // Assignment keeps each (row, column) position and changes just the layout, from Eigen's
    // default column order to the row order that vnl uses.
    explicit VStorage(const MatrixXd& Values) : Elements(Values.cast<T>()) {}

    // The view points into Elements, so writes through it show up in Values, and the storage must
    // outlive the view.
    template <typename View>
    requires std::is_constructible_v<View, T*>
    operator View() { return View(Elements.data()); }

    MatrixXd Values() const { return Elements.template cast<double>(); }

private:
    Eigen::Matrix<T, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> Elements;
};

/// Calls a conversion and returns what it wrote to its first argument; an element it skips stays NaN.
template <typename T, template <typename, unsigned...> typename View, unsigned Rows, unsigned... Columns,
          typename... Parameters, typename... Arguments>
MatrixXd Call(void (*Function)(const View<T, Rows, Columns...>&, Parameters...), const MatrixXd& In, Arguments... Rest)
{
    // The fold yields 1 when the view has no column parameter, so vectors become single-column
    // matrices; a 3 by 3 view yields 3.
    VStorage<T> Out(MatrixXd::Constant(Rows, (1 * ... * Columns), std::nan("")));
    // The temporary input storage lives until the call returns, so its view stays valid
    // throughout.
    Function(Out, VStorage<T>(In), Rest...);
    return Out.Values();
}

template <typename T>
class RotationConversionTest : public testing::Test
{
};

using Precisions = testing::Types<float, double>;
TYPED_TEST_SUITE(RotationConversionTest, Precisions);

template <typename T>
constexpr double Epsilon = std::numeric_limits<T>::epsilon();

/// What a short chain of well-conditioned operations may lose.
template <typename T>
constexpr double Rounding = 16 * Epsilon<T>;

// The finite differences are worked out in double and contribute the 1e-9. For double that part
// dominates; for float the rounding part does, at about 1.9e-6.
template <typename T>
constexpr double DifferenceError = 1e-9 + Rounding<T>;

TYPED_TEST(RotationConversionTest, MatrixQuaternionAndAngleAxisAgreeWithEigen)
{
    using Convert = RotationConversion<TypeParam>;
    constexpr double Tolerance = Rounding<TypeParam>;
    for (const AngleAxisd& Rotation : SampleRotations())
    {
        const Matrix3d Matrix = Rotation.matrix();
        const Vector4d Quaternion = Quaterniond(Rotation).coeffs();
        EXPECT_TRUE(Near(Call(Convert::matrix_from_angleaxis, Helical(Rotation)), Matrix, Tolerance));
        EXPECT_TRUE(Near(Call(Convert::matrix_from_quaternion, Quaternion), Matrix, Tolerance));
        EXPECT_TRUE(Near(Call(Convert::quaternion_from_angleaxis, Helical(Rotation)), Quaternion, Tolerance));
        // Q and -Q are the same rotation, and a matrix does not tell which was meant, so the
        // reference is Eigen's own extraction rather than Quaternion. At angle -3 the trace is 1 +
        // 2 cos 3 = -0.98; Eigen then makes the largest vector element positive, which flips the
        // sign of Quaternion.
        EXPECT_TRUE(Near(Call(Convert::quaternion_from_matrix, Matrix), Quaterniond(Matrix).coeffs(), Tolerance));
        EXPECT_TRUE(Near(Call(Convert::angleaxis_from_quaternion, Quaternion), Helical(Rotation), Tolerance));
        // Compared as matrices, because the vector may describe the same rotation by the longer
        // way round, with an angle above pi.
        EXPECT_TRUE(Near(FromHelical(Call(Convert::angleaxis_from_matrix, Matrix)).matrix(), Matrix, Tolerance));
    }
}

TYPED_TEST(RotationConversionTest, HalfTurnsAndAnglesAbovePiKeepTheirSign)
{
    using Convert = RotationConversion<TypeParam>;
    constexpr double Tolerance = Rounding<TypeParam>;
    EXPECT_TRUE(Near(Call(Convert::quaternion_from_matrix, Diagonal(1, -1, -1)), Vector4d(1, 0, 0, 0), 0));
    EXPECT_TRUE(Near(Call(Convert::quaternion_from_matrix, Diagonal(-1, -1, 1)), Vector4d(0, 0, 1, 0), 0));

    // Of equal diagonal elements the first is the one made positive.
    const Matrix3d Tie{{0, -1, 0}, {-1, 0, 0}, {0, 0, -1}};
    // Tie is a half turn about (1, -1, 0), and equally about (-1, 1, 0). Its diagonal is 0, 0, -1,
    // so X and Y tie, and the expected quaternion has the positive X.
    EXPECT_TRUE(Near(Call(Convert::quaternion_from_matrix, Tie), Vector4d(1, -1, 0, 0).normalized(), Tolerance));

    const Matrix3d Backwards = AngleAxisd(-2.5, Vector3d::UnitX()).matrix();
    // The quaternion of -2.5 about X is (-0.95, 0, 0, 0.32). Making its X positive turns w
    // negative, and the angle becomes 2 * pi - 2.5 = 3.78 about +X instead of -2.5.
    EXPECT_TRUE(Near(Call(Convert::angleaxis_from_matrix, Backwards), Vector3d(2 * pi - 2.5, 0, 0), Tolerance));
}

TYPED_TEST(RotationConversionTest, VanishingRotationsNeedNoAxis)
{
    using Convert = RotationConversion<TypeParam>;
    constexpr double Tiny = Epsilon<TypeParam>;
    EXPECT_TRUE(Near(Call(Convert::angleaxis_from_matrix, Matrix3d::Identity()), Vector3d::Zero(), 0));
    EXPECT_TRUE(Near(Call(Convert::angleaxis_from_quaternion, Vector4d(Tiny, 0, 0, 1)), Vector3d(Tiny, 0, 0), 0));
    EXPECT_TRUE(Near(Call(Convert::quaternion_from_angleaxis, Vector3d::Zero()), Vector4d(0, 0, 0, 1), 0));
    // The sine of this angle would still be representable off the diagonal, so the zero tolerance
    // demands that such small turns are treated as no turn.
    EXPECT_TRUE(Near(Call(Convert::matrix_from_angleaxis, Vector3d(50 * Tiny, 0, 0)), Matrix3d::Identity(), 0));
}

TYPED_TEST(RotationConversionTest, QuaternionsAreNormalisedComingOutButNotGoingIn)
{
    using Convert = RotationConversion<TypeParam>;
    const Matrix3d Scaled = 4 * Matrix3d::Identity();
    EXPECT_TRUE(Near(Call(Convert::quaternion_from_matrix, Scaled), Vector4d(0, 0, 0, 1), Rounding<TypeParam>));
    // The matrix is built from squares and products of the elements without dividing by the norm:
    // w = 2 gives 4 on the diagonal.
    EXPECT_TRUE(Near(Call(Convert::matrix_from_quaternion, Vector4d(0, 0, 0, 2)), Scaled, 0));
}

TYPED_TEST(RotationConversionTest, EulerAnglesAgreeWithEigenInEveryOrder)
{
    using Convert = RotationConversion<TypeParam>;
    constexpr double Tolerance = Rounding<TypeParam>;
    for (const VOrder& Order : Orders)
    {
        SCOPED_TRACE(Order.Name);
        // The middle angles stay within a quarter turn of zero. Outside that range another triple
        // describes the same rotation, and the angles could not be compared one by one.
        for (const Vector3d& Euler : {Order.Euler(0, 0, 0), Order.Euler(0.1, 0.2, 0.3), Order.Euler(-2.9, 1.1, 2.0),
                                      Order.Euler(1.8, -0.9, -2.4)})
        {
            const AngleAxisd Rotation(Order.Rotation(Euler));
            const Matrix3d Matrix = Rotation.matrix();
            EXPECT_TRUE(Near(Call(Convert::matrix_from_euler, Euler, Order.Code), Matrix, Tolerance));
            EXPECT_TRUE(Near(Call(Convert::euler_from_matrix, Matrix, Order.Code), Euler, Tolerance));
            EXPECT_TRUE(Near(Call(Convert::euler_from_angleaxis, Helical(Rotation), Order.Code), Euler, Tolerance));
            const Vector3d AngleAxis = Call(Convert::angleaxis_from_euler, Euler, Order.Code);
            EXPECT_TRUE(Near(FromHelical(AngleAxis).matrix(), Matrix, Tolerance));
        }
    }
}

TYPED_TEST(RotationConversionTest, AtGimbalLockTheLeftFactorTakesTheWholeTurn)
{
    using Convert = RotationConversion<TypeParam>;
    for (const VOrder& Order : Orders)
    {
        SCOPED_TRACE(Order.Name);
        for (const Vector3d& Euler : {Order.Euler(0.3, pi / 2, 0), Order.Euler(0.3, -pi / 2, 0),
                                      Order.Euler(-2.5, pi / 2, 0), Order.Euler(-2.5, -pi / 2, 0)})
        {
            // The middle sine is exactly 1 in magnitude, or rounding has pushed it beyond.
            for (const double Magnitude : {1.0, 1 + Epsilon<TypeParam>})
            {
                // With the middle angle at a quarter turn the outer two turn about the same line,
                // so just their sum or difference is fixed. The expected answer puts it all in the
                // left angle and leaves the right one 0.
                Matrix3d Matrix = Order.Rotation(Euler).matrix();
                // For Left * Middle * Right, the element in the left axis' row and the right axis'
                // column is plus or minus the sine of the middle angle: for XYZ it is (0, 2).
                double& Sine = Matrix(Order.Axis(0), Order.Axis(2));
                // Keeping the sign keeps which of the two locks is tested. A magnitude above 1
                // would make a plain arcsine return NaN.
                Sine = std::copysign(Magnitude, Sine);
                EXPECT_TRUE(Near(Call(Convert::euler_from_matrix, Matrix, Order.Code), Euler, Rounding<TypeParam>));
            }
        }
    }
}

TYPED_TEST(RotationConversionTest, EulerAnglesReproduceTheRotationAtAndNearGimbalLock)
{
    using Convert = RotationConversion<TypeParam>;
    // Near lock the sine is flat, so an error of epsilon in it moves the angle by about the square
    // root of epsilon. The limit is about 1.5e-7 in double and 3.5e-3 in float.
    const double Tolerance = 10 * std::sqrt(Epsilon<TypeParam>);
    std::mt19937 Random(1);
    std::uniform_real_distribution AnyAngle(-pi, pi);
    for (const VOrder& Order : Orders)
    {
        // The distances lie on both sides of the square root of epsilon: 1e-8 and 2e-8 around
        // 1.5e-8 for double, 1e-4 and 4e-4 around 3.5e-4 for float.
        for (const double Distance : {0.0, 1e-15, 1e-12, 1e-9, 1e-8, 2e-8, 1e-7, 1e-6, 1e-4, 4e-4, 1e-2})
        {
            for (int Sample = 0; Sample < 100; ++Sample)
            {
                const double Left = AnyAngle(Random), Right = AnyAngle(Random);
                // Odd samples approach the upper lock and even ones the lower.
                const double Middle = Sample % 2 ? pi / 2 - Distance : Distance - pi / 2;
                const Quaterniond Rotation = Order.Rotation(Order.Euler(Left, Middle, Right));

                // Going through a quaternion leaves rounding noise where the matrix should hold zeros.
                const Matrix3d Matrix = Call(Convert::matrix_from_quaternion, Rotation.coeffs());
                const Vector3d Euler = Call(Convert::euler_from_matrix, Matrix, Order.Code);
                // Rotations are compared, not angles, since near lock very different triples give
                // almost the same rotation. The angular distance also ignores the sign of a
                // quaternion.
                ASSERT_LT(Order.Rotation(Euler).angularDistance(Rotation), Tolerance)
                    << Order.Name << ", " << Distance << " from lock";

                // A server may compute in single precision, whatever the wire carries.
                const Matrix3d Coarse = Rotation.cast<float>().matrix().cast<double>();
                // The input already carries float noise, so the limit follows float even when the
                // conversion runs in double.
                ASSERT_LT(
                    Order.Rotation(Call(Convert::euler_from_matrix, Coarse, Order.Code)).angularDistance(Rotation),
                    10 * std::sqrt(Epsilon<float>))
                    << Order.Name << ", " << Distance << " from lock, in single precision";
            }
        }
    }
}

TYPED_TEST(RotationConversionTest, UnknownOrderCodesAreHarmless)
{
    using Convert = RotationConversion<TypeParam>;
    for (const unsigned Code : {0U, 7U, 63U, RotationOrder::XYZ + 64})
    {
        // All elements staying NaN means that the output was not touched at all.
        const MatrixXd Euler = Call(Convert::euler_from_matrix, Matrix3d::Identity(), RotationOrder::EEulerOrder{Code});
        EXPECT_TRUE(Euler.array().isNaN().all()) << "code " << Code << " wrote " << Euler;
    }
    const RotationOrder::EEulerOrder NoAxes{63};
    EXPECT_TRUE(Near(Call(Convert::matrix_from_euler, Vector3d(1, 2, 3), NoAxes), Matrix3d::Identity(), 0));
}

TYPED_TEST(RotationConversionTest, IsRotationMatrixTestsOrthogonality)
{
    TypeParam Error = -1;
    const auto IsRotation = [&Error](const Matrix3d& Matrix, TypeParam Tolerance) {
        return RotationConversion<TypeParam>::is_rotation_matrix(VStorage<TypeParam>(Matrix), Tolerance, &Error);
    };

    // Tolerance 0 must select a built-in positive one: a rotation with rounding errors passes
    // here, and below an error of exactly 0 passes although an error equal to the tolerance fails.
    EXPECT_TRUE(IsRotation(SampleRotations().front().matrix(), 0));
    // A reflection passes, because the determinant is not part of the test.
    EXPECT_TRUE(IsRotation(Diagonal(1, 1, -1), 0));
    EXPECT_EQ(Error, 0);

    EXPECT_TRUE(IsRotation(Diagonal(1, 1, 1.001), 0.01F));
    EXPECT_FALSE(IsRotation(Diagonal(1, 1, 1.001), 0));
    // The error is the deviation of the squared length: 1.001 * 1.001 - 1 = 0.002001.
    EXPECT_NEAR(Error, 0.002001, Rounding<TypeParam>);
    // The error is 1 - 0.5 * 0.5 = 0.75, exact in both precisions, so the comparison has to be
    // strict.
    EXPECT_FALSE(IsRotation(Diagonal(1, 1, 0.5), 0.75F)) << "an error equal to the tolerance fails";

    EXPECT_FALSE(IsRotation(Diagonal(1, 1, std::nan("")), 0));
    EXPECT_TRUE(std::isnan(Error));

    EXPECT_TRUE(RotationConversion<TypeParam>::is_rotation_matrix(VStorage<TypeParam>(Diagonal(1, 1, 1)), 0, nullptr));
}

TYPED_TEST(RotationConversionTest, RotatesAVectorInPlace)
{
    const Vector3d Start(0.5, -1, 0.25);
    for (const AngleAxisd& Rotation : SampleRotations())
    {
        VStorage<TypeParam> Axis(Rotation.axis()), Vector(Start);
        // Vector is input and output at once, so the function must read all elements before it
        // overwrites one.
        RotationConversion<TypeParam>::rotate_about_axis(Axis, Vector, TypeParam(Rotation.angle()), Vector);
        EXPECT_TRUE(Near(Vector.Values(), Rotation * Start, Rounding<TypeParam>));
    }
}

TYPED_TEST(RotationConversionTest, QuaternionJacobiansMatchFiniteDifferences)
{
    using Convert = RotationConversion<TypeParam>;
    constexpr double Tolerance = DifferenceError<TypeParam>;
    const auto ToQuaternion = [](const Vector3d& V) -> Vector4d { return Quaterniond(FromHelical(V)).coeffs(); };
    for (const AngleAxisd& Rotation : SampleRotations())
    {
        const Vector3d V = Helical(Rotation);
        const MatrixXd ByVector = FiniteDifferences(ToQuaternion, V);
        EXPECT_TRUE(Near(Call(Convert::angleaxis_quaternion_jacobian, V), ByVector, Tolerance));
        // Turning further about a fixed axis lengthens V along itself, so this derivative is the
        // full Jacobian applied to the unit vector of V.
        EXPECT_TRUE(Near(Call(Convert::fixedaxis_quaternion_jacobian, V), ByVector * V.normalized(), Tolerance));

        const Quaterniond Q(Rotation);
        // The product is linear in each factor, so the Jacobian depends on Q alone and the point
        // at which P is varied does not matter.
        const Vector4d Other(0.1, -0.7, 0.5, 0.5);
        const MatrixXd ByLeft =
            FiniteDifferences([&](const Vector4d& P) -> Vector4d { return (Quaterniond(P) * Q).coeffs(); }, Other);
        const MatrixXd ByRight =
            FiniteDifferences([&](const Vector4d& P) -> Vector4d { return (Q * Quaterniond(P)).coeffs(); }, Other);
        EXPECT_TRUE(Near(Call(Convert::quaternion_quaternion_left_jacobian, Q.coeffs()), ByLeft, Tolerance));
        EXPECT_TRUE(Near(Call(Convert::quaternion_quaternion_right_jacobian, Q.coeffs()), ByRight, Tolerance));
    }
}

TYPED_TEST(RotationConversionTest, MatrixJacobianMatchesFiniteDifferences)
{
    // Reshaping reads column by column, so transposing first gives the row order of vnl's data
    // block. The explicit return type evaluates the expression while the temporary matrix still
    // exists.
    const auto RowByRow = [](const Vector3d& V) -> VectorXd { return FromHelical(V).matrix().transpose().reshaped(); };
    std::vector<AngleAxisd> Rotations = SampleRotations();
    // These add the origin and very small angles, where dividing by the angle is impossible or
    // inaccurate.
    for (const double Angle : {0.0, 1e-8, 2e-4})
    {
        Rotations.emplace_back(Angle, Vector3d(0.6, 0, 0.8));
    }

    for (const AngleAxisd& Rotation : Rotations)
    {
        boost::array<vnl_matrix_fixed<TypeParam, 3, 3>, 3> Jacobian;
        RotationConversion<TypeParam>::angleaxis_matrix_jacobian(Jacobian, VStorage<TypeParam>(Helical(Rotation)));
        const MatrixXd Expected = FiniteDifferences(RowByRow, Helical(Rotation));
        for (int K = 0; K < 3; ++K)
        {
            // Jacobian[K] holds the derivative of the whole matrix by element K of the vector,
            // which is column K of Expected.
            const Eigen::Vector<TypeParam, 9> Actual(Jacobian[K].data_block());
            EXPECT_TRUE(Near(Actual.template cast<double>(), Expected.col(K), DifferenceError<TypeParam>));
        }
    }
}

TYPED_TEST(RotationConversionTest, PolarFormsMeasureFromTheirOwnReference)
{
    using Convert = RotationConversion<TypeParam>;
    constexpr double Tolerance = Rounding<TypeParam>;
    const auto Direction = [](const Vector2d& Polar) -> Vector3d {
        // Polar[0] tilts the Z axis towards X and Polar[1] then swings it about Z, so the first
        // angle is measured from +Z.
        return AngleAxisd(Polar[1], Vector3d::UnitZ()) * AngleAxisd(Polar[0], Vector3d::UnitY()) * Vector3d::UnitZ();
    };
    for (const Vector2d& Polar : {Vector2d(0.6, 2.5), Vector2d(2.2, -0.4)})
    {
        EXPECT_TRUE(Near(Call(Convert::vector_from_polar, Polar), Direction(Polar), Tolerance));
        EXPECT_TRUE(Near(Call(Convert::polar_from_vector, Direction(Polar)), Polar, Tolerance));
        EXPECT_TRUE(Near(Call(Convert::vector_from_polar_jacobian, Polar), FiniteDifferences(Direction, Polar),
                         DifferenceError<TypeParam>));

        // The spherical form measures elevation from the XY plane and appends the radius: a tilt
        // of 2.2 from Z becomes -0.63, below the plane.
        const Vector3d Spherical(pi / 2 - Polar[0], Polar[1], 2);
        EXPECT_TRUE(Near(Call(Convert::vector_from_sphericalpolar, Spherical), 2 * Direction(Polar), Tolerance));
        EXPECT_TRUE(Near(Call(Convert::sphericalpolar_from_vector, 2 * Direction(Polar)), Spherical, Tolerance));
    }
    // A Z just above 1 would make an arccosine return NaN; it has to count as pointing straight
    // up.
    EXPECT_TRUE(Near(Call(Convert::polar_from_vector, Vector3d(0, 0, 1 + Epsilon<TypeParam>)), Vector2d::Zero(), 0));
}

TYPED_TEST(RotationConversionTest, SeriesAndClosedFormsAgreeForEitherSign)
{
    using Convert = RotationConversion<TypeParam>;
    const auto Evaluate = [](TypeParam X, TypeParam Threshold) {
        return Vector4d(Convert::f(X, Threshold), Convert::g(X, Threshold), Convert::df(X, Threshold),
                        Convert::dg(X, Threshold));
    };
    const auto FAndG = [](const VectorXd& X) {
        return Vector2d(std::sin(X[0]) / X[0], (1 - std::cos(X[0])) / (X[0] * X[0]));
    };

    // The last two functions are derivatives divided by X. Since sin(X) / X begins 1 - X^2 / 6,
    // its derivative over X tends to -1/3; likewise 1/2 - X^2 / 24 gives -1/12.
    EXPECT_TRUE(Near(Evaluate(0, 1), Vector4d(1, 0.5, -1.0 / 3, -1.0 / 12), Epsilon<TypeParam>));
    // With threshold 1 the values lie below, at and above the switch from series to closed form.
    // The threshold has to be compared with the magnitude: at -720 the series would overflow. All
    // values are exact in float.
    for (const TypeParam X : {0.5F, -0.875F, 1.0F, -1.0F, 4.0F, -50.0F, -720.0F})
    {
        const VectorXd At = VectorXd::Constant(1, X);
        Vector4d Expected;
        Expected << FAndG(At), FiniteDifferences(FAndG, At) / X;
        EXPECT_TRUE(Near(Evaluate(X, 1), Expected, 10 * DifferenceError<TypeParam>)) << "at " << X;
    }

    EXPECT_FALSE(std::isfinite(Convert::f(720, 1000))) << "a series that overflows must end, and show it";
}

} // namespace
