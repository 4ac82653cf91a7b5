/*
 * Models a jointed fish and a pail of them, and sets up the animators that let a pelican beg, gulp
 * or sulk and a fish be swallowed. One fish shape serves both the bait, where a two-joint skeleton
 * bends it, and the pail, where it is simply placed. The bird answers to "OpenMouth", "CatchFish"
 * and "Angry", and the fish to its own "Catch". Nothing here links the two, so a caller has to
 * fire both triggers for the gulp and the swallowing to run together.
 */
#include "content/scenes/minigames/feeding/feeding_props.h"

#include "content/characters/ombry_clips.h"
#include "content/kit/primitives.h"
#include "engine/render/mesh.h"
#include "engine/scene/resources.h"
#include "game/hub/animation/event_behaviours.h"
#include "game/hub/animation/parameter_behaviours.h"

using namespace engine;

namespace content {
namespace {

using Bone = OmbryBone;

// The values are joint indices, so they must keep the order in which AddBaitFish lists the
// skeleton's joints.
enum FishBone { FISH_BODY, FISH_TAIL };

Shape FishShape()
{
    constexpr Color BACK = Color::Hex(0x3F7C9B), FLANK = Color::Hex(0xA9D2DA), BELLY = Color::Hex(0xF1F5EE);
    constexpr Skin HALF{FISH_BODY, FISH_TAIL, 0.5f}, TAIL{FISH_TAIL};
    Shape fish = Loft({{{0, 0, -0.1f}, {0.006f, 0.013f}, TAIL},
                       {{0, 0, -0.04f}, {0.019f, 0.038f}, HALF},
                       {{0, 0, 0.04f}, {0.024f, 0.047f}},
                       {{0, -0.002f, 0.105f}, {0.017f, 0.03f}},
                       {{0, -0.006f, 0.145f}, {}}},
                      8);
    // Painted before the fins and eyes are added, since this colours by the way a face points and
    // would paint over theirs.
    fish.PaintFaces([&](const Facet& a_Face) {
        return a_Face.normal.y > 0.6f ? BACK : a_Face.normal.y > -0.1f ? FLANK : BELLY;
    });
    // Only this piece is bound to the tail. The back fin is added after the binding and so does
    // not swing with it.
    Shape fins = Polygon({{0, 0, -0.135f}, {0, 0.05f, -0.17f}, {0, 0, -0.085f}, {0, -0.05f, -0.17f}}).Bind(FISH_TAIL);
    fins.Add(Polygon({{0, 0.04f, 0.05f}, {0, 0.072f, -0.005f}, {0, 0.034f, -0.025f}}));
    fish.Add(fins.AddBackFaces().Paint(BACK));
    fish.Add(Ellipsoid({0.004f, 0.008f, 0.008f}, 5, 3)
                 .Paint(Color::Hex(0x1E2530))
                 .Move({0.016f, 0.008f, 0.105f})
                 .AddMirrorImage());
    // Now the length lies along x with the tail at +x, which the tail joint at x = 0.03 and the
    // tilts in BucketOfFish both count on.
    return fish.Turn(0, -90, 0);
}

/// Thrashes, and slips down the bill until nothing is left of it.
AnimationClip Swallowed(const Skeleton& a_Skeleton)
{
    return SampledClip("Swallowed", 0.9f, Playback::Once, [&](float a_Phase) {
        // He keeps his full size for the first 0.4 of the 0.9 seconds, then shrinks to 0.02 rather
        // than to nothing. Scaling the body takes the tail along, as it is the body's child.
        const float gone = SmoothStep(0.45f, 1, a_Phase);
        Pose pose(a_Skeleton);
        pose.Turn(FISH_BODY, 0, 0, 16 * Wave(4 * a_Phase)).Turn(FISH_TAIL, 0, 35 * Wave(4 * a_Phase - 0.2f));
        return pose.Resize(FISH_BODY, 1 - 0.98f * gone);
    });
}

AnimationClip Gulping()
{
    const Pose standing = OmbryStanding();
    AnimationClip clip = SampledClip("Gulp", 1.7f, Playback::Once, [&](float a_Phase) {
        const float raised = Plateau(0.02f, 0.85f, 0.2f, a_Phase);
        // The pouch empties by 0.66 while the head stays up until 0.85, so the fish is seen to go
        // down before he lowers his bill.
        const float full = Plateau(0, 0.66f, 0.12f, a_Phase);
        const float glad = Pulse(0.62f, 1, a_Phase);
        Pose pose = standing;
        pose.Turn(Bone::Body, -10 * raised).Turn(Bone::LowerNeck, -8 * raised).Turn(Bone::MiddleNeck, 16 * raised);
        pose.Turn(Bone::Head, -62 * raised + 7 * full * Wave(6 * a_Phase), 38 * raised);
        pose.Turn(Bone::Jaw, 14 * full).Resize(Bone::Pouch, Lerp(Vector3::ONE, {2.3f, 2.1f, 1}, full));
        pose.Resize(Bone::Eyes, {1, 1 - 0.85f * Plateau(0.4f, 0.9f, 0.08f, a_Phase), 1});
        pose.Resize(Bone::Body, 1 + 0.08f * glad).Turn(Bone::Tail, 0, 26 * glad * Wave(9 * a_Phase));
        return PlantOmbrysFeet(pose);
    });
    clip.events = {{0.02f, "BillClack"}, {0.85f, "Gulp"}};
    return clip;
}

/// Beats his wings and stamps, then turns his head away.
AnimationClip Tantrum()
{
    const Pose standing = OmbryStanding();
    AnimationClip clip = SampledClip("Tantrum", 2.8f, Playback::Once, [&](float a_Phase) {
        const float rage = Plateau(0, 0.56f, 0.09f, a_Phase);
        // Sulking starts at 0.5, before the rage ends at 0.56, so one melts into the other. Keep
        // that overlap short: both at full would scale the eyes by 1 - 0.45 - 0.85, which is below
        // zero.
        const float sulk = Plateau(0.5f, 1, 0.1f, a_Phase);
        Pose pose = standing;
        SpreadOmbrysWings(pose, rage).TurnBoth(Bone::RightWing, -25 * rage, 0, 22 * rage);
        BeatOmbrysWings(pose, 7 * a_Phase, 0.7f * rage);
        pose.Shift(Bone::Body, {0, 0.025f * rage * Wave(14 * a_Phase) - 0.05f * sulk, 0});
        pose.Turn(Bone::Body, -12 * rage, 24 * sulk).Turn(Bone::LowerNeck, 32 * rage - 12 * sulk, 25 * sulk);
        pose.Turn(Bone::Head, -26 * rage - 34 * sulk, 26 * rage * Wave(9 * a_Phase) + 45 * sulk);
        pose.Turn(Bone::Jaw, 9 * rage * (1 + Wave(16 * a_Phase))).Turn(Bone::Crest, 50 * rage);
        pose.Resize(Bone::Crest, 1 + 0.6f * rage).Resize(Bone::Eyes, {1, 1 - 0.45f * rage - 0.85f * sulk, 1});
        return PlantOmbrysFeet(pose);
    });
    // These times are seconds, not phases. Seven beats in 2.8 seconds make 0.4 seconds each, which
    // is the gap between the two wing sounds.
    clip.events = {{0.1f, "Grumble"}, {0.45f, "WingBeat"}, {0.85f, "WingBeat"}, {1.1f, "BillClack"}};
    return clip;
}

/// On top of the idle: so wide and so eager that it shows from the front.
AnimationClip Begging()
{
    // Each wave runs a whole number of cycles per loop, so the end meets the start without a jump.
    return SampledClip("Beg", 0.7f, Playback::Loop, [](float a_Phase) {
        Pose pose(OmbrySkeleton());
        OpenOmbrysBill(pose, 1.05f + 0.06f * Wave(a_Phase)).Turn(Bone::LowerNeck, 3 * Wave(a_Phase + 0.2f));
        return pose.Resize(Bone::Jaw, {1.3f, 1, 1}).TurnBoth(Bone::RightFold, 0, -14, 12 + 6 * Wave(2 * a_Phase));
    });
}

} // namespace

ControllerPtr FeedingAnimator()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("OpenMouth");
    controller->AddTrigger("CatchFish");
    controller->AddTrigger("Angry");

    AnimatorLayer& layer = controller->BaseLayer();
    layer.AddState("Idle", OmbryIdle());
    AnimatorState& gulp = layer.AddState("Gulp", Gulping());
    AnimatorState& tantrum = layer.AddState("Tantrum", Tantrum());
    for (AnimatorState* state : {&gulp, &tantrum})
        state->AddBehaviour(Corvel::InvokeActionOnStateExit(state->name)).To("Idle", 0.2f).After(0.95f);
    layer.FromAnyStateTo("Gulp", 0.08f).When("CatchFish");
    layer.FromAnyStateTo("Tantrum", 0.15f).When("Angry");

    // An angry pelican takes no fish, so he must not look as if he would.
    tantrum.AddBehaviour(Corvel::SetBoolAnimParamOnStateEnter("OpenMouth", false));

    AddOmbryHeadLook(*controller);
    // A layer of its own lets the bill open over whatever the base layer plays, with "OpenMouth"
    // alone deciding.
    AnimatorLayer& bill = controller->AddAdditiveLayer();
    bill.AddState("Shut").To("Beg", 0.14f).When("OpenMouth");
    bill.AddState("Beg", Begging()).To("Shut", 0.14f).Unless("OpenMouth");
    return controller;
}

void AddBaitFish(SceneObject& a_Object)
{
    const auto skeleton = Resources::Shared("Bait fish", [] {
        return std::make_shared<Skeleton>(
            Skeleton{{"Body", Skeleton::NO_PARENT, {}}, {"Tail", FISH_BODY, {0.03f, 0, 0}}});
    });
    // A little smaller than those in the pail, since the one in hand hangs close before the eye and over the birds.
    constexpr float IN_HAND = 0.8f;
    skeleton->AddTo(a_Object,
                    Resources::Shared("Bait fish", [&] { return skeleton->Dress(FishShape().Scale(IN_HAND)); }));

    auto& animator = a_Object.AddComponent<Animator>();
    animator.SetEnabled(false);
    animator.SetController(Resources::Shared("Bait fish", [&] {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddTrigger("Catch");
        // No transition leads back from "Swallowed", so a fish that has been caught stays
        // shrunken.
        controller->BaseLayer().AddState("Limp").To("Swallowed", 0).When("Catch");
        controller->BaseLayer().AddState("Swallowed", Swallowed(*skeleton));
        return controller;
    }));
}

Shape BucketOfFish()
{
    constexpr Color PAIL = Color::Hex(0xE2725B), RIM = Color::Hex(0xFBF5E6), WATER = Color::Hex(0x3B7482);
    Shape bucket = Lathe(
        {{0.135f, 0}, {0.18f, 0.27f}, {0.192f, 0.275f}, {0.192f, 0.3f}, {0.172f, 0.3f}, {0.162f, 0.22f}, {0, 0.22f}},
        14);
    bucket.PaintFaces([&](const Facet& a_Face) {
        // The rim is tested first because its top also faces up and would otherwise turn to water.
        return a_Face.centre.y > 0.27f ? RIM : a_Face.normal.y > 0.9f ? WATER : PAIL;
    });

    std::vector<Vector3> handle;
    for (int step = 0; step <= 8; ++step)
        handle.push_back(Vector3{0, 0.27f, 0} + Quaternion::Euler(32, 0, 0) *
                                                    Quaternion::Euler(0, 90 + 22.5f * step, 0) * Vector3{0, 0, 0.205f});
    bucket.Add(Tube(handle, 0.007f, 0.007f, 4).Paint(Color::Hex(0x4A5560)));

    // Heads and tails by turns.
    for (int fish = 0; fish < 7; ++fish) {
        // Seven steps of 51 degrees come to 357, almost a full ring. Fish 5, for example, sits at
        // 265 degrees, rolled by 100, turned end for end as an odd one, and tilted by 52 + 2 * 9 =
        // 70.
        const Quaternion around = Quaternion::Euler(0, 51.0f * fish + 10, 0);
        const Quaternion lean = Quaternion::Euler(20.0f * fish, 0, 0) * Quaternion::Euler(0, fish % 2 * 180.0f, 0);
        bucket.Add(FishShape(), around * Vector3{0.085f, 0.27f, 0},
                   around * Quaternion::Euler(0, 0, 52 + fish % 3 * 9.0f) * lean, 0.85f);
    }
    return bucket;
}

} // namespace content
