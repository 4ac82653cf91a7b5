/*
 * Models a small sailing boat and its crew, and animates them. The hull, sail and rudder are
 * separate meshes under one animated object, and the animation clips address them by the names
 * "Hull", "Boom" and "Rudder" that AddDinghy gives its children, so names must change in both
 * places. Boom, rudder and crew are children of the hull and heel with it.
 */
#include "content/scenes/minigames/swimming/dinghy.h"

#include "content/characters/characters.h"
#include "content/characters/corvel_clips.h"
#include "content/characters/ombry_clips.h"
#include "content/kit/primitives.h"
#include "content/scenery/props/boats.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace content {
namespace {

using Bone = CorvelBone;

constexpr Color SPAR = Color::Hex(0x7A5C44), TAN_SAIL = Color::Hex(0xE59A6B), CANVAS = Color::Hex(0xFBF5E6);
// The sail and rudder are modelled around these points and hung from them, which makes them the
// pivots. The mast is drawn at the same foot, so the boom swings about it.
constexpr Vector3 MAST_FOOT{0, 0, 0.72f}, RUDDER_POST{0, 0, -1.62f};
constexpr float THWART_HEIGHT = 0.35f;

Shape Hull()
{
    // The first point is the belly, standing out among the three corners. The bow corner is listed
    // twice to close the ring around it.
    Shape jib =
        Polygon({{0.22f, 1.6f, 1.1f}, {0, 0.8f, 1.78f}, {0, 3.3f, 0.78f}, {0.3f, 0.95f, 0.8f}, {0, 0.8f, 1.78f}});
    return RowingBoat()
        .Add(jib.Paint(CANVAS).AddBackFaces())
        .Add(Tube({MAST_FOOT.WithY(0.1f), MAST_FOOT.WithY(4)}, 0.055f, 0.035f, 5).Paint(SPAR));
}

/// Around the mast, with its boom aft and its belly to starboard.
Shape Mainsail()
{
    constexpr int CLOTHS = 5;
    // Both arguments run from 0 to 1. The belly vanishes at the mast, the after edge and the head.
    // The sail reaches 2.14 aft at the foot and 0.04 at the head; halfway up it reaches 1.25, more
    // than a straight edge would, so that edge curves outwards.
    const auto at = [](float a_Up, float a_Aft) {
        return Vector3{0.34f * std::sin(PI * a_Aft) * std::sin(PI * Lerp(0.12f, 1, a_Up)), Lerp(1.3f, 3.8f, a_Up),
                       -2.1f * a_Aft * (1.02f - a_Up * Lerp(0.7f, 1, a_Up))};
    };
    Shape sail;
    for (int cloth = 0; cloth < CLOTHS; ++cloth) {
        const float low = float(cloth) / CLOTHS, high = float(cloth + 1) / CLOTHS;
        for (const float aft : {0.0f, 1 / 3.0f, 2 / 3.0f}) {
            sail.Add(Polygon({at(low, aft), at(high, aft), at(high, aft + 1 / 3.0f), at(low, aft + 1 / 3.0f)})
                         .Paint(cloth == 2 ? CANVAS : TAN_SAIL));
        }
    }
    // Its top is level with that of the mast, at 4, and as part of this mesh it swings with the
    // sail.
    sail.Add(Polygon({{0, 4, 0}, {0, 3.92f, -0.55f}, {0, 3.82f, 0}}).Paint(Color::Hex(0xC8553D)));
    return sail.AddBackFaces().Mottle(0.02f).Add(Tube({at(0, 0), at(0, 1)}, 0.035f, 0.03f, 4).Paint(SPAR));
}

// The origin is the post: the blade lies aft of it and the tiller runs 0.7 forward, so they swing
// to opposite sides.
Shape Rudder()
{
    return Box({0.04f, 0.9f, 0.24f})
        .Move({0, 0.15f, -0.1f})
        .Add(Tube({{0, 0.58f, -0.1f}, {0, 0.66f, 0.7f}}, 0.028f, 0.02f, 4))
        .Paint(SPAR);
}

// Sway makes the angles swell and shrink by that share of themselves; at 0 the part is held still.
// Every clip has the same length, so blended ones keep time with each other.
AnimationClip Turned(const char* a_Part, Vector3 a_Angles, float a_Sway = 0)
{
    constexpr int KEYS = 12;
    AnimationClip clip{a_Part, 2.6f, true, {{a_Part}}};
    // Thirteen keys, as both ends of the loop get one.
    for (int key = 0; key <= KEYS; ++key) {
        const float phase = float(key) / KEYS;
        clip.tracks[0].rotation.Add(phase * clip.length, Quaternion::Euler(a_Angles * (1 + a_Sway * Wave(phase))));
    }
    return clip;
}

ControllerPtr DinghyAnimator()
{
    auto controller = std::make_shared<AnimatorController>();
    for (const char* name : {"Speed", "Sail", "Turn"})
        controller->AddFloat(name);
    controller->BaseLayer().AddState("Sail", Motion::Blend("Sail", {{0, Turned("Boom", {0, -26, 0}, 0.2f)},
                                                                    {1, Turned("Boom", {0, -58, 0}, 0.04f)}}));
    controller->AddAdditiveLayer().AddState(
        "Speed", Motion::Blend("Speed", {{0, Turned("Hull", {})}, {1, Turned("Hull", {-1.5f, 0, -3}, 0.5f)}}));
    controller->AddAdditiveLayer().AddState(
        "Heel", Motion::Blend("Turn", {{-1, Turned("Hull", {0, 0, 5})}, {1, Turned("Hull", {0, 0, -4})}}));
    controller->AddAdditiveLayer().AddState(
        "Helm", Motion::Blend("Turn", {{-1, Turned("Rudder", {0, 14, 0})}, {1, Turned("Rudder", {0, -14, 0})}}));
    return controller;
}

/// On a thwart, with his right hand on the tiller. His root is on the boat's floor.
AnimationClip AtTheHelm()
{
    return SampledClip("Helm", 8, Playback::Loop, [](float a_Phase) {
        // Positive for the first look and negative for the second, so the head turns 40 degrees
        // one way, then the other. The waves below run a whole number of times per loop, which
        // hides the join.
        const float glance = Plateau(0.15f, 0.4f, 0.08f, a_Phase) - Plateau(0.6f, 0.85f, 0.08f, a_Phase);
        Pose pose(CorvelSkeleton());
        pose.Shift(Bone::Hips, {0, -0.36f, -0.02f})
            .Turn(Bone::Spine, 4 + Wave(3 * a_Phase))
            .Turn(Bone::Head, -4, 40 * glance);
        pose.Turn(Bone::Hair, 8 * Wave(9 * a_Phase));
        pose.Reach(Bone::RightFoot, {0.1f, 0.06f, 0.38f}, Vector3::UP).Orient(Bone::RightFoot, 0, 10);
        pose.Reach(Bone::LeftFoot, {-0.06f, 0.06f, 0.32f}, Vector3::UP).Orient(Bone::LeftFoot, 0, -10);
        // Added to his root at {-0.28, 0.14, -1.18}, this is {-0.01, 0.68, -1.02} in the hull,
        // just above the tiller, which is about 0.65 high there. Move his seat or the rudder post
        // and this has to follow.
        pose.Reach(Bone::RightHand, {0.27f, 0.54f, 0.16f}, Vector3::BACK);
        return pose.Reach(Bone::LeftHand, {-0.28f, 0.4f, 0.1f}, Vector3::BACK);
    });
}

} // namespace

void AddDinghy(SceneObject& a_Object, bool a_WithCorvel)
{
    // The animator sits above the hull, leaving the object passed in free to be placed and moved
    // by the caller.
    a_Object.AddComponent<Animator>().SetController(DinghyAnimator());
    SceneObject& hull = a_Object.AddChild("Hull");
    hull.AddComponent<MeshRenderer>(Hull().ToMesh());
    hull.AddChild("Boom", MAST_FOOT).AddComponent<MeshRenderer>(Mainsail().ToMesh());
    hull.AddChild("Rudder", RUDDER_POST).AddComponent<MeshRenderer>(Rudder().ToMesh());
    if (a_WithCorvel)
        AddCorvel(hull.AddChild("Corvel", {-0.28f, 0.14f, -1.18f}), ControllerOf(AtTheHelm()));

    // He looks out to port, or aft to where the boy has gone in.
    const Quaternion facing = Quaternion::Euler(0, a_WithCorvel ? -50 : -165, 0);
    AddOmbry(hull.AddChild("Mr Ombry", {-0.3f, THWART_HEIGHT, -0.14f}, facing), ControllerOf(OmbryIdle()));
}

} // namespace content
