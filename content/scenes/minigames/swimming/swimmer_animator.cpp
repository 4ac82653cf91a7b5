/*
 * Builds the swimmer's animator from the pose up. Small functions set the body's tilt, the arms
 * and the kick; clips sample these poses over a phase from 0 to 1 and carry the root motion that
 * moves him; clips made for several aims are blended by one parameter; and the state graph at the
 * end joins them. Clip events report the splash, each stroke and the end of a dive or turn, and
 * are timed to come before the transitions that leave those clips.
 */
#include "content/scenes/minigames/swimming/swimmer_animator.h"

#include "content/characters/corvel_clips.h"
#include "engine/math/curve.h"
#include "game/hub/animation/parameter_behaviours.h"

using namespace engine;

namespace content {
namespace {

using Bone = CorvelBone;

// A body's tilt is in degrees from upright.
constexpr float UPRIGHT = 12, PRONE = 88, STEEPEST_AIM = 72;
// The root lies between the shoulders, so poses hang the hips this far from it along the body.
constexpr float ROOT_ABOVE_HIPS = 0.28f;
// Splits the stroke into a pull of 0.45 s and a glide of 0.55 s, which are separate states.
constexpr float STROKE_SECONDS = 1, PULL_SHARE = 0.45f;
constexpr float DRIFT_SPEED = 0.3f, RISE_SPEED = 3;
/// How much lower he hangs while he treads water, so that the sea comes up to his chin.
constexpr float AFLOAT_SINK = 0.21f;

/// Stretched out, with pointed toes, looking the way he goes.
Pose Body(float a_Tilt)
{
    // Caps the arching of the back at the prone amount, even when he points steeply down. A tilt
    // of 44 gives 0.5, and so lifts the head by 13 degrees.
    const float lift = std::min(a_Tilt, PRONE) / PRONE;
    // Swings the hips round the root, so that a change of tilt leaves the shoulders in place.
    const Vector3 hips = Quaternion::Euler(a_Tilt, 0, 0) * Vector3::DOWN * ROOT_ABOVE_HIPS;
    Pose pose(CorvelSkeleton());
    pose.Shift(Bone::Hips, hips - CorvelSkeleton()[Bone::Hips].position).Turn(Bone::Hips, a_Tilt);
    pose.Turn(Bone::Chest, -6 * lift).Turn(Bone::Neck, -18 * lift).Turn(Bone::Head, -26 * lift);
    return pose.TurnBoth(Bone::RightFoot, 55);
}

/// `a_Sweep` is 0 with the arms at his sides and 180 with them over his head.
Pose& Arms(Pose& a_Pose, float a_Sweep, float a_Forward, float a_Elbow)
{
    // The sweep comes before the forward swing, and the two turns cannot be exchanged without
    // changing the pose.
    a_Pose.TurnBoth(Bone::RightArm, 0, 0, a_Sweep).TurnBoth(Bone::RightArm, 0, -a_Forward);
    return a_Pose.TurnBoth(Bone::RightForearm, -a_Elbow);
}

Pose& Kick(Pose& a_Pose, float a_Phase, float a_Degrees)
{
    for (const bool right : {false, true}) {
        const float phase = a_Phase + (right ? 0.5f : 0);
        a_Pose.Turn(right ? Bone::RightThigh : Bone::LeftThigh, a_Degrees * (Wave(phase) - 0.3f));
        // The 1 added to the wave keeps the knee from bending the wrong way, and the quarter beat
        // of delay makes the shin whip after the thigh.
        a_Pose.Turn(right ? Bone::RightShin : Bone::LeftShin, a_Degrees * 1.2f * (1 + Wave(phase - 0.25f)));
    }
    return a_Pose.Turn(Bone::Hair, 9 * Wave(a_Phase));
}

Pose Sculling(float a_Tilt, float a_Phase)
{
    Pose pose = Body(a_Tilt);
    Arms(pose, 62 + 8 * Wave(a_Phase + 0.25f), 32 + 26 * Wave(a_Phase), 35 + 18 * Wave(a_Phase - 0.15f));
    return Kick(pose, a_Phase, Lerp(26, 13, a_Tilt / PRONE));
}

/// Treading water with his head out, bobbing on his kicks.
Pose Treading(float a_Phase)
{
    Pose pose = Sculling(UPRIGHT, a_Phase);
    // Two bobs to a cycle, one for each leg's kick. A whole number keeps the loop without a jump.
    return pose.Shift(Bone::Hips, Vector3::DOWN * (AFLOAT_SINK + 0.025f * Wave(2 * a_Phase)));
}

Pose Arrow(float a_Tilt, float a_Phase, float a_Kick)
{
    Pose pose = Body(a_Tilt);
    return Kick(Arms(pose, 168, 10, 6), a_Phase, a_Kick);
}

/// The arms sweep from ahead to his sides, and creep forward again under his chest.
Pose Stroking(float a_Tilt, float a_Phase)
{
    // Goes from 0 to 1 during the pull, rests there until 0.58, and is back at 0 by the end, so
    // that one stroke can run into the next.
    const float sweep = SmoothStep(0.02f, PULL_SHARE, a_Phase) - SmoothStep(0.58f, 1, a_Phase);
    const float tuck = Pulse(0.55f, 1.02f, a_Phase);
    Pose pose = Body(a_Tilt + 4 * Wave(a_Phase));
    Arms(pose, Lerp(165, 14, sweep), 14 + 62 * tuck, 8 + 35 * Pulse(0, PULL_SHARE, a_Phase) + 85 * tuck);
    return Kick(pose, 2 * a_Phase, 20);
}

// An aim of 1 points 72 degrees up, 0 straight ahead and -1 as far down.
Vector3 Heading(float a_Aim) { return Quaternion::Euler(-a_Aim * STEEPEST_AIM, 0, 0) * Vector3::FORWARD; }

// Matches Heading, so that the body lies along its path: 16 for an aim of 1, 88 for 0, and 160,
// head down, for -1.
float TiltFor(float a_Aim) { return PRONE - a_Aim * STEEPEST_AIM; }

// The callers vary the pose and the direction with the aim but not the length of the clip, so the
// five blended clips stay in step.
Motion ByAim(const std::function<AnimationClip(float a_Aim)>& a_Clip)
{
    std::vector<Motion::Child> children;
    for (const float aim : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f})
        children.push_back({aim, a_Clip(aim)});
    return Motion::Blend("AimUpDown", std::move(children));
}

/// Gives a clip the root motion that a function answers for each phase.
AnimationClip Along(AnimationClip a_Clip, const std::function<Vector3(float a_Phase)>& a_Path)
{
    constexpr int KEYS = 40;
    // Runs to KEYS inclusive, so that the end of the path has its own key. The path is called here
    // and not kept, which lets callers capture their locals by reference.
    for (int key = 0; key <= KEYS; ++key)
        a_Clip.rootPosition.Add(a_Clip.length * float(key) / KEYS, a_Path(float(key) / KEYS));
    return a_Clip;
}

AnimationClip Leap()
{
    constexpr float SECONDS = 2.5f, TAKE_OFF = 0.24f, ENTRY = 0.48f;
    AnimationClip clip = SampledClip("Leap", SECONDS, Playback::Once, [](float a_Phase) {
        const float crouch = Pulse(0, 0.3f, a_Phase);
        Pose standing = CorvelStanding();
        standing.Shift(Bone::Hips, {0, -0.2f * crouch, -0.06f * crouch}).Turn(Bone::Hips, 38 * crouch);
        PlantCorvelsFeet(standing.TurnBoth(Bone::RightArm, 55 * crouch));
        // Moves the pose from standing on its origin to hanging from the shoulders, as Body does.
        // The feet must be planted before this, while the ground is still at the origin.
        standing.Shift(Bone::Hips, Vector3::DOWN * (CorvelSkeleton()[Bone::Hips].position.y + ROOT_ABOVE_HIPS));

        // Leans from 30 to 150, head down, just after he enters the water, and comes back up to 15
        // by 0.88.
        const float tilt =
            30 + 120 * SmoothStep(0.2f, ENTRY + 0.04f, a_Phase) - 135 * SmoothStep(0.54f, 0.88f, a_Phase);
        const Pose flying = Blend(standing, Arrow(tilt, 3 * a_Phase, 5), SmoothStep(0.17f, 0.28f, a_Phase));
        // Ends on the first pose of the Afloat loop, so that the fade into it has nothing to hide.
        return Blend(flying, Treading(0), SmoothStep(0.76f, 1, a_Phase));
    });
    clip.events = {{SECONDS * ENTRY, "Splash"}, {SECONDS * 0.97f, "FinishInitialDive"}};

    const Vector3 entry = LEAP_SPLASH - LEAP_START;
    const Curve ahead{
        {0, 0}, {TAKE_OFF - 0.04f, 0}, {ENTRY, entry.x}, {0.75f, -LEAP_START.x - 0.2f}, {1, -LEAP_START.x}};
    // Measured from the boat: up by 0.45, through the surface at -1.29, 1.1 below it, and back to
    // it, which leaves the root at y = 0.
    const Curve height{{0, 0},           {TAKE_OFF - 0.04f, 0},   {0.33f, 0.45f},
                       {ENTRY, entry.y}, {0.64f, entry.y - 1.1f}, {0.96f, entry.y},
                       {1, entry.y}};
    return Along(std::move(clip), [&](float a_Phase) {
        const float forward = ahead.Evaluate(a_Phase);
        // He faces +x, so his forward is the scene's x and his right is its -z. The ratio brings
        // him 1.5 sideways over the 2.6 ahead, which ends the leap at x = 0, z = 0.
        return Vector3{forward * LEAP_START.z / -LEAP_START.x, height.Evaluate(a_Phase), forward};
    });
}

AnimationClip DuckDive()
{
    constexpr float SECONDS = 1;
    AnimationClip clip = SampledClip("Dive", SECONDS, Playback::Once, [](float a_Phase) {
        const float tilt = UPRIGHT + 140 * SmoothStep(0, 0.5f, a_Phase) - 45 * SmoothStep(0.6f, 1, a_Phase);
        return Arrow(tilt, 2 * a_Phase, 16).TurnBoth(Bone::RightThigh, -60 * Pulse(0, 0.6f, a_Phase));
    });
    clip.events = {{SECONDS * 0.8f, "FinishDive"}};
    return Along(std::move(clip), [](float a_Phase) {
        // The step would end at 1.15, past the clip, so he is still sinking when Drift takes over.
        // By the end he has gone down about 1.5.
        return Vector3{0, -1.6f * SmoothStep(0.1f, 1.15f, a_Phase), 0.3f * a_Phase};
    });
}

AnimationClip Drift(float a_Aim)
{
    const auto pose = [=](float a_Phase) { return Sculling(TiltFor(a_Aim) - 10, a_Phase); };
    return Travelling(SampledClip("Drift", 1.8f, Playback::Loop, pose), Heading(a_Aim) * DRIFT_SPEED);
}

/// The part of a stroke between two phases.
AnimationClip StrokePart(float a_Aim, float a_From, float a_To, float a_Speed)
{
    // Maps the clip's own phase onto its part of the stroke: halfway through the glide is 0.725 of
    // the whole.
    const auto pose = [=](float a_Phase) { return Stroking(TiltFor(a_Aim), Lerp(a_From, a_To, a_Phase)); };
    AnimationClip clip = SampledClip("Stroke", STROKE_SECONDS * (a_To - a_From), Playback::Once, pose);
    // True for the pull alone, so a stroke sends its event once.
    if (a_From == 0)
        clip.events = {{0.1f, "Stroke"}};
    return Travelling(std::move(clip), Heading(a_Aim) * a_Speed);
}

/// The root turns only in the middle of the clip, clear of the cross-fades, so that it is exactly half a turn.
AnimationClip TurnAround(float a_Aim)
{
    constexpr float SECONDS = 0.7f;
    constexpr int KEYS = 14;
    AnimationClip clip = SampledClip("TurnAround", SECONDS, Playback::Once, [=](float a_Phase) {
        const float tuck = Pulse(0, 1, a_Phase);
        Pose pose = Sculling(Lerp(TiltFor(a_Aim), PRONE - 30, tuck * 0.6f), a_Phase);
        return pose.TurnBoth(Bone::RightThigh, -55 * tuck).TurnBoth(Bone::RightShin, 60 * tuck);
    });
    for (int key = 0; key <= KEYS; ++key) {
        const float t = float(key) / KEYS;
        // The keys run from 0.126 s to 0.574 s. The finishing event follows at 0.588 s, and the
        // way out opens at about 0.6 s.
        clip.rootRotation.Add(Lerp(0.18f, 0.82f, t) * SECONDS, Quaternion::Euler(0, 180 * SmoothStep(0, 1, t), 0));
    }
    clip.events = {{SECONDS * 0.84f, "FinishTurning"}};
    return clip;
}

/// The two layers cancel while the aim is steady; as it changes, the legs trail behind the body.
void AddTrailingLegs(AnimatorController& a_Controller)
{
    // If the aim jumps from 0 to 1, the first layer turns the thighs by 35 at once, and the second
    // takes it back as the delayed value catches up.
    for (const auto& [parameter, degrees] : {std::pair{"AimUpDown", 35.0f}, {"AimUpDownDelayed", -35.0f}}) {
        const auto legs = [](float a_Pitch) {
            return StillClip("Legs", Pose(CorvelSkeleton()).TurnBoth(Bone::RightThigh, a_Pitch));
        };
        a_Controller.AddAdditiveLayer().AddState(parameter,
                                                 Motion::Blend(parameter, {{-1, legs(-degrees)}, {1, legs(degrees)}}));
    }
}

} // namespace

ControllerPtr SwimmerAnimator()
{
    auto controller = std::make_shared<AnimatorController>();
    // "Stroke" is a parameter here; the clip event of that name is a separate thing.
    for (const char* name : {"Underwater", "OutOfBreath", "Stroke"})
        controller->AddBool(name);
    controller->AddTrigger("Submerge");
    controller->AddTrigger("TurnAround");
    controller->AddFloat("AimUpDown");
    controller->AddFloat("AimUpDownDelayed");
    AddTrailingLegs(*controller);

    AnimatorLayer& layer = controller->BaseLayer();
    layer.AddState("Leap", Leap()).To("Afloat", 0.15f).After(1);
    layer.AddState("Afloat",
                   SampledClip("Afloat", 1.5f, Playback::Loop, [](float a_Phase) { return Treading(a_Phase); }));
    layer.FromAnyStateTo("Dive", 0.2f).When("Submerge");
    layer.AddState("Dive", DuckDive()).To("Drift", 0.3f).After(0.85f);

    // These references are used after more states have been added, so AddState must leave earlier
    // states where they are in memory.
    AnimatorState& drift = layer.AddState("Drift", ByAim(Drift));
    AnimatorState& pull =
        layer.AddState("Pull", ByAim([](float a_Aim) { return StrokePart(a_Aim, 0, PULL_SHARE, 2.7f); }));
    AnimatorState& glide =
        layer.AddState("Glide", ByAim([](float a_Aim) { return StrokePart(a_Aim, PULL_SHARE, 1, 1.8f); }));
    for (AnimatorState* swimming : {&drift, &pull, &glide}) {
        // A turn that has been asked for comes before all else, because the swimmer waits for its end.
        swimming->To("TurnAround", 0.1f).When("TurnAround");
        swimming->To("Rise", 0.45f).When("OutOfBreath");
        swimming->To("Afloat", 0.3f).Unless("Underwater");
    }
    drift.To("Pull", 0.2f).When("Stroke");
    // Needs no fade, since the glide begins at the phase of the stroke where the pull ends.
    pull.To("Glide", 0).After(0.97f);

    // A press during the glide is kept for the next stroke.
    glide.AddBehaviour(Corvel::SetBoolAnimParamOnStateEnter("Stroke", false));
    glide.To("Pull", 0.06f).When("Stroke").After(0.9f);
    // Without a waiting press he leaves the glide early, at 0.6; with one he stays until 0.9 and
    // pulls again.
    glide.To("Drift", 0.4f).Unless("Stroke").After(0.6f);
    layer.AddState("TurnAround", ByAim(TurnAround)).To("Drift", 0.15f).After(0.86f);

    // Rising ignores the aim: he strokes upright, looking up, and floats once "Underwater" is
    // cleared.
    const auto rising = [](float a_Phase) { return Stroking(UPRIGHT, a_Phase).Turn(Bone::Head, -30); };
    layer.AddState("Rise", Travelling(SampledClip("Rise", 0.8f, Playback::Loop, rising), Vector3::UP * RISE_SPEED))
        .To("Afloat", 0.2f)
        .Unless("Underwater");
    return controller;
}

} // namespace content
