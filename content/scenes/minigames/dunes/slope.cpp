#include "content/scenes/minigames/dunes/slope.h"

#include "content/kit/late_step.h"
#include "content/kit/noise.h"
#include "content/kit/primitives.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/buildings.h"
#include "content/scenery/props/plants.h"
#include "content/scenery/props/stones.h"
#include "content/scenery/shore.h"
#include "content/scenery/shore/draw_order.h"
#include "content/scenery/shore/ground.h"
#include "content/scenery/shore/sky.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "game/hub/environment/light_projectors.h"
#include "game/minigames/dunes/dunes_reset_volume.h"

using namespace engine;

namespace content {
namespace {

/// High enough that the foot of the last stretch is still far above the level at which sand looks wet.
constexpr float TOP = 50;
constexpr float RUN_HALF_WIDTH = 7;
/// Nothing stands nearer the middle than this, so that nothing pokes through a rider who is against an edge.
constexpr float CLEAR_HALF_WIDTH = RUN_HALF_WIDTH + 0.9f;
/// The camera follows a rider from the side of -x, and must not meet a post there when he hugs that edge.
constexpr float CAMERA_SIDE_CLEARANCE = RUN_HALF_WIDTH + 2.5f;
constexpr float PIECE = 16;
constexpr int SENSOR_LAYER = FIRST_FREE_LAYER + 2;
constexpr float RESET_LINE = SLOPE_STRETCH + 4;

constexpr Color HOLLOW = Color::Hex(0xD4B68A), DRY_GRASS = Color::Hex(0xC5C27A), GREEN_GRASS = Color::Hex(0x9DAC66);

float Fall(float a_Z) { return -a_Z * std::tan(SLOPE_DEGREES * DEG_TO_RAD); }

/// Noise that repeats every stretch: it is read round a circle.
float RepeatingNoise(Vector2 a_Place, float a_Size, int a_Seed)
{
    const float angle = 2 * PI * a_Place.y / SLOPE_STRETCH;
    const Vector2 round = Vector2{std::cos(angle), std::sin(angle)} * (SLOPE_STRETCH / (2 * PI));
    return (Noise((round + Vector2{a_Place.x, 0}) / a_Size, a_Seed) +
            Noise((round + Vector2{0, a_Place.x}) / a_Size, a_Seed + 1)) *
           0.7f;
}

/// A shallow trough with gentle humps, between grassy banks.
float Relief(Vector2 a_Place)
{
    const float aside = std::abs(a_Place.x);
    const float banks = SmoothStep(RUN_HALF_WIDTH - 4, RUN_HALF_WIDTH + 8, aside);
    return 0.008f * std::min(aside * aside, 64.0f) + RepeatingNoise(a_Place, 7, 1) * 0.3f +
           banks * (1.5f + RepeatingNoise(a_Place, 13, 3) * 1.8f);
}

float Grassiness(Vector2 a_Place)
{
    return SmoothStep(RUN_HALF_WIDTH - 1, RUN_HALF_WIDTH + 4, std::abs(a_Place.x)) *
           SmoothStep(-0.45f, 0.25f, RepeatingNoise(a_Place, 8, 5));
}

float HeightAt(Vector2 a_Place) { return TOP + Fall(a_Place.y) + Relief(a_Place); }

/// The nearest place beside the run, on the side of `a_Side`'s sign, for things that stand up.
float Beside(float a_Side) { return a_Side > 0 ? CLEAR_HALF_WIDTH + 0.2f : -CAMERA_SIDE_CLEARANCE; }

std::vector<float> Steps(float a_From, float a_To, float a_Step)
{
    std::vector<float> steps;
    for (int i = 0; i <= int(std::lround((a_To - a_From) / a_Step)); ++i)
        steps.push_back(a_From + a_Step * float(i));
    return steps;
}

/// Marked as overgrown throughout, because the shore's ripples lie still in the world.
std::shared_ptr<Mesh> FarSandMesh(Shape& a_Shape)
{
    return a_Shape.Mottle(0.014f).MapUvs([](Vector3) { return Vector2{1, 0}; }).ToMesh();
}

/// The run's own sand repeats its ripples every stretch, and they die away where the grass takes over.
std::shared_ptr<Material> MakeRunSandMaterial()
{
    auto material = Material::Create("dune_sand", {.queue = GROUND_QUEUE});
    material->SetFloat("_Stretch", SLOPE_STRETCH);
    return material;
}

constexpr Color CLOTHS[] = {Color::Hex(0xD9463B), Color::Hex(0xF2B33D), Color::Hex(0x3F7F9A)};

/// Flags strung across the run, high over a rider's head, between a post on either side.
Shape Bunting(float a_Along)
{
    constexpr float POST = 3.6f, SAG = 0.6f;
    constexpr int FLAGS = 22;
    const Vector3 left = OnSlope(Beside(-1), a_Along) + Vector3::UP * POST;
    const Vector3 right = OnSlope(Beside(1), a_Along) + Vector3::UP * POST;
    const auto strung = [&](float a_Share) {
        return Lerp(left, right, a_Share) + Vector3::DOWN * (SAG * (1 - (2 * a_Share - 1) * (2 * a_Share - 1)));
    };
    Shape bunting;
    std::vector<Vector3> line;
    for (int i = 0; i <= 12; ++i)
        line.push_back(strung(float(i) / 12));
    bunting.Add(Tube(line, 0.018f, 0.018f, 3).Paint(Color::Hex(0xE9DAB4)));
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 foot = OnSlope(Beside(side), a_Along) + Vector3::DOWN * 0.1f;
        bunting.Add(Tube({foot, foot + Vector3::UP * (POST + 0.15f)}, 0.055f, 0.045f, 5).Paint(Color::Hex(0xEDE6D6)));
    }
    for (int flag = 0; flag < FLAGS; ++flag) {
        const Vector3 top = strung((float(flag) + 0.5f) / FLAGS);
        bunting.Add(Polygon({top + Vector3{-0.2f, 0, 0}, top + Vector3{0.2f, 0, 0}, top + Vector3{0, -0.45f, 0.04f}})
                        .AddBackFaces()
                        .Paint(CLOTHS[flag % 3]));
    }
    return bunting;
}

/// A marker of the course, leaning a little downhill with the wind.
Shape Pennant(Color a_Cloth)
{
    constexpr float HEIGHT = 2.3f;
    Shape pennant = Tube({{0, -0.1f, 0}, {0, HEIGHT, 0.05f}}, 0.035f, 0.025f, 5).Paint(Color::Hex(0xEDE6D6));
    pennant.Add(Polygon({{0, HEIGHT - 0.02f, 0.05f}, {0.03f, HEIGHT - 0.3f, 0.72f}, {0, HEIGHT - 0.56f, 0.04f}})
                    .AddBackFaces()
                    .Paint(a_Cloth));
    return pennant;
}

struct Piece {
    std::shared_ptr<Mesh> sand, props = std::make_shared<Mesh>(), grass = std::make_shared<Mesh>();
    /// Its rope's shadow would pass for a crack in the sand.
    std::shared_ptr<Mesh> bunting;
};

Piece MakePiece(float a_From)
{
    std::vector<float> xs = Steps(-12, 12, 1.5f);
    for (const float far : {14.5f, 18.0f, 22.0f, 27.0f, 34.0f, 44.0f}) {
        xs.insert(xs.begin(), -far);
        xs.push_back(far);
    }
    Shape sand =
        HeightField(xs, Steps(a_From, a_From + PIECE, 1.6f), HeightAt, 0.2f).PaintVertices([](Vector3 a_Point) {
            const Color bare = Lerp(LIT_SAND, HOLLOW, 0.3f - RepeatingNoise(a_Point.XZ(), 7, 1));
            return Lerp(bare, Lerp(DRY_GRASS, GREEN_GRASS, 0.5f + RepeatingNoise(a_Point.XZ(), 11, 7)),
                        Grassiness(a_Point.XZ()) * 0.85f);
        });
    Piece piece{sand.Smooth().MapUvs([](Vector3 a_Point) { return Vector2{Grassiness(a_Point.XZ()), 0}; }).ToMesh()};

    Random random{std::uint64_t(a_From)};
    const auto strew = [&](Mesh& a_Into, const std::vector<std::shared_ptr<Mesh>>& a_Kinds, int a_Tries, float a_Reach,
                           bool a_InGrass) {
        for (int i = 0; i < a_Tries; ++i) {
            const float side = random.Value() < 0.5f ? -1.0f : 1.0f;
            const Vector2 place{side * random.Range(std::abs(Beside(side)), a_Reach), a_From + random.Range(0, PIECE)};
            if (a_InGrass && random.Value() > Grassiness(place))
                continue;
            a_Into.Append(*a_Kinds[random.Index(a_Kinds.size())],
                          Matrix4::TRS(OnSlope(place.x, place.y) - Vector3::UP * 0.04f,
                                       Quaternion::Euler(0, random.Range(0, 360), 0),
                                       Vector3::ONE * random.Range(0.9f, 1.6f)));
        }
    };
    strew(*piece.grass, Variants(GrassTuft, 4), 160, 17, true);
    strew(*piece.props, Variants(Shrub, 2), 5, 26, true);
    strew(*piece.props, Variants(Pebbles, 3), 4, CLEAR_HALF_WIDTH + 3, false);

    // Pennants mark both edges of the course, every few lengths of the toboggan, and bunting spans it now and then.
    if (int(a_From / PIECE) % 2 == 0)
        piece.bunting = Bunting(a_From + 11).ToMesh();
    for (int i = 0; i < 4; ++i) {
        const float along = a_From + PIECE * (float(i) + 0.25f) / 4;
        const float x = Beside(i % 2 == 0 ? 1.0f : -1.0f);
        piece.props->Append(*Pennant(CLOTHS[(int(a_From / PIECE) + i) % 3]).ToMesh(),
                            Matrix4::TRS(OnSlope(x, along), Quaternion::Euler(0, random.Range(-20, 20), 0)));
    }

    // Palings line the run on alternate sides.
    const float side = int(a_From / PIECE) % 2 == 0 ? 1.0f : -1.0f;
    const float x = side * (RUN_HALF_WIDTH + 2) - 1;
    piece.props->Append(*SandFence(9,
                                   [&](float a_Along) {
                                       return HeightAt({x, a_From + a_Along});
                                   })
                             .ToMesh(),
                        Matrix4::TRS({x, 0, a_From}, Quaternion::Euler(0, -90, 0)));
    return piece;
}

void AddStretches(SceneObject& a_Root)
{
    const auto sand = MakeRunSandMaterial(), plants = MakePlantMaterial();
    for (const float from : Steps(0, SLOPE_STRETCH - PIECE, PIECE)) {
        const Piece piece = MakePiece(from);
        for (const float shift : {-SLOPE_STRETCH, 0.0f, SLOPE_STRETCH}) {
            SceneObject& object = a_Root.AddChild("Piece", {0, Fall(shift), shift});
            object.AddComponent<MeshRenderer>(piece.sand, sand).m_CastsShadows = false;
            object.AddComponent<MeshRenderer>(piece.props);
            if (piece.bunting)
                object.AddComponent<MeshRenderer>(piece.bunting).m_CastsShadows = false;
            auto& grass = object.AddComponent<MeshRenderer>(piece.grass, plants);
            grass.m_CastsShadows = false;
            grass.m_DrawDistance = 45;
        }
    }
}

/// The crest and the hills around it. They rise out of the slope far enough away to pass for distant.
void AddFarDunes(SceneObject& a_Root, Camera& a_Camera)
{
    const auto height = [](Vector2 a_Place) {
        const float away = SmoothStep(25, 70, Scale(a_Place, {1.5f, 1}).Length());
        // Down the slope and to the sides the sand runs into a hollow, with more dunes rising beyond it to the horizon.
        constexpr float FAR_FLOOR = -2;
        float fall = Fall(a_Place.y);
        if (fall < FAR_FLOOR)
            fall = Lerp(fall, FAR_FLOOR, SmoothStep(80, 185, a_Place.Length()));
        const float uphill = std::min(fall, 21 - std::abs(a_Place.x) * 0.09f);
        return uphill + Lerp(-3, 2.5f + FractalNoise(a_Place / 38, 2, 9) * 6, away);
    };
    Shape hills = HeightField({-220, -150, 420, 340}, 8, height, 0.22f).PaintVertices([](Vector3 a_Point) {
        return Lerp(LIT_SAND, GREEN_GRASS,
                    SmoothStep(-0.3f, 0.5f, Noise(a_Point.XZ() / 21, 4)) * SmoothStep(4, 22, std::abs(a_Point.x)));
    });
    SceneObject& object = a_Root.AddChild("Far Dunes");
    auto& renderer = object.AddComponent<MeshRenderer>(FarSandMesh(hills), MakeSandMaterial());
    renderer.m_CastsShadows = renderer.m_ReceivesShadows = false;

    Shape landmarks;
    for (const Vector2 place : {Vector2{24, -80}, {33, -84}, {-30, -78}, {70, -66}})
        landmarks.Add(WindsweptTree(int(place.x)), {place.x, height(place) - 0.6f, place.y}, {}, 1.3f);
    object.AddComponent<MeshRenderer>(landmarks.ToMesh()).m_CastsShadows = false;
    AddFarBirds(object, {25, 27, -60}, 6);

    object.AddComponent<LateStep>([&hills = object.GetTransform(), &camera = a_Camera.GetTransform()] {
        const float z = camera.Position().z;
        hills.SetPosition({0, TOP + Fall(z), z});
    });
}

void AddResetVolume(SceneObject& a_Root)
{
    SceneObject& line = a_Root.AddChild("Reset Line", {0, TOP + Fall(RESET_LINE), RESET_LINE});
    line.SetLayer(IGNORE_RAYCAST_LAYER);
    auto& box = line.AddComponent<BoxCollider>();
    box.m_IsTrigger = true;
    box.m_Size = {60, 40, 4};
    box.m_CollidesWith = MaskOf(SENSOR_LAYER);
    line.AddComponent<Corvel::DunesResetVolume>().m_ResetRoot =
        line.AddChild("One Stretch Up", {0, -Fall(SLOPE_STRETCH), -SLOPE_STRETCH}).GetTransform();

    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& wall =
            a_Root.AddChild("Edge of the Run", {side * (RUN_HALF_WIDTH + 1.3f), TOP, SLOPE_STRETCH / 2});
        wall.SetLayer(IGNORE_RAYCAST_LAYER);
        auto& edge = wall.AddComponent<BoxCollider>();
        edge.m_Size = {2, 2 * TOP, SLOPE_STRETCH + 60};
        edge.m_Friction = 0;
    }
}

} // namespace

Vector3 OnSlope(float a_X, float a_Z) { return {a_X, HeightAt({a_X, a_Z}), a_Z}; }

Slope AddSlope(SceneBuilder& a_Scene, Vector3 a_Start, const CameraDefinition& a_View)
{
    Mood mood = NOON.TurnedBy(40);
    mood.hazeDistance = 260;
    SceneObject& root = a_Scene.Add("Slope");
    Light& sun = AddSky(root, mood, 0);
    sun.m_ShadowDistance = 20;
    sun.RequireComponent<Corvel::AdvancedLightCookie>().SetEnabled(false); // Cloud shadows would jump at a reset.
    AddPostEffects(root, mood);

    CameraDefinition view = a_View;
    view.position += a_Start;
    const Slope slope{&AddMainCamera(a_Scene, view),
                      HeightField(Steps(-9, 9, 1.5f), Steps(-16, SLOPE_STRETCH + 16, 1.6f), HeightAt).ToMesh()};
    root.AddComponent<MeshCollider>().SetMesh(slope.ground);
    AddStretches(root);
    AddResetVolume(root);

    // Last, so that it follows the camera after the rider has moved that.
    AddFarDunes(a_Scene.Add("Backdrop"), *slope.camera);
    return slope;
}

void AddResetSensor(SceneObject& a_Rider)
{
    SceneObject& sensor = a_Rider.GetComponent<RigidBody>() ? a_Rider.AddChild("Sensor") : a_Rider;
    sensor.SetLayer(SENSOR_LAYER);
    auto& sphere = sensor.AddComponent<SphereCollider>();
    sphere.m_IsTrigger = true;
    sphere.m_CollidesWith = MaskOf(IGNORE_RAYCAST_LAYER);
}

ParticleSystem& AddPlume(SceneObject& a_Object)
{
    ParticleSystem& plume = AddSandSpray(a_Object, 1.6f);
    ParticleSettings& sand = plume.m_Settings;
    sand.followsObject = true;
    sand.direction = {0, 0.62f, -1};
    sand.spread = {0, 22};
    sand.speed = {4, 7};
    sand.radius = 0.3f;
    sand.drag = 0;
    sand.size = {0.03f, 0.09f};
    sand.acceleration = {0, -4, 0};
    return plume;
}

} // namespace content
