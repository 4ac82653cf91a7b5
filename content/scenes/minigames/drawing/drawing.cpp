#include "content/scenes/minigames/drawing/drawing.h"

#include "content/kit/late_step.h"
#include "content/kit/primitives.h"
#include "content/scenery/cameras.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/belongings.h"
#include "content/scenery/props/stones.h"
#include "content/scenery/shore/patterns.h"
#include "content/scenes/minigames/drawing/grooves.h"
#include "content/scenes/minigames/tide_flat.h"
#include "content/sound/soundscape.h"
#include "content/ui/minigame_overlay.h"
#include "content/ui/widgets.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/drawing/drawing_beach.h"
#include "game/minigames/drawing/drawing_stick.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

void AddSurroundings(const Shore& a_Shore)
{
    SceneryBatch batch;
    const auto put = [&](const Shape& a_Shape, float a_X, float a_Z, float a_Yaw, float a_Scale = 1) {
        batch.Add(*a_Shape.ToMesh(), {a_Shore.OnGround(a_X, a_Z), a_Yaw, a_Scale});
    };
    put(SandCastle(), -4.15f, 1.9f, 20, 0.8f);
    put(Spade(), -3.75f, 0.8f, 30, 0.9f);
    put(Starfish(), 3.55f, -0.5f, 10, 1.2f);
    put(Shell(1), -3.6f, -0.5f, 140, 1.2f);
    put(Driftwood(2), 4, 0.55f, -70, 0.55f);
    put(RockCluster(3), -5.6f, 5.2f, 40, 0.9f);
    put(RockCluster(1), 7.4f, 7, 100, 1.1f);
    put(Rock(2), 5.4f, 5.6f, 0, 0.7f);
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
    stick.m_ControllerSensitivity = 1.7f;
    stick.m_IntoOutOfSandSpeed = 2;
    stick.m_StickInSandHeight = -0.04f;
    stick.m_RateOverDistance = 28;

    // Just beyond the picture, so that a press on a button in a corner of the screen leaves no mark.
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
    AddOnlooker(shore, {3.7f, 2.1f}, -125, stick.GetTransform());

    SceneObject& hud = AddScreenCanvas(a_Scene, "HUD", theme::HUD);
    AddCornerButton(hud, "CallWave", Icon::Wave, Anchor::BOTTOM_RIGHT, 84)
        .m_OnClick.Subscribe(beach, &DrawingBeach::Reset);
    AddMinigameOverlay(a_Scene, MinigameFlags::Drawing);
    AddSoundscape(a_Scene, {.music = Music::Dawn});
}

} // namespace content
