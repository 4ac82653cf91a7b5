/*
 * Checks the flight of a pelican that moves on by itself and is steered, flapped, leashed and
 * caught by a beacon, together with the arrow that shows the way to a light and the holding of a
 * boy's movement. A test calls Launch first, which builds the scene and runs a few frames; input
 * bindings and the starting attitude have to be settled by then. After that the test holds keys,
 * moves the pointer or changes settings on the running flight, and reads position, angles and
 * speed. He keeps flying between the steps, so durations matter.
 */
#include "engine/physics/rigid_body.h"
#include "engine/ui/canvas.h"
#include "game/hub/walking/corvel_character.h"
#include "game/minigames/eternal/eternal_corvel.h"
#include "game/minigames/eternal/eternal_mr_ombry.h"
#include "game/minigames/eternal/light_pointer.h"
#include "tests/game/minigames/rules_test.h"

using namespace engine;
using namespace Corvel;
using namespace test;

namespace {

struct EternalTest : RulesTest {
    // Called by the test and not by a constructor, so that a test can choose the starting angles
    // and add bindings beforehand.
    void Launch(Vector3 a_Angles = {})
    {
        Start([=, this](SceneBuilder& a_Scene) {
            AddMainCamera(a_Scene);
            SceneObject& pelican = a_Scene.Add("Pelican", {}, Quaternion::Euler(a_Angles));
            pelican.AddComponent<SphereCollider>();
            // Kinematic, so the flight component moves him and physics forces do not.
            pelican.AddComponent<RigidBody>().SetKinematic(true);
            m_Animator = AddAnimator(pelican.AddChild("Model"), {}, {"Flap"});
            m_Flight = pelican.AddComponent<EternalMrOmbry>();
            m_Flight->m_BaseFlyingSpeed = 10;
            m_Flight->m_MaxFlyingSpeed = 17;
            m_Flight->m_FlapSpeedBonus = 3;
            m_Flight->m_SecondsBetweenFlaps = 1;
            m_Flight->m_MaxDistanceFromReferencePoint = 500;
            m_Flight->m_ReferencePoint = a_Scene.Add("Centre").GetTransform();
            m_Flight->m_EndingCutscene = a_Scene.Add("Cutscene");
            m_Flight->m_EndingCutscene->SetActive(false);
            m_Flight->m_TurnSpeed = m_Flight->m_BankingSpeed = 60;
            m_Flight->m_TurnThreshold = 0.3f;
            m_Flight->m_MaxBankingAngle = 40;
        });
        RunFrames();
    }

    Transform& Pelican() const { return m_Flight->GetTransform(); }

    // Signed, so that a climb reads as a negative x: 350 becomes -10. Positive y is a turn to the
    // right, and a right bank gives a negative z.
    Vector3 Angles() const
    {
        const Vector3 angles = Pelican().EulerAngles();
        return {SignedDegrees(angles.x), SignedDegrees(angles.y), SignedDegrees(angles.z)};
    }

    /// Over the next frame.
    float Speed()
    {
        // Measures the distance covered, and running the frame is part of the measurement: he is a
        // little further on after a call.
        const Vector3 before = Pelican().Position();
        RunFrames();
        return Distance(before, Pelican().Position()) / m_FrameTime;
    }

    Ref<EternalMrOmbry> m_Flight;
    Ref<Animator> m_Animator;
};

TEST_F(EternalTest, AStartWithTheNoseUpIsAClimbAndThePitchStopsAtHalfARightAngle)
{
    Launch({350, 30, 0});
    // Read as 350 instead of -10, the starting pitch would lie outside the range of -45 to 45 and
    // be clamped to a dive.
    EXPECT_TRUE(IsNear(Angles(), {-10, 30, 0}, 0.01f));
    EXPECT_GT(Pelican().Position().y, 0);
    // The up key lowers the nose. Two seconds at 60 degrees a second are enough for 120, more than
    // the 90 from one stop to the other.
    Hold(Key::Up, 2);
    EXPECT_NEAR(Angles().x, 45, 0.01f);
    Hold(Key::Down, 2);
    EXPECT_NEAR(Angles().x, -45, 0.01f);
}

TEST_F(EternalTest, ThePointerSteersUntilTheStickDoesAndItsDeadZoneOnlyBanks)
{
    Launch();
    MoveMouse(OnScreen(0.6f, 0.6f));
    RunSeconds(1);
    // The deflection of 0.2 is below the turn threshold of 0.3, so he just banks, by 0.2 * 40 = 8
    // degrees.
    EXPECT_TRUE(IsNear(Angles(), {0, 0, -8}, 0.1f));
    MoveMouse(OnScreen(0.75f, 0.75f));
    RunSeconds(1);
    // At a deflection of 0.5 he turns by half of 60 degrees in the second and banks by half of 40.
    // A pointer above the centre raises the nose, unlike the up key.
    EXPECT_TRUE(IsNear(Angles(), {-30, 30, -20}, 0.2f));

    // Half a second of the key undoes the 30 degrees of yaw. The pointer still rests off centre,
    // yet in the two seconds that follow it no longer steers.
    Hold(Key::Left, 0.5f);
    RunSeconds(2);
    EXPECT_TRUE(IsNear(Angles(), {-30, 0, 0}, 3));
    EXPECT_EQ(CountLogged("Now tracking mouse!"), 1);
    EXPECT_EQ(CountLogged("No longer tracking mouse!"), 1);
}

TEST_F(EternalTest, FlapsAreRationedCappedAndWearOff)
{
    Launch();
    Hold(Key::Space, 0.2f);
    EXPECT_NEAR(Speed(), 13, 0.01f);
    EXPECT_FALSE(m_Animator->GetBool("Flap"));

    FingerDown(OnScreen(0.5f, 0.5f));
    // Less than a second has passed since the flap by key, so the first reading is still 13. The
    // next flap gives 16, and the one after it would give 19 but is capped at 17.
    for (const float speed : {13, 16, 17}) {
        RunSeconds(0.5f);
        EXPECT_NEAR(Speed(), speed, 0.01f);
        EXPECT_TRUE(m_Animator->GetBool("Flap"));
        RunSeconds(0.5f);
    }
    FingerUp(OnScreen(0.5f, 0.5f));

    // Decay is set here, after the exact readings above. From 17 it takes off 4 a second: 13 after
    // one second, and then down to the base speed of 10, not below it.
    m_Flight->m_SpeedDecay = 4;
    RunSeconds(1);
    EXPECT_NEAR(Speed(), 13, 0.2f);
    RunSeconds(2);
    EXPECT_NEAR(Speed(), 10, 0.01f);
}

TEST_F(EternalTest, TheLeashHoldsHimWithoutTurningHim)
{
    Launch({0, 90, 0});
    m_Flight->m_ReferencePoint->SetPosition({2, 0, 0});
    m_Flight->m_MaxDistanceFromReferencePoint = 5;
    RunSeconds(2);
    // Unchecked, he would fly 20 units in two seconds. The leash of 5 around x = 2 stops him at 7,
    // still facing outwards.
    EXPECT_TRUE(IsNear(Pelican().Position(), {7, 0, 0}));
    EXPECT_TRUE(IsNear(Pelican().Forward(), Vector3::RIGHT));
}

TEST_F(EternalTest, OnlyTheEndVolumeStartsTheCutscene)
{
    Launch();
    for (const std::string_view tag : {UNTAGGED, EternalMrOmbry::GAME_END_VOLUME_TAG}) {
        // In the second round this also shows that flying through the untagged volume started
        // nothing.
        EXPECT_FALSE(m_Flight->m_EndingCutscene->IsActiveSelf());
        auto& volume = Spawn<BoxCollider>();
        volume.m_IsTrigger = true;
        volume.GetObject().SetTag(tag);
        // Placed 5 ahead of wherever he is now; at 10 a second he is through it within the second.
        volume.GetTransform().SetPosition(Pelican().Position() + Vector3::FORWARD * 5);
        RunSeconds(1);
    }
    EXPECT_TRUE(m_Flight->m_EndingCutscene->IsActiveSelf());
}

TEST_F(EternalTest, TheBoyIsHeldByARequesterThatNoOtherCanRelease)
{
    // The bindings go in before Launch starts the scene. The three actions without keys are
    // registered as well, though the test presses none of them.
    m_Game.inputMap.push_back({"HubMoveVertical", {.keys = {Key::Up}}});
    for (const char* action : {"HubMoveHorizontal", "HubInteract", "HubClick"})
        m_Game.inputMap.push_back({action, {}});
    Launch();
    SceneObject& boy = Spawn<RigidBody>().GetObject();
    const Animator& animator = AddAnimator(boy, {"Speed"}, {"IsTurning", "TurnAround"});
    boy.AddComponent<CorvelCharacter>();
    auto& controller = boy.AddComponent<CorvelHubController>();
    auto& holder = boy.AddComponent<EternalCorvel>();

    holder.PauseMovement();
    // The controller asks for release in its own name, which must not lift the hold that the other
    // component placed.
    controller.Unpause(controller);
    Hold(Key::Up, 1);
    EXPECT_EQ(animator.GetFloat("Speed"), 0);
    holder.UnpauseMovement();
    // The same key press as before now moves him, so it was the hold that kept his speed at 0.
    Hold(Key::Up, 1);
    EXPECT_GT(animator.GetFloat("Speed"), 0.9f);
}

// Once lit, the light stops a turn that comes round to it, and lets go of him when the player lets the turn go; the
// same turn again carries him past it.
TEST_F(EternalTest, ALitBeaconHoldsATurnThatComesRoundToItUntilTheTurnIsLetGo)
{
    Launch();
    bool isLit = false;
    m_Flight->m_Beacon = {100, 0, 100}; // 45 degrees to his right.
    // Captured by reference, so that the test can light the beacon later by setting its own
    // variable.
    m_Flight->m_IsBeaconLit = [&isLit] { return isLit; };
    m_Flight->m_BeaconCatchDegrees = 3;
    // How far he still has to turn to face the beacon: positive if it lies to his right, negative
    // once he has turned past it. It is worked out anew at each call, because he flies on.
    const auto bearing = [this] {
        const Vector3 way = m_Flight->m_Beacon - Pelican().Position();
        return SignedDegrees(std::atan2(way.x, way.z) * RAD_TO_DEG - Angles().y);
    };

    // One and a half seconds at 60 degrees a second turn him by about 90, well past a beacon at
    // 45.
    Hold(Key::Right, 1.5f);
    EXPECT_LT(bearing(), -30) << "unlit, it holds nothing";
    // Turns him back to about where he started, so that the lit beacon is again ahead of the next
    // right turn.
    Hold(Key::Left, 1.5f);
    isLit = true;
    SetKey(Key::Right, true);
    // Long enough for half a circle, so stopping at the beacon cannot be a matter of timing.
    RunSeconds(3);
    EXPECT_TRUE(m_Flight->IsHeldByBeacon());
    EXPECT_NEAR(bearing(), 0, 0.5f) << "held on it while the turn goes on";
    EXPECT_NEAR(Angles().z, 0, 1) << "with his wings level";
    SetKey(Key::Right, false);
    RunSeconds(0.3f);
    EXPECT_FALSE(m_Flight->IsHeldByBeacon());
    EXPECT_NEAR(bearing(), 0, 0.5f) << "a key let go does not carry him past it as it eases out";
    Hold(Key::Right, 1);
    EXPECT_LT(bearing(), -20) << "a new turn goes past it";

    // Coming back round, he is held again; the other way lets go of him at once.
    SetKey(Key::Left, true);
    RunSeconds(1.5f);
    EXPECT_TRUE(m_Flight->IsHeldByBeacon());
    SetKey(Key::Left, false);
    // The keys change over between two frames, so there is no pause in which the hold could end by
    // the turn being let go.
    SetKey(Key::Right, true);
    RunSeconds(1);
    SetKey(Key::Right, false);
    EXPECT_LT(bearing(), -20) << "turned away";
}

// The screen's buttons sit in its corners and the words on the light along its top: wherever the light lies, in view
// or out of it, ahead or behind, the arrow stands clear of them, on the side to turn to, and points at a light in view.
TEST_F(EternalTest, TheArrowToTheLightTurnsTheRightWayAndKeepsOutOfTheCornersAndTheWords)
{
    Launch();
    auto& pointer = Spawn<Canvas>().GetObject().AddComponent<LightPointer>();
    pointer.m_Flight = m_Flight;
    pointer.m_Group = pointer.GetObject().AddComponent<CanvasGroup>();
    pointer.m_Arrow = RectTransform::Of(AddRectangle(pointer.GetObject(), "Arrow", Placement::Sized({64, 64})));
    pointer.m_Ring = RectTransform::Of(AddRectangle(pointer.GetObject(), "Ring", Placement::Sized({64, 64})));
    pointer.m_IsLit = [] { return true; };
    pointer.m_EdgeInset = 64;
    pointer.m_CornerClearance = 120;
    pointer.m_TopClearance = 150;
    // The corner and top clearances set above return as 120 and 150 in the checks below and have
    // to change with them.
    pointer.m_FadeInRate = pointer.m_FadeOutRate = 1;

    // Beyond the corners of the view and just inside them, as the camera sees them, and behind it, high up.
    const Camera& camera = *Camera::Main();
    const Vector3 behind = camera.GetTransform().Position() + Vector3{100, 400, -100};
    // These are viewport coordinates: 0 to 1 spans the view, and z is the distance in front of the
    // camera. The last one is computed from a point behind the camera and has a negative z.
    for (const Vector3 place : {Vector3{1.3f, 1.3f, 20},
                                {-0.3f, -0.3f, 20},
                                {1.4f, 1.2f, 20},
                                {0.96f, 0.93f, 20},
                                {0.04f, 0.95f, 20},
                                {0.6f, 0.4f, 20},
                                {0.5f, 0.9f, 20},
                                {0.5f, 1.4f, 20},
                                camera.WorldToViewportPoint(behind)}) {
        // For the point behind, the world position is used as it is. Its viewport coordinates
        // serve to mark it as behind and to label failures.
        pointer.m_Target = place.z > 0 ? camera.ViewportToWorldPoint(place) : behind;
        RunFrames();
        const Vector2 half = RectTransform::Of(pointer.GetObject()).Size() / 2;
        // Anchored positions count from the centre of the canvas, so half its size is the distance
        // to an edge.
        const Vector2 at = pointer.m_Arrow->AnchoredPosition();
        EXPECT_FALSE(std::abs(at.x) > half.x - 120 && std::abs(at.y) > half.y - 120)
            << "in a corner at " << at.x << ", " << at.y << " for " << place.x << ", " << place.y;
        EXPECT_TRUE(std::abs(at.x) <= half.x && std::abs(at.y) <= half.y) << place.x << ", " << place.y;
        EXPECT_LE(at.y, half.y - 150) << "among the words for " << place.x << ", " << place.y;
        if (place.z > 0) {
            // The side is checked for points in front alone. A light straight above the centre
            // must not push the arrow to the right.
            EXPECT_EQ(at.x > 0, place.x > 0.5f) << place.x << ", " << place.y;
        }
        const bool isWellInView = place.z > 0 && std::abs(place.x - 0.5f) < 0.3f && std::abs(place.y - 0.5f) < 0.3f;
        const bool isOutOfView = place.z <= 0 || std::abs(place.x - 0.5f) > 0.5f || std::abs(place.y - 0.5f) > 0.5f;
        // Between 0.3 and 0.5 from the centre, the insets and clearances decide whether the ring
        // shows, so no answer is demanded there.
        if (isWellInView || isOutOfView) {
            EXPECT_EQ(pointer.m_Ring->GetObject().IsActiveSelf(), isWellInView) << place.x << ", " << place.y;
        }
        if (place.z > 0 && std::abs(place.x - 0.5f) < 0.4f && std::abs(place.y - 0.5f) < 0.4f) {
            // It points from where it stands at the light, which the ring circles.
            const Vector2 light = Scale(Vector2{place.x - 0.5f, place.y - 0.5f}, half * 2);
            if (isWellInView) {
                EXPECT_LT(Distance(pointer.m_Ring->AnchoredPosition(), light), 1) << place.x << ", " << place.y;
            }
            // Unrotated, the arrow points right, so turning that direction by its rotation gives
            // where it points now. A dot product above 0.9 allows an error of about 25 degrees.
            const Vector3 pointing = pointer.m_Arrow->GetTransform().LocalRotation() * Vector3::RIGHT;
            EXPECT_GT(Dot(Vector2{pointing.x, pointing.y}, (light - at).Normalised()), 0.9f)
                << place.x << ", " << place.y;
        }
    }
}

} // namespace
