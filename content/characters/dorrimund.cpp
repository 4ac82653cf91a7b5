/*
 * Builds the woman as one painted Shape with no bones, out of lathes, lofts, tubes and ellipsoids.
 * Body and Head put their pieces at final standing height, in metres above the ground, so the two
 * join as they are. Dorrimund adds the arms last, because they alone depend on a_FistRaised.
 */
#include "content/characters/dorrimund.h"

#include "content/kit/primitives.h"

using namespace engine;

namespace content {
namespace {

constexpr Color SKIN = Color::Hex(0xE2AC88);
constexpr Color BLUSH = Color::Hex(0xD98C76);
constexpr Color HAIR = Color::Hex(0xC9C3B8);
constexpr Color INK = Color::Hex(0x2B2326);
constexpr Color LIPS = Color::Hex(0x9C4A3C);
constexpr Color SKIRT = Color::Hex(0x3E5B5E);
constexpr Color APRON = Color::Hex(0xEDE3CC);
constexpr Color BODICE = Color::Hex(0x74485A);
constexpr Color SHAWL = Color::Hex(0xC99A3E);
constexpr Color BOOTS = Color::Hex(0x3A2C26);

Shape Round(Vector3 a_Radii, Color a_Color, int a_Sides = 8) { return Ellipsoid(a_Radii, a_Sides, 5).Paint(a_Color); }

Shape Head()
{
    // The features are fitted to the curve of the face: at an eye's position the head's front is
    // near z 0.106, and the eye, centred at 0.104 and 0.006 deep each way, stands out by about 4
    // mm. If the head changes size, they have to move too.
    Shape head = Round({0.1f, 0.12f, 0.105f}, SKIN, 12).Smooth().Move({0, 1.55f, 0.01f});
    for (const float side : {-1.0f, 1.0f}) {
        head.Add(Round({0.014f, 0.018f, 0.006f}, INK, 6), {side * 0.038f, 1.565f, 0.104f});
        head.Add(Round({0.022f, 0.014f, 0.004f}, BLUSH, 6), {side * 0.06f, 1.522f, 0.093f});
    }
    head.Add(Round({0.014f, 0.024f, 0.02f}, SKIN, 6).Smooth(), {0, 1.537f, 0.112f});
    head.Add(Round({0.024f, 0.005f, 0.005f}, LIPS, 6), {0, 1.497f, 0.1f});
    // Grey hair drawn back into a bun.
    head.Add(Round({0.112f, 0.094f, 0.11f}, HAIR, 10).Mottle(0.05f), {0, 1.615f, -0.032f});
    head.Add(Round({0.06f, 0.055f, 0.05f}, HAIR, 8).Mottle(0.05f), {0, 1.665f, -0.115f});
    return head;
}

Shape Body()
{
    // The profile is radius and height, closed by a zero radius at both ends. The hem's radius is
    // 0.27 and the boots reach z 0.3, so their toes show.
    Shape body = Lathe({{0, 0.03f}, {0.27f, 0.03f}, {0.25f, 0.3f}, {0.2f, 0.65f}, {0.15f, 0.95f}, {0, 0.97f}}, 12)
                     .Paint(SKIRT)
                     .Mottle(0.04f);
    body.Add(Loft({{{0, 0.3f, 0.245f}, {0.16f, 0.012f}}, {{0, 0.9f, 0.16f}, {0.12f, 0.01f}}}, 6).Paint(APRON));
    body.Add(Loft({{{0, 0.92f, 0}, {0.15f, 0.11f}},
                   {{0, 1.1f, 0.005f}, {0.16f, 0.115f}},
                   {{0, 1.3f, 0}, {0.17f, 0.11f}},
                   {{0, 1.4f, 0}, {0.08f, 0.065f}}},
                  10)
                 .Paint(BODICE));
    // The shawl over her shoulders, knotted in front.
    body.Add(Lathe({{0.215f, 1.17f}, {0.215f, 1.24f}, {0.16f, 1.37f}, {0.06f, 1.42f}}, 12)
                 .Scale({1, 1, 0.72f})
                 .Paint(SHAWL)
                 .Mottle(0.05f));
    body.Add(Round({0.035f, 0.03f, 0.025f}, SHAWL), {0, 1.2f, 0.15f});
    body.Add(Tube({{0, 1.38f, 0}, {0, 1.47f, 0.005f}}, 0.045f, 0.042f).Paint(SKIN));
    for (const float side : {-1.0f, 1.0f})
        body.Add(Round({0.05f, 0.03f, 0.08f}, BOOTS, 6), {side * 0.08f, 0.03f, 0.22f});
    return body;
}

/// From the shoulder through the elbow to the wrist, in its sleeve, with the hand beyond.
Shape Arm(Vector3 a_Shoulder, Vector3 a_Elbow, Vector3 a_Wrist)
{
    Shape arm = Tube({a_Shoulder, a_Elbow}, 0.046f, 0.04f).Paint(BODICE);
    arm.Add(Tube({a_Elbow, a_Wrist}, 0.04f, 0.034f).Paint(BODICE));
    // The hand carries on the line of the forearm, so elbow and wrist must not coincide, or there
    // is no direction to normalise.
    return arm.Add(Round({0.03f, 0.034f, 0.03f}, SKIN, 6).Smooth(),
                   a_Wrist + (a_Wrist - a_Elbow).Normalised() * 0.035f);
}

} // namespace

Shape Dorrimund(bool a_FistRaised)
{
    Shape aunt = Body().Add(Head());
    if (!a_FistRaised) {
        // Folded, each forearm across to the other elbow.
        for (const float side : {-1.0f, 1.0f})
            aunt.Add(Arm({side * 0.19f, 1.35f, 0}, {side * 0.21f, 1.12f, 0.07f},
                         {-side * 0.07f, 1.16f + side * 0.02f, 0.16f}));
        return aunt;
    }
    aunt.Add(Arm({-0.19f, 1.35f, 0}, {-0.22f, 1.1f, 0.02f}, {-0.2f, 0.88f, 0.06f}));
    // The wrist is set back from DORRIMUND_FIST, and the hand then goes on along the rising
    // forearm. Its centre comes to about (0.239, 1.388, 0.286), which leaves the named point just
    // inside the fist's lower front.
    return aunt.Add(Arm({0.19f, 1.35f, 0}, {0.25f, 1.16f, 0.12f}, DORRIMUND_FIST - Vector3{0, 0, 0.035f}));
}

} // namespace content
