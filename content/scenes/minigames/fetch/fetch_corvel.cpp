/*
 * Poses and animates a boy who throws a ball and watches it being fetched. A component reads the
 * ball's state in each late frame: in his hand, thrown, or carried as the child of another object.
 * While the ball is in hand, the animator is off and the arm is posed straight from the ball's
 * position; when that ends, the animator comes back on and plays a state by name. The same method
 * turns him towards the ball. The ready wrist and palm offset are shared by the pose, the first
 * key of the throw and the test for holding, so they must change together.
 */
#include "content/scenes/minigames/fetch/fetch_corvel.h"

#include "content/characters/characters.h"
#include "content/characters/corvel_clips.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/minigames/fetch/fetch_ball.h"

using namespace engine;

namespace content {
namespace {

using Bone = CorvelBone;

// In his own local space, as is everything compared with it.
constexpr Vector3 READY_WRIST{0.2f, 1.17f, -0.12f};
// From the wrist to the centre of the ball. Added to READY_WRIST it gives the ball's resting
// place, (0.2, 1.245, -0.105); taken from the ball's position it gives the wrist.
constexpr Vector3 PALM{0, 0.075f, 0.015f};
constexpr Vector3 ELBOW_OUT{1, -0.6f, -0.4f};

/// Weight on the back foot, the right hand up by his ear with the ball in it.
Pose ReadyToThrow(Vector3 a_Wrist)
{
    Pose pose = CorvelStanding();
    pose.Shift(Bone::Hips, {0, -0.02f, -0.02f}).Turn(Bone::Spine, -4, 12).Turn(Bone::Chest, -3, 8);
    pose.Orient(Bone::Head, -4);
    pose.Reach(Bone::RightHand, a_Wrist, ELBOW_OUT).Orient(Bone::RightHand, -20, 0, 80);
    pose.Reach(Bone::LeftHand, {-0.1f, 1.02f, 0.34f}, {-1, -0.5f, 0});
    return PlantCorvelsFeet(pose);
}

/// Leaning after the ball, arms wide.
Pose Watching(float a_Eagerness)
{
    Pose pose = CorvelStanding();
    pose.Shift(Bone::Hips, {0, -0.03f * a_Eagerness, 0.02f}).Turn(Bone::Spine, 9 * a_Eagerness);
    pose.Orient(Bone::Head, -6);
    pose.Reach(Bone::RightHand, {0.3f, 0.68f, 0.12f}, {1, 0, -1});
    pose.Reach(Bone::LeftHand, {-0.3f, 0.68f, 0.12f}, {-1, 0, -1});
    return PlantCorvelsFeet(pose);
}

AnimationClip Throw()
{
    Pose swing = CorvelStanding();
    swing.Shift(Bone::Hips, {0, -0.04f, 0.04f}).Turn(Bone::Spine, 12, -14).Turn(Bone::Chest, 6, -10);
    swing.Reach(Bone::RightHand, {0.1f, 1.12f, 0.4f}, {1, 0.2f, -0.5f});
    swing.Reach(Bone::LeftHand, {-0.3f, 0.75f, -0.1f}, {-1, 0, -1});
    Pose follow = CorvelStanding();
    follow.Shift(Bone::Hips, {0, -0.05f, 0.05f}).Turn(Bone::Spine, 16, -20).Turn(Bone::Chest, 6, -8);
    follow.Reach(Bone::RightHand, {-0.05f, 0.72f, 0.32f}, {1, 0, -0.3f});
    follow.Reach(Bone::LeftHand, {-0.32f, 0.7f, -0.12f}, {-1, 0, -1});
    // Begins in the pose that the component holds by hand, so the arm does not jump when the
    // animator takes over, and ends in the pose on which Watch is built.
    return KeyedClip("Throw", Playback::Once,
                     {{0, ReadyToThrow(READY_WRIST)},
                      {0.12f, PlantCorvelsFeet(swing)},
                      {0.34f, PlantCorvelsFeet(follow)},
                      {0.8f, Watching(1)}});
}

AnimationClip Watch()
{
    return SampledClip("Watch", 1.6f, Playback::Loop, [](float a_Phase) {
        // He bobs up on his toes as he waits.
        Pose pose = Watching(0.8f + 0.2f * Wave(a_Phase));
        pose.Shift(Bone::Hips, {0, 0.012f * Pulse(0.2f, 0.7f, a_Phase), 0});
        return pose;
    });
}

/// Two hops with both arms flung up.
AnimationClip Cheer()
{
    return SampledClip("Cheer", 1.9f, Playback::Once, [](float a_Phase) {
        const float up = Plateau(0.02f, 0.8f, 0.16f, a_Phase);
        const auto hopAt = [a_Phase](float a_Start) {
            const float t = InverseLerp(a_Start, a_Start + 0.16f, a_Phase);
            // The test limits each hop to a single half wave, with no height before its start or
            // after its end.
            return t > 0 && t < 1 ? std::sin(PI * t) : 0.0f;
        };
        const float hop = hopAt(0.14f) + hopAt(0.44f);
        // He crouches before, between and after the hops, which run over phases 0.14 to 0.30 and
        // 0.44 to 0.60. At 0.22 the first hop is at its top, no crouch is active, and the hips are
        // 0.1 up.
        const float crouch = Pulse(0.06f, 0.18f, a_Phase) + Pulse(0.28f, 0.48f, a_Phase) + Pulse(0.58f, 0.72f, a_Phase);
        Pose pose = CorvelStanding();
        pose.Shift(Bone::Hips, {0, 0.1f * hop - 0.06f * crouch, 0}).Turn(Bone::Spine, -6 * up);
        pose.Orient(Bone::Head, -14 * up);
        // Added with the same sign to both arms, whose own angles are mirrored, so they sway to
        // one side together.
        const float wave = 8 * Wave(3 * a_Phase) * up;
        pose[Bone::RightArm].rotation = Quaternion::Euler(-10, 0, Lerp(10, 150, up) + wave);
        pose[Bone::LeftArm].rotation = Quaternion::Euler(-10, 0, -Lerp(10, 150, up) + wave);
        pose.TurnBoth(Bone::RightForearm, 0, 0, 20 * up);
        PlantCorvelsFeet(pose);
        // The feet leave the sand with the hips.
        pose.Shift(Bone::LeftFoot, {0, 0.1f * hop, 0}).Shift(Bone::RightFoot, {0, 0.1f * hop, 0});
        return pose;
    });
}

ControllerPtr ThrowingCorvelAnimator()
{
    // Nothing here leads into Throw or Cheer, and Watch has no way out: ThrowingCorvel enters
    // states by name. A state renamed here must be renamed there too.
    auto controller = CorvelController();
    AnimatorLayer& layer = controller->BaseLayer();
    layer.AddState("Idle", CorvelIdle());
    layer.AddState("Throw", Throw()).To("Watch", 0.3f).After(0.95f);
    layer.AddState("Watch", Watch());
    layer.AddState("Cheer", Cheer()).To("Idle", 0.4f).After(0.95f);
    return controller;
}

/// Follows the ball. While it is in hand his arm is posed here, and the animator rests.
class ThrowingCorvel : public Component {
public:
    static constexpr float REACH = 1.2f;
    static constexpr float LOOK_RANGE = 55;

    Ref<Corvel::FetchBall> m_Ball;
    Ref<Animator> m_Animator;
    Rig m_Rig;

private:
    // The yaw he was placed with is the middle of his turning range and the direction he returns
    // to.
    void OnStart() override { m_BaseYaw = GetTransform().EulerAngles().y; }

    void OnLateFrame() override
    {
        const Transform& ball = m_Ball->GetTransform();
        const bool isKinematic = m_Ball->RequireComponent<RigidBody>().IsKinematic();
        // A parent on the ball is taken to mean that it is being carried.
        const bool isCarried = ball.Parent() != nullptr;
        const Vector3 inHand = GetTransform().InverseTransformPoint(ball.Position());
        // A ball dragged further than REACH from its resting place no longer counts as held, even
        // if it has not been thrown.
        const bool isHeld =
            isKinematic && !isCarried && !m_Ball->HasBeenThrown() && Distance(inHand, READY_WRIST + PALM) < REACH;

        if (isHeld) {
            m_Animator->SetEnabled(false);
            // The animator is off by now, so it does not write over this pose. The wrist follows
            // the ball: at its resting place, the result is exactly READY_WRIST.
            ReadyToThrow(inHand - PALM).ApplyTo(m_Rig);
        } else if (m_WasHeld) {
            // Reached only in the first frame after holding ends. If the ball left his hand
            // without a throw, he goes back to Idle.
            m_Animator->SetEnabled(true);
            m_Animator->Play(m_Ball->HasBeenThrown() ? "Throw" : "Idle");
        }
        // He cheers in the one frame in which the ball loses its parent, which is when it has been
        // let go.
        if (m_WasCarried && !isCarried)
            m_Animator->CrossFade("Cheer", 0.15f);
        m_WasHeld = isHeld;
        m_WasCarried = isCarried;

        // He keeps his eyes on the ball wherever it is ahead of him.
        float yaw = m_BaseYaw;
        const Vector3 way = ball.Position() - GetTransform().Position();
        // Yaw 0 faces along z, hence x before z. Height plays no part.
        const float turn = DeltaAngle(m_BaseYaw, std::atan2(way.x, way.z) * RAD_TO_DEG);
        // With the ball 80 degrees to one side he turns the full 55; at 120 degrees, or with the
        // ball in hand, the target is his base yaw again.
        if (!isHeld && std::abs(turn) < 100)
            yaw += Clamp(turn, -LOOK_RANGE, LOOK_RANGE);
        // The first frame has no earlier yaw and starts from the base, which is known only once
        // OnStart has run.
        m_Yaw = LerpAngle(m_Yaw.value_or(m_BaseYaw), yaw, DampFactor(0.35f, Time::Delta()));
        GetTransform().SetEulerAngles({0, *m_Yaw, 0});
    }

    float m_BaseYaw = 0;
    std::optional<float> m_Yaw;
    bool m_WasHeld = false;
    bool m_WasCarried = false;
};

} // namespace

// A point in his local space, to be taken through his transform before it is used in the world.
Vector3 BallInCorvelsHand() { return READY_WRIST + PALM; }

void AddThrowingCorvel(SceneBuilder& a_Scene, Vector3 a_Position, float a_Yaw, Corvel::FetchBall& a_Ball)
{
    SceneObject& object = a_Scene.Add("Corvel", a_Position, Quaternion::Euler(0, a_Yaw, 0));
    const Character corvel = AddCorvel(object, ThrowingCorvelAnimator());
    auto& thrower = object.AddComponent<ThrowingCorvel>();
    // The late frame uses these three without a test, so they must be set before it first runs.
    thrower.m_Ball = a_Ball;
    thrower.m_Animator = *corvel.animator;
    thrower.m_Rig = corvel.rig;
}

} // namespace content
