#include "content/scenes/minigames/cockles/cockles.h"

#include "content/kit/clips.h"
#include "content/kit/late_step.h"
#include "content/kit/primitives.h"
#include "content/scenery/cameras.h"
#include "content/scenery/props/belongings.h"
#include "content/scenery/props/boats.h"
#include "content/scenery/props/stones.h"
#include "content/scenes/minigames/cockles/cockle_spot.h"
#include "content/scenes/minigames/tide_flat.h"
#include "content/sound/soundscape.h"
#include "content/ui/minigame_overlay.h"
#include "content/ui/widgets.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/hub/utilities/invoke_events.h"
#include "game/minigames/cockles/cockle_way_hint.h"
#include "game/minigames/cockles/cockles_camera.h"
#include "game/minigames/cockles/cockles_collectible.h"
#include "game/minigames/cockles/cockles_hand.h"
#include "game/minigames/cockles/cockles_spawner.h"
#include "game/shell/overlay/minigame_origin_info.h"
#include "game/shell/overlay/minigame_ui.h"
#include "game/shell/transitions/transition_manager.h"

using namespace engine;
using namespace Corvel;
using SceneTransitions::TransitionManager;

namespace content {
namespace {

/// As many as earn the digger's badge: six presses each is enough of a morning.
constexpr int COCKLES = CocklesHand::COCKLES_FOR_ACHIEVEMENT;
constexpr Rect BED{-4, -3.1f, 8, 6.2f};

constexpr float EYE_HEIGHT = 5.2f, EYE_PITCH = 62, FIELD_OF_VIEW = 44;

/// How far beyond the bed the view's centre may go.
constexpr float SEA_IN_REACH = 0.7f;

/// Where the pail stands and Mr Ombry watches from: beside the bed, beyond the reach of the view's centre.
constexpr Vector2 PAIL{-5, 3.75f}, ONLOOKER{3.3f, 4.3f};

/// How many cockles are the last few, whose bubbles grow livelier and whose way a tag shows.
constexpr int LAST_FEW = 3;

/// Seen from above, along a strip of sand `a_Size.y` metres long and `a_Size.x` wide: the prints of a boy's bare feet
/// or of a bird's webbed ones, either side of a line that wavers up the middle of the strip. The picture holds the
/// `a_Length` metres of the strip from `a_Start` on.
std::shared_ptr<Material> PaintTrail(Vector2 a_Size, bool a_Webbed, int a_Seed, float a_Start, float a_Length)
{
    constexpr Color PRESSED = Color::Hex(0x8E7556);
    const float stride = a_Webbed ? 0.16f : 0.36f, gap = a_Webbed ? 0.055f : 0.08f;
    const auto middle = [=](float a_Along) { return 0.1f * std::sin(a_Along * 0.8f + float(a_Seed)); };
    struct Print {
        Vector2 place, along;
        float side;
    };
    std::vector<Print> prints;
    for (float along = stride / 2; along < a_Size.y - stride / 2; along += stride) {
        const float side = prints.size() % 2 ? 1.0f : -1.0f;
        const Vector2 way = Vector2{middle(along + 0.05f) - middle(along - 0.05f), 0.1f}.Normalised();
        const Vector2 out = Vector2{way.y, -way.x} * side * 0.14f; // Toes turn out a little.
        prints.push_back({{middle(along) + side * gap, along}, (way + out).Normalised(), side});
    }

    const auto bare = [](Vector2 a_Local, float a_Side) {
        // A heel, a ball, the arch between them pressed in less on its inner side, and five toes.
        const float heel = Vector2{a_Local.x / 0.028f, (a_Local.y + 0.06f) / 0.036f}.Length();
        const float ball = Vector2{(a_Local.x + a_Side * 0.004f) / 0.037f, (a_Local.y - 0.035f) / 0.04f}.Length();
        const float arch = Vector2{(a_Local.x - a_Side * 0.01f) / 0.02f, (a_Local.y + 0.012f) / 0.05f}.Length();
        float pressed =
            std::max({SmoothStep(1, 0.7f, heel), SmoothStep(1, 0.7f, ball), 0.7f * SmoothStep(1, 0.6f, arch)});
        for (int toe = 0; toe < 5; ++toe) {
            const Vector2 tip{a_Side * (0.028f - 0.014f * float(toe)), 0.092f - 0.005f * float(toe) * float(toe)};
            const float size = 0.014f - 0.0018f * float(toe);
            pressed = std::max(pressed, SmoothStep(size, size * 0.5f, Distance(a_Local, tip)));
        }
        return pressed;
    };
    const auto webbed = [](Vector2 a_Local) {
        float pressed = 0;
        for (const float turn : {-38.0f, 0.0f, 38.0f}) {
            const float angle = turn * DEG_TO_RAD;
            const Vector2 toe{std::sin(angle), std::cos(angle)};
            const float reach = Clamp(Dot(a_Local, toe), 0, 0.085f);
            pressed = std::max(pressed, SmoothStep(0.011f, 0.005f, Distance(a_Local, toe * reach)));
        }
        // The web between the outer toes, pressed in less.
        const float fan = std::atan2(std::abs(a_Local.x), a_Local.y) * RAD_TO_DEG;
        return std::max(pressed, 0.45f * SmoothStep(40, 34, fan) * SmoothStep(0.07f, 0.055f, a_Local.Length()));
    };

    auto material = Material::Create("lit", DECAL_STATE);
    material->SetMainTexture(Texture::Painted(64, int(a_Length * 90), [=](float a_U, float a_V) {
        const Vector2 place{(a_U - 0.5f) * a_Size.x, a_Start + a_V * a_Length};
        float pressed = 0;
        for (const Print& print : prints) {
            const Vector2 offset = place - print.place;
            if (offset.Length() > 0.16f)
                continue;
            const Vector2 local{Dot(offset, {print.along.y, -print.along.x}), Dot(offset, print.along)};
            pressed = std::max(pressed, a_Webbed ? webbed(local) : bare(local, print.side));
        }
        return PRESSED.WithAlpha(pressed * 0.34f);
    }));
    return material;
}

/// Where a flat mark lies on the sand: at the highest ground within its reach, so that no ripple cuts a straight
/// edge through it.
Vector3 OverGround(const Shore& a_Shore, Vector2 a_Place, Vector2 a_Reach)
{
    float top = a_Shore.HeightAt(a_Place.x, a_Place.y);
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j)
            top = std::max(
                top, a_Shore.HeightAt(a_Place.x + a_Reach.x * float(i) / 2, a_Place.y + a_Reach.y * float(j) / 2));
    }
    return {a_Place.x, top + 0.003f, a_Place.y};
}

/// A trail of prints on the sand from one place to another, in short pieces that each follow the ground.
void AddTrail(const Shore& a_Shore, Vector2 a_From, Vector2 a_To, bool a_Webbed, int a_Seed)
{
    constexpr float PIECE = 1.2f;
    const Vector2 way = a_To - a_From;
    const Vector2 size{0.6f, way.Length()};
    const float yaw = std::atan2(way.x, way.y) * RAD_TO_DEG;
    const int pieces = int(std::ceil(size.y / PIECE));
    for (int piece = 0; piece < pieces; ++piece) {
        const float start = size.y * float(piece) / float(pieces), length = size.y / float(pieces);
        const Vector2 middle = a_From + way * ((start + length / 2) / size.y);
        AddSandMark(*a_Shore.root, a_Webbed ? "Webbed prints" : "Footprints",
                    OverGround(a_Shore, middle, Vector2{length, length} / 2), {size.x, length}, yaw + 180,
                    PaintTrail(size, a_Webbed, a_Seed, start, length));
    }
}

/// What a lugworm leaves at low tide: a coil of sand, pushed up out of its burrow.
Shape WormCast(int a_Seed)
{
    Random random{std::uint64_t(a_Seed)};
    std::vector<Vector3> coil;
    for (int i = 0; i < 14; ++i) {
        const float turn = float(i) * 0.9f, reach = 0.05f - 0.0028f * float(i);
        coil.push_back({std::cos(turn) * reach, 0.012f + 0.0022f * float(i), std::sin(turn) * reach});
    }
    return Tube(coil, 0.016f, 0.008f, 5)
        .Paint(Color::Hex(0xC9B089))
        .Mottle(0.1f, a_Seed)
        .Turn(0, random.Range(0, 360), 0);
}

void AddSurroundings(const Shore& a_Shore)
{
    SceneryBatch batch(6);
    const auto put = [&](const Shape& a_Shape, float a_X, float a_Z, float a_Yaw, float a_Scale = 1) {
        batch.Add(*a_Shape.ToMesh(), {a_Shore.OnGround(a_X, a_Z), a_Yaw, a_Scale});
    };
    // Keys hold the hand at the middle of the view, which goes as far as the bed and a little seaward of it: the
    // pail stands beyond, where it cannot hide the hand.
    put(FilledPail(Color::Hex(0xF1E2CB)), PAIL.x, PAIL.y, 0, 1.1f);
    put(Spade(), PAIL.x - 0.5f, PAIL.y - 0.1f, 25);
    put(RockCluster(3), -4.6f, 5.4f, 40, 0.8f);
    put(RockCluster(1), 5.4f, 5.8f, 100);
    put(Rock(2), 0.4f, 7.2f, 0, 0.9f);
    put(Driftwood(3), -5.3f, -1.7f, 70, 0.8f);
    put(RockCluster(2), -6, 0.9f, 10, 0.7f);
    put(Rock(4), 5.6f, -1.4f, 70, 0.8f);
    put(Driftwood(2), -1.5f, -4, 8, 0.9f);
    put(LobsterPot(), 2.6f, -4.1f, 60);
    put(RowingBoat().Turn(0, 0, 13).Move({0, 0.2f, 0}), 6, 2.6f, 28, 0.75f);

    // Corvel came down to the water with his pail, and Mr Ombry followed at his own pace.
    AddTrail(a_Shore, {-3.6f, -6.5f}, PAIL + Vector2{0.2f, -0.5f}, false, 1);
    AddTrail(a_Shore, {4.8f, -6.5f}, ONLOOKER + Vector2{0.1f, -0.35f}, true, 2);

    // Where the corners of the bed's cells meet, no hole ever reaches. What earlier tides and diggers left is there.
    const std::vector<std::shared_ptr<Material>> oldHoles = PaintOldHoles();
    const int cells = int(std::ceil(std::sqrt(COCKLES)));
    Random random(3);
    for (int i = 0; i < (cells + 1) * (cells + 1); ++i) {
        const Vector2 corner =
            BED.Min() + Scale(BED.Size() / float(cells), {float(i % (cells + 1)), float(i / (cells + 1))});
        const Vector2 place = corner + random.InsideUnitCircle() * 0.15f;
        const float pick = random.Value(), yaw = random.Range(0, 360);
        if (pick < 0.12f) {
            const float size = random.Range(0.5f, 0.7f);
            AddSandMark(*a_Shore.root, "Old hole", OverGround(a_Shore, place, Vector2{size, size} / 2),
                        Vector2{size, size}, yaw, oldHoles[random.Index(oldHoles.size())]);
            continue;
        }
        const auto [litter, scale] = pick < 0.3f   ? std::pair{Wrack(i), 0.75f}
                                     : pick < 0.5f ? std::pair{Shell(i), 1.0f}
                                     : pick < 0.7f ? std::pair{WormCast(i), 1.3f}
                                                   : std::pair{Pebbles(i), 0.8f};
        if (pick < 0.85f)
            batch.Add(*litter.ToMesh(), {a_Shore.OnGround(place.x, place.y), yaw, scale}, Stuff::Litter);
    }

    // Between the columns of cells, too, a hole keeps clear of a little strip.
    for (int column = 0; column <= cells; ++column) {
        for (int row = 0; row < cells; ++row) {
            const Vector2 place =
                BED.Min() + Scale(BED.Size() / float(cells), {float(column), float(row) + random.Range(0.25f, 0.75f)});
            const float pick = random.Value(), yaw = random.Range(0, 360);
            const int seed = 100 + column * cells + row;
            if (pick < 0.55f)
                batch.Add(*(pick < 0.2f   ? Shell(seed)
                            : pick < 0.4f ? WormCast(seed)
                                          : Pebbles(seed))
                               .ToMesh(),
                          {a_Shore.OnGround(place.x, place.y), yaw, 0.8f}, Stuff::Litter);
        }
    }

    // Older holes beyond the bed, where the diggers of other days tried their luck.
    for (const Vector3 hole : {Vector3{-5.4f, 2.6f, 0.8f},
                               {5.1f, 0.4f, 1},
                               {-0.6f, -4.6f, 0.9f},
                               {4.3f, -3.3f, 0.7f},
                               {-4.8f, -3.9f, 1.1f},
                               {1.2f, 4.4f, 0.75f}})
        AddSandMark(*a_Shore.root, "Old hole", OverGround(a_Shore, hole.XY(), Vector2{hole.z, hole.z} / 2),
                    Vector2{hole.z, hole.z}, random.Range(0, 360), oldHoles[random.Index(oldHoles.size())]);

    // The last tide's line of weed and shells, just above where the wash now reaches.
    const auto tideLine = [](Vector3 a_Point) { return a_Point.y > 0.06f && a_Point.y < 0.14f ? 0.7f : 0; };
    a_Shore.Strew(batch, {Variants(Wrack, 4), {-11, 3.2f, 22, 6}, 0.45f, tideLine, {0.5f, 0.9f}, Stuff::Litter});
    a_Shore.Strew(batch, {Variants(Shell, 3), {-11, 3.2f, 22, 6}, 0.7f, tideLine, {0.7f, 1}, Stuff::Litter});
    batch.AddTo(*a_Shore.root);
}

Camera& AddPanningCamera(SceneBuilder& a_Scene)
{
    Camera& camera =
        AddMainCamera(a_Scene, {.position = {0, EYE_HEIGHT, 0.1f}, .pitch = EYE_PITCH, .fieldOfView = FIELD_OF_VIEW});
    auto& panning = camera.GetObject().AddComponent<CocklesCamera>();
    panning.m_GamepadSensitivity = 2.2f;
    panning.m_MouseMoveThreshold = 10;
    panning.m_TouchMoveThreshold = 18;
    panning.m_MaxXAxisMovement = BED.width / 2;
    panning.m_MaxZAxisMovement = BED.height / 2;

    const float pitch = EYE_PITCH * DEG_TO_RAD;
    const float lookAhead = EYE_HEIGHT / std::tan(pitch);
    const float viewHeight = 2 * EYE_HEIGHT / std::sin(pitch) * std::tan(FIELD_OF_VIEW / 2 * DEG_TO_RAD);
    camera.GetObject().AddComponent<LateStep>([&panning, lookAhead, viewHeight] {
        // The sand keeps pace with the pointer at any size of the window.
        panning.m_MouseSensitivity = panning.m_TouchSensitivity = viewHeight / float(Screen::Height());

        // The view's centre, where a stick holds the hand, lies ahead of the camera. To reach the whole bed without
        // getting lost at sea, the camera must go further back than forward.
        const bool isSeaward = panning.GetTransform().Position().z > 0;
        panning.m_MaxZAxisMovement = BED.height / 2 + (isSeaward ? SEA_IN_REACH - lookAhead : lookAhead);
    });
    return camera;
}

CocklesSpawner& AddBed(SceneBuilder& a_Scene)
{
    SceneObject& bed = a_Scene.Add("Cockle Bed");
    auto& ground = bed.AddComponent<BoxCollider>();
    ground.m_Size = {30, 1, 30};
    ground.m_Centre = {0, -0.5f, 0};

    auto& spawner = bed.AddComponent<CocklesSpawner>();
    spawner.m_CocklesParent = bed.GetTransform();
    spawner.m_CollectibleTemplate = CockleSpotTemplate();
    spawner.m_MaxSpawnDimensionX = BED.width / 2;
    spawner.m_MaxSpawnDimensionZ = BED.height / 2;
    spawner.m_SpacingBuffer = 0.42f;
    spawner.m_NumberToSpawn = COCKLES;
    return spawner;
}

/// The boy's right hand, cupped and palm down, with its wrist at the origin and its fingers towards +z.
Shape CuppedHand()
{
    constexpr Color SKIN = Color::Hex(0xE5A67C);
    Shape hand = Loft({{{0, 0.03f, -0.16f}, {0.058f, 0.048f}},
                       {{0, 0, 0}, {0.05f, 0.036f}},
                       {{0, 0.005f, 0.08f}, {0.08f, 0.036f}},
                       {{0, 0.005f, 0.16f}, {0.084f, 0.028f}},
                       {{0, 0, 0.19f}, {}}});
    const auto addFinger = [&](Vector3 a_Knuckle, float a_Yaw, float a_Length) {
        hand.Add(Loft({{{0, 0, -0.03f}, {0.023f, 0.022f}},
                       {{0, 0, a_Length * 0.5f}, {0.022f, 0.021f}},
                       {{0, -0.035f, a_Length * 0.92f}, {0.019f, 0.018f}},
                       {{0, -0.048f, a_Length * 1.02f}, {}}},
                      6),
                 a_Knuckle, Quaternion::Euler(8, a_Yaw, 0));
    };
    addFinger({-0.06f, 0.005f, 0.16f}, -9, 0.135f);
    addFinger({-0.02f, 0.008f, 0.17f}, -2, 0.15f);
    addFinger({0.022f, 0.006f, 0.165f}, 5, 0.138f);
    addFinger({0.062f, 0, 0.15f}, 14, 0.11f);
    addFinger({-0.06f, -0.008f, 0.06f}, -48, 0.125f);
    hand.Paint(SKIN).Smooth();
    return hand.Add(Loft({{{0, 0.05f, -0.3f}, {}, {}, theme::DEEP_CORAL},
                          {{0, 0.048f, -0.28f}, {0.07f, 0.06f}},
                          {{0, 0.035f, -0.19f}, {0.072f, 0.06f}, {}, theme::CORAL},
                          {{0, 0.033f, -0.18f}, {0.084f, 0.07f}},
                          {{0, 0.022f, -0.11f}, {0.082f, 0.068f}},
                          {{0, 0.02f, -0.1f}, {}}}));
}

/// The hand hovers with the hollow of its cupped fingers over the place that digs, and scoops there at every dig.
/// A ring on the sand marks that place, so that what looks under the hand is under it.
CocklesHand& AddHand(SceneBuilder& a_Scene)
{
    constexpr float SCALE = 1.15f, SCOOP_SECONDS = 0.26f;
    static constexpr Vector3 SCOOP{0, -0.03f, 0.2f * SCALE}; // In the model's space, between the knuckles and tips.
    static constexpr Vector3 HOVER_ANGLES{12, -24, -8}, DIG_TURN{34, 0, 0}; // Fingers tip down as they dig.
    static constexpr float HOVER_HEIGHT = 0.2f, DIG_HEIGHT = 0.05f;
    const auto wristFor = [=](Vector3 a_Angles, float a_Height) {
        return Vector3::UP * a_Height - Quaternion::Euler(a_Angles) * SCOOP;
    };

    SceneObject& object = a_Scene.Add("Hand");
    SceneObject& model = object.AddChild("Model", wristFor(HOVER_ANGLES, HOVER_HEIGHT));
    model.AddComponent<MeshRenderer>(CuppedHand().Scale(SCALE).ToMesh());
    model.AddComponent<LateStep>([&wrist = model.GetTransform(), wristFor, scoop = 1.0f]() mutable {
        scoop = CocklesHand::GetDigButtonUp() ? 0.2f : scoop + Time::Delta() / SCOOP_SECONDS;
        const float down = Pulse(0, 0.8f, scoop), tip = Pulse(0.1f, 1, scoop);
        const Vector3 angles = HOVER_ANGLES + DIG_TURN * tip;
        const float height = Lerp(HOVER_HEIGHT, DIG_HEIGHT, down) + std::sin(Time::Now() * 2.2f) * 0.012f;
        wrist.SetLocalPosition(wristFor(angles, height));
        wrist.SetLocalEulerAngles(angles);
    });

    SceneObject& ring = object.AddChild("Aim", {0, 0.004f, 0}, Quaternion::Euler(90, 0, 0));
    // As wide as a spot's bubbles, and dark enough to read on the sand at a glance: a dig lands inside it.
    ring.GetTransform().SetLocalScale(Vector3::ONE * 0.5f);
    const auto paint = Material::Create("lit", DECAL_STATE);
    paint->SetMainTexture(Texture::Painted(64, 64, [](float a_U, float a_V) {
        const float reach = Vector2{a_U * 2 - 1, a_V * 2 - 1}.Length();
        return theme::INK.WithAlpha(0.55f * SmoothStep(0.66f, 0.78f, reach) * SmoothStep(1, 0.88f, reach));
    }));
    ring.AddComponent<MeshRenderer>(MakeQuadMesh(), paint).m_ReceivesShadows = false;
    return object.AddComponent<CocklesHand>();
}

void AddCockleWayHint(SceneObject& a_Hud, RectTransform& a_Tally)
{
    Image& paper = AddShape(a_Hud, "Last few", Placement::At(Anchor::CENTRE, {}, {76, 76}), theme::PAPER, 38);
    paper.m_RaycastTarget = true;
    SceneObject& tag = paper.GetObject();
    auto& hint = tag.AddComponent<CockleWayHint>();
    hint.m_Tag = RectTransform::Of(tag);
    hint.m_LastFew = LAST_FEW;
    hint.m_RateScale = 1.8f;
    hint.m_SizeScale = 1.5f;
    // A cockle counts as in view anywhere on the screen, up to its very edge, and not under the tally or a button, so
    // that the tag, which stands further in, does not come up beside one whose ring can be seen.
    hint.m_InView = {0.5f, 0.5f};
    hint.m_Frame = {0.42f, 0.36f};
    // Where the frame's corner comes down onto the tally, the tag and its arrow stand above it.
    hint.m_KeepClearOf = a_Tally;
    hint.m_Reach = 38 + 22 + 21 + 4;
    hint.m_FadeRate = 4;
    hint.m_Group = tag.AddComponent<CanvasGroup>();
    hint.m_Group->SetAlpha(0);
    hint.m_Group->SetBlocksRaycasts(false);
    AddIcon(tag, Icon::Shell, Placement::Fill(18), theme::CORAL);
    SceneObject& turn = AddRectangle(tag, "Turn", Placement::Fill());
    // A solid pointer, large enough to read as the way to go and not as a badge on the shell. On it an arrow, which
    // reads as a way at any angle: a solid triangle, turned a twelfth of the way round, reads as pointing straight up.
    SceneObject& arrow =
        AddShape(turn, "Arrow", Placement::At(Anchor::RIGHT, {22, 0}, {42, 42}), theme::CORAL, 21).GetObject();
    AddIcon(arrow, Icon::Forward, Placement::Fill(7), theme::PAPER);
    hint.m_Arrow = turn.GetTransform();

    // A press on the tag looks there: the view moves over the sand until that cockle lies in its middle.
    auto& button = tag.AddComponent<Button>();
    button.m_Navigable = false; // Over the game, whose keys must not press it.
    button.m_OnClick.Subscribe(hint, &CockleWayHint::LookAtNearest);
}

void AddTally(SceneBuilder& a_Scene, CocklesHand& a_Hand)
{
    constexpr float MARGIN = theme::SCREEN_MARGIN, HEIGHT = theme::TOUCH_SIZE;
    SceneObject& hud = AddScreenCanvas(a_Scene, "HUD", theme::HUD);
    SceneObject& tally =
        AddPanel(hud, "Tally", Placement::At(Anchor::BOTTOM_LEFT, {MARGIN, MARGIN}, {184, HEIGHT}), HEIGHT / 2);
    // Its paper takes the pointer, so that the way tag knows a cockle under it to be hidden.
    tally.GetTransform().Find("Paper")->GetObject().RequireComponent<Image>().m_RaycastTarget = true;
    AddIcon(tally, Icon::Shell, Placement::At(Anchor::LEFT, {18, 0}, {38, 38}), theme::CORAL);
    theme::TextStyle large = theme::LABEL, faint = theme::LABEL;
    large.size = 32;
    faint.color = theme::FAINT_INK;
    a_Hand.m_Counter = AddText(tally, "", Placement::At(Anchor::LEFT, {58, 0}, {46, 48}), large, Anchor::RIGHT);
    a_Hand.m_Counter->SetText("0");
    AddCockleWayHint(hud, RectTransform::Of(tally));
    AddText(tally, "", Placement::At(Anchor::LEFT, {110, 0}, {60, 48}), faint, Anchor::LEFT)
        .SetText(fmt::format("/ {}", COCKLES));

    // The rules switch on the text's object, and its sheet of paper follows, with the way back to the shore on it.
    // The button is selected as it appears, so Space, Enter and the pad's A press it as a tap does.
    const Placement placement = Placement::At(Anchor::BOTTOM, {0, MARGIN + HEIGHT + 16}, {760, 164});
    SceneObject& paper = AddPanel(hud, "All Found", placement);
    theme::TextStyle story = theme::STORY;
    story.size = 30;
    const Placement words = Placement::At(Anchor::BOTTOM, {0, MARGIN + HEIGHT + 16 + 88}, {720, 64});
    a_Hand.m_AllCocklesText = AddText(hud, "cockles.all_found", words, story);
    Button& home = AddButton(paper, {.name = "Home",
                                     .term = "cockles.home",
                                     .icon = Icon::Back,
                                     .placement = Placement::At(Anchor::BOTTOM, {0, 16}, {420, theme::TOUCH_SIZE}),
                                     .focus = Focus::Default,
                                     .onPaper = true});
    home.m_OnClick.Subscribe([] {
        if (auto* overlay = SceneManager::FindComponent<MinigameUI>())
            overlay->ReturnToPreviousScene();
    });
    SceneObject& text = a_Hand.m_AllCocklesText->GetObject();
    text.AddComponent<InvokeEventWhenEnabled>().m_WhenEnabled.Subscribe([&paper, &home] {
        // The button says where it goes: to the shore of the story, or back to the menu it was chosen from, which
        // comes back over the shore when that was the select's.
        const auto& stack = TransitionManager::SceneStack();
        const bool isOverAHub = stack.size() >= 2 && stack[stack.size() - 2].m_SceneName.starts_with("Hub");
        const bool toTheShore = isOverAHub && !MinigameOriginInfo::FromMainMenu();
        home.GetObject().GetComponentInChildren<Text>()->SetTerm(toTheShore ? "cockles.home" : "cockles.menu");
        paper.SetActive(true);
        PlayEffect(Effect::Success);
    });
    text.SetActive(false);
    paper.SetActive(false);
}

} // namespace

void BuildCockles(SceneBuilder& a_Scene)
{
    const Shore shore = AddTideFlat(
        a_Scene, {.mood = CLEAR_MORNING.TurnedBy(20), .field = Grown(BED, 0.15f), .view = {-11, -6, 22, 19}});
    AddSurroundings(shore);

    CocklesHand& hand = AddHand(a_Scene);
    hand.m_Camera = AddPanningCamera(a_Scene);
    hand.m_Spawner = AddBed(a_Scene);
    AddTally(a_Scene, hand);
    AddOnlooker(shore, ONLOOKER, -140, hand.GetTransform());

    AddMinigameOverlay(a_Scene, MinigameFlags::Cockles);
    AddSoundscape(a_Scene, {.music = Music::Dawn});
}

} // namespace content
