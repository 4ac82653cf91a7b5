#include "content/scenes/hubs/kit/hotspots.h"

#include "content/characters/corvel_clips.h"
#include "content/kit/late_step.h"
#include "content/kit/primitives.h"
#include "content/scenes/hubs/kit/waymarks.h"
#include "content/ui/gallery.h"
#include "content/ui/postcards.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "game/hub/hotspots/mini_game_hot_spot.h"
#include "game/hub/walking/corvel_hub_controller.h"
#include "game/hub/world/on_enter_update_transform.h"
#include "game/shell/menus/unlocks.h"
#include "game/shell/transitions/scene_transition_info.h"
#include "game/shell/ui/fade_in_out.h"

#include <set>

using namespace engine;
using namespace Corvel;
using namespace Corvel::SceneTransitions;

namespace content {
namespace {

/// The pastimes whose play the save cannot tell that have been entered since the game was started.
struct EnteredUnmarked : std::set<std::string, std::less<>> {};

/// Along the trail: the ring and what stands by it, the pennant and a pastime's things, are all within it.
constexpr float ZONE_LENGTH = 4.4f;
constexpr float RING_RADIUS = 1.1f;
constexpr float POLE_HEIGHT = 1.85f;
constexpr float CARD_HEIGHT = 2.65f;

struct Card {
    std::string scene;
    std::string term;
    const char* hintTerm;
    std::shared_ptr<Sprite> picture;

    /// A pastime that the save says has been played.
    bool isDone = false;
    /// Whether the save can tell: a pastime that it cannot is never called back to from behind.
    bool isKnown = true;
};

/// It is run up its pole when the boy comes near.
void AddPennant(const Hub& a_Hub, SceneObject& a_Zone)
{
    const Shape pole = Tube({{0, -0.3f, 0}, {0, POLE_HEIGHT, 0}}, 0.035f, 0.022f)
                           .Add(Ellipsoid({0.045f, 0.045f, 0.045f}, 6, 3), {0, POLE_HEIGHT, 0})
                           .Paint(Color::Hex(0x8A6B4F));
    const float x = a_Zone.GetTransform().Position().x;
    SceneObject& post = a_Hub.shore.Place("Pennant", pole.ToMesh(), {a_Hub.OnTrail(x + 1.25f, 1.45f)});

    const auto ripple = [](float a_X) { return 0.05f * std::sin(a_X * 9); };
    Shape cloth;
    for (int strip = 0; strip < 5; ++strip) {
        const float from = strip * 0.14f, to = from + 0.14f;
        const float fromHalf = 0.19f * (1 - from / 0.71f), toHalf = 0.19f * (1 - to / 0.71f);
        cloth.Add(Polygon({{from, -fromHalf, ripple(from)},
                           {from, fromHalf, ripple(from)},
                           {to, toHalf, ripple(to)},
                           {to, -toHalf, ripple(to)}})
                      .Paint(strip == 1 ? theme::PAPER : theme::CORAL));
    }
    SceneObject& flag = post.AddChild("Cloth", {0, POLE_HEIGHT - 0.62f, 0});
    flag.AddComponent<MeshRenderer>(cloth.AddBackFaces().ToMesh())
        .MaterialInstance()
        .SetColor("_Emission", theme::CORAL.Shaded(0.18f));
    flag.AddComponent<LateStep>([&cloth = flag.GetTransform(), x] {
        const float phase = Time::Now() * 3.1f + x;
        cloth.SetLocalEulerAngles({5 * std::sin(phase * 2.7f), 17 * std::sin(phase) + 7 * std::sin(phase * 2.3f), 0});
    });

    auto& hoist = a_Zone.AddComponent<OnEnterUpdateTransform>();
    hoist.m_TransformToUpdate = flag.GetTransform();
    hoist.m_duration = 0.3f;
    hoist.m_updateRotation = false;
    hoist.m_updatePosition = true;
    hoist.m_targetHeight = POLE_HEIGHT - 0.25f;
}

void AddRingOfStones(const Hub& a_Hub, float a_X)
{
    constexpr int STONES = 18;
    Shape ring;
    for (int i = 0; i < STONES; ++i) {
        const Quaternion round = Quaternion::Euler(0, 360.0f * i / STONES, 0);
        const Vector3 place = a_Hub.OnTrail(a_X) + round * Vector3::FORWARD * RING_RADIUS;
        ring.Add(Ellipsoid({0.095f, 0.045f, 0.07f}, 5, 3).Roughen(0.012f, i).Paint(i % 3 ? Color::WHITE : theme::CORAL),
                 a_Hub.shore.OnGround(place.x, place.z) + Vector3::UP * 0.015f, round);
    }
    a_Hub.shore.Place("Ring", ring.ToMesh(), {});
}

/// A coral disc with a tick, over the top right corner of a picture of a pastime that has been played.
void AddPlayedSeal(SceneObject& a_Picture, float a_Size)
{
    const float overhang = a_Size * 0.27f;
    SceneObject& seal =
        AddShape(a_Picture, "Played", Placement::At(Anchor::TOP_RIGHT, {overhang, overhang}, {a_Size, a_Size}),
                 theme::CORAL, a_Size / 2)
            .GetObject();
    AddIcon(seal, Icon::Tick, Placement::Fill(a_Size * 0.18f), theme::PAPER);
}

/// A small copy of the card's picture that hangs over the ring while the card is away, so that each pastime can
/// be seen from along the beach. A pastime that has been played has a tick.
void AddMarker(const Hub& a_Hub, MiniGameHotSpot& a_Hotspot, const Card& a_Card)
{
    constexpr float SCALE = 0.0085f;
    constexpr Vector2 SIZE = MARKER_SIZE / SCALE;
    const Vector3 place = a_Hotspot.GetTransform().Position() + Vector3{0, CARD_HEIGHT - 0.25f, 0};
    SceneObject& canvas =
        MakeWorldCanvas(a_Hub.scene.Add("Marker", place, Quaternion::Euler(WALKING_SHOT_PITCH, 0, 0)), SIZE, SCALE);
    SceneObject& tag = AddRectangle(canvas, "Tag");
    AddShape(tag, "Face", Placement::Fill(), theme::PAPER, 18);
    AddPicture(tag, a_Card.picture, Placement::Fill(7)).m_CornerRadius = 12;
    if (a_Card.isDone)
        AddPlayedSeal(tag, 44);
    for (Image* image : tag.GetComponentsInChildren<Image>())
        image->m_RaycastTarget = false;

    // It rocks a little in the wind, as the pennant does, and fades as it comes to the edge of the view, where the
    // tag at the edge takes its place.
    auto& edge = tag.AddComponent<CanvasGroup>();
    edge.SetBlocksRaycasts(false);
    tag.AddComponent<LateStep>([&rect = RectTransform::Of(tag), &edge, place] {
        rect.SetAnchoredPosition({0, 4 * std::sin(Time::Now() * 1.7f + place.x)});
        if (const Camera* camera = Camera::Main())
            edge.SetAlpha(SmoothStep(0, 0.03f, MarkerInsideTheView(*camera, place)));
    });

    FadeInOut& fader = AddFader(canvas, true, 0.2f);
    const auto isInside = std::make_shared<bool>(false);
    a_Hotspot.m_OnHotspotEnter.Subscribe([&fader, isInside] {
        *isInside = true;
        fader.FadeOut();
    });
    a_Hotspot.m_OnHotspotLeave.Subscribe([&fader, isInside] {
        *isInside = false;
        fader.FadeIn();
    });

    HideUnderBars(a_Hub, fader, [isInside] { return !*isInside; });
    AddWaymark(a_Hub, place, a_Card.picture, a_Card.isDone, a_Card.isKnown);
}

void AddPrompt(const Hub& a_Hub, MiniGameHotSpot& a_Hotspot, const Card& a_Card)
{
    SceneObject& canvas =
        MakeWorldCanvas(a_Hub.scene.Add("Prompt", a_Hotspot.GetTransform().Position() + Vector3{0, CARD_HEIGHT, 0},
                                        Quaternion::Euler(WALKING_SHOT_PITCH, 0, 0)),
                        {276, 216}, 0.0078f);
    Button& button = AddRectangle<Button>(canvas, "Enter " + a_Card.scene);
    SceneObject& card = button.GetObject();
    StyleControl(button, AddShape(card, "Face", Placement::Fill(), theme::PAPER, 22), Focus::PointerOnly);
    Image& picture = AddPicture(card, a_Card.picture, Placement::At(Anchor::TOP, {0, -8}, {260, 130}));
    picture.m_CornerRadius = 15;
    if (a_Card.isDone)
        AddPlayedSeal(picture.GetObject(), 40);
    StyleContent(button, AddText(card, a_Card.term, Placement::Strip(0, 38, 34, 12)));
    StyleContent(button, AddText(card, a_Card.isDone ? "hub.hint.again" : a_Card.hintTerm,
                                 Placement::Strip(0, 12, 26, 12), theme::CAPTION));
    button.m_OnClick.Subscribe(*a_Hub.corvel, &CorvelHubController::InteractWithCurrentHotspot);

    // Quick, since it takes no press until it is fully shown.
    FadeInOut& fader = AddFader(canvas, false, 0.12f);
    a_Hotspot.m_OnHotspotEnter.Subscribe(fader, &FadeInOut::FadeIn);
    a_Hotspot.m_OnHotspotLeave.Subscribe(fader, &FadeInOut::FadeOut);
    a_Hotspot.m_transitionToEvents.Subscribe(fader, &FadeInOut::FadeOut);
    a_Hotspot.m_OnHotspotEnterOnce.Subscribe([] { PlayEffect(Effect::Chime, 0.5f); });
}

SceneTransitionInfo& AddHotspot(const Hub& a_Hub, float a_X, const Card& a_Card)
{
    auto& info = a_Hub.scene.AddAsset<SceneTransitionInfo>(a_Card.scene);
    info.m_SceneName = a_Card.scene;

    SceneObject& zone = a_Hub.AddZone("Hotspot " + a_Card.scene, a_X, ZONE_LENGTH);
    auto& hotspot = zone.AddComponent<MiniGameHotSpot>();
    hotspot.m_MiniGameSetupInfo = info;
    AddPennant(a_Hub, zone);
    AddRingOfStones(a_Hub, a_X);
    AddMarker(a_Hub, hotspot, a_Card);
    AddPrompt(a_Hub, hotspot, a_Card);
    // A walker who holds on would pass a pastime that he has never played before its card is up. One whose play the
    // save cannot tell, the tumble, counts as played once it has been entered since the game was started.
    if (a_Card.hintTerm != std::string_view("hub.hint.play") || a_Card.isDone)
        return info;
    if (!a_Card.isKnown)
        hotspot.m_transitionToEvents.Subscribe([scene = a_Card.scene] { PerRun<EnteredUnmarked>().insert(scene); });
    hotspot.m_OnHotspotEnterOnce.Subscribe(*a_Hub.corvel, &CorvelHubController::StopUntilLetGo);
    return info;
}

/// The boy stops within the zone however long the player holds on.
void AddWayOn(const Hub& a_Hub, const Card& a_Card)
{
    AddHotspot(a_Hub, a_Hub.trail.EndTime() - 0.8f, a_Card).m_transitionType = TransitionType::PopAndPush;
}

Card CardOf(MinigameFlags a_Minigame, const char* a_HintTerm)
{
    const auto& minigame = *std::ranges::find(MINIGAMES, a_Minigame, &Destination<MinigameFlags>::flag);
    return {minigame.scene, std::string(minigame.term) + ".name", a_HintTerm, Postcard(a_Minigame),
            a_HintTerm == std::string_view("hub.hint.play") && IsUnlocked(a_Minigame)};
}

void AddPastime(const Hub& a_Hub, float a_X, const Card& a_Card)
{
    AddHotspot(a_Hub, a_X, a_Card).m_transitionAnimationClip =
        Resources::Shared("CorvelSitDown", [] { return std::make_shared<AnimationClip>(CorvelSitDown()); });
}

} // namespace

void AddPastime(const Hub& a_Hub, float a_X, MinigameFlags a_Minigame)
{
    AddPastime(a_Hub, a_X, CardOf(a_Minigame, "hub.hint.play"));
}

void AddSecondPastime(const Hub& a_Hub, float a_X, const char* a_Scene, const char* a_Term,
                      std::shared_ptr<Sprite> a_Picture)
{
    // It shares its pastime's mark in the save, which cannot tell the two apart, so it claims to be played only once
    // it has been since the game was started.
    const bool isPlayed = PerRun<EnteredUnmarked>().contains(a_Scene);
    AddPastime(a_Hub, a_X, Card{a_Scene, a_Term, "hub.hint.play", std::move(a_Picture), isPlayed, false});
}

void AddWayOn(const Hub& a_Hub, HubFlags a_Next)
{
    const auto& next = *std::ranges::find(HUBS, a_Next, &Destination<HubFlags>::flag);
    AddWayOn(a_Hub, Card{next.scene, next.term, "hub.hint.go_on", Postcard(a_Next)});
}

void AddWayOn(const Hub& a_Hub, MinigameFlags a_Next) { AddWayOn(a_Hub, CardOf(a_Next, "hub.hint.go_on")); }

} // namespace content
