/*
 * Checks the code that moves things over time: easing curves, tweens, spline paths and virtual
 * cameras. Apart from the curves, which are plain functions, the tests spawn objects in a started
 * engine, advance game time by seconds or frames, and compare positions with values worked out by
 * hand. Tolerances are loose where a value is caught in mid-movement and exact where the movement
 * has ended.
 */
#include "engine/animation/spline_path.h"
#include "engine/animation/tween.h"
#include "engine/animation/virtual_camera.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

using namespace engine;
using test::IsNear;

namespace {

struct MotionTest : test::EngineTest {
    MotionTest() { Start(); }

    static VirtualCamera& AddShot(Vector3 a_Position, int a_Priority)
    {
        auto& shot = Spawn<VirtualCamera>();
        shot.GetTransform().SetPosition(a_Position);
        shot.m_Priority = a_Priority;
        return shot;
    }
};

TEST(Ease, EveryCurveKeepsItsEndsAndMovesWithoutAJump)
{
    // Curves are reached by number, so one is covered only if its value lies from 0 to that of
    // OutBack.
    for (int number = 0; number <= int(Ease::OutBack); ++number) {
        SCOPED_TRACE(number);
        // Input outside 0 to 1 is clamped, so -1 gives the start value.
        EXPECT_EQ(Eased(Ease(number), -1), 0);
        EXPECT_EQ(Eased(Ease(number), 1), 1);
        for (int step = 0; step < 100; ++step)
            EXPECT_NEAR(Eased(Ease(number), step * 0.01f), Eased(Ease(number), (step + 1) * 0.01f), 0.05f);
    }
    // The Back curves overshoot on purpose, so results must not be clamped to 0 to 1.
    EXPECT_LT(Eased(Ease::InBack, 0.3f), 0);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(MotionTest, ATweenStartsFromWhatItFindsAfterItsDelay)
{
    SceneObject& object = SceneObject::Create();
    int completions = 0;
    const Ref<Tween> tween =
        Tween::Move(object, {10, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::InQuad).SetOnComplete([&] { ++completions; });
    RunSeconds(0.25f);
    // This move happens inside the delay, so the tween must take 2 as its start. One second in, it
    // has run for 0.5 seconds; InQuad gives 0.25, and 2 + 8 * 0.25 = 4.
    object.GetTransform().SetPosition({2, 0, 0});
    RunSeconds(0.75f);
    EXPECT_TRUE(IsNear(object.GetTransform().Position(), {4, 0, 0}, 0.01f));
    EXPECT_EQ(completions, 0);
    RunSeconds(1);
    EXPECT_EQ(object.GetTransform().Position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(completions, 1);
    // The reference turns false once the tween has finished, so it can be tested but must not be
    // followed.
    EXPECT_FALSE(tween);
}

TEST_F(MotionTest, ACancelledOrOrphanedTweenNeverCompletes)
{
    SceneObject &cancelled = SceneObject::Create(), &destroyed = SceneObject::Create(), &other = SceneObject::Create();
    int completions = 0;
    for (SceneObject* object : {&cancelled, &destroyed})
        Tween::Scale(*object, {}, 1).SetOnComplete([&] { ++completions; });
    // Starting a tween from a completion callback, here one of zero length on the same object,
    // must work while tweens are being updated.
    Tween::Scale(other, {}, 1).SetOnComplete([&] { Tween::MoveLocal(other, Vector3::UP, 0); });
    RunSeconds(0.5f);
    Tween::CancelAll(cancelled);
    Destroy(destroyed);
    RunSeconds(1);
    EXPECT_EQ(completions, 0);
    // Cancelling leaves the object where the tween had brought it: half way from scale 1 to 0.
    EXPECT_TRUE(IsNear(cancelled.GetTransform().LocalScale(), Vector3::ONE / 2));
    EXPECT_EQ(other.GetTransform().Position(), Vector3::UP);
}

TEST_F(MotionTest, APathRunsSmoothlyThroughItsWaypointsAndFindsItsOwnPoints)
{
    auto& path = Spawn<SplinePath>();
    path.m_Waypoints = {{0, 0, 0}, {10, 0, 0}, {14, 1, 3}, {10, 0, 6}, {0, 0, 6}};
    const Vector3 origin{100, 0, 0};
    path.GetTransform().SetPosition(origin);
    for (int waypoint = 0; waypoint < 5; ++waypoint) {
        const float at = float(waypoint);
        EXPECT_TRUE(IsNear(path.EvaluatePosition(at), origin + path.m_Waypoints[waypoint]));
        // At the first and last waypoint one of the two samples lies outside the path, so
        // positions beyond the ends must still give the end's direction.
        EXPECT_LT(Angle(path.EvaluateTangent(at - 0.001f), path.EvaluateTangent(at + 0.001f)), 1);
    }
    for (float at = 0.07f; at < 4; at += 0.31f) {
        // A point moved off at right angles to the path has its starting point as the nearest one,
        // which gives the search a known answer.
        const Vector3 beside = path.EvaluatePosition(at) + Perpendicular(path.EvaluateTangent(at)) * 0.4f;
        EXPECT_NEAR(path.FindClosestPoint(beside), at, 0.005f);
    }
    EXPECT_EQ(path.FindClosestPoint(origin + Vector3{-5, 0, 6}), path.MaxPos());
    // The point lies on the last stretch, between 3 and 4, but the search is told to look only
    // around 0.
    EXPECT_LE(path.FindClosestPoint(origin + Vector3{2, 0, 6}, 0, 1), 2) << "the way back is outside the search";

    path.m_Waypoints.clear();
    // With no waypoints a path shrinks to its object's own position.
    EXPECT_EQ(path.EvaluatePosition(path.FindClosestPoint({})), origin);
}

TEST_F(MotionTest, TheBrainBlendsToTheHighestPriorityAndBackWithoutAJump)
{
    auto& camera = Spawn<Camera>();
    auto& brain = camera.GetObject().AddComponent<CameraBrain>();
    AddShot({2, 0, 0}, 10);
    AddShot({-50, 0, 0}, 5);
    RunFrames();
    // The first shot is taken at once, without a blend from wherever the camera stood.
    EXPECT_EQ(camera.GetTransform().Position().x, 2);

    VirtualCamera& close = AddShot({12, 0, 0}, 20);
    close.m_FieldOfView = 20;
    RunSeconds(brain.m_BlendSeconds / 2);
    // Half way through the blend both values are at their midpoints: x between 2 and 12 is 7, and
    // the field of view between 40 and 20 is 30.
    EXPECT_NEAR(camera.GetTransform().Position().x, 7, 0.01f);
    EXPECT_NEAR(camera.m_FieldOfView, 30, 0.02f);

    Destroy(close.GetObject());
    RunFrames(2);
    // The shot is destroyed in mid-blend. The way back must begin where the camera is, near 7, and
    // not at 12 or 2.
    EXPECT_NEAR(camera.GetTransform().Position().x, 7, 0.2f);
    RunSeconds(brain.m_BlendSeconds);
    EXPECT_EQ(camera.GetTransform().Position().x, 2);
    EXPECT_FALSE(brain.IsBlending());
}

TEST_F(MotionTest, AShotStartsOnItsTargetAndThenTrailsIt)
{
    Transform& target = SceneObject::Create().GetTransform();
    target.SetPositionAndRotation({5, 0, 0}, Quaternion::Euler(30, 90, 0));
    VirtualCamera& shot = AddShot({}, 10);
    shot.m_Follow = shot.m_LookAt = target;
    shot.m_FollowOffset = {0, 1, -4};
    shot.m_FollowsHeading = true;
    shot.m_FollowDamping = 0.5f;
    RunFrames();
    // Only the heading of 90 degrees turns the offset, so 4 behind becomes -4 along x: 5 - 4 = 1.
    // The pitch of 30 is left out, or the height would not stay 1.
    EXPECT_TRUE(IsNear(shot.Shot().position, {1, 1, 0}));

    target.Translate({10, 0, 0});
    RunSeconds(0.5f);
    // The wanted place jumps from x = 1 to 11. After one damping time a share of 1/e of the gap is
    // left, so the shot stands at 11 - 10 * 0.368 = 7.32.
    EXPECT_TRUE(IsNear(shot.Shot().position, {7.32f, 1, 0}, 0.01f));
    EXPECT_TRUE(IsNear(shot.GetTransform().Forward(), (target.Position() - shot.Shot().position).Normalised()));
}

} // namespace
