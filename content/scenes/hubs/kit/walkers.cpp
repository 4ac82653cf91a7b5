/*
 * Puts the boy and the pelican into a hub, each with a model, a path along the trail, footprints
 * and small turns of the body while standing. AddWalkingCorvel comes first, and its result must be
 * stored in the hub, because AddFollowingOmbry takes the boy from there. AddFollowingOmbry in turn
 * stores the pelican's ground and the grip of his bill in the hub. What changes from frame to
 * frame is done by LateStep lambdas, which carry the state they need.
 */
#include "content/scenes/hubs/kit/walkers.h"

#include "content/characters/characters.h"
#include "content/characters/corvel_model.h"
#include "content/kit/late_step.h"
#include "content/kit/noise.h"
#include "content/kit/primitives.h"
#include "content/scenery/effects.h"
#include "engine/animation/animator.h"
#include "engine/animation/spline_path.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/hub/audio/audio_randomizer.h"
#include "game/hub/ground/footstep_manager.h"
#include "game/hub/pelican/ai_pelican.h"
#include "game/hub/pelican/pelican_tasks.h"
#include "game/hub/walking/corvel_character.h"
#include "game/hub/walking/corvel_hub_controller.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

/// Close enough for the path to hug the ground between them.
constexpr float WAYPOINT_SPACING = 1.5f;
// Used for both his path and his starting place. It has to stay within the 1.3 seaward of the
// trail that AlongTrail keeps clear.
constexpr float OMBRY_SEAWARD = 0.75f;

SplinePath& AddPath(const Hub& a_Hub, std::string a_Name, float a_Seaward)
{
    auto& path = a_Hub.scene.Add<SplinePath>(std::move(a_Name));
    const Rect trail = a_Hub.AroundTrail(0);
    // Rounded down, so the points lie at least the spacing apart and the last falls on the trail's
    // end: a width of 61 gives 40 segments of 1.525 and 41 points. The trail must be at least one
    // spacing long, since the loop divides by this number.
    const int segments = int(trail.width / WAYPOINT_SPACING);
    for (int i = 0; i <= segments; ++i)
        path.m_Waypoints.push_back(a_Hub.OnTrail(trail.x + trail.width * i / segments, a_Seaward));
    return path;
}

// Keeps the flat print from lying in the same plane as the sand and flickering through it.
constexpr float PRINT_LIFT = 0.012f;

Template Footprint(Shape a_Outline)
{
    const auto mesh = a_Outline.Paint(Color::Hex(0x3A2418, 0.26f)).Move(Vector3::UP * PRINT_LIFT).ToMesh();
    // Mesh and material are made once, with the template, and all its prints share them.
    return {"Footprint", [mesh, material = Material::Create("unlit", DECAL_STATE)](SceneObject& a_Root) {
                a_Root.AddComponent<Footstep>();
                a_Root.AddComponent<MeshRenderer>(mesh, material);
            }};
}

Shape WebbedFoot() { return Polygon({{0, 0, -0.06f}, {-0.085f, 0, 0.1f}, {0, 0, 0.13f}, {0.085f, 0, 0.1f}}); }

// Heel, ball and big toe, from back to front along z, with the toe set towards the other foot.
// After the scaling, the print is about 0.3 long and 0.17 wide.
Shape RightFoot()
{
    Shape print;
    const auto addOval = [&print](Vector2 a_Centre, Vector2 a_Radii) {
        std::vector<Vector3> rim;
        for (int corner = 0; corner < 8; ++corner) {
            // Starts at the front of the oval and goes round in eighths: corner 0 is at +z, corner
            // 2 at +x.
            const float angle = corner * PI / 4;
            rim.push_back({a_Centre.x + a_Radii.x * std::sin(angle), 0, a_Centre.y + a_Radii.y * std::cos(angle)});
        }
        print.Add(Polygon(rim));
    };
    addOval({0, -0.03f}, {0.038f, 0.05f});
    addOval({0.006f, 0.08f}, {0.052f, 0.065f});
    addOval({-0.022f, 0.168f}, {0.02f, 0.024f});
    return print.Scale({1.6f, 1, 1.1f});
}

void AddFootsteps(const Hub& a_Hub, SceneObject& a_Corvel, const Rig& a_Rig)
{
    auto& ground = a_Hub.scene.Add<MeshCollider>("Trail ground");
    ground.GetObject().SetLayer(TERRAIN_NO_COLLISION_LAYER);
    ground.SetMesh(a_Hub.shore.terrain->MeshWithin(a_Hub.AroundTrail(1)));
    // Colliding with nothing, this strip of terrain cannot push the boy about.
    ground.m_CollidesWith = 0;

    AddEffectSource(a_Corvel);
    auto& steps = a_Corvel.AddComponent<FootstepManager>();
    const auto takes = EffectTakes(Effect::Footstep, 6);
    // The first three of the six takes go to the left foot and the others to the right, so the two
    // feet never share a sound.
    steps.m_LeftFootstepSFXClips = {takes.begin(), takes.begin() + 3};
    steps.m_RightFootstepSFXClips = {takes.begin() + 3, takes.end()};
    // The right foot mirrored in x.
    steps.m_LeftFootstepTemplate = Footprint(RightFoot().Scale({-1, 1, 1}));
    steps.m_RightFootstepTemplate = Footprint(RightFoot());
    if (!a_Hub.isDark)
        steps.m_LeftFootLiftParticles = steps.m_RightFootLiftParticles = FootPuffTemplate();
    steps.m_LeftFoot = a_Rig.Bone(CorvelBone::LeftFoot);
    steps.m_RightFoot = a_Rig.Bone(CorvelBone::RightFoot);
    steps.m_MaxLiveFootsteps = 32;
    steps.m_FootstepThreshold = steps.m_FootLiftThreshold = 0.3f;
    steps.m_TestSurfaceHeight = true;
    steps.m_MinSurfaceHeight = 0.02f;
}

/// Standing, he turns his shoulders and his face a little towards the player.
void AddEase(Animator& a_Corvel, const Rig& a_Rig)
{
    a_Corvel.GetObject().AddComponent<LateStep>([&a_Corvel, a_Rig, turn = 0.0f]() mutable {
        // Forward x is 1 when he faces along the trail, -1 when he faces back and 0 when he faces
        // the camera or the sea. A positive yaw turns the first towards the camera and a negative
        // yaw the second, so one formula serves both ways.
        const float wanted = a_Corvel.GetFloat("Speed") < 0.1f ? a_Corvel.GetTransform().Forward().x : 0;
        turn = Lerp(turn, wanted, DampFactor(0.25f, Time::Delta()));
        // These turns are added to the pose that the clip has given the bones in this frame, which
        // is why they are made in a late step.
        a_Rig.Bone(CorvelBone::Spine).Rotate({0, 16 * turn, 0});
        a_Rig.Bone(CorvelBone::Head).Rotate({0, 20 * turn, 0});
    });
}

/// His waddle has no curve for its steps, so they go by the distance.
void AddWebbedPrints(SceneObject& a_Ombry, const Rig& a_Rig)
{
    constexpr float STRIDE = 0.38f;
    auto& steps = a_Ombry.AddComponent<FootstepManager>();
    steps.m_LeftFootstepTemplate = steps.m_RightFootstepTemplate = Footprint(WebbedFoot());
    steps.m_LeftFoot = a_Rig.Bone(OmbryBone::LeftThigh);
    steps.m_RightFoot = a_Rig.Bone(OmbryBone::RightThigh);
    steps.m_MaxLiveFootsteps = 24;
    // Measures the straight line from the last print, so a sudden jump leaves one print, not a
    // row. At a speed of 2.4 that is a print about every 0.16 seconds. The exclusive or switches
    // between feet 1 and 0.
    a_Ombry.AddComponent<LateStep>([&steps, last = Vector3{}, foot = 0]() mutable {
        if (Distance(steps.GetTransform().Position(), last) < STRIDE)
            return;
        last = steps.GetTransform().Position();
        steps.DoManualFootstep(foot ^= 1);
    });
}

/// Standing, he looks up at the boy, and now and then out to sea or at the player.
void AddGlances(Animator& a_Ombry)
{
    a_Ombry.GetObject().AddComponent<LateStep>([&a_Ombry] {
        // The time is cut into spells of 2.3 seconds, and the noise is read once for each, so a
        // glance holds instead of drifting. At 5 seconds the spell is number 2, read at 3.4.
        const float whim = Noise({std::floor(Time::Now() / 2.3f) * 1.7f, 0.5f});
        const bool stands = a_Ombry.GetFloat("Speed") < 0.3f, wanders = stands && std::abs(whim) > 0.25f;
        // While he stands, a whim of -0.4 sends his look to -0.55 sideways and 0 upwards, and a
        // whim of 0.1 to 0 sideways and 0.25 upwards. Walking brings both back to 0.
        a_Ombry.SetFloat("LookLeftRight", wanders ? Sign(whim) * 0.55f : 0, 0.2f, Time::Delta());
        a_Ombry.SetFloat("LookUpDown", stands && !wanders ? 0.25f : 0, 0.3f, Time::Delta());
    });
}

} // namespace

CorvelHubController& AddWalkingCorvel(const Hub& a_Hub)
{
    SceneObject& object = a_Hub.scene.Add("Corvel", {}, Quaternion::Euler(0, 125, 0));
    const Character model = AddCorvel(object, CorvelHubAnimator());
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.m_Radius = 0.2f;
    capsule.m_Height = CORVEL_HEIGHT;
    // Half the height up, so that the capsule's lower end is at the object's origin, by his feet.
    capsule.m_Centre = {0, CORVEL_HEIGHT / 2, 0};
    object.AddComponent<RigidBody>();
    object.AddComponent<CorvelCharacter>();
    // The footsteps and the ease both need the rig, so the model is added before them.
    AddFootsteps(a_Hub, object, model.rig);
    AddEase(*model.animator, model.rig);
    a_Hub.shore.BendGrassAround(object.GetTransform());

    auto& controller = object.AddComponent<CorvelHubController>();
    controller.m_pathToFollow = AddPath(a_Hub, "Corvel's path", 0);
    controller.m_lockHorizonalMovement = true;
    // Less than a full move, so that at a run he is always steered to the path ahead and faces the way it bends.
    controller.m_onPathTolerance = 0.85f;
    return controller;
}

SceneObject& AddFollowingOmbry(Hub& a_Hub)
{
    auto& ground = a_Hub.scene.Add<NavMesh>("Pelican's ground");
    ground.m_Settings.cellSize = 0.4f;
    // Landmarks later adds its blocks to this same ground and tests them against the same margin
    // of 2, so the two should change together.
    ground.AddGround(a_Hub.shore.terrain->MeshWithin(a_Hub.AroundTrail(2)));
    a_Hub.pelicansGround = &ground;

    SceneObject& object = a_Hub.scene.Add("Mr Ombry", a_Hub.OnTrail(a_Hub.AroundTrail(0).x + 0.2f, OMBRY_SEAWARD),
                                          Quaternion::Euler(0, 105, 0));
    a_Hub.shore.BendGrassAround(object.GetTransform());
    const Character model = AddOmbry(object, OmbryHubAnimator());
    a_Hub.ombrysGrip = &model.rig.Bone(OmbryBone::Grip);
    AddWebbedPrints(object, model.rig);
    AddGlances(*model.animator);
    auto& agent = object.AddComponent<NavMeshAgent>();
    agent.m_Speed = 1.8f;
    agent.m_AngularSpeed = 420;
    agent.m_StoppingDistance = 1.15f;
    agent.m_Radius = 0.4f;
    // His own radius and the boy's make 0.7, just under the 0.75 between their paths, so they can
    // walk side by side.
    agent.m_Obstacles = {{a_Hub.corvel->GetTransform(), 0.3f}};

    // The tasks point at each other, so both are made before either is linked.
    auto& follow = a_Hub.scene.AddAsset<Follow_Task>("Follow");
    auto& idle = a_Hub.scene.AddAsset<Idle_Task>("Idle");
    follow.m_followDelay = 0.35f;
    follow.m_followSpeed = 2.4f;
    follow.m_catchUpSpeed = 3.6f;
    follow.m_catchUpDistance = 3.2f;
    follow.m_transitionToIdleThreshold = 0.03f;
    follow.m_idleTask = idle;
    idle.m_followTask = follow;

    auto& mind = object.AddComponent<AI_Pelican>();
    // The goal is an object of its own, apart from the pelican, so it can run ahead while the
    // agent walks after it.
    mind.m_transformToUpdate = a_Hub.scene.Add("Pelican's goal").GetTransform();
    mind.m_navAgent = agent;
    mind.m_pelicanAnimator = model.animator;
    mind.m_aiPath = AddPath(a_Hub, "Pelican's path", OMBRY_SEAWARD);
    mind.m_corvelTransform = a_Hub.corvel->GetTransform();
    mind.m_startingTask = follow;

    AddEffectSource(object, nullptr, 0.5f);
    auto& voice = object.AddComponent<AudioRandomizer>();
    voice.m_Clips = {EffectClip(Effect::Grumble), EffectClip(Effect::Grumble, 1), EffectClip(Effect::BillClack)};
    voice.m_MinAudioInterval = 9;
    voice.m_MaxAudioInterval = 22;
    return object;
}

} // namespace content
