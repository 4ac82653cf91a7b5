#include "content/scenes/minigames/dunes/dunes.h"

#include "content/characters/characters.h"
#include "content/characters/corvel_clips.h"
#include "content/characters/corvel_model.h"
#include "content/characters/ombry_clips.h"
#include "content/kit/late_step.h"
#include "content/scenes/minigames/dunes/slope.h"
#include "content/scenes/minigames/milestone.h"
#include "content/sound/soundscape.h"
#include "content/ui/minigame_overlay.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphics/text.h"
#include "game/minigames/dunes/behaviour_update_position.h"
#include "game/minigames/dunes/dunes_corvel.h"
#include "game/minigames/dunes/dunes_mr_ombry.h"
#include "game/shell/overlay/ui_initializer.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

using Bone = CorvelBone;

/// His frame leans back this far, so that its down runs down the sand and only a little into it: a tuck then sends
/// him on down the slope. Pushed straight down, his hips would be pressed into the sand until it held him.
constexpr float TUCK_TILT = 70;

/// His limbs do not collide with each other.
constexpr int LIMB_LAYER = FIRST_FREE_LAYER + 1;

struct Limb {
    int bone;
    int parent;   ///< In `LIMBS`.
    float centre; ///< Along y from the bone.
    float length, radius, mass, strength, maxDeviation;
};

constexpr Limb LIMBS[] = {
    {Bone::Hips, -1, 0.02f, 0.3f, 0.15f, 10, 0, 0},
    {Bone::Chest, 0, 0.03f, 0.32f, 0.15f, 7, 260, 25},
    {Bone::Head, 1, 0.13f, 0.3f, 0.15f, 2.5f, 50, 30},
    {Bone::LeftArm, 1, -0.08f, 0.2f, 0.045f, 1, 14, 70},
    {Bone::LeftForearm, 3, -0.12f, 0.26f, 0.04f, 0.8f, 8, 35},
    {Bone::RightArm, 1, -0.08f, 0.2f, 0.045f, 1, 14, 70},
    {Bone::RightForearm, 5, -0.12f, 0.26f, 0.04f, 0.8f, 8, 35},
    {Bone::LeftThigh, 0, -0.14f, 0.32f, 0.07f, 2.5f, 90, 40},
    {Bone::LeftShin, 7, -0.17f, 0.34f, 0.05f, 1.5f, 35, 30},
    {Bone::RightThigh, 0, -0.14f, 0.32f, 0.07f, 2.5f, 90, 40},
    {Bone::RightShin, 9, -0.17f, 0.34f, 0.05f, 1.5f, 35, 30},
};

/// Dry sand gives way under him, which a rigid slope does not: this pull and spin keep him from fetching up.
class LooseSand : public Component {
public:
    explicit LooseSand(Puppet& a_Puppet) : m_Puppet(a_Puppet) {}

private:
    void OnFixedStep() override
    {
        constexpr float CRUISING_SPEED = 4.5f;
        if (m_Puppet->m_PinWeight > 0)
            return;
        RigidBody& hips = *m_Puppet->m_Muscles.front().body;
        const float lack = Clamp(1 - hips.Velocity().z / CRUISING_SPEED, -1, 1);
        for (const Muscle& muscle : m_Puppet->m_Muscles)
            muscle.body->AddForce(Vector3::FORWARD * (muscle.body->m_Mass * 6 * lack));
        hips.AddTorque(Vector3::RIGHT * Clamp((hips.Velocity().z * 2 + 2 - hips.AngularVelocity().x) * 9, 0, 60));
    }

    Ref<Puppet> m_Puppet;
};

/// The ragdoll goes under `a_Body`, and carries `a_Root` along with it.
Puppet& AddPuppet(SceneObject& a_Body, Transform& a_Root, const Rig& a_Rig)
{
    auto& puppet = a_Body.AddChild("Puppet").AddComponent<Puppet>();
    for (const Limb& limb : LIMBS) {
        SceneObject& parent =
            limb.parent < 0 ? puppet.GetObject() : puppet.m_Muscles[std::size_t(limb.parent)].body->GetObject();
        SceneObject& object = parent.AddChild(CorvelSkeleton()[limb.bone].name + " Body");
        object.GetTransform().SetPosition(a_Rig.Bone(limb.bone).Position());
        object.SetLayer(LIMB_LAYER);
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.m_Centre = Vector3::UP * limb.centre;
        capsule.m_Height = limb.length;
        capsule.m_Radius = limb.radius;
        capsule.m_Friction = 0.35f;
        capsule.m_CollidesWith = ~MaskOf(LIMB_LAYER);
        auto& body = object.AddComponent<RigidBody>();
        body.m_Mass = limb.mass;
        body.m_AngularDrag = 0.4f;
        body.m_MaxAngularVelocity = 13;
        puppet.m_Muscles.push_back({body, a_Rig.Bone(limb.bone), limb.parent, limb.strength, limb.maxDeviation});
    }
    a_Body.AddChild("Behaviours").AddComponent<Minigames::SandSurfing::BehaviourUpdatePosition>().m_RootParent = a_Root;
    puppet.GetObject().AddComponent<LooseSand>(puppet);
    return puppet;
}

/// The hips stay where they rest, so that the root, and with it the camera, does not jump between clips.
AnimationClip Rolling(std::string a_Name, float a_Power, const std::function<void(Pose&, float)>& a_Shape)
{
    AnimationClip clip = SampledClip(std::move(a_Name), 1, Playback::Loop, [&](float a_Phase) {
        Pose pose(CorvelSkeleton());
        a_Shape(pose, Wave(a_Phase));
        return pose;
    });
    clip.curves = {{"MusclePower", {{0, a_Power}}}};
    return clip;
}

/// At the top he rocks on his toes and swings his arms for the plunge, looking down the slope.
AnimationClip Ready()
{
    return SampledClip("Ready", 1.5f, Playback::Loop, [](float a_Phase) {
        const float swing = Wave(a_Phase), dip = 0.5f + 0.5f * Wave(2 * a_Phase - 0.25f);
        Pose pose = CorvelStanding();
        pose.Shift(Bone::Hips, {0, -0.12f * dip, 0.05f * dip}).Turn(Bone::Hips, 20 * dip);
        pose.Turn(Bone::Chest, 5 + 7 * dip).Turn(Bone::Head, 10 - 12 * dip, 6 * Wave(0.5f * a_Phase));
        pose.TurnBoth(Bone::RightArm, -35 - 65 * swing, 0, 10 + 8 * dip)
            .TurnBoth(Bone::RightForearm, -20 - 15 * std::max(swing, 0.0f));
        pose.Turn(Bone::Hair, -8 * swing);
        return PlantCorvelsFeet(pose);
    });
}

ControllerPtr TumblerAnimator()
{
    const AnimationClip ball = Rolling("Ball", 1, [](Pose& a_Pose, float) {
        a_Pose.Turn(Bone::Chest, 48)
            .Turn(Bone::Head, 32)
            .TurnBoth(Bone::RightThigh, -112, 0, 10)
            .TurnBoth(Bone::RightShin, 125);
        a_Pose.TurnBoth(Bone::RightArm, -75, 0, 14).TurnBoth(Bone::RightForearm, -45, -40);
    });
    const AnimationClip log = Rolling("Log", 1, [](Pose& a_Pose, float) {
        a_Pose.TurnBoth(Bone::RightArm, 0, 0, 150).TurnBoth(Bone::RightForearm, 0, 0, 20).TurnBoth(Bone::RightFoot, 45);
    });
    const auto sprawl = [](const char* a_Name, float a_Curl) {
        return Rolling(a_Name, 0.35f, [=](Pose& a_Pose, float a_Flail) {
            a_Pose.Turn(Bone::Chest, 26 * a_Curl).TurnBoth(Bone::RightThigh, -70 * a_Curl + 12 * a_Flail, 0, 16);
            a_Pose.TurnBoth(Bone::RightShin, 75 * a_Curl).TurnBoth(Bone::RightArm, -30, 0, 70 + 25 * a_Flail);
        });
    };

    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("MusclePower", 1);
    for (const char* name : {"NeutralRoll", "ForwardRoll", "LogRoll", "FaceDown"})
        controller->AddBool(name);
    AnimatorLayer& layer = controller->BaseLayer();
    layer.AddState("Waiting", Ready());
    layer.AddState("Ball", ball);
    layer.AddState("Log", log);
    layer.AddState("Sprawl", sprawl("Sprawl", 0.8f));
    layer.AddState("Brace", sprawl("Brace", 1.15f));
    layer.FromAnyStateTo("Ball", 0.25f).When("ForwardRoll");
    layer.FromAnyStateTo("Log", 0.3f).When("LogRoll");
    layer.FromAnyStateTo("Brace", 0.4f).When("NeutralRoll").When("FaceDown");
    layer.FromAnyStateTo("Sprawl", 0.4f).When("NeutralRoll").Unless("FaceDown");
    return controller;
}

DunesMrOmbry& AddFollower(SceneBuilder& a_Scene, Transform& a_Target, const Slope& a_Slope)
{
    auto& navigation = a_Scene.Add<NavMesh>("Navigation");
    navigation.m_Settings.cellSize = 0.5f;
    navigation.AddGround(a_Slope.ground);

    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("Speed");
    AnimationClip skimming = SampledClip("Skim", 0.62f, Playback::Loop, [](float a_Phase) {
        Pose pose = OmbryGliding();
        return BeatOmbrysWings(pose.Shift(OmbryBone::Body, {0, 0.8f, 0}).Turn(OmbryBone::Body, 8), a_Phase);
    });
    controller->BaseLayer().AddState("OnFoot", OmbryOnFoot()).To("Skim", 0.45f).WhenAbove("Speed", 3.2f);
    controller->BaseLayer().AddState("Skim", std::move(skimming)).To("OnFoot", 0.5f).WhenBelow("Speed", 1.5f);

    SceneObject& bird = a_Scene.Add("Mr Ombry", OnSlope(2.7f, 6.4f), Quaternion::Euler(0, -50, 0));
    AddOmbry(bird, controller);
    auto& agent = bird.AddComponent<NavMeshAgent>();
    agent.m_Speed = 8;
    agent.m_Acceleration = 10;
    agent.m_StoppingDistance = 1.5f;
    auto& follower = bird.AddComponent<DunesMrOmbry>();
    follower.m_Corvel = a_Target;
    return follower;
}

/// The overlay knows one ride down the dunes, and has the toboggan's words for it.
/// He rolls slower than the toboggan runs, so he is praised sooner: within some twenty seconds of rolling, or sooner
/// when he tucks, and a little later when he hugs an edge.
constexpr float FAR_DOWN = 75;

void UseTumbleWords()
{
    constexpr std::string_view TOBOGGAN = "dunes.";
    for (SceneObject* root : SceneManager::ActiveScene().RootObjects()) {
        for (Text* text : root->GetComponentsInChildren<Text>(true)) {
            if (text->Term().starts_with(TOBOGGAN))
                text->SetTerm("roll." + std::string(text->Term().substr(TOBOGGAN.size())));
        }
    }
}

} // namespace

void BuildDunesRoll(SceneBuilder& a_Scene)
{
    // The root follows his hips wherever they are, so it is those that the camera is set up for.
    const float hipHeight = CorvelSkeleton()[Bone::Hips].position.y;
    // He is seen from behind, up the slope, so his frame faces the camera: a push toward its left is then one to the
    // right of the screen. He himself stands upright within it, facing downhill.
    const Quaternion frame = Quaternion::Euler(TUCK_TILT, 180, 0);
    SceneObject& boy = a_Scene.Add("Corvel", OnSlope(0, 8) + Vector3::UP * (hipHeight + 0.02f), frame);
    SceneObject& body = boy.AddChild("Upright", {}, frame.Inverse());
    const Character model = AddCorvel(body.AddChild("Model", Vector3::DOWN * hipHeight), TumblerAnimator());
    RigidBody& hips = *AddPuppet(body, boy.GetTransform(), model.rig).m_Muscles.front().body;
    AddResetSensor(boy);
    AddAmbienceLoop(boy, Ambience::SandSlide, [&hips] { return hips.Velocity().Length() / 7; });
    const auto travelled = std::make_shared<float>(0.0f);
    boy.AddComponent<LateStep>([&hips, travelled] { *travelled += hips.Velocity().Length() * Time::Delta(); });

    auto& tumbler = boy.AddComponent<DunesCorvel>();
    tumbler.m_HorizontalInputThreshold = tumbler.m_VerticalInputThreshold = 0.25f;
    tumbler.m_MovementStrength = 9000;
    tumbler.m_MovementDrag = 0.3f;
    tumbler.m_SandParticleEmissionThresholdVelocity = 2;
    tumbler.m_PuppetRigidbody = hips;
    tumbler.m_SandParticles = AddPlume(body.AddChild("Plume", {0, -0.15f, -0.3f}));
    tumbler.m_SandParticles->m_Settings.rateOverTime = 110;

    // Behind him and above, looking down the way he goes, far enough back that Mr Ombry hurries along in view.
    const CameraDefinition view{.position = {0, 3.2f, -8}, .pitch = 14, .fieldOfView = 50};
    const Slope slope = AddSlope(a_Scene, boy.GetTransform().Position(), view);
    tumbler.m_Camera = slope.camera;
    // Mr Ombry makes for a place at his side, so that he does not come along in the line between him and the camera.
    tumbler.m_MrOmbry = AddFollower(a_Scene, body.AddChild("Beside Him", {1.5f, 0, 0}).GetTransform(), slope);

    UIInitializer& overlay = AddMinigameOverlay(a_Scene, MinigameFlags::Dunes);
    overlay.AttachOnUILoaded(UseTumbleWords);
    AddMilestone(a_Scene, "roll.far", [travelled] { return *travelled > FAR_DOWN; });
    AddProgressTrack(a_Scene, Icon::Tick, [travelled] { return *travelled / FAR_DOWN; });
    AddSoundscape(a_Scene, {.music = Music::Play, .ambience = {{Ambience::Breeze}}});
}

} // namespace content
