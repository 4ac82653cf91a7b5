/*
 * Makes the bird's poses, and from them his clips. OmbryStanding and OmbryGliding are the bases;
 * the helpers that spread, beat, open or plant change the pose they are given and return it, so
 * calls can be chained. Clips either sample a pose for each phase or run between a few timed keys.
 * Order matters: wings are spread before they are turned further, and on the ground the feet are
 * placed after the body has moved, since they hang from it.
 */
#include "content/characters/ombry_clips.h"

#include "content/characters/gait.h"

using namespace engine;

namespace content {
namespace {

using Bone = OmbryBone;

constexpr Sole SOLE{.ankleHeight = 0.02f, .heel = -0.01f, .ball = 0.06f};
constexpr Vector3 RIGHT_ANKLE{0.085f, SOLE.ankleHeight, -0.02f};

/// A hidden wing keeps a trace of size, so that its normals stay defined.
constexpr float HIDDEN = 0.02f;

void PlaceFoot(Pose& a_Pose, int a_Foot, Vector3 a_Ankle, float a_Pitch = 0)
{
    // A bird's leg bends backwards.
    const float side = a_Foot == Bone::RightFoot ? 1.0f : -1.0f;
    // Callers give the ankle as for the right foot; the sign mirrors it and turns the toes 9
    // degrees outward on either side.
    a_Pose.Reach(a_Foot, a_Ankle.WithX(a_Ankle.x * side), Vector3::BACK).Orient(a_Foot, a_Pitch, 9 * side);
}

/// Wings raised and body reared, as he pushes off or brakes.
Pose Flaring(float a_BeatPhase)
{
    Pose pose = OmbryGliding();
    pose.Shift(Bone::Body, {0, 0.06f, 0}).Turn(Bone::Body, -34).Orient(Bone::Head, 18).Turn(Bone::Tail, -14);
    PlaceFoot(pose, Bone::LeftFoot, {0.09f, 0.1f, 0.1f}, -10);
    PlaceFoot(pose, Bone::RightFoot, {0.09f, 0.1f, 0.1f}, -10);
    return BeatOmbrysWings(pose, a_BeatPhase, 1.1f);
}

Pose Crouching(float a_Spread)
{
    Pose pose = OmbryStanding();
    pose.Shift(Bone::Body, {0, -0.07f, 0}).Turn(Bone::Body, 10).Orient(Bone::Head, 14);
    SpreadOmbrysWings(pose, a_Spread).TurnBoth(Bone::RightWing, 0, 0, 48 * a_Spread);
    return PlantOmbrysFeet(pose);
}

} // namespace

Pose& SpreadOmbrysWings(Pose& a_Pose, float a_Spread)
{
    // There is a folded wing and an open one, and a_Spread trades their sizes: the fold reaches
    // HIDDEN at 0.625, the open wing full size at about 0.71. Rotations and scales are assigned,
    // not added, so earlier turns of wing and wrist are lost.
    const float furl = 1 - a_Spread;
    for (const float side : {-1.0f, 1.0f}) {
        const bool right = side > 0;
        Pose::Joint& wing = a_Pose[right ? Bone::RightWing : Bone::LeftWing];
        wing.scale = Vector3::ONE * Lerp(HIDDEN, 1, a_Spread * 1.4f);
        wing.rotation = Quaternion::Euler(0, side * 55 * furl, 0);
        a_Pose[right ? Bone::RightWrist : Bone::LeftWrist].rotation = Quaternion::Euler(0, side * 50 * furl, 0);
        a_Pose[right ? Bone::RightFold : Bone::LeftFold].scale = Vector3::ONE * Lerp(1, HIDDEN, a_Spread * 1.6f);
    }
    return a_Pose;
}

Pose& BeatOmbrysWings(Pose& a_Pose, float a_Phase, float a_Strength)
{
    // Each joint trails the one before, so the stroke runs out along the wing like a wave.
    const auto height = [&](float a_Lag) { return Wave(a_Phase + 0.25f - a_Lag) * a_Strength; };
    // The wrist folds back only in the second half of the beat, while the wing rises. The phase is
    // wrapped because OmbryGlide passes values up to 2.
    const float recovery = Pulse(0.5f, 1, Repeat(a_Phase, 1)) * a_Strength;
    return a_Pose.TurnBoth(Bone::RightWing, -6 * height(-0.25f), 0, 34 * height(0))
        .TurnBoth(Bone::RightElbow, 0, 0, 14 * height(0.14f))
        .TurnBoth(Bone::RightWrist, 0, 22 * recovery, 18 * height(0.24f))
        .Shift(Bone::Body, {0, -0.03f * height(0.05f), 0})
        .Turn(Bone::Tail, 4 * height(0.2f));
}

Pose& OpenOmbrysBill(Pose& a_Pose, float a_Opening)
{
    // The jaw hangs from the head, so its 46 degrees down start from a head tipped 42 up: at full
    // gape the lower half drops by only 4, and the upper half does the rest.
    return a_Pose.Turn(Bone::Head, -42 * a_Opening)
        .Turn(Bone::Jaw, 46 * a_Opening)
        .Resize(Bone::Pouch, Lerp(Vector3::ONE, {1.7f, 1.55f, 1}, a_Opening));
}

Pose& PlantOmbrysFeet(Pose& a_Pose)
{
    PlaceFoot(a_Pose, Bone::LeftFoot, RIGHT_ANKLE);
    PlaceFoot(a_Pose, Bone::RightFoot, RIGHT_ANKLE);
    return a_Pose;
}

Pose OmbryStanding()
{
    Pose pose(OmbrySkeleton());
    pose.Shift(Bone::Body, {0, -0.015f, 0}).Turn(Bone::Body, -16).Turn(Bone::LowerNeck, 14).Turn(Bone::Tail, 8);
    pose.Orient(Bone::Head, 24);
    return PlantOmbrysFeet(SpreadOmbrysWings(pose, 0));
}

Pose OmbryGliding()
{
    Pose pose(OmbrySkeleton());
    // The neck's turns make an S and add up to 36 degrees; Orient then sets the head's own pitch
    // to 9 regardless.
    pose.Turn(Bone::LowerNeck, 52).Turn(Bone::MiddleNeck, -78).Turn(Bone::UpperNeck, 62).Orient(Bone::Head, 9);
    SpreadOmbrysWings(pose, 1).TurnBoth(Bone::RightWing, 0, -4, 10).TurnBoth(Bone::RightElbow, 0, 0, -9);
    pose.TurnBoth(Bone::RightWrist, 0, 8, -7);
    return pose.TurnBoth(Bone::RightThigh, 72).TurnBoth(Bone::RightShank, 16).TurnBoth(Bone::RightFoot, 80);
}

AnimationClip OmbryIdle()
{
    const Pose standing = OmbryStanding();
    return SampledClip("Idle", 9, Playback::Loop, [&](float a_Phase) {
        // In this clip each Wave multiplies the phase by a whole number, so it ends where it began
        // and the loop has no seam. Here 3 in 9 seconds gives a breath every 3 seconds.
        const float breath = Wave(3 * a_Phase);
        const float glance = Plateau(0.12f, 0.32f, 0.04f, a_Phase) - Plateau(0.5f, 0.66f, 0.04f, a_Phase);
        const float shake = Pulse(0.78f, 0.88f, a_Phase) * Wave(44 * a_Phase);
        const float blink = Pulse(0.4f, 0.425f, a_Phase) + Pulse(0.93f, 0.955f, a_Phase);
        Pose pose = standing;
        pose.Shift(Bone::Body, {0, 0.004f * breath, 0}).Turn(Bone::Body, breath, 0, 2 * shake);
        pose.Turn(Bone::UpperNeck, -1.5f * breath, 16 * glance).Turn(Bone::Head, -7 * glance * glance, 20 * glance);
        pose.Turn(Bone::Tail, 0, 22 * shake).Turn(Bone::Crest, 5 * Wave(5 * a_Phase), 14 * shake);
        pose.Resize(Bone::Pouch, {1, 1 + 0.05f * breath, 1}).Resize(Bone::Eyes, {1, 1 - 0.9f * blink, 1});
        return PlantOmbrysFeet(pose);
    });
}

AnimationClip OmbryWaddle(float a_Speed)
{
    // His legs are short, so he goes faster by stepping faster and by spending less time on the ground.
    const float hurry = InverseLerp(0.4f, 3.2f, a_Speed);
    const float seconds = Lerp(0.72f, 0.3f, std::sqrt(hurry));
    // The stance is cut so that no more than 0.27 m of ground passes under a planted foot. At 1
    // m/s a cycle takes about 0.53 s, which makes the share about 0.51. Below a half, both feet
    // are off the ground at times.
    const Gait gait{.speed = a_Speed,
                    .seconds = seconds,
                    .stance = std::min(0.58f, 0.27f / (a_Speed * seconds)),
                    .lift = Lerp(0.035f, 0.07f, hurry),
                    .heelStrike = 14,
                    .toeOff = 24};
    const float spread = SmoothStep(1.8f, 3, a_Speed);
    const Pose standing = OmbryStanding();
    return SampledClip("Waddle", seconds, Playback::Loop, [&](float a_Phase) {
        const float sway = Wave(a_Phase) * Lerp(1, 0.55f, hurry);
        Pose pose = standing;
        // Sway peaks at phase 0.25, while the left foot is down, and shifts the body left over it.
        // The neck rolls back by 7 of the body's 8 degrees.
        pose.Shift(Bone::Body, {-0.022f * sway, -0.035f - 0.01f * Wave(2 * a_Phase + 0.1f), 0});
        pose.Turn(Bone::Body, 3 + 9 * hurry, 7 * Wave(a_Phase + 0.25f), 8 * sway)
            .Turn(Bone::Tail, 0, 14 * Wave(a_Phase + 0.1f));
        pose.Turn(Bone::LowerNeck, 4 * Wave(2 * a_Phase), 0, -7 * sway)
            .Orient(Bone::Head, 22 - 10 * hurry, 0, 2 * sway);
        pose.Turn(Bone::Crest, 9 * Wave(2 * a_Phase + 0.3f)).Turn(Bone::Pouch, 0, 0, -9 * Wave(a_Phase - 0.15f));
        SpreadOmbrysWings(pose, spread * 0.8f).TurnBoth(Bone::RightWing, 0, 0, spread * (22 + 14 * Wave(a_Phase)));
        for (const int foot : {Bone::LeftFoot, Bone::RightFoot}) {
            const Footfall fall = FootAt(gait, SOLE, a_Phase + (foot == Bone::RightFoot ? 0.5f : 0));
            PlaceFoot(pose, foot, fall.ankle + Vector3{0.075f, 0, RIGHT_ANKLE.z}, fall.pitch);
        }
        return pose;
    });
}

AnimationClip OmbryTakeOff()
{
    // The last key has the wings at the top of a beat, which is where OmbryFlap starts.
    Pose away = OmbryGliding();
    return KeyedClip(
        "TakeOff", Playback::Once,
        {{0, OmbryStanding()}, {0.22f, Crouching(1)}, {0.45f, Flaring(0.5f)}, {0.7f, BeatOmbrysWings(away, 0)}});
}

AnimationClip OmbryLanding()
{
    return KeyedClip("Landing", Playback::Once,
                     {{0, OmbryGliding()},
                      {0.2f, Flaring(0)},
                      {0.38f, Flaring(0.45f)},
                      {0.58f, Crouching(0.9f)},
                      {0.9f, OmbryStanding()}});
}

AnimationClip OmbryFlap()
{
    const Pose gliding = OmbryGliding();
    return SampledClip("Flap", 0.62f, Playback::Loop, [&](float a_Phase) {
        Pose pose = gliding;
        return BeatOmbrysWings(pose, a_Phase).Turn(Bone::LowerNeck, -5 * Wave(a_Phase + 0.2f)).Orient(Bone::Head, 9);
    });
}

AnimationClip OmbryGlide()
{
    const Pose gliding = OmbryGliding();
    return SampledClip("Glide", 3.2f, Playback::Loop, [&](float a_Phase) {
        Pose pose = gliding;
        pose.Turn(Bone::Body, 0, 0, 2.5f * Wave(a_Phase)).Turn(Bone::Crest, 7 * Wave(9 * a_Phase));
        return BeatOmbrysWings(pose, 2 * a_Phase, 0.08f);
    });
}

AnimationClip OmbryLook(float a_Yaw, float a_Pitch)
{
    Pose pose(OmbrySkeleton());
    // The shares of each axis add up to one, so the whole turn is what was asked: a yaw of 40
    // becomes 10, 14 and 16. Starting from the bare skeleton leaves nothing but these turns to add
    // to another clip.
    pose.Turn(Bone::LowerNeck, a_Pitch * 0.15f, a_Yaw * 0.25f).Turn(Bone::UpperNeck, a_Pitch * 0.25f, a_Yaw * 0.35f);
    return StillClip("Look", pose.Turn(Bone::Head, a_Pitch * 0.6f, a_Yaw * 0.4f));
}

} // namespace content
