/*
 * Turns the terrain's triangles into two sets of meshes, sand and sea, and paints the sand to
 * match the overgrowth. AddGroundAndSea chooses from the mood how deep the sand is drawn and how
 * clear the water is, then builds both from the same points. PieceOf sorts the triangles into
 * pieces, and AddPieces gives each piece a renderer. The sea object also carries the ocean
 * controller and, for underwater moods, the underwater one.
 */
#include "content/scenery/shore/ground.h"

#include "content/kit/noise.h"
#include "content/scenery/shore/draw_order.h"
#include "content/scenery/shore/patterns.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/hub/environment/ocean_controller.h"
#include "game/hub/environment/underwater_controller.h"

#include <map>
#include <unordered_map>

using namespace engine;

namespace content {
namespace {

constexpr Color HOLLOW_SAND = Color::Hex(0xC9A97C);
constexpr Color DRY_GRASS = Color::Hex(0xC5C27A), GREEN_GRASS = Color::Hex(0x8FA35C), HEATH = Color::Hex(0x6E8C5E);

/// The depth at which the sea hides its bed from above.
constexpr float CLARITY = 1.5f, DIVING_CLARITY = 9;

/// The highest that the wash runs up the beach.
constexpr float HIGH_WATER = 0.1f;

constexpr float SWELL_TILE = 48;

/// 0 shades the ground as a smooth surface, and 1 as flat faces.
constexpr float FACETING = 0.8f;

/// Names the piece of the terrain that a triangle is drawn with, so that cameras can leave out what they
/// do not see. Pieces grow with their triangles.
using PieceKey = std::array<int, 3>;

PieceKey PieceOf(const Terrain& a_Terrain, const Terrain::Triangle& a_Triangle)
{
    // The first corner alone decides, so a triangle belongs to exactly one piece, though it may
    // stick out over the edge of that piece's square.
    const Terrain::Point& point = a_Terrain.Points()[a_Triangle[0]];
    // The level rises by one for each 2.5 doublings of the spacing: 8 times the cell size gives 3
    // / 2.5 and so level 1, and 32 times gives level 2. With cells of 1.1, pieces are 22 units
    // wide at level 0 and 198 at level 1.
    const int level = int(std::log2(point.spacing / a_Terrain.CellSize()) / 2.5f);
    const float side = a_Terrain.CellSize() * 20 * std::pow(9.0f, float(level));
    const Vector2 offset = (point.position.XZ() - a_Terrain.Area().Centre()) / side;
    // A plain cast would round towards zero and merge the squares on both sides of the centre:
    // -0.4 and 0.4 would both become 0, where floor gives -1 and 0.
    return {level, int(std::floor(offset.x)), int(std::floor(offset.y))};
}

void AddPieces(SceneObject& a_Object, std::map<PieceKey, Mesh>& a_Pieces, const std::shared_ptr<Material>& a_Material,
               bool a_IsSea)
{
    for (auto& [key, mesh] : a_Pieces) {
        // The mesh is moved out, so the caller's map holds nothing useful afterwards.
        auto& renderer = a_Object.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), a_Material);
        renderer.m_CastsShadows = false;
        renderer.m_ReceivesShadows = !a_IsSea;
        // The far levels come first and get endless bounds, sand and sea alike. Nearer sea pieces
        // get one unit, because their vertices are stored flat at y = 0 and the swell rises and
        // falls about that.
        renderer.m_BoundsPadding = key[0] >= 2 ? INFINITE : a_IsSea ? 1 : 0;
    }
}

// What a terrain point looks like whichever triangle it is drawn with, so that AddSand can work it
// out once and reuse it.
struct GroundLook {
    Vector3 normal;
    Color color;
    float overgrowth = 0;
};

GroundLook LookOf(const Terrain& a_Terrain, const Terrain::Point& a_Point, const Overgrowth& a_Overgrowth)
{
    const Vector2 place = a_Point.position.XZ();
    const float reach = std::max(a_Point.spacing, 2.5f);
    float around = 0;
    // Three directions a third of a turn apart give the mean height of the surroundings.
    for (const Vector2 way : {Vector2{1, 0}, {-0.5f, 0.87f}, {-0.5f, -0.87f}})
        around += a_Terrain.LandAt(place + way * reach) / 3;
    // Flat ground gives 0.12 before noise. Where the surroundings lie 0.25 higher at a reach of
    // 2.5, it is 0.12 + 0.1 * 5 = 0.62, and ridges clamp to 0.
    const float hollow = Clamp01(0.12f + (around - a_Point.position.y) / reach * 5 + Noise(place / 6, 5) * 0.16f);

    const float overgrowth = a_Overgrowth(a_Point.position);
    const Color grass = Lerp(Lerp(DRY_GRASS, GREEN_GRASS, overgrowth * 0.75f + Noise(place / 14, 6) * 0.35f), HEATH,
                             SmoothStep(6, 20, a_Point.position.y) * (0.5f + Noise(place / 45, 7)));
    // Grass colour starts to show at an overgrowth of 0.25. At full overgrowth it covers 62% at a
    // height of 3, 78.5% at 6 and 95% at 9, so some sand shines through.
    return {a_Terrain.NormalAt(place, a_Point.spacing * 0.6f),
            Lerp(Lerp(LIT_SAND, HOLLOW_SAND, hollow * 0.8f), grass,
                 SmoothStep(0.25f, 1, overgrowth) * Lerp(0.62f, 0.95f, InverseLerp(3, 9, a_Point.position.y))),
            overgrowth};
}

void AddSand(SceneObject& a_Object, const Terrain& a_Terrain, float a_Lowest, const Overgrowth& a_Overgrowth)
{
    const std::vector<Terrain::Point>& points = a_Terrain.Points();
    // Filled on first use, since neighbouring triangles share points and a look takes several
    // samples of the terrain. Points that belong only to skipped triangles are never worked out.
    std::vector<std::optional<GroundLook>> looks(points.size());
    std::map<PieceKey, Mesh> pieces;
    for (const Terrain::Triangle& triangle : a_Terrain.Triangles()) {
        const Vector3 a = points[triangle[0]].position, b = points[triangle[1]].position,
                      c = points[triangle[2]].position;
        // The highest corner decides, so a triangle that crosses the limit is kept whole and
        // leaves no gap above it.
        if (std::max({a.y, b.y, c.y}) < a_Lowest)
            continue;
        const Vector3 face = Cross(b - a, c - a).Normalised();
        // One value for the whole triangle, taken from its shape, so that its three corners are
        // mottled alike and the pattern is the same in every run.
        const float mottle = Speckle(Vector3{face.x, a.y, b.y});
        Mesh& mesh = pieces[PieceOf(a_Terrain, triangle)];
        for (const std::uint32_t corner : triangle) {
            std::optional<GroundLook>& look = looks[corner];
            if (!look)
                look = LookOf(a_Terrain, points[corner], a_Overgrowth);
            // Corners are not shared between triangles, because the face normal and the mottle
            // differ. The index is taken before the position is added, while the count still
            // equals the new vertex's index.
            mesh.indices.push_back(std::uint32_t(mesh.VertexCount()));
            mesh.positions.push_back(points[corner].position);
            mesh.normals.push_back(Lerp(look->normal, face, FACETING));
            mesh.colors.push_back(look->color.Shaded(1 + mottle * (0.007f + 0.03f * look->overgrowth)));
            // No texture place: the first value hands the overgrowth to the material.
            mesh.uvs.push_back({look->overgrowth, 0});
        }
    }
    AddPieces(a_Object, pieces, MakeSandMaterial(), false);
}

/// The sea shares the terrain's triangles, so it knows its exact depth and its foam meets the sand.
void AddSea(SceneObject& a_Object, const Terrain& a_Terrain, const Mood& a_Mood, float a_Clarity)
{
    const std::vector<Terrain::Point>& points = a_Terrain.Points();
    std::map<PieceKey, Mesh> pieces;
    // From a terrain point to its vertex within one piece. A point on a border gets a vertex in
    // each piece it touches, as every mesh counts its own indices.
    std::map<PieceKey, std::unordered_map<std::uint32_t, std::uint32_t>> vertexOf;
    for (const Terrain::Triangle& triangle : a_Terrain.Triangles()) {
        // Only triangles wholly above the wash are dropped. Those that cross the waterline stay,
        // so the sea runs on under the beach without a gap.
        if (std::ranges::all_of(triangle,
                                [&](std::uint32_t a_Corner) { return points[a_Corner].position.y > HIGH_WATER; }))
            continue;
        const PieceKey key = PieceOf(a_Terrain, triangle);
        Mesh& mesh = pieces[key];
        for (const std::uint32_t corner : triangle) {
            const auto [entry, isNew] = vertexOf[key].try_emplace(corner, std::uint32_t(mesh.VertexCount()));
            if (isNew) {
                mesh.positions.push_back(points[corner].position.WithY(0));
                // The surface is flat, so the height of the ground goes here: a point at -3 with a
                // spacing of 1.1 becomes a vertex at y = 0 with {-3, 1.1}. On the beach the first
                // value is positive.
                mesh.uvs.push_back({points[corner].position.y, points[corner].spacing});
            }
            mesh.indices.push_back(entry->second);
        }
    }

    const auto water =
        Material::Create("sea", {.blend = BlendMode::Alpha, .queue = SEA_QUEUE, .twoSided = a_Mood.underwater});
    water->SetColor("_ShallowColor", a_Mood.shallows);
    water->SetColor("_DeepColor", a_Mood.deep);
    water->SetFloat("_Clarity", a_Clarity);
    water->SetFloat("_Mirror", a_Mood.mirror);
    water->SetFloat("_Whitecaps", a_Mood.whitecaps);
    water->SetTexture("_Ripples", Patterns::Get().ripples);
    AddPieces(a_Object, pieces, water, true);

    auto& ocean = a_Object.AddComponent<Corvel::OceanController>();
    ocean.oceanSpeed = 0.75f + a_Mood.windStrength * 0.25f;
    ocean.oceanScale = {SWELL_TILE, a_Mood.waveHeight, SWELL_TILE};
    ocean.normalIntensity = 0.85f + a_Mood.windStrength * 0.12f;
    ocean.worldNormalHeightMap = Patterns::Get().swell;
}

void AddUnderwater(SceneObject& a_Sea)
{
    auto& underwater = a_Sea.AddComponent<Corvel::UnderwaterController>();
    // The child is given no light here; the controller receives only its transform, which is
    // tilted by 70 degrees.
    underwater.lightsource = a_Sea.AddChild("Caustics", {}, Quaternion::Euler(70, 30, 0)).GetTransform();
    underwater.causticTexture = Patterns::Get().caustics;
    underwater.normalTexture = Patterns::Get().ripples;
    underwater.causticIntensity = 1.5f;
    underwater.causticScale = 0.14f;
    underwater.causticSpeed = {0.012f, 0.009f};
    underwater.underwaterTint = Color::Hex(0xDCFAF0);
    underwater.underwaterFogColor = Color::Hex(0x2B93A8);
    underwater.underwaterFogDistance = 34;
}

} // namespace

float DuneGrass(Vector3 a_Point)
{
    // At a height of 3 a noise of -0.1 leaves the ground bare. From 16 up, 1 is added to the
    // noise, so the same place is fully grown.
    const float patches = FractalNoise(a_Point.XZ() / 7, 2, 4);
    return SmoothStep(0.85f, 1.5f, a_Point.y) * SmoothStep(-0.1f, 0.4f, patches + SmoothStep(5, 16, a_Point.y));
}

std::shared_ptr<Material> MakeSandMaterial() { return Material::Create("sand", {.queue = GROUND_QUEUE}); }

void AddGroundAndSea(SceneObject& a_Parent, const Terrain& a_Terrain, const Mood& a_Mood,
                     const Overgrowth& a_Overgrowth)
{
    // With waves of 0.5 the limit is -(1.5 + 0.7) = -2.2. The factor 1.4 is the sum of the wave
    // heights in PaintSwell, so change them together.
    const float lowestSeen = a_Mood.underwater ? -INFINITE : -(CLARITY + a_Mood.waveHeight * 1.4f);
    AddSand(a_Parent.AddChild("Sand"), a_Terrain, lowestSeen, a_Overgrowth);

    SceneObject& sea = a_Parent.AddChild("Sea");
    AddSea(sea, a_Terrain, a_Mood, a_Mood.underwater ? DIVING_CLARITY : CLARITY);
    if (a_Mood.underwater)
        AddUnderwater(sea);
}

} // namespace content
