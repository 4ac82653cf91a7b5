/*
 * Builds hulls from cross-sections and hangs the rest on them. The rowing boat is made as its +x
 * half and then mirrored, and the sailing boat starts from that finished hull and adds rigging.
 * The wreck shares no geometry with them: it is a keel with pairs of ribs whose broken tops vary
 * by place. Surfaces are one-sided, so whatever can be seen from both sides gets a second,
 * reversed set of faces.
 */
#include "content/scenery/props/boats.h"

#include "content/kit/noise.h"
#include "content/kit/primitives.h"

using namespace engine;

namespace content {
namespace {

constexpr Color TIMBER = Color::Hex(0xB39572), DARK_TIMBER = Color::Hex(0x7C6350), WHITEWASH = Color::Hex(0xF6EFE0);
constexpr Color TIN = Color::Hex(0xB8604A);

// The corners must be ordered, with `a_Min` the smaller on each axis, as the box's size is their
// difference.
Shape Beam(Vector3 a_Min, Vector3 a_Max, Color a_Color)
{
    return Box(a_Max - a_Min).Move((a_Min + a_Max) / 2).Paint(a_Color);
}

/// A hull is strakes between stations; this is one station's outline from the keel up.
std::array<Vector3, 5> Station(float a_Z, float a_HalfBeam, float a_Sheer, float a_Keel, float a_Rake)
{
    std::array<Vector3, 5> outline;
    // Each pair is a share of the half beam and a share of the height. Width grows faster than
    // height, 60% of it within the first 16%, which makes a round bilge. The rake grows with
    // height as well: the bow station starts at z = 1.4 at the keel and reaches 1.8 at the top.
    constexpr Vector2 SHARES[] = {{0, 0}, {0.6f, 0.16f}, {0.88f, 0.5f}, {0.97f, 0.8f}, {1, 1}};
    for (std::size_t i = 0; i < outline.size(); ++i)
        outline[i] = {a_HalfBeam * SHARES[i].x, Lerp(a_Keel, a_Sheer, SHARES[i].y), a_Z + a_Rake * SHARES[i].y};
    return outline;
}

} // namespace

Shape RowingBoat()
{
    constexpr Color STRAKES[] = {TIN, WHITEWASH, WHITEWASH, Color::Hex(0x3F7F9C)};
    // Stations go from stern to bow. The last has no width, so the two mirrored halves meet there
    // and close the bow.
    const std::array<Vector3, 5> stations[] = {
        Station(-1.5f, 0.5f, 0.5f, -0.1f, -0.12f),   Station(-0.8f, 0.68f, 0.44f, -0.22f, 0),
        Station(0, 0.72f, 0.43f, -0.24f, 0),         Station(0.7f, 0.6f, 0.48f, -0.22f, 0.08f),
        Station(1.15f, 0.34f, 0.57f, -0.17f, 0.22f), Station(1.4f, 0, 0.68f, -0.08f, 0.4f)};

    Shape outside, boat;
    std::vector<Vector3> gunwale, floor;
    for (std::size_t i = 0; i < std::size(stations); ++i) {
        const auto& aft = stations[i];
        gunwale.push_back(aft.back());
        // The floor's points are put in front, so they run from bow to stern, against the order of
        // the gunwale. That order decides which way the floor faces.
        floor.insert(floor.begin(), aft[2].WithY(0.14f));
        // The last station has no successor, so it adds points to the gunwale and floor but no
        // panels. Five outline points give four strakes, one for each of `STRAKES`.
        for (std::size_t k = 0; i + 1 < std::size(stations) && k + 1 < aft.size(); ++k)
            outside.Add(Polygon({aft[k], aft[k + 1], stations[i + 1][k + 1], stations[i + 1][k]}).Paint(STRAKES[k]));
    }
    const auto& stern = stations[0];
    outside.Add(Polygon({stern[4].WithX(0), stern[4], stern[3], stern[2], stern[1], stern[0]}).Paint(WHITEWASH));
    // The lining is a reversed copy of the hull, taken after the transom was added so that it is
    // lined too.
    boat.Add(outside).Add(Shape(outside).TurnInsideOut().Paint(TIMBER).Mottle(0.05f));

    // The floor lies above the waterline, so that the sea never shows inside.
    floor.push_back(floor.back().WithX(0));
    boat.Add(Polygon(floor).Paint(DARK_TIMBER));
    gunwale.insert(gunwale.begin(), gunwale.front().WithX(0));
    // Mirroring completes the boat here. The thwarts already span both sides, so they are added
    // after it.
    boat.Add(Tube(gunwale, 0.04f, 0.04f, 4).Paint(TIMBER.Shaded(0.85f))).AddMirrorImage();
    for (const Vector2 thwart : {Vector2{-1.2f, 0.55f}, {-0.2f, 0.68f}, {0.75f, 0.54f}})
        boat.Add(Beam({-thwart.y, 0.3f, thwart.x - 0.13f}, {thwart.y, 0.35f, thwart.x + 0.13f}, TIMBER.Shaded(1.1f)));
    return boat;
}

Shape SailingBoat()
{
    // The sail's outline begins with its belly, pushed out to the side, and goes round the corners
    // from tack to tack. Repeating the tack closes the ring, so that the cloth bulges instead of
    // lying flat. The foresail below is made in the same way.
    const Vector3 head{0, 3.9f, 0.62f}, tack{0, 1.05f, 0.66f}, clew{0.5f, 1.15f, -1.5f}, belly{0.48f, 1.95f, -0.1f};
    Shape sails = Polygon({belly, tack, head, clew, tack}).Paint(Color::Hex(0xD98A5F));
    sails.Add(
        Polygon({{0.25f, 1.6f, 1.05f}, {0, 0.85f, 1.75f}, {0, 3.4f, 0.78f}, {0.25f, 0.95f, 0.75f}, {0, 0.85f, 1.75f}})
            .Paint(WHITEWASH));
    return RowingBoat()
        .Add(sails.AddBackFaces().Mottle(0.03f))
        .Add(Tube({{0, 0.1f, 0.72f}, {0, 4.1f, 0.68f}}, 0.055f, 0.035f, 5)
                 .Add(Tube({tack, clew}, 0.035f, 0.03f, 4))
                 .Paint(DARK_TIMBER));
}

Shape Wreck()
{
    Shape wreck = Tube({{-3.4f, 0, 0}, {2.2f, 0.1f, 0}, {3.1f, 0.8f, 0}, {3.5f, 2.2f, 0}}, 0.15f, 0.11f, 4);
    for (float x = -2.9f; x < 2.6f; x += 0.68f) {
        // The ribs narrow towards the ends: 1.25 at the middle, but about 0.63 at x = -2.9.
        const float beam = 1.25f * (1 - x * x / 17);
        for (const float side : {-1.0f, 1.0f}) {
            const float top = 1.35f + Speckle({x, side, 0}) * 0.55f;
            wreck.Add(
                Tube({{x, 0, 0}, {x, 0.2f, side * beam * 0.65f}, {x, 0.65f, side * beam}, {x, top, side * beam * 1.1f}},
                     0.09f, 0.05f, 4));
        }
    }
    for (const float height : {0.4f, 0.68f})
        wreck.Add(Box({3.9f - height * 1.5f, 0.22f, 0.05f}), {-height, height, 1.0f + height * 0.4f});
    // The tilt comes last, so the ribs and planks above can be placed as if the keel lay level.
    return wreck.Paint(DARK_TIMBER).Mottle(0.12f).Turn(-12, 0, 3);
}

} // namespace content
