#include "engine/math/curve.h"
#include "engine/math/matrix.h"
#include "engine/math/shapes.h"
#include "tests/support/engine_test.h"

using namespace engine;
using test::IsNear;

namespace {

TEST(MathTest, RotationsFollowTheLeftHandedConventions)
{
    EXPECT_TRUE(IsNear(Quaternion::Euler(90, 0, 0) * Vector3::FORWARD, Vector3::DOWN));
    EXPECT_TRUE(IsNear(Quaternion::Euler(0, 90, 0) * Vector3::FORWARD, Vector3::RIGHT));
    EXPECT_TRUE(IsNear(Quaternion::Euler(0, 0, 90) * Vector3::RIGHT, Vector3::UP));
    EXPECT_TRUE(IsNear(Quaternion::Euler(90, 90, 90) * Vector3::RIGHT, Vector3::RIGHT)); // z, then x, then y.
    EXPECT_NEAR(SignedAngleAroundAxis(Vector3::FORWARD, {-1, 5, 1}, Vector3::UP), -45, 0.001f);
    EXPECT_TRUE(IsNear(Quaternion::Euler(-10, -90, -170).EulerAngles(), {350, 270, 190}));
}

TEST(MathTest, EulerAnglesLookRotationsAndMatricesAgree)
{
    for (const Vector3 angles : {Vector3{20, 130, 75}, {-80, 300, 10}, {90, 40, 25}, {-90, 10, 50}, {170, 0, 0}}) {
        const Quaternion turn = Quaternion::Euler(angles);
        EXPECT_NEAR(Angle(turn, Quaternion::Euler(turn.EulerAngles())), 0, 0.01f);
        EXPECT_NEAR(Angle(turn, Quaternion::LookRotation(turn * Vector3::FORWARD, turn * Vector3::UP)), 0, 0.01f);
        const Matrix4 matrix = Matrix4::TRS({1, 2, 3}, turn, {2, 3, 4});
        const Vector3 moved = matrix.TransformPoint(Vector3::ONE);
        EXPECT_TRUE(IsNear(moved, Vector3{1, 2, 3} + turn * Vector3{2, 3, 4}));
        EXPECT_TRUE(IsNear(matrix.Inverse().TransformPoint(moved), Vector3::ONE));
    }
}

TEST(MathTest, DegenerateInputsGiveUsableAnswers)
{
    EXPECT_EQ((Vector3{0.00001f, 0, 0}).Normalised(), Vector3::ZERO);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::ZERO), Quaternion::IDENTITY);
    EXPECT_TRUE(IsNear(Quaternion::LookRotation(Vector3::UP) * Vector3::FORWARD, Vector3::UP));
    EXPECT_TRUE(IsNear(Quaternion::FromTo(Vector3::RIGHT, Vector3::LEFT) * Vector3::RIGHT, Vector3::LEFT));

    // Something that turns to face the other way must stay upright.
    const Vector3 turned = RotateTowards(Vector3::FORWARD * 2, Vector3::BACK, 90);
    EXPECT_TRUE(IsNear({std::abs(turned.x), turned.y, turned.z}, {2, 0, 0}));
}

TEST(MathTest, ACurvePassesThroughItsKeysWithoutOvershooting)
{
    const Curve curve{{0, 0}, {0.1f, 1}, {1, 1.05f}, {2, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    for (float time = -1; time < 3; time += 0.01f) {
        EXPECT_GE(curve.Evaluate(time), -1e-6f);
        EXPECT_LE(curve.Evaluate(time), 1.05f + 1e-6f);
    }
    EXPECT_FLOAT_EQ((Curve{{0, 0}, {4, 2}}).Evaluate(1), 0.5f);
}

} // namespace

TEST(MathTest, RectanglesOverlapOnlyWhereTheyShareArea)
{
    constexpr Rect SQUARE{0, 0, 10, 10};
    struct Case {
        Rect other;
        bool overlaps;
    };
    for (const auto& [other, overlaps] :
         {Case{{5, 5, 10, 10}, true}, Case{{2, 2, 2, 2}, true}, Case{{-5, -5, 30, 30}, true},
          Case{{10, 0, 5, 5}, false}, Case{{0, 10, 5, 5}, false}, Case{{11, 11, 2, 2}, false}}) {
        EXPECT_EQ(SQUARE.Overlaps(other), overlaps) << other.x << ", " << other.y;
        EXPECT_EQ(other.Overlaps(SQUARE), overlaps) << "either way round";
    }
}
