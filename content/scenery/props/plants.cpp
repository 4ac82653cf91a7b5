/*
 * Builds plants in two ways. Those that bend are written straight into a mesh: a plant function
 * describes a Blade, AddBlade samples its curve through PointAt, and AddHead may set a spindle on
 * the same curve, with AddVertex packing the swing, height and width beside each position. The
 * solid ones are put together from kit primitives, with Foliage for their leaves. Each plant draws
 * from a Random made from its seed, so a seed repeats its plant, and a draw added or moved changes
 * the draws after it.
 */
#include "content/scenery/props/plants.h"

#include "content/kit/primitives.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"

using namespace engine;

namespace content {
namespace {

constexpr Color GREEN = Color::Hex(0x8FA35C), STRAW = Color::Hex(0xC5C27A), PALE_STRAW = Color::Hex(0xE0D79A);
constexpr Color LEAF_SHADE = Color::Hex(0x628560), LEAF_LIT = Color::Hex(0xA3B870);

// One leaf or stalk as a curve, not yet as triangles. Flowers and Kelp fill it in by position, so
// the order of the fields matters.
struct Blade {
    Vector3 root;
    float heading = 0;
    float length = 0.5f;
    float lean = 0.3f; ///< How far out the tip hangs, as a share of the length.
    float width = 0.04f;
    Color low, high;
    int joints = 1;
    float weave = 0; ///< From side to side.

    // The local point is in shares of the length, weave included, and is scaled only at the end.
    // The tip leans out by the full `lean`, but halfway up by only about a third of it (0.5 *
    // 0.675), which makes the curve. Leaning also costs height: with a lean of 1 the tip stands at
    // 0.65 of the length. A share below 0 gives a point under the root, and the max keeps the
    // curve straight there.
    Vector3 PointAt(float a_Share) const
    {
        const float out = lean * a_Share * (0.35f + 0.65f * std::max(a_Share, 0.0f));
        const Vector3 local{weave * std::sin(a_Share * 9), a_Share * (1 - 0.35f * lean * a_Share), out};
        return root + Quaternion::Euler(0, heading, 0) * local * length;
    }
};

/// As content/shaders/grass.glsl reads it.

std::uint32_t AddVertex(Mesh& a_Mesh, Vector3 a_Position, Color a_Color, float a_Swing, float a_Aside = 0,
                        Vector3 a_Along = Vector3::UP)
{
    a_Mesh.positions.push_back(a_Position);
    // For a blade this is the direction along it, not one that stands out from its surface.
    a_Mesh.normals.push_back(a_Along);
    a_Mesh.colors.push_back(a_Color);
    a_Mesh.tangents.push_back({a_Aside});
    // Swing and height above the root, as lengths. SceneryBatch scales them with the plant, so a
    // new value stored here must be a length too.
    a_Mesh.uvs.push_back({a_Swing, std::max(a_Position.y, 0.0f)});
    return std::uint32_t(a_Mesh.VertexCount() - 1);
}

/// Pointed at both ends, with two vertices at each joint.
void AddBlade(Mesh& a_Mesh, const Blade& a_Blade, float a_Suppleness = 1)
{
    // Both vertices of a joint get the same position and differ only in `a_Aside`, so the blade
    // has no width in the mesh itself. Swing grows with the square of the share and is 0 below the
    // ground, which keeps the root still.
    const auto add = [&](float a_Share, float a_Aside) {
        return AddVertex(a_Mesh, a_Blade.PointAt(a_Share), Lerp(a_Blade.low, a_Blade.high, a_Share),
                         Clamp01(a_Share) * a_Share * a_Blade.length * a_Suppleness, a_Aside,
                         (a_Blade.PointAt(a_Share + 0.2f) - a_Blade.PointAt(a_Share - 0.2f)).Normalised());
    };
    const float side = a_Blade.width / 2;
    // The root starts below the ground, so no gap shows on a slope. It is a single vertex, which
    // is why left and right begin equal.
    std::uint32_t left = add(-0.18f, 0), right = left;
    for (int joint = 1; joint <= a_Blade.joints; ++joint) {
        // One joint sits at 0.45 of the length; five run from 0.15 to about 0.82.
        const float share = (joint - 0.1f) / (a_Blade.joints + 1);
        const std::uint32_t nextLeft = add(share, -side), nextRight = add(share, side);
        a_Mesh.indices.insert(a_Mesh.indices.end(), {left, nextLeft, nextRight});
        // The first step widens from a point and needs one triangle; later ones join two pairs of
        // vertices and need two. A blade of two joints thus has 1 + 2 + 1 = 4 triangles.
        if (right != left)
            a_Mesh.indices.insert(a_Mesh.indices.end(), {left, nextRight, right});
        left = nextLeft;
        right = nextRight;
    }
    a_Mesh.indices.insert(a_Mesh.indices.end(), {left, add(1, 0), right});
}

/// A spindle of three sides on a blade's tip, which swings with it.
void AddHead(Mesh& a_Mesh, const Blade& a_Stalk, Vector2 a_Radii, Color a_Color, float a_Suppleness = 1)
{
    const Vector3 centre = a_Stalk.PointAt(0.96f);
    // Swing goes by the square of the share, and 0.96 squared is about 0.92, so the head moves as
    // the stalk does at that point. The suppleness must be the one given to AddBlade, or the head
    // would part from its stalk.
    const float swing = 0.92f * a_Stalk.length * a_Suppleness;
    const std::uint32_t top = AddVertex(a_Mesh, centre + Vector3::UP * a_Radii.y, a_Color.Shaded(1.08f), swing);
    const std::uint32_t bottom = AddVertex(a_Mesh, centre - Vector3::UP * a_Radii.y, a_Color.Shaded(0.8f), swing);
    for (std::uint32_t i = 0; i < 3; ++i) {
        AddVertex(a_Mesh, centre + Quaternion::Euler(0, 120.0f * i, 0) * Vector3::FORWARD * a_Radii.x, a_Color, swing);
        // Counts on the three side vertices following straight after `bottom`. The first two
        // rounds name a vertex that a later round adds.
        const std::uint32_t here = bottom + 1 + i, next = bottom + 1 + (i + 1) % 3;
        a_Mesh.indices.insert(a_Mesh.indices.end(), {top, here, next, bottom, next, here});
    }
}

Vector3 Around(Random& a_Random, float a_Radius)
{
    const Vector2 place = a_Random.InsideUnitCircle() * a_Radius;
    return {place.x, 0, place.y};
}

// Painted while still a round lump, so the light and dark follow the round form however flat the
// radii make it. Turning comes before scaling: the seed turns the bumps, while the radii stay
// along the caller's axes.
Shape Foliage(Vector3 a_Radii, int a_Seed)
{
    return Ellipsoid(Vector3::ONE, 7, 4)
        .Roughen(0.16f, a_Seed)
        .PaintFaces([](const Facet& a_Facet) { return Lerp(LEAF_SHADE, LEAF_LIT, 0.35f + a_Facet.normal.y * 0.55f); })
        .Mottle(0.05f, a_Seed)
        .Turn(0, float(a_Seed * 37), 0)
        .Scale(a_Radii);
}

} // namespace

// Each blade keeps to its own tenth of the circle, so the fourth heads between 108 and 144 degrees
// and no side is left bare. Dryness is drawn once, which gives the whole tuft one character.
std::shared_ptr<Mesh> GrassTuft(int a_Seed)
{
    constexpr int BLADES = 10;
    Random random{std::uint64_t(a_Seed)};
    auto tuft = std::make_shared<Mesh>();
    const float dryness = random.Value();
    for (int i = 0; i < BLADES; ++i) {
        // Drawn ahead of the blade because the length depends on it: blades that lean far are made
        // shorter.
        const float lean = random.Range(0.15f, 1.1f);
        AddBlade(*tuft, {.root = Around(random, 0.07f),
                         .heading = 360 * (i + random.Value()) / BLADES,
                         .length = random.Range(0.45f, 0.7f) * (1.1f - lean * 0.3f),
                         .lean = lean,
                         .width = 0.04f,
                         .low = GREEN.Shaded(random.Range(0.62f, 0.82f)),
                         .high = Lerp(Lerp(GREEN, STRAW, 0.6f), PALE_STRAW, dryness * random.Range(0.5f, 1.2f))});
    }
    return tuft;
}

// The seed also picks the petals, one colour for all four heads: seed 4 takes the second, as 4 % 3
// = 1.
std::shared_ptr<Mesh> Flowers(int a_Seed)
{
    constexpr Color PETALS[] = {Color::Hex(0xF0A0B4), Color::Hex(0xF7DC78), Color::Hex(0xFBF5E6)};
    Random random{std::uint64_t(a_Seed)};
    auto flowers = std::make_shared<Mesh>();
    for (int i = 0; i < 4; ++i) {
        const Blade stalk{Around(random, 0.14f), i * 95.0f, random.Range(0.22f, 0.4f), 0.3f, 0.025f,
                          GREEN.Shaded(0.8f),    GREEN};
        AddBlade(*flowers, stalk);
        AddHead(*flowers, stalk, {0.05f, 0.032f}, PETALS[std::size_t(a_Seed) % std::size(PETALS)]);
    }
    return flowers;
}

std::shared_ptr<Mesh> Reeds(int a_Seed)
{
    constexpr float SUPPLENESS = 0.45f;
    Random random{std::uint64_t(a_Seed)};
    auto reeds = std::make_shared<Mesh>();
    for (int i = 0; i < 7; ++i) {
        // The first two of the seven are thin, nearly upright stalks that carry the spikes; the
        // rest are leaves, with a second joint to show their stronger bend.
        const bool stalk = i < 2;
        const Blade blade{.root = Around(random, 0.25f),
                          .heading = random.Range(0, 360),
                          .length = stalk ? random.Range(1.5f, 1.9f) : random.Range(0.9f, 1.5f),
                          .lean = stalk ? 0.08f : random.Range(0.12f, 0.5f),
                          .width = stalk ? 0.025f : 0.05f,
                          .low = GREEN.Shaded(0.7f),
                          .high = Lerp(STRAW, Color::Hex(0xD9B46A), random.Value()),
                          .joints = stalk ? 1 : 2};
        AddBlade(*reeds, blade, SUPPLENESS);
        if (stalk)
            AddHead(*reeds, blade, {0.05f, 0.2f}, Color::Hex(0x8A5A3C), SUPPLENESS);
    }
    return reeds;
}

// Five joints let the weave show, as it swings through nearly one and a half waves along the
// ribbon.
std::shared_ptr<Mesh> Kelp(int a_Seed)
{
    Random random{std::uint64_t(a_Seed)};
    auto kelp = std::make_shared<Mesh>();
    for (int i = 0; i < 4; ++i) {
        AddBlade(*kelp,
                 {Around(random, 0.3f), random.Range(0, 360), random.Range(1.3f, 3), random.Range(0.05f, 0.25f), 0.2f,
                  Color::Hex(0x3F6E4A), Lerp(Color::Hex(0x8DB455), Color::Hex(0xD0B850), random.Value()), 5, 0.035f},
                 0.6f);
    }
    return kelp;
}

Shape Shrub(int a_Seed)
{
    Random random{std::uint64_t(a_Seed)};
    Shape shrub;
    for (int i = 0; i < 3; ++i) {
        const float radius = 0.62f - 0.12f * i;
        // The centre lies at 0.35 of the radius and the lump reaches 0.8 of it downwards, so each
        // is partly buried and the shrub has no gap beneath. The first stays in the middle; the
        // other two stand 0.55 out.
        shrub.Add(Foliage({radius, radius * 0.8f, radius}, a_Seed + i),
                  Quaternion::Euler(0, 140.0f * i + random.Range(0, 50), 0) *
                      Vector3{0, radius * 0.35f, i == 0 ? 0 : 0.55f});
    }
    return shrub;
}

Shape WindsweptTree(int a_Seed)
{
    Random random{std::uint64_t(a_Seed)};
    const Vector3 fork{0.25f, 1.7f, 0};
    Shape tree = Tube({{0, -0.6f, 0}, {0, 0.8f, 0.05f}, fork}, 0.24f, 0.15f, 5);
    Shape crown;
    for (int i = 0; i < 3; ++i) {
        // The ends step from x = -0.3 through 0.85 to 2, which gives the lean, and the middle one
        // is the highest.
        const Vector3 end = Vector3{-0.3f + 1.15f * i, i == 1 ? 3.7f : 2.9f, 0} + random.InsideUnitSphere() * 0.4f;
        tree.Add(Tube({fork, Lerp(fork, end, 0.55f) + Vector3::DOWN * 0.15f, end}, 0.13f, 0.06f, 4));
        crown.Add(Foliage(Vector3{1.35f, 0.55f, 1.15f} * (i == 1 ? 1.2f : 0.9f), a_Seed + i), end + Vector3::UP * 0.2f);
    }
    // The crown is kept apart until the bark is painted, or its leaves would take the bark's
    // colour.
    return tree.Paint(Color::Hex(0x7A6250)).Add(crown);
}

Shape Coral(int a_Seed)
{
    constexpr Color COLORS[] = {Color::Hex(0xFF8A70), Color::Hex(0xFFC070), Color::Hex(0xF0A0D0)};
    Random random{std::uint64_t(a_Seed)};
    Shape coral;
    for (int i = 0; i < 5; ++i) {
        const Vector3 out = Quaternion::Euler(0, 72.0f * i, 0) * Vector3::FORWARD * random.Range(0.15f, 0.5f);
        const float height = random.Range(0.5f, 1);
        // The middle point is already 80% of the way out but only 40% of the way up, so a branch
        // spreads first and then climbs.
        coral.Add(Tube({Vector3::DOWN * 0.1f, out * 0.8f + Vector3::UP * height * 0.4f, out + Vector3::UP * height},
                       0.09f, 0.05f, 4));
    }
    const Color color = COLORS[std::size_t(a_Seed) % std::size(COLORS)];
    return coral.PaintVertices([&](Vector3 a_Point) { return color.Shaded(0.75f + a_Point.y * 0.4f); });
}

} // namespace content
