#include "content/scenes/minigames/sanctuary/sanctuary.h"

#include "content/characters/characters.h"
#include "content/characters/corvel_model.h"
#include "content/characters/ombry_clips.h"
#include "content/kit/late_step.h"
#include "content/kit/noise.h"
#include "content/kit/primitives.h"
#include "content/scenery/cameras.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/buildings.h"
#include "content/scenery/props/plants.h"
#include "content/scenery/props/stones.h"
#include "content/scenery/shore.h"
#include "content/scenes/minigames/milestone.h"
#include "content/scenes/minigames/sanctuary/marsh_birds.h"
#include "content/sound/soundscape.h"
#include "content/ui/minigame_overlay.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "game/minigames/sanctuary/sanctuary_arc_camera.h"
#include "game/minigames/sanctuary/sanctuary_birds.h"
#include "game/minigames/sanctuary/sanctuary_corvel.h"
#include "game/minigames/sanctuary/sanctuary_environment.h"
#include "game/shell/input/directed_swipe_control.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

using Bone = CorvelBone;

constexpr float SPEED = 5.5f;
constexpr float LOWEST = 0.42f, HIGHEST = 6.5f;
constexpr float MAX_PITCH = 36;
constexpr float SECTION_WIDTH = 12;

/// On his front with his arms for wings, and his hips at the root.
Pose Soaring(float a_Climb, float a_Phase)
{
    const float beat = Wave(a_Phase) * (0.45f + std::max(a_Climb, -12.0f) / 36);
    Pose pose(CorvelSkeleton());
    pose.Shift(Bone::Hips, {0, -0.66f - 0.04f * beat, -0.15f}).Turn(Bone::Hips, 80 - a_Climb);
    pose.Turn(Bone::Spine, -7).Turn(Bone::Chest, -8).Turn(Bone::Neck, -20).Turn(Bone::Head, -28);
    pose.Turn(Bone::Hair, -14 + 8 * Wave(4 * a_Phase));
    for (const float side : {-1.0f, 1.0f}) {
        const bool right = side > 0;
        pose[right ? Bone::RightArm : Bone::LeftArm].rotation =
            Quaternion::Euler(0, side * (18 + 30 * beat), 0) *
            Quaternion::Euler(0, 0, side * (88 + std::min(a_Climb, 0.0f)));
        pose.Turn(right ? Bone::RightForearm : Bone::LeftForearm, 12 * Wave(a_Phase - 0.15f));
        const float kick = Wave(a_Phase + side * 0.25f);
        pose.Turn(right ? Bone::RightThigh : Bone::LeftThigh, 4 + 4 * kick, 0, side * 3);
        pose.Turn(right ? Bone::RightShin : Bone::LeftShin, right ? 12 + 8 * kick : 42 + 10 * kick);
        pose.Turn(right ? Bone::RightFoot : Bone::LeftFoot, 55);
    }
    return pose;
}

Motion::Child Flight(float a_Climb)
{
    AnimationClip clip =
        SampledClip("Fly", 1.3f, Playback::Loop, [=](float a_Phase) { return Soaring(a_Climb, a_Phase); });
    return {a_Climb / 90, Travelling(std::move(clip), Quaternion::Euler(-a_Climb, 0, 0) * Vector3::FORWARD * SPEED)};
}

/// The root turns only in the middle of the clip, clear of the cross-fades, so that it is exactly half a turn.
AnimationClip UTurn()
{
    constexpr float SECONDS = 1.1f;
    constexpr int KEYS = 22;
    AnimationClip clip = SampledClip("UTurn", SECONDS, Playback::Once, [](float a_Phase) {
        Pose pose = Soaring(14 * Pulse(0, 1, a_Phase), a_Phase);
        return pose.Turn(Bone::Hips, 0, 0, -50 * Pulse(0, 1, a_Phase));
    });
    Vector3 position;
    for (int key = 0; key <= KEYS; ++key) {
        const float phase = float(key) / KEYS;
        const Quaternion heading = Quaternion::Euler(0, 180 * SmoothStep(0.16f, 0.8f, phase), 0);
        clip.rootRotation.Add(phase * SECONDS, heading);
        clip.rootPosition.Add(phase * SECONDS, position);
        position += heading * Vector3::FORWARD * (SPEED * SECONDS / KEYS);
    }
    clip.events = {{0, "Whoosh"}, {SECONDS * 0.84f, "FinishTurn"}};
    return clip;
}

ControllerPtr FlierAnimator()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("AimUpDown");
    controller->AddFloat("DragFeet");
    controller->AddTrigger("UTurn");
    AnimatorLayer& layer = controller->BaseLayer();
    layer.AddState("Fly", Motion::Blend("AimUpDown", {Flight(-MAX_PITCH), Flight(0), Flight(MAX_PITCH)}))
        .To("UTurn", 0.12f)
        .When("UTurn");
    layer.AddState("UTurn", UTurn()).To("Fly", 0.15f).After(0.86f);
    return controller;
}

SanctuaryCorvel& AddFlier(SceneBuilder& a_Scene)
{
    SceneObject& boy = a_Scene.Add("Corvel", {0, 2.2f, 0}, Quaternion::Euler(0, 90, 0));
    AddCorvel(boy, FlierAnimator()).animator->SetApplyRootMotion(true);
    AddEffectOnMessage(boy, "Whoosh", Effect::Whoosh);
    AddOmbry(boy.AddChild("Mr Ombry", {-0.5f, 0.55f, -1.9f}), ControllerOf(OmbryFlap())).animator->SetSpeed(0.7f);
    boy.AddComponent<DirectedSwipeControl>().m_SwipeDetectionThreshold = 45;

    // He stands still while the world goes by, so the spray has to be thrown backwards at his own speed.
    ParticleSystem& spray = AddSplash(boy.AddChild("Spray", {0, -LOWEST, -0.3f}));
    spray.m_SortingOrder = 2; // Over his shadow on the water.
    ParticleSettings& drops = spray.m_Settings;
    drops.looping = true;
    drops.playOnEnable = false;
    drops.burst = 0;
    drops.rateOverTime = 110;
    drops.direction = {0, 0.55f, -1};
    drops.spread = {0, 16};
    drops.speed = {SPEED * 0.6f, SPEED * 1.1f};
    AddAmbienceLoop(boy, Ambience::Lapping, [&spray] { return spray.IsPlaying() ? 1.0f : 0.3f; });

    auto& flier = boy.AddComponent<SanctuaryCorvel>();
    flier.m_SteerUpDownRate = 90;
    flier.m_FlightHeightMin = flier.m_FlightHeightAbsoluteMin = LOWEST;
    flier.m_FlightHeightMax = HIGHEST;
    flier.m_FlightHeightAbsoluteMax = HIGHEST + 1;
    flier.m_MaxUpDownAngle = MAX_PITCH;
    flier.m_UpDownPitchRate = 70;
    flier.m_WaterSplashParticles = spray;
    return flier;
}

/// A soft dark patch on the water right under him, smaller and fainter the higher he flies: it shows where he is
/// among the islets, which otherwise seem to stand at his side whenever they overlap him on the screen.
void AddShadowOnTheWater(SceneBuilder& a_Scene, const SanctuaryCorvel& a_Flier)
{
    constexpr int SIDES = 24;
    constexpr float RIMS[] = {0, 0.55f, 1}, DARKNESS[] = {1, 0.7f, 0};
    auto disc = std::make_shared<Mesh>();
    for (std::size_t rim = 0; rim < std::size(RIMS); ++rim) {
        for (int side = 0; side < (rim == 0 ? 1 : SIDES); ++side) {
            const float angle = 2 * PI * float(side) / SIDES;
            disc->positions.push_back(Vector3{std::cos(angle), 0, std::sin(angle)} * RIMS[rim]);
            disc->colors.push_back(Color::WHITE.WithAlpha(DARKNESS[rim]));
        }
    }
    for (std::uint32_t side = 0; side < SIDES; ++side) {
        const std::uint32_t next = (side + 1) % SIDES;
        disc->indices.insert(disc->indices.end(), {0, 1 + next, 1 + side});
        disc->indices.insert(disc->indices.end(), {1 + side, 1 + next, 1 + SIDES + side});
        disc->indices.insert(disc->indices.end(), {1 + next, 1 + SIDES + next, 1 + SIDES + side});
    }
    // Over the water, which is drawn first among the transparent things, and under the spray and the rest of them.
    const auto material = Material::Create("unlit", TRANSPARENT_STATE);
    SceneObject& shadow = a_Scene.Add("Shadow on the Water");
    auto& renderer = shadow.AddComponent<MeshRenderer>(disc, material);
    renderer.m_CastsShadows = renderer.m_ReceivesShadows = false;
    renderer.m_SortingOrder = 1;
    shadow.AddComponent<LateStep>([&shadow, &a_Flier, material] {
        const Vector3 at = a_Flier.GetTransform().Position();
        const float high = Clamp01((at.y - LOWEST) / (HIGHEST - LOWEST));
        shadow.GetTransform().SetPosition({at.x, 0.05f, at.z});
        shadow.GetTransform().SetLocalScale(Vector3{1.1f, 1, 0.5f} * Lerp(1.0f, 0.75f, high));
        material->SetMainColor(Color::Hex(0x1B4548).WithAlpha(Lerp(0.5f, 0.18f, high)));
    });
}

/// A low bank that rises out of the water: sand at its edge, and green on top.
Shape Bank(Vector3 a_Radii, int a_Seed)
{
    Shape bank = Lathe({{1.15f, -0.8f}, {1, 0}, {0.8f, 0.5f}, {0.45f, 0.88f}, {0, 1}}, 11).Roughen(0.09f, a_Seed);
    bank.PaintFaces([=](const Facet& a_Facet) {
        const Color grass =
            Lerp(Color::Hex(0xC5C27A), Color::Hex(0x8FA35C), a_Facet.centre.y + Speckle(a_Facet.centre, a_Seed) * 0.3f);
        return a_Facet.centre.y < 0.42f ? Color::Hex(0xE3CFA4) : grass;
    });
    return bank.Scale(a_Radii).Mottle(0.03f, a_Seed);
}

enum class IsletKind { SandBar, Mound, ReedBed, Rocky };

/// How each kind of islet rises from the water, as (radius, height) from the rim inwards, both 0..1, and where
/// its sand gives way to green.
struct IsletLook {
    std::vector<Vector2> profile;
    float sandLine;
    Color sand, lowGreen, highGreen;
};

const IsletLook& LookOf(IsletKind a_Kind)
{
    static const IsletLook LOOKS[] = {
        {{{1.12f, -0.6f}, {1, 0}, {0.72f, 0.55f}, {0.3f, 0.92f}, {0, 1}}, 2, Color::Hex(0xE6D3A8), {}, {}},
        {{{1.15f, -0.8f}, {1, 0}, {0.8f, 0.5f}, {0.45f, 0.88f}, {0, 1}},
         0.42f,
         Color::Hex(0xE3CFA4),
         Color::Hex(0xC5C27A),
         Color::Hex(0x8FA35C)},
        {{{1.1f, -0.5f}, {1, 0}, {0.6f, 0.8f}, {0, 1}},
         0.3f,
         Color::Hex(0xB9A27C),
         Color::Hex(0x9FA45E),
         Color::Hex(0x7E9450)},
        {{{1.15f, -0.8f}, {1, 0}, {0.7f, 0.6f}, {0.35f, 0.9f}, {0, 1}},
         0.5f,
         Color::Hex(0xD9C7A0),
         Color::Hex(0xB4B476),
         Color::Hex(0x8A9A5A)},
    };
    return LOOKS[int(a_Kind)];
}

/// One islet of a section, and the height of its top anywhere over it, so that nothing stands above or beside it.
struct Islet {
    IsletKind kind;
    Vector3 centre;
    float radiusX, radiusZ, height, yaw;

    Quaternion Turn() const { return Quaternion::Euler(0, yaw, 0); }

    /// The point of its top over a place in its unit circle, stretched to its radii; sunk a little into it.
    Vector3 Out(Vector2 a_InUnitCircle, float a_Sink = 0.06f) const
    {
        const Vector3 local{a_InUnitCircle.x * radiusX, 0, a_InUnitCircle.y * radiusZ};
        return centre + Turn() * local + Vector3::UP * (SurfaceAt(a_InUnitCircle.Length()) - a_Sink);
    }

    float SurfaceAt(float a_Radius) const
    {
        const std::vector<Vector2>& profile = LookOf(kind).profile;
        for (std::size_t i = 1; i < profile.size(); ++i) {
            if (a_Radius >= profile[i].x) {
                const float along = (a_Radius - profile[i].x) / (profile[i - 1].x - profile[i].x);
                return height * std::max(Lerp(profile[i].y, profile[i - 1].y, along), 0.0f);
            }
        }
        return height;
    }

    Shape ToShape(int a_Seed) const
    {
        const IsletLook& look = LookOf(kind);
        Shape bank = Lathe(look.profile, 11).Roughen(0.07f, a_Seed);
        bank.PaintFaces([&look, a_Seed](const Facet& a_Facet) {
            if (a_Facet.centre.y < look.sandLine)
                return a_Facet.centre.y < 0.12f ? Lerp(look.sand, Color::Hex(0xA68F6E), 0.35f) : look.sand;
            return Lerp(look.lowGreen, look.highGreen, a_Facet.centre.y + Speckle(a_Facet.centre, a_Seed) * 0.3f);
        });
        return bank.Scale({radiusX, height, radiusZ}).Mottle(0.03f, a_Seed).Turn(Turn()).Move(centre);
    }
};

/// A point over the islet, evenly spread within `a_Share` of its radius.
Vector2 Within(Random& a_Random, float a_Share) { return a_Random.InsideUnitCircle() * a_Share; }

/// At the rim, where a wader stands in the shallows.
Vector2 AtRim(Random& a_Random, float a_Out)
{
    const float angle = a_Random.Range(0, 360) * DEG_TO_RAD;
    return Vector2{std::cos(angle), std::sin(angle)} * a_Out;
}

Islet DrawIslet(Random& a_Random, float a_Distance, bool a_Near)
{
    const IsletKind kind = a_Near ? (a_Random.Value() < 0.5f ? IsletKind::SandBar : IsletKind::ReedBed)
                                  : IsletKind(a_Random.Integer(0, 4));
    Islet islet{kind, {a_Random.Range(-3.5f, 3.5f), 0, a_Distance}, 0, 0, 0, a_Random.Range(-35, 35)};
    const float size = a_Random.Range(0.7f, 1.3f) * (1.4f + a_Distance * 0.09f);
    // For each kind: its length against the common size, its width against its length, and its height.
    struct Proportions {
        Vector2 length, width, height;
    };
    constexpr Proportions PROPORTIONS[] = {{{1.3f, 1.9f}, {0.25f, 0.4f}, {0.16f, 0.26f}},
                                           {{0.9f, 1.3f}, {0.55f, 0.85f}, {0.45f, 0.95f}},
                                           {{0.8f, 1.2f}, {0.45f, 0.7f}, {0.14f, 0.22f}},
                                           {{0.6f, 0.9f}, {0.7f, 0.95f}, {0.35f, 0.55f}}};
    const Proportions& shape = PROPORTIONS[int(kind)];
    islet.radiusX = size * a_Random.Range(shape.length.x, shape.length.y);
    islet.radiusZ = islet.radiusX * a_Random.Range(shape.width.x, shape.width.y);
    islet.height = a_Random.Range(shape.height.x, shape.height.y);
    return islet;
}

/// Islets stand apart in open water, so any section joins any other. Each section draws its own: sand bars with
/// resting birds, grassy mounds with a shrub or a tree, beds of reeds and rocks, of every size and at any slant.
Template Section(int a_Seed)
{
    Random random{std::uint64_t(a_Seed)};
    const auto reeds = Variants(Reeds, 3), tufts = Variants(GrassTuft, 3), flowers = Variants(Flowers, 2);
    auto solid = std::make_shared<Mesh>(), plants = std::make_shared<Mesh>();
    const auto place = [&](Mesh& a_Into, const Mesh& a_Mesh, Vector3 a_Position, float a_Scale = 1) {
        a_Into.Append(a_Mesh,
                      Matrix4::TRS(a_Position, Quaternion::Euler(0, random.Range(0, 360), 0), Vector3::ONE * a_Scale));
    };
    // Some of one kind of plant, each drawn from its variants, at places that `a_Where` draws on the islet.
    const auto scatter = [&](const Islet& a_Islet, int a_Count, const auto& a_Variants, auto a_Where,
                             Vector2 a_Scale = {1, 1}) {
        for (int i = 0; i < a_Count; ++i)
            place(*plants, *a_Variants[random.Index(a_Variants.size())], a_Islet.Out(a_Where()),
                  random.Range(a_Scale.x, a_Scale.y));
    };
    const auto within = [&](float a_Share) { return [&random, a_Share] { return Within(random, a_Share); }; };
    const auto atRim = [&](float a_Share) { return [&random, a_Share] { return AtRim(random, a_Share); }; };
    const auto wade = [&](const Islet& a_Islet, int a_Count) {
        for (int i = 0; i < a_Count; ++i)
            place(*solid, *Wader(random.Integer(0, 6)).ToMesh(), a_Islet.Out(AtRim(random, random.Range(1.05f, 1.3f))),
                  random.Range(0.8f, 1.1f));
    };

    // Near, middle and far; a section now and then has a fourth, or leaves one out.
    // The nearest stand well behind his line of flight: one just behind him, seen across his body, seems to be
    // where he is.
    std::vector<float> distances{random.Range(6.5f, 9), random.Range(12, 16), random.Range(19, 25)};
    if (random.Value() < 0.3f)
        distances.push_back(random.Range(26, 30));
    if (random.Value() < 0.25f)
        distances.erase(distances.begin() + random.Integer(1, 3));

    for (const float distance : distances) {
        const Islet islet = DrawIslet(random, distance, distance < 10);
        solid->Append(*islet.ToShape(a_Seed * 7 + int(distance)).ToMesh());
        switch (islet.kind) {
        case IsletKind::SandBar: {
            // A flock sits out the tide together, all facing the same way.
            const Vector2 middle = Within(random, 0.3f);
            const float facing = random.Range(0, 360);
            for (int i = random.Integer(3, 8); i > 0; --i)
                solid->Append(*RestingBird(random.Integer(0, 6)).ToMesh(),
                              Matrix4::TRS(islet.Out(middle + Within(random, 0.3f), 0.01f),
                                           Quaternion::Euler(0, facing + random.Range(-25, 25), 0)));
            if (random.Value() < 0.6f)
                place(*solid, *Driftwood(a_Seed + int(distance)).ToMesh(), islet.Out(Within(random, 0.25f), 0.09f),
                      random.Range(0.45f, 0.7f));
            scatter(islet, random.Integer(0, 3), tufts, within(0.5f), {0.8f, 0.8f});
            wade(islet, random.Integer(0, 3));
            break;
        }
        case IsletKind::Mound:
            scatter(islet, random.Integer(2, 7), reeds, atRim(0.85f), {0.7f, 1.15f});
            scatter(islet, random.Integer(3, 8), tufts, within(0.6f));
            scatter(islet, random.Integer(0, 3), flowers, within(0.5f));
            if (islet.radiusX > 2.6f && random.Value() < 0.6f)
                solid->Append(*WindsweptTree(a_Seed + int(distance)).ToMesh(),
                              Matrix4::TRS(islet.Out(Within(random, 0.2f), 0.1f),
                                           Quaternion::Euler(0, random.Range(0, 360), 0),
                                           Vector3::ONE * random.Range(0.75f, 1.1f)));
            else if (random.Value() < 0.7f)
                place(*solid, *Shrub(a_Seed + int(distance)).ToMesh(), islet.Out(Within(random, 0.3f), 0.1f),
                      random.Range(0.7f, 1.2f));
            wade(islet, random.Integer(0, 3));
            break;
        case IsletKind::ReedBed:
            scatter(islet, random.Integer(9, 16), reeds, within(0.85f), {0.8f, 1.3f});
            wade(islet, random.Integer(1, 4));
            break;
        case IsletKind::Rocky:
            place(*solid, *RockCluster(a_Seed + int(distance)).ToMesh(), islet.Out(Within(random, 0.15f), 0.25f),
                  islet.radiusX * random.Range(0.45f, 0.65f));
            scatter(islet, random.Integer(1, 4), tufts, atRim(0.6f));
            wade(islet, random.Integer(0, 2));
            break;
        }
    }

    // Lily pads, right under him, are what shows the water going by.
    for (int i = random.Integer(14, 30); i > 0; --i) {
        Shape pad =
            Lathe({{0.22f, 0}, {0, 0.01f}}, 7).Paint(Lerp(Color::Hex(0x7FA35C), Color::Hex(0xA9C272), random.Value()));
        if (i % 7 == 0)
            pad.Add(Lathe({{0.02f, 0}, {0.08f, 0.09f}, {0, 0.05f}}, 5).Paint(Color::Hex(0xFBE3E0)));
        const Vector3 raft{Speckle({float(i / 7), 0, 0}, a_Seed) * 5, 0.04f,
                           Speckle({0, float(i / 7), 0}, a_Seed) * 3.5f};
        place(*solid, *pad.ToMesh(), raft + random.InsideUnitSphere().WithY(0), random.Range(0.6f, 1.2f));
    }

    return {"Section", [solid, plants, material = MakePlantMaterial()](SceneObject& a_Root) {
                a_Root.AddComponent<MeshRenderer>(solid).m_CastsShadows = false;
                a_Root.AddComponent<MeshRenderer>(plants, material).m_CastsShadows = false;
                a_Root.AddComponent<SanctuaryEnvironmentSection>();
            }};
}

/// `a_Tile` is drawn side by side often enough to fill the widest view, so the wrap cannot be seen.
void AddLayer(SceneBuilder& a_Scene, SanctuaryCorvel& a_Flier, const Shape& a_Tile, float a_Width, float a_Distance)
{
    SceneObject& object = a_Scene.Add("Layer", {0, 0, a_Distance});
    const auto mesh = a_Tile.ToMesh();
    for (int copy = -2; copy <= 2; ++copy) {
        auto& renderer = object.AddChild("Tile", {a_Width * float(copy), 0, 0}).AddComponent<MeshRenderer>(mesh);
        renderer.m_CastsShadows = renderer.m_ReceivesShadows = false;
    }
    auto& layer = object.AddComponent<SanctuaryScrollingEnvironment>();
    layer.m_Width = a_Width;
    layer.m_Corvel = a_Flier;
}

void AddMarsh(SceneBuilder& a_Scene, SanctuaryCorvel& a_Flier)
{
    auto& ring = a_Scene.Add<SanctuaryEnvironmentManager>("Marsh");
    ring.m_SectionWidth = SECTION_WIDTH;
    ring.m_Corvel = a_Flier;
    ring.m_EnvironmentParent = ring.GetTransform();
    for (int seed = 1; seed <= 12; ++seed)
        ring.m_SectionTemplates.push_back(Section(seed));

    Shape woods;
    for (int bank = 0; bank < 3; ++bank) {
        const Vector3 centre{float(bank - 1) * 36, 0, float(bank % 2) * 16};
        woods.Add(Bank({15, 1.8f, 7}, bank), centre);
        for (const float along : {-5.0f, 1.0f, 6.0f})
            woods.Add(along == 1 ? WindsweptTree(bank) : Shrub(bank), centre + Vector3{along, 1.3f, 0}, {},
                      along == 1 ? 1.3f : 2);
    }
    AddLayer(a_Scene, a_Flier, woods, 110, 62);

    Shape hills = Headland({150, 20, 60}, 2).Add(Lighthouse(), {36, 14, 0});
    AddLayer(a_Scene, a_Flier, hills.Add(Headland({190, 30, 80}, 5), {170, 0, 70}), 380, 230);
}

void AddBirds(SceneBuilder& a_Scene, SanctuaryCorvel& a_Flier)
{
    auto& birds = a_Scene.Add("Birds", {0, 0, 5}).AddComponent<SanctuaryBirdSpawner>();
    birds.m_BirdTemplates = CrossingBirds();
    birds.m_Corvel = a_Flier;
    birds.m_MaxXTravel = 19;
    birds.m_XSpawnBuffer = 1;
    birds.m_MinSpawnHeight = 2.2f;
    birds.m_MaxSpawnHeight = HIGHEST + 2;
    birds.m_MinSpawnInterval = 0.15f;
    birds.m_MaxSpawnInterval = 0.7f;
    birds.m_MinBirdSpeed = 2;
    birds.m_MaxBirdSpeed = 3.6f;
    birds.m_MaxFlyingAngle = 2;
}

} // namespace

void BuildSanctuary(SceneBuilder& a_Scene)
{
    Mood mood = CLEAR_MORNING;
    mood.waveHeight = 0.03f;
    mood.windStrength = 0.6f;
    mood.deep = Color::Hex(0x4FA3A0);
    mood.mirror = 0.55f;
    mood.hazeDistance = 170;
    AddShore(a_Scene, mood,
             {.area = {-20, -8, 40, 40},
              .cellSize = 4,
              .land = [](Vector2) { return -4.0f; },
              .strewn = false,
              .headlands = false});

    SanctuaryCorvel& flier = AddFlier(a_Scene);
    AddShadowOnTheWater(a_Scene, flier);
    AddMarsh(a_Scene, flier);
    AddBirds(a_Scene, flier);

    auto& camera = AddMainCamera(a_Scene).GetObject().AddComponent<SanctuaryArcCamera>();
    camera.m_CameraDistance = 6.4f;
    camera.m_Focus = flier.GetObject().AddChild("Focus", {0, 0.45f, 0}).GetTransform();
    camera.m_HorizonPoint = a_Scene.Add("Horizon", {0, -3, 70}).GetTransform();

    AddMinigameOverlay(a_Scene, MinigameFlags::Sanctuary);
    // Long before the badge: a minute's flight may bring only a few turns, and the badge asks fifteen. A flier who
    // only climbs and swoops, and never turns round, is praised for his dips to the water and his climbs on high.
    constexpr int MOVES_FOR_PRAISE = 3;
    AddMilestone(a_Scene, "sanctuary.praise",
                 [&flier] { return flier.Turns() + flier.Dips() + flier.Climbs() >= MOVES_FOR_PRAISE; });
    // A climb or a swoop counts once he is on high or on the water, so its part of the bar fills as he goes, and
    // stops short of the end until he is there.
    AddProgressTrack(
        a_Scene, Icon::Tick,
        [&flier] {
            const int moves = flier.Turns() + flier.Dips() + flier.Climbs();
            return moves >= MOVES_FOR_PRAISE
                       ? 1.0f
                       : (static_cast<float>(moves) + std::min(flier.MoveUnderway(), 0.9f)) / MOVES_FOR_PRAISE;
        },
        MOVES_FOR_PRAISE);
    AddSoundscape(a_Scene, {.music = Music::Flight, .ambience = {{Ambience::Reeds}, {Ambience::Slipstream, 0.4f}}});
}

} // namespace content
