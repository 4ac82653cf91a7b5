#include "content/scenes/minigames/drawing/drawing.h"

#include "content/kit/late_step.h"
#include "content/kit/noise.h"
#include "content/kit/primitives.h"
#include "content/scenery/cameras.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/belongings.h"
#include "content/scenery/props/prints.h"
#include "content/scenery/props/stones.h"
#include "content/scenery/shore/patterns.h"
#include "content/scenery/tracks.h"
#include "content/scenes/minigames/drawing/grooves.h"
#include "content/scenes/minigames/milestone.h"
#include "content/scenes/minigames/tide_flat.h"
#include "content/sound/soundscape.h"
#include "content/ui/minigame_overlay.h"
#include "content/ui/widgets.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/drawing/drawing_beach.h"
#include "game/minigames/drawing/drawing_stick.h"

#include <memory>
#include <optional>

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

/// The line of fine sand and froth that a spent wave leaves where it turned back, across the whole beach.
Shape SwashMark(const Shore& a_Shore, float a_Z, float a_Reach, int a_Seed)
{
    constexpr float FROM = -9, TO = 9, STEP = 0.25f;
    Shape mark;
    const auto at = [&](float a_X, float a_Side) {
        const float bay = a_Reach * std::sin(a_X * 0.9f + float(a_Seed)) + 0.12f * Noise({a_X * 1.7f, 0}, a_Seed);
        return a_Shore.OnGround(a_X, a_Z + bay + a_Side) + Vector3::UP * 0.004f;
    };
    for (float x = FROM; x < TO; x += STEP) {
        const float width = 0.025f + 0.02f * (Noise({x * 3, 1}, a_Seed) + 1);
        const float next = x + STEP;
        mark.Add(Polygon({at(x, -width), at(x, width), at(next, width), at(next, -width)}));
    }
    return mark.Paint(Color::Hex(0xDCC7A0));
}

/// The little coil of sand that a lugworm pushes up.
Shape WormCast(int a_Seed)
{
    std::vector<Vector3> coil;
    for (int turn = 0; turn < 12; ++turn) {
        const float angle = float(turn) * 1.1f + float(a_Seed);
        const float radius = 0.035f - turn * 0.0022f;
        coil.push_back({radius * std::cos(angle), 0.006f + turn * 0.0018f, radius * std::sin(angle)});
    }
    return Tube(coil, 0.011f, 0.006f, 5).Paint(Color::Hex(0xC9AE86));
}

void AddSurroundings(const Shore& a_Shore)
{
    SceneryBatch batch;
    const auto put = [&](const Shape& a_Shape, float a_X, float a_Z, float a_Yaw, float a_Scale = 1) {
        batch.Add(*a_Shape.ToMesh(), {a_Shore.OnGround(a_X, a_Z), a_Yaw, a_Scale});
    };
    put(SandCastle(), -4.15f, 1.9f, 20, 0.8f);
    put(Spade(), -3.75f, 0.8f, 30, 0.9f);
    put(Starfish(), 3.75f, -0.1f, 10, 1.2f);
    put(Shell(1), -3.6f, -0.5f, 140, 1.2f);
    put(Driftwood(2), 1.9f, 2.55f, 8, 0.45f);
    put(RockCluster(3), -5.6f, 5.2f, 40, 0.9f);
    put(RockCluster(1), 7.4f, 7, 100, 1.1f);
    put(Rock(2), 5.4f, 5.6f, 0, 0.7f);

    // Corvel came up the beach to build his castle, and Mr Ombry walked up from the sea to watch.
    AddTrack(a_Shore, batch, {{{-2.7f, -3.4f}, {-3.7f, -1.3f}, {-4.3f, 0.4f}, {-4.6f, 1.3f}}, 0.29f, 0.13f, 6},
             BareFootprint);
    AddTrack(a_Shore, batch, {{{-4.2f, 1.2f}, {-3.9f, 0.2f}, {-3.55f, -0.6f}}, 0.27f, 0.13f, 6}, BareFootprint);
    AddTrack(a_Shore, batch, {{{6.2f, 4}, {5.2f, 2.6f}, {4.3f, 1.5f}, {4.05f, 1.05f}}, 0.17f, 0.15f, 18},
             [](bool) { return WebbedFootprint(); });

    // The tide went out across the drawing too, and left its marks under it.
    for (const auto& [z, reach, seed] : {std::tuple{1.35f, 0.22f, 1}, {2.3f, 0.3f, 2}, {-0.6f, 0.16f, 3}})
        batch.Add(*SwashMark(a_Shore, z, reach, seed).ToMesh(), {}, Stuff::Litter);
    for (const auto& [x, z] : {std::pair{-4.4f, -0.2f},
                               {-3.9f, 2.4f},
                               {2.8f, 2.6f},
                               {-1.5f, 2.75f},
                               {4.2f, 2.3f},
                               {1.2f, 2.2f},
                               {-4.9f, 1.1f}})
        put(WormCast(int(x * 10)), x, z, 0, 1.8f);

    // The sea leaves shells and weed everywhere but on the sand that it smoothed.
    const auto dry = [](float a_Chance) { return [=](Vector3 a_Point) { return a_Point.y > -0.12f ? a_Chance : 0; }; };
    const Rect around{-9, -4, 18, 9};
    a_Shore.Strew(batch, {Variants(Shell, 3), around, 0.7f, dry(0.3f), {0.6f, 1.1f}, Stuff::Litter, 0.25f});
    a_Shore.Strew(batch, {Variants(Wrack, 4), around, 1.4f, dry(0.25f), {0.5f, 0.9f}, Stuff::Litter, 0.35f});
    batch.AddTo(*a_Shore.root);
}

DrawingBeach& AddBeach(SceneBuilder& a_Scene)
{
    SceneObject& object = a_Scene.Add("Beach");
    AddEffectSource(object, EffectClip(Effect::WaveWash));
    auto& beach = object.AddComponent<DrawingBeach>();
    beach.m_WaveTweenInDuration = 1.4f;
    beach.m_WaveTweenOutDuration = 1.6f;

    // The shader stretches this strip from the sea to the wave's front.
    const auto water = Material::Create("swash", TRANSPARENT_STATE);
    water->SetMainColor(DAWN.shallows);
    water->SetTexture("_Ripples", Patterns::Get().ripples);
    water->SetVector("_WaveReach", {WAVE_REACH.x, WAVE_REACH.y, 0, 0});
    Shape strip = HeightField({-14, 0, 28, 1}, 0.25f, [](Vector2) { return 0.025f; });
    strip.Smooth().MapUvs([](Vector3 a_Point) { return a_Point.XZ(); });
    auto& wave = object.AddChild("Wave").AddComponent<MeshRenderer>(strip.ToMesh(), water);
    wave.m_ReceivesShadows = false;
    wave.m_BoundsPadding = INFINITE;
    return beach;
}

/// A crooked twig with its point at the origin, and a rag tied round it.
Shape Twig()
{
    Shape twig = Loft({{{0, 0, 0}, {}, {}, Color::Hex(0xE9D3A8)},
                       {{0.004f, 0.11f, 0}, {0.024f, 0.024f}, {}, Color::Hex(0x8A6444)},
                       {{-0.015f, 0.38f, 0.01f}, {0.027f, 0.027f}},
                       {{0.03f, 0.62f, 0}, {0.03f, 0.03f}},
                       {{0.01f, 0.95f, -0.02f}, {0.033f, 0.033f}, {}, Color::Hex(0xE9D3A8)},
                       {{0.01f, 0.96f, -0.02f}, {}}},
                      6);
    twig.Add(Tube({{0.02f, 0.56f, 0}, {-0.08f, 0.68f, 0.02f}, {-0.1f, 0.77f, 0.03f}}, 0.018f, 0.011f, 5)
                 .Paint(Color::Hex(0x8A6444)));
    twig.Add(Lathe({{0.03f, 0.76f}, {0.042f, 0.78f}, {0.042f, 0.83f}, {0.03f, 0.85f}}, 6).Paint(theme::DEEP_CORAL),
             {0.02f, 0, -0.01f});
    return twig.Mottle(0.07f);
}

DrawingStick& AddStick(SceneBuilder& a_Scene)
{
    SceneObject& object = a_Scene.Add("Stick");
    auto& stick = object.AddComponent<DrawingStick>();
    stick.m_LineTemplate = GrooveTemplate();
    stick.m_SqrDistanceBetweenPositions = 0.045f;
    stick.m_SecondsBetweenPositions = 0.01f;
    stick.m_ControllerSensitivity = 1.05f; // Slow enough to steer a line by the arrows.
    stick.m_IntoOutOfSandSpeed = 2;
    stick.m_StickInSandHeight = -0.04f;
    stick.m_RateOverDistance = 28;

    // Just beyond the picture, so that a line drawn to its edge reaches it.
    stick.m_MaxXDistanceFromCentre = DRAWING_AREA.width / 2 + 0.1f;
    stick.m_MaxZDistanceFromCentre = DRAWING_AREA.height / 2 + 0.1f;

    SceneObject& model = object.AddChild("Model", {0, 0.11f, 0});
    model.AddComponent<MeshRenderer>(Twig().Turn(-8, 0, -32).ToMesh());
    stick.m_StickModel = model;

    ParticleSystem& crumbs = AddSandSpray(object.AddChild("Crumbs"), 0.4f);
    crumbs.m_Settings.rateOverTime = 0;
    stick.m_DrawingParticles = crumbs;

    // The twig leans into its stroke, and scrapes as loudly as it is fast.
    const auto velocity = std::make_shared<Vector3>();
    object.AddComponent<LateStep>([&stick, &model, velocity, last = Vector3{}]() mutable {
        const Vector3 position = stick.GetTransform().Position();
        const Vector3 step = position - std::exchange(last, position);
        const bool scrapes = stick.IsInSand() && Time::Delta() > 0;
        *velocity = Lerp(*velocity, scrapes ? step / Time::Delta() : Vector3{}, DampFactor(0.12f, Time::Delta()));
        model.GetTransform().SetLocalEulerAngles(
            {Clamp(velocity->z * 5, -14, 14), 0, Clamp(velocity->x * -5, -14, 14)});
    });
    AddAmbienceLoop(object, Ambience::SandSlide, [velocity] { return Clamp01(velocity->Length() / 3) * 0.6f; });
    return stick;
}

/// A picture of a few strokes is praised, so that the player knows the sand keeps it and that he may go when he likes.
/// Only the groove counts, since the last wave: a stick carried above the sand draws nothing, and neither does its
/// jump to where a press comes down, since it goes there before it goes into the sand.
void AddPraise(SceneBuilder& a_Scene, const DrawingStick& a_Stick, const DrawingBeach& a_Beach)
{
    constexpr float DRAWN_FOR_PRAISE = 3;
    const auto drawn = std::make_shared<float>(0.0f);
    a_Scene.Add("Praise").AddComponent<LateStep>(
        [&a_Stick, &a_Beach, drawn, last = std::optional<Vector3>()]() mutable {
            const Vector3 position = a_Stick.GetTransform().Position();
            if (a_Beach.IsResetting())
                *drawn = 0;
            else if (a_Stick.IsInSand() && last)
                *drawn += Distance(position, *last);
            last = a_Stick.IsInSand() ? std::optional(position) : std::nullopt;
        });
    AddMilestone(
        a_Scene, "drawing.praise", [drawn] { return *drawn >= DRAWN_FOR_PRAISE; },
        [&a_Beach] { return a_Beach.IsResetting(); });
    AddProgressTrack(a_Scene, Icon::Tick, [drawn] { return *drawn / DRAWN_FOR_PRAISE; });
}

} // namespace

void BuildDrawing(SceneBuilder& a_Scene)
{
    // The sun has climbed a little since the walk, and the sand is the brighter for it.
    Mood morning = DAWN;
    morning.light.height = 29;
    morning.skyLight = {0.68f, 0.71f, 0.86f};
    const Shore shore = AddTideFlat(a_Scene, {.mood = morning, .field = DRAWING_AREA, .view = {-9, -4, 18, 14}});
    AddSurroundings(shore);
    Camera& camera = AddMainCamera(a_Scene, {.position = {0, 4, -4.1f}, .pitch = 41, .fieldOfView = 46});
    camera.m_CullingMask = ~MaskOf(GROOVE_LAYER);
    AddDrawingSurface(a_Scene);

    DrawingBeach& beach = AddBeach(a_Scene);
    DrawingStick& stick = AddStick(a_Scene);
    stick.m_Beach = beach;
    stick.m_RenderCamera = camera;
    AddOnlooker(shore, {4.05f, 1.05f}, -95, stick.GetTransform());

    SceneObject& hud = AddScreenCanvas(a_Scene, "HUD", theme::HUD);
    AddCornerButton(hud, "CallWave", Icon::Wave, Anchor::BOTTOM_RIGHT, 84)
        .m_OnClick.Subscribe(beach, &DrawingBeach::Reset);
    AddMinigameOverlay(a_Scene, MinigameFlags::Drawing);
    AddPraise(a_Scene, stick, beach);
    AddSoundscape(a_Scene, {.music = Music::Dawn});
}

} // namespace content
