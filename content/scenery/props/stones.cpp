/*
 * Makes stones and tide-line finds from kit primitives, and shells and starfish from triangles
 * laid by hand. Most shapes follow one path: a rough form is made, bent out of true by the seed,
 * scaled, then painted and mottled. Where a step reads normals or heights, its place in that chain
 * matters. RockCluster is built out of Rock, and the seed decides both the form and the colour of
 * what takes one, except where the colour is fixed.
 */
#include "content/scenery/props/stones.h"

#include "content/kit/noise.h"
#include "content/kit/primitives.h"
#include "engine/core/random.h"

#include <utility>

using namespace engine;

namespace content {
namespace {

constexpr Color STONE = Color::Hex(0x8E8C94), WARM_STONE = Color::Hex(0xB3A698);

} // namespace

// The profile starts 0.3 below the ground, so the rock sits in the sand and not on it. It is
// painted after scaling, so the warm tops follow the final slopes.
Shape Rock(int a_Seed)
{
    Random random{std::uint64_t(a_Seed)};
    const Color color = Lerp(STONE, WARM_STONE, random.Range(0, 0.6f));
    return Lathe({{0.42f, -0.3f}, {0.54f, 0.12f}, {0.38f, 0.46f}, {0, 0.56f}}, 6)
        .Roughen(0.13f, a_Seed)
        .Scale({random.Range(0.9f, 1.3f), random.Range(0.7f, 1.15f), random.Range(0.75f, 1)})
        .PaintFaces(
            [&](const Facet& a_Facet) { return Lerp(color.Shaded(0.88f), WARM_STONE, a_Facet.normal.y * 0.7f); })
        .Mottle(0.04f, a_Seed);
}

Shape RockCluster(int a_Seed)
{
    Random random{std::uint64_t(a_Seed)};
    Shape cluster = Rock(a_Seed).Scale(1.5f);
    for (int i = 1; i <= 3; ++i) {
        const Quaternion around = Quaternion::Euler(0, 105.0f * i + random.Range(0, 50), 0);
        // The stones shrink as they move out: 0.84, 0.98 and 1.12 from the middle, at scales 0.81,
        // 0.57 and 0.33. Seeds 17 apart keep clusters with neighbouring seeds from sharing a rock.
        cluster.Add(Rock(a_Seed + i * 17), around * Vector3::FORWARD * (0.7f + 0.14f * i), around, 1.05f - 0.24f * i);
    }
    return cluster;
}

Shape Pebbles(int a_Seed)
{
    Random random{std::uint64_t(a_Seed)};
    Shape pebbles;
    for (int i = 0; i < 3; ++i) {
        const Vector2 place = random.InsideUnitCircle() * 0.3f;
        // Made about one unit in size and shrunk when added, to 0.075, 0.055 and 0.035.
        Shape pebble = Lathe({{1, -0.3f}, {0.8f, 0.4f}, {0, 0.62f}}, 5).Roughen(0.15f, a_Seed + i).Scale({1.3f, 1, 1});
        pebbles.Add(pebble.Paint(Lerp(STONE, Color::Hex(0xDDD0BC), random.Value())), {place.x, 0, place.y},
                    Quaternion::Euler(0, random.Range(0, 360), 0), 0.075f - 0.02f * i);
    }
    return pebbles;
}

Shape Driftwood(int a_Seed)
{
    Random random{std::uint64_t(a_Seed)};
    std::vector<Vector3> spine;
    // Five points from x = -1.2 to 1.2 that wander a little, with the last one lifted so that the
    // thin end rises off the sand.
    for (int i = 0; i < 5; ++i)
        spine.push_back(
            {-1.2f + 0.6f * i, 0.07f + random.Range(0, 0.06f) + (i == 4 ? 0.14f : 0), random.Range(-0.13f, 0.13f)});
    Shape wood = Tube(spine, 0.16f, 0.06f, 5);
    // The side branches start on points of the spine, so they stay joined to it however it
    // wanders, and they leave on opposite sides.
    for (const int joint : {1, 3}) {
        const Vector3 out{0.3f, random.Range(0.2f, 0.45f), joint == 1 ? 0.22f : -0.25f};
        wood.Add(Tube({spine[joint], spine[joint] + out * 0.6f, spine[joint] + out + Vector3::RIGHT * 0.2f}, 0.06f,
                      0.02f, 4));
    }
    return wood.Paint(Color::Hex(0xB9A58E)).Mottle(0.07f, a_Seed);
}

Shape Shell(int a_Seed)
{
    constexpr int RIBS = 5;
    constexpr Color TINTS[] = {Color::Hex(0xFFF6EA), Color::Hex(0xF6C8B4), Color::Hex(0xE6DCEC)};
    const Color tint = TINTS[std::size_t(a_Seed) % std::size(TINTS)];
    Shape shell;
    const Shape::Index hinge = shell.AddVertex({0, 0.005f, -0.06f}), hump = shell.AddVertex({0, 0.045f, 0});
    Shape::Index last = hinge;
    // Six rim points stand 34 degrees apart, from -85 to 85. The first triangle runs from the
    // hinge to the rim, the next five are the ribs, and the one after the loop closes the fan back
    // to the hinge.
    for (int rib = 0; rib <= RIBS; ++rib) {
        const Shape::Index rim =
            shell.AddVertex(Quaternion::Euler(0, -85 + 170.0f * rib / RIBS, 0) * Vector3{0, 0, 0.08f});
        // The exchange hands over the previous rim point and stores this one for the next round.
        shell.AddTriangle(hump, std::exchange(last, rim), rim, tint.Shaded(rib % 2 ? 1 : 0.88f));
    }
    shell.AddTriangle(hump, last, hinge, tint);
    return shell;
}

Shape Starfish()
{
    constexpr int CORNERS = 10;
    Shape star;
    const Shape::Index centre = star.AddVertex({0, 0.045f, 0});
    for (int i = 0; i < CORNERS; ++i)
        star.AddVertex(Quaternion::Euler(0, 360.0f * i / CORNERS, 0) * Vector3{0, 0.008f, i % 2 ? 0.045f : 0.13f});
    // The corners are vertices 1 to 10 because the centre was added first. The remainder closes
    // the ring: after corner 10 comes corner 1.
    for (Shape::Index i = 0; i < CORNERS; ++i)
        star.AddTriangle(centre, 1 + i, 1 + (i + 1) % CORNERS, Color::Hex(0xE2725B));
    return star;
}

Shape Wrack(int a_Seed)
{
    Random random{std::uint64_t(a_Seed)};
    Shape wrack;
    for (int i = 0; i < 6; ++i) {
        // The half turn at each step sends the leaves along x by turns one way and the other,
        // within 25 degrees, so they make a strand and not a star.
        wrack.Add(Polygon({{0, 0, 0}, {-0.025f, 0.02f, 0.09f}, {0, 0, 0.22f}, {0.025f, 0.025f, 0.1f}}),
                  {random.Range(-0.22f, 0.22f), 0.015f, random.Range(-0.04f, 0.04f)},
                  Quaternion::Euler(0, 180.0f * i + random.Range(65, 115), 0), random.Range(0.7f, 1.3f));
    }
    return wrack.Paint(Color::Hex(0xA39A68)).Mottle(0.12f, a_Seed);
}

Shape Headland(Vector3 a_Size, int a_Seed)
{
    // Works on a square from -1 to 1. Noise shifts the distance from the middle, which makes the
    // coast ragged. The first SmoothStep raises the cliffs between 0.86 and 0.66, the second adds
    // a gentle dome, and beyond the coast only -0.05 is left.
    const auto height = [&](Vector2 a_Place) {
        const float rim = a_Place.Length() + FractalNoise(a_Place * 2.2f, 2, a_Seed) * 0.2f;
        const float top =
            Lerp(0.2f, 1, SmoothStep(-0.8f, 0.5f, a_Place.x)) * (0.85f + 0.25f * Noise(a_Place * 3, a_Seed + 1));
        return top * (SmoothStep(0.86f, 0.66f, rim) * 0.65f + SmoothStep(0.75f, 0, rim) * 0.45f) - 0.05f;
    };
    return HeightField({-1, -1, 2, 2}, 0.125f, height, 0.24f)
        .RemoveFaces([](const Facet& a_Facet) { return a_Facet.centre.y < -0.045f; })
        .Scale({a_Size.x / 1.7f, a_Size.y, a_Size.z / 1.7f})
        .PaintFaces([&](const Facet& a_Facet) {
            // Grass needs a gentle slope and some height above the sea. The height is divided back
            // into a share of the island's, since the faces are scaled by now.
            const float grassy =
                SmoothStep(0.66f, 0.8f, a_Facet.normal.y) * SmoothStep(0.08f, 0.2f, a_Facet.centre.y / a_Size.y);
            return Lerp(Color::Hex(0x8E8CA0), Color::Hex(0x6E9278), grassy);
        })
        .Mottle(0.05f, a_Seed);
}

} // namespace content
