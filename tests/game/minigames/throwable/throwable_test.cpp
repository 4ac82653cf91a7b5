/*
 * Drags a spawned object with a simulated mouse and compares the velocity it has after release
 * with worked-out values. Make builds the object with the settings under test, and Flick moves the
 * mouse, lets go and reads the rigid body. Both lean on the stage's camera, which turns pixels
 * into units on the drag plane.
 */
#include "engine/physics/rigid_body.h"
#include "game/minigames/throwable/throwable.h"
#include "tests/support/stage.h"

using namespace engine;
using namespace test;
using Corvel::Throwable;

namespace {

/// On the stage's plane at z = 5, eight pixels are one unit.
struct ThrowableTest : Stage {
    static constexpr Vector2 CENTRE{80, 40};

    ThrowableTest() { m_Camera->GetObject().SetTag(MAIN_CAMERA_TAG); }

    static Throwable& Make(int a_Length, int a_EndBuffer, float a_Cap = 10000)
    {
        const Template recipe("Thing", [=](SceneObject& a_Root) {
            // With gravity on, the frame that Flick runs after the release would add falling speed
            // to the velocity it reads.
            a_Root.AddComponent<RigidBody>().m_UseGravity = false;
            auto& throwable = a_Root.AddComponent<Throwable>();
            throwable.m_DragDistanceFromCamera = 5;
            throwable.m_DragReleaseForceMultiplier = 600;
            throwable.m_ThrowStrengthCap = a_Cap;
            throwable.m_FlickLengthInFrames = a_Length;
            throwable.m_FlickEndBuffer = a_EndBuffer;
            throwable.m_ResetToRootOnAwake = true;
        });
        return Instantiate(recipe).RequireComponent<Throwable>();
    }

    /// Drags to the centre of the screen at so many units a frame, rests there, and answers the velocity of the flick.
    Vector3 Flick(Throwable& a_Thing, Vector2 a_Step, int a_FramesAtRest = 0)
    {
        a_Thing.BeginDrag();
        // Counting down to zero makes the last step land on the centre: at 0.5 units a frame the
        // drag starts 28 pixels short and moves 4 pixels each frame.
        for (int left = 7; left >= 0; --left) {
            MoveMouse(CENTRE - a_Step * (8.0f * left));
            RunFrames();
        }
        RunFrames(a_FramesAtRest);
        EXPECT_TRUE(IsNear(a_Thing.GetTransform().Position(), {0, 0, 5}));
        a_Thing.EndDrag();
        RunFrames();
        return a_Thing.RequireComponent<RigidBody>().Velocity();
    }
};

TEST_F(ThrowableTest, AFlickFliesBetweenItsOwnDirectionAndTheView)
{
    const auto direction = [](Vector3 a_Flick) { return (a_Flick.Normalised() + Vector3::FORWARD).Normalised(); };
    // The expected speeds fit travel divided by the samples kept, times 600, over 60. Five samples
    // span four steps of 0.5, so 2 / 5 * 600 = 240 gives 4, and a cap of 60 gives 1. A buffer of 3
    // leaves two samples, and 0.5 / 2 * 600 = 150 gives 2.5. A buffer of 4 leaves one sample and
    // no travel.
    const struct {
        const char* name;
        int endBuffer;
        float cap;
        Vector2 step;
        int framesAtRest;
        Vector3 velocity;
    } cases[] = {
        {"sideways", 0, 10000, {0.5f, 0}, 0, direction({1, 0, 0}) * 4},
        {"up is also away", 0, 10000, {0, 0.5f}, 0, direction({0, 1, 1}) * 4},
        {"down is also back", 0, 10000, {0, -0.5f}, 0, direction({0, -1, -1}) * 4},
        {"capped", 0, 60, {0.5f, 0}, 0, direction({1, 0, 0})},
        {"held still", 0, 10000, {0.5f, 0}, 5, {}},
        {"a pause within the buffer", 3, 10000, {0.5f, 0}, 3, direction({1, 0, 0}) * 2.5f},
        {"nothing left to measure", 4, 10000, {0.5f, 0}, 0, {}},
    };
    for (const auto& flick : cases)
        EXPECT_TRUE(IsNear(Flick(Make(5, flick.endBuffer, flick.cap), flick.step, flick.framesAtRest), flick.velocity))
            << flick.name;
}

TEST_F(ThrowableTest, AnUnsoundHistoryIsAnErrorAndGivesNoFlick)
{
    // The length must be positive and the buffer from 0 to length - 1; a buffer of 4 out of 5,
    // used above, is still sound.
    for (const auto& [length, endBuffer] : {std::pair{0, 0}, {-3, 0}, {5, 5}, {5, 9}, {5, -1}}) {
        EXPECT_EQ(Flick(Make(length, endBuffer), {0.5f, 0}), Vector3::ZERO);
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
}

TEST_F(ThrowableTest, TheRootPointStaysWhereTheCameraFirstLooked)
{
    Throwable& thing = Make(5, 0);
    EXPECT_TRUE(IsNear(thing.GetTransform().Position(), {0, 0, 5}));
    // Moving the camera now must not move the root point, so the depth stays 5.
    m_Camera->GetTransform().SetPosition({9, 9, 9});
    thing.SetPositionRelativeToRootPoint({1, -2, 0});
    EXPECT_TRUE(IsNear(thing.GetTransform().Position(), {1, -2, 5}));
}

} // namespace
