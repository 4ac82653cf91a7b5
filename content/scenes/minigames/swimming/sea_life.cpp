/*
 * Models the plants, animals, rocks and wrecks of the sea bed from lathes, tubes, lofts and
 * polygons. Most builders shape the form first and colour it afterwards, since the colouring reads
 * the finished points and faces. Symmetrical things are built as one half and mirrored, with the
 * parts on the middle line added outside the mirrored half where they would otherwise be doubled.
 * Where a builder takes a seed, it drives the variation in form or colour.
 */
#include "content/scenes/minigames/swimming/sea_life.h"

#include "content/kit/noise.h"
#include "content/kit/primitives.h"
#include "content/scenery/props/plants.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"

using namespace engine;

namespace content {
namespace {

constexpr Color STONE = Color::Hex(0x8C8A96), WEED = Color::Hex(0x7FA35C), BONE = Color::Hex(0xFFF4DC);
constexpr Color SODDEN_WOOD = Color::Hex(0x8A6A4E), RUST = Color::Hex(0xA85A38);

Color ReefColor(int a_Seed)
{
    // The cast to an unsigned type comes before the remainder, so that a negative seed still lands
    // in the table: 5 picks entry 1, and -1 picks entry 3.
    constexpr Color COLORS[] = {Color::Hex(0xFF8A70), Color::Hex(0xC88CE0), Color::Hex(0xFFD070), Color::Hex(0xFF9CC0)};
    return COLORS[std::size_t(a_Seed) % std::size(COLORS)];
}

/// Weed settles on whatever faces the light.
Shape Weathered(Shape a_Shape, Color a_Color)
{
    a_Shape.PaintFaces([=](const Facet& a_Facet) {
        // Without speckle, a face that looks straight up takes the full 0.8 of weed, one with
        // normal.y = 0.55 takes 0.4, and a wall or an underside takes none. The speckle breaks up
        // the edge between them.
        return Lerp(a_Color, WEED, SmoothStep(0.2f, 0.9f, a_Facet.normal.y + Speckle(a_Facet.centre) * 0.3f) * 0.8f);
    });
    return a_Shape.Mottle(0.08f);
}

} // namespace

std::shared_ptr<Mesh> Eelgrass(int a_Seed)
{
    std::shared_ptr<Mesh> tuft = GrassTuft(a_Seed);
    // Multiplying keeps the light and dark of the tuft's own colours while it takes out more red
    // and blue than green.
    for (Color& color : tuft->colors)
        color = color * Color{0.62f, 0.95f, 0.7f};
    return tuft;
}

Shape BrainCoral(int a_Seed)
{
    // The profile runs as radius and height from bottom to top. It starts at -0.1 so that the rim
    // stays buried where the bed is a little uneven.
    Shape dome = Lathe({{0.42f, -0.1f}, {0.55f, 0.18f}, {0.38f, 0.45f}, {0, 0.56f}}, 7).Roughen(0.05f, a_Seed);
    return dome.Paint(ReefColor(a_Seed)).Mottle(0.1f, a_Seed);
}

Shape SeaFan(int a_Seed)
{
    Shape fan;
    for (float angle = -60; angle <= 60; angle += 20) {
        // Seven blades fan out, the middle one 1.1 long and the outermost 0.8 before the speckle.
        // The turn of a third of the angle cups the fan slightly.
        const float length = 1.1f - std::abs(angle) / 200 + Speckle({angle, 0, 0}, a_Seed) * 0.12f;
        fan.Add(Polygon({{0, -0.1f, 0}, {-0.13f, length * 0.85f, 0}, {0, length, 0}, {0.13f, length * 0.85f, 0}}), {},
                Quaternion::Euler(0, angle / 3, angle));
    }
    const Color color = ReefColor(a_Seed);
    // Darkest at the root, where the shade is 0.7, and about 1.09 at a tip 1.1 away.
    return fan.PaintVertices([=](Vector3 a_Point) { return color.Shaded(0.7f + a_Point.Length() * 0.35f); })
        .AddBackFaces();
}

Shape Sponges(int a_Seed)
{
    Random random{std::uint64_t(a_Seed)};
    Shape sponges;
    for (int i = 0; i < 3; ++i) {
        // The draws come in a fixed order, height and then lean, so another draw in this loop
        // would change the later sponges of every seed.
        const float height = random.Range(0.5f, 1.1f);
        // The last point drops back to the axis 0.2 below the rim, which hollows out the top.
        sponges.Add(Lathe({{0.07f, -0.2f}, {0.16f, height}, {0, height - 0.2f}}, 5), {},
                    Quaternion::Euler(random.Range(10, 24), 120.0f * float(i), 0));
    }
    // The seed is one ahead of the coral's, so that a sponge and a coral of the same seed differ
    // in colour.
    return sponges.Paint(ReefColor(a_Seed + 1)).Mottle(0.07f, a_Seed);
}

Shape Jellyfish()
{
    // Smoothed before the tentacles join it. The rim of the bell is at y = 0 and the tentacles
    // hang to -0.95, so it needs about a metre of water beneath it.
    Shape jelly = Lathe({{0, 0.08f}, {0.36f, 0}, {0.33f, 0.18f}, {0.18f, 0.32f}, {0, 0.36f}}, 8).Smooth();
    for (float turn = 0; turn < 360; turn += 72) {
        jelly.Add(
            Tube({{0.16f, 0.05f, 0}, {0.22f, -0.3f, 0.04f}, {0.1f, -0.6f, -0.04f}, {0.18f, -0.95f, 0}}, 0.03f, 0, 3),
            {}, Quaternion::Euler(0, turn, 0));
    }
    return jelly.PaintVertices(
        [](Vector3 a_Point) { return Lerp(Color::Hex(0xD88CE8), Color::Hex(0xFFE0F0), a_Point.y * 2 + 0.4f); });
}

Shape SeaStack(float a_Height, float a_Radius, int a_Seed)
{
    std::vector<Vector2> profile{{a_Radius * 1.4f, -1}};
    // The bound keeps the last ring at least 0.3 below the shoulder added after the loop. A height
    // of 5 gives rings at 0.6, 1.8, 3 and 4.2; a height of 1 gives none, and the foot runs
    // straight to the shoulder.
    for (float y = 0.6f; y < a_Height - 0.5f; y += 1.2f)
        profile.push_back({a_Radius * (Lerp(1.1f, 0.65f, y / a_Height) + Speckle({0, y, 0}, a_Seed) * 0.2f), y});
    profile.insert(profile.end(), {{a_Radius * 0.55f, a_Height - 0.2f}, {0, a_Height}});
    // Roughened first, because the weed is laid by the direction in which the faces end up.
    return Weathered(Lathe(profile, 7).Roughen(a_Radius * 0.16f, a_Seed), STONE);
}

Shape StoneArch()
{
    std::vector<Section> sections;
    // Thirteen sections, the first and last 12 degrees past the half circle, which puts the feet
    // about 1.1 below the bed. The stone thins from about 1.09 of its size there to 0.55 at the
    // crown.
    for (float angle = -12; angle <= 192; angle += 17) {
        const float rise = std::sin(angle * DEG_TO_RAD);
        sections.push_back(
            {{3.6f * std::cos(angle * DEG_TO_RAD), 5.2f * rise, 0}, Vector2{1.5f, 1.3f} * (1 - rise * 0.45f)});
    }
    return Weathered(Loft(sections, 6, Vector3::FORWARD).Roughen(0.24f), STONE);
}

Shape Pile(float a_Height, int a_Seed)
{
    Shape pile = Weathered(Tube({{0, -0.5f, 0}, {0, a_Height / 2, 0}, {0, a_Height, 0}}, 0.2f, 0.16f, 6), SODDEN_WOOD);
    Random random{std::uint64_t(a_Seed)};
    for (int i = 0; i < 9; ++i) {
        // The pitch lays the barnacle's axis flat and the yaw keeps it within the half that faces
        // -z, the side that is seen.
        const Quaternion outward = Quaternion::Euler(90, random.Range(90, 270), 0);
        // It starts 0.14 from the middle of the post, inside the wood, so no gap shows. Every
        // third one is dark.
        pile.Add(Lathe({{0.08f, 0.14f}, {0, 0.27f}}, 4).Paint(i % 3 ? BONE : Color::Hex(0x3A4260)),
                 Vector3::UP * random.Range(0.2f, a_Height * 0.8f), outward);
    }
    return pile;
}

Shape ShipsAnchor()
{
    Shape arm = Tube({{0, 0, 0}, {0.55f, 0.14f, 0}, {0.92f, 0.6f, 0}}, 0.1f, 0.07f, 5);
    arm.Add(Lathe({{0, -0.1f}, {0.19f, 0}, {0, 0.45f}}, 4), {0.9f, 0.55f, 0}, Quaternion::Euler(0, 0, -20));
    arm.Add(Tube({{0, 1.85f, 0}, {0.6f, 1.85f, 0}}, 0.08f, 0.06f, 5));
    // Half a ring, open at x = 0, which its mirror image closes.
    arm.Add(Tube({{0, 2.15f, 0}, {0.17f, 2.25f, 0}, {0.17f, 2.45f, 0}, {0, 2.55f, 0}}, 0.04f, 0.04f, 4));
    return arm.AddMirrorImage().Add(Tube({{0, -0.1f, 0}, {0, 2.2f, 0}}, 0.1f, 0.08f, 5)).Paint(RUST).Mottle(0.1f);
}

Shape SunkenShip()
{
    constexpr int FRAMES = 10, STRAKES = 6;
    // Gives a point on one side of the hull, from stern to bow and from keel to rail. A strake
    // above STRAKES is allowed and lies over the rail, where the ribs end.
    const auto at = [](int a_Frame, int a_Strake) {
        const float along = float(a_Frame) / FRAMES, up = float(a_Strake) / STRAKES;
        // At the bow the sine is of half a turn, which rounding can make slightly negative; the
        // floor of 0 keeps the square root from giving NaN.
        const float beam = 1.7f * std::sqrt(std::max(std::sin(PI * Lerp(0.15f, 1, along)), 0.0f));
        return Vector3{beam * std::sqrt(up), up * (2.4f + 3 * (along - 0.4f) * (along - 0.4f)),
                       Lerp(-5, 4.4f, along) + up * along * along * 1.6f};
    };
    Shape ship;
    for (int frame = 0; frame < FRAMES; ++frame) {
        for (int strake = 0; strake < STRAKES; ++strake) {
            // Leaves out six panels: a cross of five round frame 4, strake 3, and one more. The
            // ribs are added regardless and so show across the hole.
            const bool stoveIn = std::abs(frame - 4) + std::abs(strake - 3) < 2 || (frame == 5 && strake == 2);
            if (!stoveIn)
                ship.Add(Polygon({at(frame, strake), at(frame, strake + 1), at(frame + 1, strake + 1),
                                  at(frame + 1, strake)})
                             .Paint(strake == 4 ? Color::Hex(0xD8B070) : SODDEN_WOOD.Shaded(strake % 2 ? 1 : 0.82f)));
        }
        ship.Add(Tube({at(frame, 1), at(frame, 3), at(frame, 7)}, 0.09f, 0.06f, 3).Paint(SODDEN_WOOD.Shaded(0.7f)));
    }
    ship.Add(Polygon({at(0, 0), at(0, STRAKES).WithX(0), at(0, STRAKES), at(0, 2)}).Paint(SODDEN_WOOD));
    ship.AddBackFaces().AddMirrorImage().Mottle(0.06f);

    Shape spars = Tube({{0, 0, 1}, {0, 10, 1}}, 0.2f, 0.1f).Add(Tube({{0, 0, -2.8f}, {0, 4.4f, -2.8f}}, 0.2f, 0.16f));
    spars.Add(Tube({{0, 7.4f, -1.4f}, {0, 8.2f, 3.4f}}, 0.08f, 0.08f, 4))
        .Add(Tube({{0, 3, 5}, {0, 4.2f, 8}}, 0.13f, 0.07f));
    spars.Add(Tube({{0, 9.6f, 1}, {0, 6.2f, 4.2f}, {0, 4.15f, 7.8f}}, 0.03f, 0.03f, 3));
    // The first point lies inside the ragged outline and the last repeats the second, so that a
    // fan of triangles from the first closes all the way round.
    Shape rag = Polygon({{0.2f, 6.6f, 1},
                         {0.1f, 7.5f, -1.1f},
                         {0.1f, 8.1f, 3},
                         {0.3f, 6.2f, 2.6f},
                         {0.3f, 6.7f, 1.9f},
                         {0.4f, 5.2f, 1.2f},
                         {0.3f, 6.3f, 0.3f},
                         {0.3f, 5.6f, -0.8f},
                         {0.1f, 7.5f, -1.1f}});
    // The masts were kept out of the mirrored hull, as they stand on its middle line. The final
    // turn lays the ship along x with its bow towards +x, and gives it a list.
    return ship.Add(Weathered(spars, SODDEN_WOOD)).Add(rag.Paint(BONE).AddBackFaces().Mottle(0.08f)).Turn(-4, 90, 8);
}

Shape WhaleBones()
{
    Shape bones = Loft({{{0, 0.5f, 5.6f}, {0.1f, 0.08f}},
                        {{0, 1.3f, 4.2f}, {0.6f, 0.25f}},
                        {{0, 1.5f, 2.9f}, {1, 0.7f}},
                        {{0, 1.6f, 2.3f}, {0.4f, 0.4f}}},
                       6);
    Shape side = Tube({{0.9f, 0.9f, 2.7f}, {1.1f, 0.2f, 4}, {0.2f, 0.1f, 5.8f}}, 0.2f, 0.1f, 5);
    for (float z = 2; z > -5.6f; z -= 0.55f) {
        const float size = Lerp(0.35f, 1, InverseLerp(-5.6f, -1, z));
        // The spine is highest, at 2.8, between z = -0.4 and 0.2, falls towards the tail, and dips
        // to about 2 behind the skull.
        const float back = 2.7f * SmoothStep(-6.2f, -0.4f, z) - 0.9f * SmoothStep(0.2f, 2.4f, z) + 0.1f;
        bones.Add(Tube({{0, back, z - 0.2f}, {0, back, z + 0.2f}}, 0.22f * size, 0.22f * size, 5));
        bones.Add(Tube({{0, back, z}, {0, back + 0.6f * size, z - 0.2f}}, 0.1f * size, 0.03f, 3));
        // Ribs go to the half that is mirrored after the loop, and the vertebrae do not. The last
        // six of the fourteen vertebrae...
        if (z > -2.6f)
            side.Add(Tube(
                {{0, back, z}, {0.9f, back * 0.85f, z - 0.1f}, {1.4f, back * 0.4f, z - 0.3f}, {1.1f, -0.3f, z - 0.4f}},
                0.11f, 0.06f, 4));
    }
    return bones.Add(side.AddMirrorImage()).Paint(BONE).Mottle(0.04f).Turn(0, -90, 0);
}

} // namespace content
