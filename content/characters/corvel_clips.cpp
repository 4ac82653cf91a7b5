/*
 * Computes the boy's poses from formulas and samples them into animation clips. The gaits share
 * one path: a Stride goes to Striding, which gives the pose for a phase between 0 and 1, and
 * StrideClip samples that, then adds the foot curves and the root motion. Sitting down, sitting
 * and getting up all draw on Lowering, so their ends meet. Most other poses start from
 * CorvelStanding. Wherever the hips or spine are moved, the feet are placed afterwards, because
 * the legs have to reach the ground from where the hips end up.
 */
#include "content/characters/corvel_clips.h"

#include "content/characters/gait.h"

using namespace engine;

namespace content {
namespace {

using Bone = CorvelBone;

// These figures repeat the skeleton's: the foot joints rest at a height of 0.06 and the toe joints
// 0.085 ahead of them. If the bones change, this has to follow.
constexpr Sole SOLE{.ankleHeight = 0.06f, .heel = -0.035f, .ball = 0.085f};
constexpr Vector3 RIGHT_ANKLE{0.078f, SOLE.ankleHeight, 0};

/// A gait and what the body above the legs does to it.
struct Stride {
    Gait gait;
    float crouch = 0;   ///< How far the hips ride below standing height, on average.
    float bob = 0;      ///< How far they rise and sink from there.
    float lowestAt = 0; ///< The phase at which they are lowest.
    float lean = 0;
    float armSwing = 0;
    float elbowBend = 0;
};

// Ankle and splay are given as for the right foot and mirrored for the left, so callers pass the
// same values for both. The foot is oriented after the leg has reached, since that moves the bones
// above it.
void PlaceFoot(Pose& a_Pose, int a_Foot, Vector3 a_Ankle, float a_Pitch = 0, float a_Splay = 8)
{
    const float side = a_Foot == Bone::RightFoot ? 1.0f : -1.0f;
    a_Pose.Reach(a_Foot, a_Ankle.WithX(a_Ankle.x * side), {0.12f * side, 0.3f, 1});
    a_Pose.Orient(a_Foot, a_Pitch, a_Splay * side);
}

/// 1 for the half of the cycle that begins at that phase, and -1 for the other.
Keyframes<float> SquareWave(float a_RiseAt, float a_Seconds)
{
    // Two keys at one moment make the jump, and the outer value holds at both ends so that the
    // loop closes without one. For the walk's "FootLift", a rise at 0.58 puts the fall at 0.08:
    // over 0.86 seconds the curve is 1 until 0.07, -1 until 0.50 and then 1 again.
    const float rise = Repeat(a_RiseAt, 1);
    const float fall = Repeat(a_RiseAt + 0.5f, 1);
    const float outer = rise < fall ? -1.0f : 1.0f;
    const float first = std::min(rise, fall) * a_Seconds;
    const float second = std::max(rise, fall) * a_Seconds;
    return {{first, outer}, {first, -outer}, {second, -outer}, {second, outer}};
}

Pose Striding(const Stride& a_Stride, float a_Phase)
{
    // 1 when the left leg, and so the right arm, is furthest forward.
    const float swing = Wave(a_Phase + 0.29f);
    // The factor 2 gives two dips in a cycle, one for each step, and the 0.25 puts the peak of the
    // wave at lowestAt.
    const float sink = Wave(2 * (a_Phase - a_Stride.lowestAt) + 0.25f);
    // The same wave 0.075 of a cycle later, so that spine, head and hair trail behind the hips.
    const float lateSink = Wave(2 * (a_Phase - a_Stride.lowestAt) + 0.1f);
    const float twist = a_Stride.armSwing * 0.2f * swing;

    Pose pose(CorvelSkeleton());
    // In the run the hips ride between 0.042 - 0.026 = 0.016 and 0.042 + 0.026 = 0.068 below
    // standing height.
    pose.Shift(Bone::Hips, {-0.01f * Wave(a_Phase), -a_Stride.crouch - a_Stride.bob * sink, 0});
    pose.Turn(Bone::Hips, a_Stride.lean * 0.4f, twist * 0.7f, -2 * Wave(a_Phase));
    // The spine takes back the twist and the roll of the hips, and the chest then turns the other
    // way. With the walk's arm swing of 24 the twist peaks at 4.8 degrees: the hips turn 3.4, the
    // spine undoes that, and the chest turns -4.8.
    pose.Turn(Bone::Spine, a_Stride.lean * 0.6f + lateSink, -twist * 0.7f, 2 * Wave(a_Phase));
    pose.Turn(Bone::Chest, 0, -twist);
    pose.Orient(Bone::Head, a_Stride.lean * 0.1f - 2 + 60 * a_Stride.bob * lateSink, -twist * 0.2f);
    pose.Turn(Bone::Hair, 450 * a_Stride.bob * lateSink - a_Stride.lean);

    for (const float side : {-1.0f, 1.0f}) {
        const bool right = side > 0;
        const float forward = swing * side;
        pose.Turn(right ? Bone::RightArm : Bone::LeftArm, a_Stride.elbowBend * 0.2f - a_Stride.armSwing * forward, 0,
                  side * (4 + a_Stride.lean * 0.6f));
        // The elbow bends more as the arm comes forward. In the walk it goes from 16 - 4.2 = 11.8
        // degrees behind him to 16 + 12.6 = 28.6 in front.
        pose.Turn(right ? Bone::RightForearm : Bone::LeftForearm,
                  -a_Stride.elbowBend - a_Stride.armSwing * 0.35f * (forward + 0.5f),
                  -side * a_Stride.elbowBend * 0.15f);

        // The right foot runs half a cycle apart from the left, so the phase passed here goes up
        // to 1.5.
        const Footfall foot = FootAt(a_Stride.gait, SOLE, a_Phase + (right ? 0.5f : 0));
        PlaceFoot(pose, right ? Bone::RightFoot : Bone::LeftFoot, foot.ankle.WithX(0.062f), foot.pitch, 0);
        pose.Turn(right ? Bone::RightToes : Bone::LeftToes, foot.toeBend);
    }
    return pose;
}

AnimationClip StrideClip(std::string a_Name, const Stride& a_Stride)
{
    const Gait& gait = a_Stride.gait;
    AnimationClip clip = SampledClip(std::move(a_Name), gait.seconds, Playback::Loop,
                                     [&](float a_Phase) { return Striding(a_Stride, a_Phase); });
    // Phase 0 belongs to the left foot's landing, and that foot lifts once its stance is over,
    // which is where "FootLift" rises. The names must match the floats that the controllers
    // declare.
    clip.curves = {{"Footsteps", SquareWave(0.04f, gait.seconds)}, {"FootLift", SquareWave(gait.stance, gait.seconds)}};
    return Travelling(std::move(clip), Vector3::FORWARD * gait.speed);
}

// The count has to be a whole number at the end of a loop, or the chest would jump as the clip
// starts over. The idle takes 3 breaths, sitting 2 and the wave 1.
Pose& Breathe(Pose& a_Pose, float a_Breaths)
{
    const float breath = Wave(a_Breaths);
    return a_Pose.Turn(Bone::Chest, -1.4f * breath)
        .Shift(Bone::Chest, {0, 0.003f * breath, 0})
        .Turn(Bone::Neck, breath)
        .TurnBoth(Bone::RightArm, 0, 0, breath)
        .Turn(Bone::Hair, 4 * Wave(2 * a_Breaths), 0, 4 * Wave(a_Breaths + 0.3f));
}

// A way station for Lowering, which takes the hips down and back over the feet instead of straight
// from standing to the seat.
Pose Squatting()
{
    Pose pose = CorvelStanding();
    pose.Shift(Bone::Hips, {0, -0.33f, -0.13f}).Turn(Bone::Hips, 18).Turn(Bone::Spine, 16).Orient(Bone::Head, 14);
    pose.TurnBoth(Bone::RightArm, -25, 0, 18).TurnBoth(Bone::RightForearm, -20);
    return PlantCorvelsFeet(pose);
}

/// From standing at 0 to seated at 1. The feet are placed afresh at every moment, so they never sink.
Pose Lowering(float a_Progress)
{
    // The two blends overlap between 0.42 and 0.6, so he goes on into the seat without stopping in
    // the squat.
    const float squat = SmoothStep(0, 0.6f, a_Progress);
    const float settle = SmoothStep(0.42f, 1, a_Progress);
    Pose pose = Blend(Blend(CorvelStanding(), Squatting(), squat), CorvelSeated(), settle);
    const float stretch = SmoothStep(0.6f, 1, a_Progress);
    PlaceFoot(pose, Bone::LeftFoot, RIGHT_ANKLE);
    // The right foot steps forward only after the squat is complete, lifted a little on the way.
    // At 1 it has the offset and pitch that CorvelSeated gives it.
    PlaceFoot(pose, Bone::RightFoot, RIGHT_ANKLE + Vector3{0.04f, 0.03f * Pulse(0, 1, stretch), 0.2f * stretch},
              -50 * stretch);
    return pose;
}

} // namespace

// Call this last: moving the hips afterwards would carry the feet along.
Pose& PlantCorvelsFeet(Pose& a_Pose)
{
    PlaceFoot(a_Pose, Bone::LeftFoot, RIGHT_ANKLE);
    PlaceFoot(a_Pose, Bone::RightFoot, RIGHT_ANKLE);
    return a_Pose;
}

Pose CorvelStanding()
{
    Pose pose(CorvelSkeleton());
    pose.Shift(Bone::Hips, {0, -0.005f, 0.005f}).Turn(Bone::Spine, -1).Turn(Bone::Head, -1);
    pose.TurnBoth(Bone::RightArm, 4, 0, 4).TurnBoth(Bone::RightForearm, -15, 0, -3);
    return PlantCorvelsFeet(pose);
}

Pose CorvelSeated()
{
    Pose pose(CorvelSkeleton());
    // The hips rest at 0.66, so this leaves them 0.105 above the ground and 0.35 behind the
    // origin, with the hands planted further back.
    pose.Shift(Bone::Hips, {0, -0.555f, -0.35f}).Turn(Bone::Hips, -34).Turn(Bone::Spine, 6).Turn(Bone::Chest, 8);
    pose.Orient(Bone::Head, -6);
    pose.Reach(Bone::RightHand, {0.21f, 0.05f, -0.56f}, Vector3::BACK).Orient(Bone::RightHand, 0, 20, 70);
    pose.Reach(Bone::LeftHand, {-0.21f, 0.05f, -0.56f}, Vector3::BACK).Orient(Bone::LeftHand, 0, -20, -70);
    PlaceFoot(pose, Bone::LeftFoot, RIGHT_ANKLE);
    PlaceFoot(pose, Bone::RightFoot, RIGHT_ANKLE + Vector3{0.04f, 0, 0.2f}, -50);
    return pose;
}

AnimationClip CorvelIdle()
{
    const Pose standing = CorvelStanding();
    return SampledClip("Idle", 10, Playback::Loop, [&](float a_Phase) {
        // He shifts his weight to one side and then to the other. Each glance begins after its
        // shift and ends before it, so the head never leads.
        const float sway = Plateau(0.08f, 0.45f, 0.1f, a_Phase) - Plateau(0.55f, 0.95f, 0.1f, a_Phase);
        const float glance = Plateau(0.16f, 0.38f, 0.06f, a_Phase) - Plateau(0.62f, 0.86f, 0.06f, a_Phase);
        Pose pose = standing;
        // Squaring the sway lowers the hips on either side alike, while the opposite roll of the
        // spine keeps the shoulders level.
        pose.Shift(Bone::Hips, {0.018f * sway, -0.004f * sway * sway, 0}).Turn(Bone::Hips, 0, 0, 2.5f * sway);
        pose.Turn(Bone::Spine, 0, 0, -2.5f * sway).Turn(Bone::Chest, 0, 5 * glance);
        pose.Turn(Bone::Head, -7 * glance * glance, 28 * glance, 3 * sway);
        return PlantCorvelsFeet(Breathe(pose, 3 * a_Phase));
    });
}

AnimationClip CorvelStroll()
{
    const Gait gait{.speed = 0.3f, .seconds = 1.15f, .stance = 0.62f, .lift = 0.025f, .heelStrike = 8, .toeOff = 16};
    // The values after the gait are positional: crouch, bob, lowestAt, lean, armSwing and
    // elbowBend.
    return StrideClip("Stroll", {gait, .014f, .005f, .05f, 1, 7, 12});
}

AnimationClip CorvelWalk()
{
    const Gait gait{.speed = CORVEL_WALK_SPEED,
                    .seconds = 0.86f,
                    .stance = 0.58f,
                    .lift = 0.04f,
                    .heelStrike = 18,
                    .toeOff = 42,
                    .trail = 0.035f};
    return StrideClip("Walk", {gait, .028f, .017f, .04f, 3, 24, 16});
}

AnimationClip CorvelTrot()
{
    // A stance below half the cycle means that he leaves the ground. Each foot is down for 0.44,
    // so twice in a cycle neither is for 0.06 of it, about 0.04 seconds.
    const Gait gait{
        .speed = 1.6f, .seconds = 0.7f, .stance = 0.44f, .lift = 0.09f, .heelStrike = 12, .toeOff = 45, .trail = 0.05f};
    return StrideClip("Trot", {gait, .045f, .018f, .15f, 7, 28, 58});
}

AnimationClip CorvelRun()
{
    const Gait gait{.speed = CORVEL_RUN_SPEED,
                    .seconds = 0.64f,
                    .stance = 0.34f,
                    .lift = 0.17f,
                    .heelStrike = 8,
                    .toeOff = 52,
                    .trail = 0.075f};
    return StrideClip("Run", {gait, .042f, .026f, .15f, 11, 42, 72});
}

AnimationClip CorvelTurnAround()
{
    constexpr float SECONDS = 0.46f;
    AnimationClip clip = SampledClip("TurnAround", SECONDS, Playback::Once, [](float a_Phase) {
        // He is in the air for as long as the root turns, so his feet never scrape round.
        const float air = std::sin(PI * InverseLerp(0.2f, 0.8f, a_Phase));
        // He bends his knees once for the take-off and once for the landing.
        const float dip = Pulse(-0.1f, 0.3f, a_Phase) + Pulse(0.7f, 1.1f, a_Phase);
        // Spine, chest and head twist into the turn ahead of the root.
        const float lead = Pulse(-0.1f, 0.75f, a_Phase);
        Pose pose = CorvelStanding();
        pose.Shift(Bone::Hips, {0, 0.07f * air - 0.06f * dip, 0}).Turn(Bone::Spine, 9 * dip, 14 * lead);
        pose.Turn(Bone::Chest, 0, 12 * lead).Turn(Bone::Head, 0, 32 * lead).Turn(Bone::Hair, 0, 0, 14 * air);
        pose.TurnBoth(Bone::RightArm, 0, 0, 34 * air).TurnBoth(Bone::RightForearm, -30 * air);
        PlaceFoot(pose, Bone::LeftFoot, RIGHT_ANKLE + Vector3{0, 0.1f, 0} * air, 30 * air);
        PlaceFoot(pose, Bone::RightFoot, RIGHT_ANKLE + Vector3{0, 0.18f, -0.08f} * air, 50 * air);
        return pose;
    });
    constexpr int TURN_KEYS = 12;
    // The keys span 0.2 to 0.8 of the clip, 0.092 to 0.368 seconds, the same window as the leap
    // above; change both together. Steps of at most about 22 degrees leave no doubt which way
    // round he turns, as two keys half a turn apart would.
    for (int key = 0; key <= TURN_KEYS; ++key) {
        const float t = float(key) / TURN_KEYS;
        clip.rootRotation.Add(Lerp(0.2f, 0.8f, t) * SECONDS, Quaternion::Euler(0, 180 * SmoothStep(0, 1, t), 0));
    }
    return clip;
}

AnimationClip CorvelSitDown() { return SampledClip("SitDown", 1.15f, Playback::Once, Lowering); }

AnimationClip CorvelSitting()
{
    // Taken from Lowering so that the loop picks up the pose in which CorvelSitDown ends.
    const Pose seated = Lowering(1);
    return SampledClip("Sitting", 7, Playback::Loop, [&](float a_Phase) {
        Pose pose = seated;
        const float gaze = Plateau(0.3f, 0.75f, 0.12f, a_Phase);
        pose.Turn(Bone::Head, -12 * gaze, 16 * gaze).Turn(Bone::RightFoot, 0, 12 * Wave(4 * a_Phase));
        return Breathe(pose, 2 * a_Phase);
    });
}

AnimationClip CorvelStandUp()
{
    // The same movement backwards, in 0.8 seconds instead of 1.15.
    return SampledClip("StandUp", 0.8f, Playback::Once, [](float a_Phase) { return Lowering(1 - a_Phase); });
}

AnimationClip CorvelWave()
{
    return SampledClip("Wave", 2.4f, Playback::Loop, [](float a_Phase) {
        const float wave = Wave(3 * a_Phase);
        Pose pose = CorvelStanding();
        pose.Shift(Bone::Hips, {-0.012f, -0.004f, 0}).Turn(Bone::Spine, -3, 0, 1.5f * wave).Turn(Bone::Head, -14, 0, 4);
        // Both arms high in a V, each a little after the other, as a boy waves at a flock to make it fly: they sway
        // out and in, but never sink to his shoulders nor come down on his head, so that any moment reads as a wave.
        for (const float side : {-1.0f, 1.0f}) {
            const bool right = side > 0;
            // One wave lasts 2.4 / 3 = 0.8 seconds, so the left arm runs 0.12 ahead of the right.
            // The forearms follow 0.08 behind their upper arms.
            const float lag = right ? 0 : 0.15f;
            // Set outright instead of turned, so the hanging arm of the standing pose does not add
            // to it. The angle swings between 120 and 156 degrees.
            pose[right ? Bone::RightArm : Bone::LeftArm].rotation =
                Quaternion::Euler(-10, 0, side * (138 + 18 * Wave(3 * a_Phase + lag)));
            pose[right ? Bone::RightForearm : Bone::LeftForearm].rotation =
                Quaternion::Euler(0, 0, side * (6 + 10 * Wave(3 * a_Phase + lag - 0.1f)));
            pose.Turn(right ? Bone::RightHand : Bone::LeftHand, 0, -70 * side);
        }
        return PlantCorvelsFeet(Breathe(pose, a_Phase));
    });
}

} // namespace content
