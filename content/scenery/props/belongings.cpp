/*
 * Builds each prop as one painted mesh out of simple solids, in metres. A method usually paints a
 * part, adds it to the whole, and turns the whole last. That order carries meaning: painting,
 * mirroring or turning a shape acts on what it holds at that moment, so a part that should escape
 * such a step is added after it. Poles and posts start below y = 0, so that uneven ground doesn't
 * bare their ends.
 */
#include "content/scenery/props/belongings.h"

#include "content/kit/noise.h"
#include "content/kit/primitives.h"

using namespace engine;

namespace content {
namespace {

constexpr Color WOOD = Color::Hex(0xB39572), OLD_WOOD = Color::Hex(0x7C6350), ZINC = Color::Hex(0x8FA6B0);
constexpr Color RED = Color::Hex(0xD9624A), CREAM = Color::Hex(0xF6EFE0), TWINE = Color::Hex(0x5E8580);
constexpr Color DAMP_SAND = Color::Hex(0xDCC092), STRAW = Color::Hex(0xC2A660);

// The stick thins to 85% of its radius towards `a_To`, so the order of the ends matters: give the
// thick end first.
Shape Stick(Vector3 a_From, Vector3 a_To, float a_Radius, Color a_Color = OLD_WOOD)
{
    return Tube({a_From, a_To}, a_Radius, a_Radius * 0.85f, 5).Paint(a_Color);
}

/// The upper half of an ellipse across x.
Shape Hoop(Vector2 a_Radii, float a_Thickness, Color a_Color)
{
    // Seven points, 30 degrees apart, run from +x over the top to -x.
    std::vector<Vector3> points;
    for (int i = 0; i <= 6; ++i)
        points.push_back({a_Radii.x * std::cos(i * PI / 6), a_Radii.y * std::sin(i * PI / 6), 0});
    return Tube(points, a_Thickness, a_Thickness, 4).Paint(a_Color);
}

} // namespace

Shape FilledPail(Color a_Filling)
{
    // The profile climbs the outside, turns over the rim at 0.32 and stops inside at 0.2 without a
    // bottom. The filling hides that: it spans heights of about 0.19 to 0.37, so it plugs the
    // opening and still heaps above the rim.
    return Lathe({{0, 0}, {0.14f, 0}, {0.19f, 0.3f}, {0.205f, 0.31f}, {0.175f, 0.32f}, {0.16f, 0.2f}}, 10)
        .Paint(ZINC)
        .Add(Hoop({0.19f, 0.2f}, 0.01f, OLD_WOOD), {0, 0.3f, 0}, Quaternion::Euler(20, 0, 0))
        .Add(Ellipsoid({0.165f, 0.09f, 0.165f}).Roughen(0.025f).Paint(a_Filling).Mottle(0.18f), {0, 0.28f, 0});
}

Shape Spade()
{
    // The blade reaches from -0.08 to 0.2, so its tip is buried and its top overlaps the handle,
    // which starts at 0.15.
    return Stick({0, 0.15f, 0}, {0, 0.75f, 0}, 0.018f, WOOD)
        .Add(Stick({-0.07f, 0.75f, 0}, {0.07f, 0.75f, 0}, 0.02f, WOOD))
        .Add(Box({0.18f, 0.28f, 0.02f}).Paint(RED), {0, 0.06f, 0})
        .Turn(6, 0, -14);
}

Shape DryingNet()
{
    constexpr int COLUMNS = 14, ROWS = 7;
    // Gives the place of one knot, so that the cords both ways and the corks meet exactly.
    // `across` goes from -1 to 1 and `down` from 0 to 1. The sag is 0 at the poles and greatest
    // midway: the middle knot hangs at 1.85 - 0.22 = 1.63 in the top row and at 1.85 - 1.05 - 0.42
    // = 0.38 in the bottom one.
    const auto knot = [](int a_Column, int a_Row) {
        const float across = 2.0f * a_Column / COLUMNS - 1, down = float(a_Row) / ROWS;
        const float sag = (1 - across * across) * (0.22f + 0.2f * down);
        return Vector3{across * (1.47f - 0.2f * down), 1.85f - down * 1.05f - sag,
                       0.12f * down * std::sin(across * 7) - 0.04f};
    };
    // Mirrored while it holds just the one pole. Done later, this would double the cords as well.
    Shape net = Stick({-1.55f, -0.4f, 0}, {-1.48f, 2.05f, 0}, 0.05f).AddMirrorImage();
    for (int column = 0; column <= COLUMNS; ++column) {
        net.Add(Tube({knot(column, 0), knot(column, ROWS / 2), knot(column, ROWS)}, 0.011f, 0.011f, 3).Paint(TWINE));
        // Corks sit on odd columns: red on 1, 5, 9 and 13, cream on 3, 7 and 11.
        if (column % 2 == 1)
            net.Add(Ellipsoid({0.07f, 0.05f, 0.05f}, 5, 3).Paint(column % 4 == 1 ? RED : CREAM), knot(column, 0));
    }
    for (int row = 0; row <= ROWS; ++row) {
        std::vector<Vector3> line;
        // Every second knot is enough for a smooth line. `COLUMNS` must stay even, or the line
        // would stop short of the last column.
        for (int column = 0; column <= COLUMNS; column += 2)
            line.push_back(knot(column, row));
        net.Add(Tube(line, 0.011f, 0.011f, 3).Paint(TWINE));
    }
    return net;
}

Shape LobsterPot()
{
    Shape pot = Box({0.5f, 0.06f, 0.72f}).Paint(OLD_WOOD).Move({0, 0.03f, 0});
    for (const float z : {-0.33f, 0.0f, 0.33f})
        pot.Add(Hoop({0.24f, 0.4f}, 0.018f, OLD_WOOD), {0, 0.04f, z});
    // Slats 0 and 8 would lie along the edges of the base, so they are left out. The arch of slats
    // is 0.01 wider and higher than the hoops, which puts the slats on the outside of them.
    for (int slat = 1; slat < 8; ++slat) {
        const Vector3 place{0.25f * std::cos(slat * PI / 8), 0.04f + 0.41f * std::sin(slat * PI / 8), 0};
        pot.Add(Stick(place.WithZ(-0.36f), place.WithZ(0.36f), 0.018f, WOOD));
    }
    return pot;
}

Shape SandCastle()
{
    const auto tower = [](float a_Radius, float a_Height) {
        return Lathe({{a_Radius, 0}, {a_Radius * 0.78f, a_Height}, {a_Radius * 0.6f, a_Height}, {0, a_Height * 1.25f}});
    };
    Shape castle = Lathe({{0.75f, -0.08f}, {0.5f, 0.1f}, {0, 0.12f}}, 10).Add(tower(0.2f, 0.56f));
    castle.Add(Box({0.56f, 0.25f, 0.56f}), {0, 0.12f, 0});
    // The keep is 0.56 wide, so its corners are 0.28 * 1.41, about 0.4, from the middle. Turning
    // by 45 degrees and then by quarters sets a tower on each.
    for (int corner = 0; corner < 4; ++corner)
        castle.Add(tower(0.13f, 0.34f), Quaternion::Euler(0, 45 + 90.0f * corner, 0) * Vector3{0, 0, 0.4f});
    // The sand is painted before the flag is added, so that the pole and the cloth keep their own
    // colours. The pole starts at 0.65, inside the middle tower, whose tip is at 0.56 * 1.25 =
    // 0.7.
    return castle.Paint(DAMP_SAND)
        .Mottle(0.04f)
        .Add(Stick({0, 0.65f, 0}, {0, 0.93f, 0}, 0.008f))
        .Add(Polygon({{0, 0.82f, 0}, {0, 0.93f, 0}, {0.17f, 0.87f, 0}}).Paint(RED).AddBackFaces());
}

Shape StripedBall()
{
    // The sign of x * z changes from one quarter to the next, which gives four gores in
    // alternating colours. It is judged in the ball's own axes, so the painting has to come before
    // the turn. The final move leaves the ball 0.015 deep in the sand.
    const auto gores = [](const Facet& a_Face) { return a_Face.centre.x * a_Face.centre.z > 0 ? RED : CREAM; };
    return Ellipsoid({0.15f, 0.15f, 0.15f}, 12, 7).PaintFaces(gores).Smooth().Turn(50, 20, 30).Move({0, 0.135f, 0});
}

Shape ParkedToboggan()
{
    // Slatted and painted like the one that he rides down the dunes.
    constexpr Color SLAT = Color::Hex(0xB9854F), PAINT = Color::Hex(0x3F7F9A);
    Shape board;
    for (int slat = -2; slat <= 2; ++slat) {
        const float z = 0.115f * float(slat);
        std::vector<Section> plank;
        for (const Vector2 point :
             {Vector2{-0.65f, 0.04f}, {0.4f, 0.04f}, {0.62f, 0.12f}, {0.67f, 0.28f}, {0.52f, 0.36f}})
            plank.push_back({{point.x, point.y, z}, {0.062f, 0.025f}});
        // Slats -2, 0 and 2 are bare wood. For -1 the remainder is -1, not 1, so the test is
        // against 0.
        board.Add(Loft(plank, 4, Vector3::FORWARD).Paint(slat % 2 == 0 ? SLAT : PAINT));
    }
    for (const float x : {-0.5f, 0.25f})
        board.Add(Box({0.06f, 0.04f, 0.5f}).Paint(OLD_WOOD), {x, 0.08f, 0});
    return board;
}

Shape BirdSign()
{
    const Shape wing = Polygon({{0, -0.1f, 0}, {0, 0, 0}, {0.16f, 0.13f, 0}, {0.36f, 0.03f, 0}, {0.16f, 0.04f, 0}});
    // The layers step towards -z, so that none flickers through another: the cream board's face is
    // at -0.02, the coloured one's at -0.03 and the bird at -0.035. The boards differ by 0.1 in
    // size, which leaves a cream border of 0.05.
    return Stick({0, -0.4f, 0.05f}, {0, 1.6f, 0.05f}, 0.045f)
        .Add(Box({0.98f, 0.58f, 0.04f}).Paint(CREAM), {0, 1.25f, 0})
        .Add(Box({0.88f, 0.48f, 0.04f}).Paint(TWINE), {0, 1.25f, -0.01f})
        .Add(Shape(wing).AddMirrorImage().Paint(CREAM), {0, 1.25f, -0.035f})
        .Turn(0, 0, 3);
}

Shape HuntersHide()
{
    Shape hide = Stick({-1.3f, -0.5f, 0}, {-1.3f, 1.55f, 0}, 0.05f).AddMirrorImage();
    for (const float height : {0.4f, 1.0f})
        hide.Add(Stick({-1.42f, height, -0.07f}, {1.42f, height + 0.04f, -0.07f}, 0.028f));
    for (float x = -1.2f; x < 1.25f; x += 0.085f) {
        // The variation comes from the reed's place, not from a running random state, so each reed
        // keeps its look when others are added after it.
        const float chance = Speckle({x, 0, 0});
        hide.Add(Tube({{x, -0.4f, 0}, {x + chance * 0.07f, 1.35f + chance * 0.16f, 0}}, 0.06f, 0.025f, 3)
                     .Paint(STRAW.Shaded(0.9f + Speckle({x, 1, 0}) * 0.14f)));
    }
    return hide;
}

Shape Decoy()
{
    // The empty sections at both ends draw the body to a point at tail and breast.
    return Loft({{{0, 0.16f, -0.3f}, {}},
                 {{0, 0.06f, -0.14f}, {0.11f, 0.08f}},
                 {{0, 0.05f, 0.1f}, {0.13f, 0.11f}},
                 {{0, 0.06f, 0.24f}, {}}},
                6)
        .Paint(OLD_WOOD)
        .Add(Stick({0, 0.1f, 0.15f}, {0, 0.22f, 0.17f}, 0.04f, CREAM))
        .Add(Ellipsoid({0.06f, 0.06f, 0.075f}, 6, 4).Paint(Color::Hex(0x2F6B4F)), {0, 0.25f, 0.18f})
        .Add(Box({0.05f, 0.02f, 0.09f}).Paint(STRAW), {0, 0.235f, 0.28f});
}

Shape LampPost()
{
    // The cord ends 0.15 above the hook, at 1.93. The cap of a lantern from `AddLantern` covers
    // 0.1 to 0.22 above its origin, so the cord goes into it.
    return Stick({0, -0.4f, 0}, {0, 2.2f, 0}, 0.055f)
        .Add(Stick({-0.1f, 2.08f, 0}, {0.55f, 2.08f, 0}, 0.03f))
        .Add(Stick({0, 1.75f, 0}, {0.28f, 2.08f, 0}, 0.02f))
        .Add(Stick(LAMP_POST_HOOK + Vector3::UP * 0.15f, LAMP_POST_HOOK.WithY(2.08f), 0.01f));
}

} // namespace content
