#include "content/scenes/minigames/cockles/cockle_spot.h"

#include "content/kit/late_step.h"
#include "content/kit/noise.h"
#include "content/kit/primitives.h"
#include "content/scenery/effects.h"
#include "content/sound/effects.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"
#include "game/minigames/cockles/cockles_collectible.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

constexpr int COCKLE_KINDS = 3;
constexpr float HOLE_SIZE = 1, PATCH_SIZE = 0.5f;
constexpr Color DUG_SAND = Color::Hex(0xE4CFA4), WET_SAND = Color::Hex(0xB0916A), MUD = Color::Hex(0x63503F);
constexpr int PATCH_KINDS = 3;

/// A pit with the spoil heaped around it. Lengths are shares of half the picture's side.
struct Pit {
    float radius = 0;
    float depth = 0;
    int seed = 0;

    /// How far the tides have worn it, 0 to 1: its heap and clods melt away, and its floor stays damp.
    float age = 0;

    /// 1 on the rim.
    float Reach(Vector2 a_Place) const
    {
        return a_Place.Length() / radius * (1 + Noise(a_Place * 3.4f, 2 + seed) * 0.1f);
    }

    float HeightAt(Vector2 a_Place) const
    {
        const float reach = Reach(a_Place);
        const float heap = SmoothStep(0.8f, 1.15f, reach) * SmoothStep(1.7f, 1.15f, reach) * (1 - age);
        const float clods =
            1 + (Noise(a_Place * 9, 7 + seed) * 0.4f + Noise(a_Place * 21, 8 + seed) * 0.14f) * (1 - age);
        return heap * clods * radius * 0.2f - depth * SmoothStep(1.05f, 0.25f + age * 0.5f, reach);
    }

    /// With its light and shade painted in, for a sun to the left and a little ahead.
    Color ColorAt(Vector2 a_Place) const
    {
        constexpr Vector2 TO_SUN{-0.85f, 0.5f};
        constexpr float STEP = 0.02f;
        const float height = HeightAt(a_Place);
        const float facing = (height - HeightAt(a_Place + TO_SUN * STEP)) / STEP;
        const float shadow = SmoothStep(0.06f, 0.14f, HeightAt(a_Place + TO_SUN * 0.2f) - height);
        const Color sand =
            Lerp(Lerp(DUG_SAND, WET_SAND, InverseLerp(0.03f, -0.06f, height)), MUD, InverseLerp(-0.04f, -0.5f, height));
        const float light = 1 + Clamp(facing, -1, 0.7f) * 0.17f - shadow * 0.16f;
        // An old hole's floor has only drained damp sand in it: standing water would shine like a coin.
        const float damp = age * SmoothStep(0.7f, 0.3f, Reach(a_Place));
        const Color ground = Lerp(sand.Shaded(light), WET_SAND, damp * 0.5f);
        const float edge =
            SmoothStep(1.7f - age * 0.4f, 1.45f - age * 0.5f, Reach(a_Place) + Noise(a_Place * 14, 4) * 0.12f);
        return ground.WithAlpha(edge * (1 - age * 0.35f));
    }

    std::shared_ptr<Texture> Paint(int a_Pixels) const
    {
        return Texture::Painted(a_Pixels, a_Pixels, [this](float a_U, float a_V) {
            return ColorAt({a_U * 2 - 1, a_V * 2 - 1});
        });
    }
};

/// Damp sand darkened around the cockle's siphons, with a rim of froth where its bubbles burst.
std::shared_ptr<Texture> PaintBreathingPatch(int a_Kind)
{
    const Vector2 pricks[] = {{0.04f, 0.02f}, {-0.12f, -0.05f}, {0.1f, -0.14f}};
    return Texture::Painted(64, 64, [=](float a_U, float a_V) {
        const Vector2 place{a_U * 2 - 1, a_V * 2 - 1};
        const float reach = place.Length() * (1 + Noise(place * 3, 30 + a_Kind) * 0.25f);
        const float damp = SmoothStep(0.95f, 0.35f, reach);
        float prick = 0;
        for (int i = 0; i <= a_Kind % 2 + 1; ++i)
            prick = std::max(prick, SmoothStep(0.09f, 0.04f, Distance(place, pricks[i])));
        const float froth = SmoothStep(0.12f, 0, std::abs(reach - 0.5f)) * SmoothStep(0.2f, 0.5f, Noise(place * 9, 40));
        const Color wet = Lerp(WET_SAND, MUD, prick * 0.8f);
        return Lerp(wet, Color::WHITE, froth * 0.5f).WithAlpha(std::max({damp * 0.55f, prick, froth * 0.6f}));
    });
}

std::vector<std::shared_ptr<Texture>> PaintHoleStages()
{
    std::vector<std::shared_ptr<Texture>> stages;
    for (int stage = 0; stage < CocklesCollectible::HOLE_STAGES; ++stage)
        stages.push_back(Pit{.radius = 0.27f + 0.068f * stage, .depth = 0.1f + 0.095f * stage}.Paint(160));
    return stages;
}

/// The shell pops up out of the hole, and then rocks as if it asked to be taken.
Template ShellTemplate(int a_Kind)
{
    return Template("Cockle", [mesh = Cockle(a_Kind).Scale(1.25f).ToMesh()](SceneObject& a_Root) {
        SceneObject& model = a_Root.AddChild("Model");
        model.AddComponent<MeshRenderer>(mesh);
        model.AddComponent<LateStep>([&shell = model.GetTransform(), age = 0.0f]() mutable {
            age += Time::Delta();
            shell.SetLocalScale(Vector3::ONE * (1 - std::exp(-7 * age) * std::cos(13 * age) * 0.8f));
            shell.SetLocalPosition({0, std::sin(std::min(age / 0.35f, 1.0f) * PI) * 0.16f, 0});
            shell.SetLocalEulerAngles({0, std::sin(age * 3) * 9, 0});
        });
    });
}

Renderer& AddMark(SceneObject& a_Spot, std::string a_Name, float a_Size, float a_Yaw,
                  std::shared_ptr<Material> a_Material)
{
    return AddSandMark(a_Spot, std::move(a_Name), {0, 0.003f, 0}, {a_Size, a_Size}, a_Yaw, std::move(a_Material));
}

/// The cockle's breath: a few bubbles, and a ring on the wet sand now and then.
SceneObject& AddBreath(SceneObject& a_Spot)
{
    SceneObject& breath = a_Spot.AddChild("Bubbles", {0, 0.02f, 0});
    // Bright and big enough to catch the eye across the whole view.
    ParticleSettings& bubbles = AddBubbles(breath, 0.6f).m_Settings;
    bubbles.prewarm = true;
    bubbles.rateOverTime = 5;
    bubbles.lifetime = {0.8f, 1.4f};
    bubbles.speed = {0.04f, 0.12f};
    bubbles.size = {0.07f, 0.13f};
    bubbles.color = Color::WHITE.WithAlpha(0.95f);
    bubbles.acceleration = {};

    ParticleSettings& ring = AddRipple(breath, 0.33f).m_Settings;
    ring.looping = true;
    ring.burst = 0;
    ring.rateOverTime = Random::Shared().Range(0.6f, 0.9f);
    return breath;
}

} // namespace

Renderer& AddSandMark(SceneObject& a_Parent, std::string a_Name, Vector3 a_Place, Vector2 a_Size, float a_Yaw,
                      std::shared_ptr<Material> a_Material)
{
    SceneObject& mark = a_Parent.AddChild(std::move(a_Name), a_Place, Quaternion::Euler(90, a_Yaw, 0));
    mark.GetTransform().SetLocalScale({a_Size.x, a_Size.y, 1});
    return mark.AddComponent<MeshRenderer>(MakeQuadMesh(), std::move(a_Material));
}

std::vector<std::shared_ptr<Material>> PaintOldHoles()
{
    std::vector<std::shared_ptr<Material>> holes;
    for (int age = 0; age < 3; ++age) {
        auto material = Material::Create("lit", DECAL_STATE);
        material->SetMainTexture(
            Pit{.radius = 0.5f - 0.06f * age, .depth = 0.24f - 0.05f * age, .seed = 20 + age, .age = 0.35f + 0.3f * age}
                .Paint(96));
        holes.push_back(std::move(material));
    }
    return holes;
}

Shape Cockle(int a_Kind)
{
    constexpr int RIBS = 11, RINGS = 5;
    constexpr Color BANDS[COCKLE_KINDS][2] = {{Color::Hex(0xFFF6E6), Color::Hex(0xE9B98A)},
                                              {Color::Hex(0xFFE9DC), Color::Hex(0xEE9C84)},
                                              {Color::Hex(0xF8F2EE), Color::Hex(0xBBA9C9)}};
    constexpr int COLUMNS = 2 * RIBS + 1;
    Shape shell;
    for (int ring = 0; ring <= RINGS; ++ring) {
        for (int column = 0; column < COLUMNS; ++column) {
            // The ribs fan out from the hinge, and every other column is the crest of one.
            const float out = float(ring) / RINGS, angle = (float(column) / (COLUMNS - 1) - 0.5f) * 2.4f;
            const float crest = float(column % 2) * out;
            const float length = (0.25f * std::cos(angle * 0.86f) + crest * 0.01f) * out;
            const float height = std::sin(std::pow(out, 0.7f) * PI) * std::cos(angle * 1.25f) * 0.085f + crest * 0.012f;
            const Shape::Index corner =
                shell.AddVertex({std::sin(angle) * length, height + 0.005f, std::cos(angle) * length - 0.125f});
            if (ring > 0 && column > 0) {
                const Color band = BANDS[a_Kind % COCKLE_KINDS][ring % 2 == 0];
                shell.AddQuad(corner - COLUMNS - 1, corner - 1, corner, corner - COLUMNS,
                              band.Shaded(column % 2 ? 1 : 0.9f));
            }
        }
    }
    return shell;
}

Template CockleSpotTemplate()
{
    // A buried cockle shows by its breath alone: a patch of darker, wetter sand with a pinprick or two, where the
    // bubbles rise. It is no hole, so that nothing but the bubbles tells where to dig. No two patches look quite alike.
    const auto hole = Material::Create("lit", DECAL_STATE);
    std::vector<std::shared_ptr<Material>> patches;
    for (int kind = 0; kind < PATCH_KINDS; ++kind) {
        patches.push_back(Material::Create("lit", DECAL_STATE));
        patches.back()->SetMainTexture(PaintBreathingPatch(kind));
    }
    std::vector<Template> shells;
    for (int kind = 0; kind < COCKLE_KINDS; ++kind)
        shells.push_back(ShellTemplate(kind));

    return Template(
        "Cockle Spot", [=, stages = PaintHoleStages(), digs = EffectTakes(Effect::Dig)](SceneObject& a_Root) {
            a_Root.AddComponent<BoxCollider>().m_Size = {0.68f, 0.02f, 0.68f};
            auto& spot = a_Root.AddComponent<CocklesCollectible>();
            Random& random = Random::Shared();
            const auto& patch = patches[random.Index(patches.size())];
            spot.m_Indicator =
                AddMark(a_Root, "Wet patch", PATCH_SIZE * random.Range(0.85f, 1.15f), random.Range(0, 360), patch)
                    .GetObject();
            spot.m_Quad = AddMark(a_Root, "Hole", HOLE_SIZE, random.Range(0, 360), hole);
            spot.m_Quad->GetObject().SetActive(false);
            spot.m_BubbleParticles = AddBreath(a_Root);
            spot.m_Textures = stages;
            spot.m_CockleShellTemplates = shells;
            spot.m_CollectSFX = EffectClip(Effect::Collect);
            spot.m_DigSFX = digs;
            for (int stage = 0; stage < CocklesCollectible::HOLE_STAGES; ++stage) {
                SceneObject& sand = a_Root.AddChild("Sand", {0, 0.03f, 0});
                ParticleSettings& puff = AddSandPuff(sand, 0.6f + 0.08f * stage).m_Settings;
                puff.otherColor = Lerp(WET_SAND, MUD, 0.12f * stage);
                puff.radius = 0.1f;
                sand.SetActive(false);
                spot.m_SandParticles.push_back(sand);
            }
        });
}

} // namespace content
