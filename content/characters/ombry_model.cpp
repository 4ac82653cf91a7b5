/*
 * Defines the pelican's joints and the skin that hangs on them. Both use the same rest coordinates
 * in metres, so each part ends up where it stands at rest and is bound to one bone or blended
 * between two. PelicanShape joins the central parts, then adds the wings and leg, which are
 * modelled for the right side only and mirrored. The mesh holds both a folded and an open wing; a
 * pose shows one by shrinking the other.
 */
#include "content/characters/ombry_model.h"

#include "content/kit/primitives.h"
#include "engine/core/per_run.h"
#include "engine/math/curve.h"

using namespace engine;

namespace content {
namespace {

using Bone = OmbryBone;

constexpr Color BILL_TIP = Color::Hex(0xE9814F);
constexpr Color GULLET = Color::Hex(0xC9645C);
constexpr Color EYE_RING = Color::Hex(0xF4C64F);
constexpr Color INK = Color::Hex(0x23262E);
constexpr Color LEGS = Color::Hex(0xE9A066);

constexpr float GAPE_HEIGHT = 0.838f; ///< Where the two halves of the bill meet.
constexpr float LEG_X = 0.085f;
constexpr float ELBOW_X = 0.42f;
constexpr float WRIST_X = 0.72f;
constexpr float WING_Y = 0.46f;

struct OmbryBones {
    // Positions are measured from the root, not from the parent: the shank at height 0.16 hangs
    // from a thigh at 0.3. A row's place in the list is its bone number, so the order must match
    // OmbryBone.
    Skeleton skeleton{
        {"Body", Skeleton::NO_PARENT, {0, OMBRY_BODY_HEIGHT, 0}},
        {"Tail", Bone::Body, {0, 0.4f, -0.24f}},
        {"LowerNeck", Bone::Body, {0, 0.47f, 0.19f}},
        {"MiddleNeck", Bone::LowerNeck, {0, 0.6f, 0.22f}},
        {"UpperNeck", Bone::MiddleNeck, {0, 0.72f, 0.155f}},
        {"Head", Bone::UpperNeck, {0, 0.835f, 0.17f}},
        {"Eyes", Bone::Head, {0, 0.878f, 0.222f}},
        {"Crest", Bone::Head, {0, 0.9f, 0.14f}},
        {"Jaw", Bone::Head, {0, GAPE_HEIGHT, 0.235f}},
        {"Pouch", Bone::Jaw, {0, GAPE_HEIGHT, 0.36f}},
        {"Grip", Bone::Jaw, {0, GAPE_HEIGHT + 0.035f, 0.58f}},
        {"LeftWing", Bone::Body, {-0.1f, WING_Y, 0.05f}},
        {"LeftElbow", Bone::LeftWing, {-ELBOW_X, WING_Y, 0.05f}},
        {"LeftWrist", Bone::LeftElbow, {-WRIST_X, WING_Y, 0.1f}},
        {"LeftFold", Bone::Body, {-0.08f, 0.42f, 0.02f}},
        {"RightWing", Bone::Body, {0.1f, WING_Y, 0.05f}},
        {"RightElbow", Bone::RightWing, {ELBOW_X, WING_Y, 0.05f}},
        {"RightWrist", Bone::RightElbow, {WRIST_X, WING_Y, 0.1f}},
        {"RightFold", Bone::Body, {0.08f, 0.42f, 0.02f}},
        {"LeftThigh", Bone::Body, {-LEG_X, 0.3f, -0.02f}},
        {"LeftShank", Bone::LeftThigh, {-LEG_X, 0.16f, -0.02f}},
        {"LeftFoot", Bone::LeftShank, {-LEG_X, 0.02f, -0.02f}},
        {"RightThigh", Bone::Body, {LEG_X, 0.3f, -0.02f}},
        {"RightShank", Bone::RightThigh, {LEG_X, 0.16f, -0.02f}},
        {"RightFoot", Bone::RightShank, {LEG_X, 0.02f, -0.02f}},
    };
};

/// A feather with some body to it, flat across `a_Width`.
Shape Plume(Vector3 a_Root, Vector3 a_Tip, Vector3 a_Width)
{
    // The length of a_Width is the half-width at the fullest point, 55% along. Its direction lays
    // the feather flat, so it must be neither zero nor in line with the feather.
    const float width = a_Width.Length();
    return Loft({{a_Root, {}}, {Lerp(a_Root, a_Tip, 0.55f), {width, width * 0.35f}}, {a_Tip, {}}}, 4, a_Width);
}

Shape BodyAndNeck(const Plumage& a_Plumage)
{
    // A Skin names one bone, or two with the share that the second takes: 0.7 in the neck below
    // gives LowerNeck 70% and Body 30%.
    constexpr Skin BODY{Bone::Body};
    Shape bird = Loft(
        {
            {{0, 0.415f, -0.36f}, {0.06f, 0.02f}, {Bone::Tail}},
            {{0, 0.4f, -0.28f}, {0.112f, 0.08f}, {Bone::Body, Bone::Tail, 0.5f}},
            {{0, 0.38f, -0.17f}, {0.168f, 0.148f}, BODY},
            {{0, 0.37f, -0.04f}, {0.195f, 0.182f}, BODY},
            {{0, 0.376f, 0.09f}, {0.186f, 0.177f}, BODY},
            {{0, 0.39f, 0.2f}, {0.14f, 0.138f}, BODY},
            {{0, 0.405f, 0.268f}, {0.068f, 0.072f}, BODY},
        },
        10);
    bird.Add(Loft(
        {
            {{0, 0.41f, 0.14f}, {0.115f, 0.115f}, BODY},
            {{0, 0.51f, 0.208f}, {0.083f, 0.08f}, {Bone::Body, Bone::LowerNeck, 0.7f}},
            {{0, 0.588f, 0.222f}, {0.06f, 0.06f}, {Bone::LowerNeck, Bone::MiddleNeck, 0.4f}},
            {{0, 0.655f, 0.19f}, {0.051f, 0.052f}, {Bone::MiddleNeck}},
            {{0, 0.72f, 0.156f}, {0.049f, 0.05f}, {Bone::MiddleNeck, Bone::UpperNeck, 0.5f}},
            {{0, 0.785f, 0.153f}, {0.053f, 0.055f}, {Bone::UpperNeck}},
            {{0, 0.85f, 0.175f}, {0.06f, 0.064f}, {Bone::UpperNeck, Bone::Head, 0.8f}},
        },
        8));
    // The turn lays the 0.095 radius front to back. It goes about the origin, so it has to come
    // before the move.
    bird.Add(Ellipsoid({0.073f, 0.095f, 0.074f}, 10, 6).Turn(90, 0, 0).Move({0, 0.862f, 0.192f}).Bind(Bone::Head));

    Shape crest = Plume({0, 0.91f, 0.19f}, {0, 0.975f, 0.085f}, {0, 0.02f, 0.012f});
    crest.Add(Plume({0.008f, 0.895f, 0.17f}, {0.018f, 0.925f, 0.045f}, {0, 0.022f, 0.005f}));
    crest.Add(Plume({-0.008f, 0.875f, 0.16f}, {-0.016f, 0.868f, 0.045f}, {0, 0.02f, 0}));
    bird.Add(crest.Bind(Bone::Crest));

    // A wash of cream on the breast and a cooler belly keep so much white from looking blank.
    bird.PaintFaces([&](const Facet& a_Facet) {
        // Full within 3 cm of a point on the breast and gone at 17 cm; even at its fullest it
        // mixes in only 40% of the pouch colour.
        const float breast = 1 - SmoothStep(0.03f, 0.17f, Distance(a_Facet.centre, {0, 0.46f, 0.29f}));
        const Color washed = Lerp(a_Plumage.body, a_Plumage.pouch, 0.4f * breast);
        return Lerp(washed, a_Plumage.wingEdge, 0.08f * InverseLerp(0.33f, 0.2f, a_Facet.centre.y));
    });

    // Added after PaintFaces, so it keeps its own colour, while the last Mottle covers the whole
    // bird. Squaring the spread draws both outer tips in by 2 cm.
    Shape tail;
    for (const float spread : {-1.0f, 0.0f, 1.0f})
        tail.Add(Plume({0.02f * spread, 0.41f, -0.28f}, {0.075f * spread, 0.425f, -0.47f + 0.02f * spread * spread},
                       {0.036f, 0, 0}));
    return bird.Add(tail.Paint(Lerp(a_Plumage.body, a_Plumage.wingEdge, 0.15f)).Bind(Bone::Tail)).Mottle(0.012f);
}

Shape Eyes(const Plumage& a_Plumage)
{
    const auto disc = [](float a_Radius, float a_Bulge, Color a_Color, int a_Sides) {
        return Lathe({{a_Radius, 0}, {0, a_Bulge}}, a_Sides).Turn(90, 0, 0).Paint(a_Color).Smooth();
    };
    // The eye is built around the origin facing forward, then turned to the side of the head. Only
    // the pupil and its glint follow the Eyes bone, which lies at about their height, so
    // flattening it closes them towards their middle while the ring stays.
    Shape ring = Lathe({{0.033f, -0.012f}, {0.028f, 0.002f}, {0, 0.004f}}, 10).Turn(90, 0, 0).Paint(EYE_RING).Smooth();
    // The brow gives him the look of an old gentleman who has seen it all.
    ring.Add(Plume({-0.026f, 0.03f, -0.006f}, {0.042f, 0.04f, -0.008f}, {0, 0.008f, 0}).Paint(a_Plumage.wingEdge));
    Shape pupil = disc(0.0175f, 0.007f, INK, 10).Move({-0.002f, 0, 0.004f});
    pupil.Add(disc(0.0055f, 0.002f, Color::WHITE, 6), {-0.006f, 0.006f, 0.009f});
    return ring.Bind(Bone::Head)
        .Add(pupil.Bind(Bone::Eyes))
        .Turn(-10, 66, 0)
        .Move({0.064f, 0.878f, 0.224f})
        .AddMirrorImage();
}

Shape UpperBill(const Plumage& a_Plumage)
{
    // Heights are measured from the gape. The last section shrinks to a point 3 cm below it, ahead
    // of the pouch's end at z 0.665, and so forms the hook.
    const auto at = [](float a_Z, float a_Above) { return Vector3{0, GAPE_HEIGHT + a_Above, a_Z}; };
    return Loft(
               {
                   {at(0.245f, 0.024f), {0.052f, 0.04f}, {}, a_Plumage.bill},
                   {at(0.32f, 0.014f), {0.043f, 0.025f}},
                   {at(0.46f, 0.009f), {0.041f, 0.017f}},
                   {at(0.6f, 0.008f), {0.044f, 0.015f}},
                   {at(0.662f, 0.008f), {0.025f, 0.015f}, {}, BILL_TIP},
                   {at(0.69f, 0.001f), {0.014f, 0.014f}},
                   {at(0.698f, -0.03f), {}},
               },
               6)
        .Bind(Bone::Head);
}

Shape Pouch(const Plumage& a_Plumage)
{
    // A six-sided tube one unit deep, whose top edge is pressed down between its neighbours, the rim.
    std::vector<Section> sections;
    for (const auto [z, width] :
         {Vector2{0.2f, 0.046f}, {0.27f, 0.05f}, {0.35f, 0.046f}, {0.45f, 0.043f}, {0.57f, 0.042f}, {0.665f, 0.02f}})
        sections.push_back({{0, 0, z}, {width, 1}});
    const Curve depth{{0.2f, 0.085f}, {0.27f, 0.112f}, {0.35f, 0.105f},
                      {0.45f, 0.07f}, {0.57f, 0.032f}, {0.665f, 0.01f}};

    const auto paint = [&](const Facet& a_Facet) { return a_Facet.centre.y > 0.6f ? GULLET : a_Plumage.pouch; };
    // The rim moves with the jaw and the back end stays on the head, so both hold still while the
    // other corners swell with the Pouch bone.
    const auto bind = [](Vector3 a_Point, Skin) {
        const bool onRim = a_Point.y > 0.25f && a_Point.y < 0.75f;
        if (a_Point.z < 0.21f)
            return Skin{Bone::Head};
        return onRim ? Skin{Bone::Jaw} : Skin{Bone::Pouch};
    };
    // Corner heights of 1, 0.5, -0.5 and -1 become 0.6, 0, 0.67 and 1 times the depth, measured
    // down from the gape. At z 0.27, where the depth is 0.112, the rim stays at 0.838 and the
    // bottom hangs at 0.726.
    const auto hang = [&](Vector3 a_Point) {
        const float sag = a_Point.y > 0.75f ? 0.6f : (0.5f - a_Point.y) / 1.5f;
        return a_Point.WithY(GAPE_HEIGHT - sag * depth.Evaluate(a_Point.z));
    };
    // Warp goes last, since paint and bind tell corners and facets apart by their heights in the
    // unit tube. Once hung, the whole pouch lies above 0.7, and the paint test would make it all
    // gullet.
    return Loft(sections, 6).PaintFaces(paint).Bind(bind).Warp(hang);
}

Shape RightFoldedWing(const Plumage& a_Plumage)
{
    Shape wing = Loft(
                     {
                         {{0.135f, 0.44f, 0.185f}, {}},
                         {{0.162f, 0.43f, 0.12f}, {0.04f, 0.082f}},
                         {{0.172f, 0.42f, 0}, {0.054f, 0.122f}},
                         {{0.153f, 0.425f, -0.14f}, {0.052f, 0.112f}},
                         {{0.112f, 0.445f, -0.27f}, {0.035f, 0.062f}},
                         {{0.078f, 0.465f, -0.36f}, {}},
                     },
                     6)
                     .Paint(a_Plumage.body)
                     .Mottle(0.015f);
    Shape quills = Plume({0.2f, 0.335f, 0.06f}, {0.135f, 0.345f, -0.3f}, {0, 0.04f, 0});
    quills.Add(Plume({0.2f, 0.36f, -0.04f}, {0.092f, 0.4f, -0.43f}, {0, 0.046f, 0}));
    quills.Add(Plume({0.165f, 0.41f, -0.13f}, {0.05f, 0.465f, -0.51f}, {0, 0.044f, 0}));
    wing.Add(quills.Paint(a_Plumage.wingEdge).Mottle(0.12f));
    // Leans the upper wing in over the back: nothing moves up to 0.4 m, and a point at 0.5 m comes
    // in by 4.2 cm.
    const auto hugBody = [](Vector3 a_Point) {
        return a_Point.WithX(a_Point.x - 0.42f * std::max(a_Point.y - 0.4f, 0.0f));
    };
    return wing.Warp(hugBody).Bind(Bone::RightFold);
}

/// A flat flight feather, at a bearing from straight back (0) to straight out (90).
Shape FlightFeather(Vector3 a_Root, float a_Bearing, float a_Length, float a_HalfWidth)
{
    // The back faces let the flat feather be seen from below as well. The roll of 5 degrees comes
    // first, about the feather's own length, and keeps overlapping neighbours out of one plane.
    return Polygon({{-a_HalfWidth, 0, 0},
                    {a_HalfWidth, 0, 0},
                    {a_HalfWidth, 0, -a_Length * 0.78f},
                    {0, 0, -a_Length},
                    {-a_HalfWidth, 0, -a_Length * 0.78f}})
        .AddBackFaces()
        .Turn(0, 0, 5)
        .Turn(0, -a_Bearing, 0)
        .Move(a_Root);
}

Shape RightSpreadWing(const Plumage& a_Plumage)
{
    Shape wing = Loft(
                     {
                         {{0.08f, WING_Y - 0.01f, 0.01f}, {0.17f, 0.055f}},
                         {{0.26f, WING_Y, 0.015f}, {0.162f, 0.042f}},
                         {{ELBOW_X, WING_Y, 0.02f}, {0.152f, 0.034f}},
                         {{WRIST_X, WING_Y, 0.07f}, {0.14f, 0.026f}},
                         {{0.88f, WING_Y, 0.075f}, {0.095f, 0.018f}},
                         {{0.98f, WING_Y, 0.085f}, {}},
                     },
                     4, Vector3::FORWARD)
                     .Paint(a_Plumage.body)
                     .Mottle(0.015f);

    Shape feathers;
    for (int index = 0; index < 6; ++index) {
        // Dividing by 5 puts the sixth feather exactly at the far end. The roots are 9.6 cm apart
        // across the wing and the feathers 10.6 cm wide, so they overlap by about a centimetre.
        const float outward = float(index) / 5;
        feathers.Add(FlightFeather({Lerp(0.22f, 0.7f, outward), WING_Y, Lerp(-0.05f, 0.01f, outward)}, 14 * outward,
                                   0.2f, 0.053f));
    }
    for (int index = 0; index < 6; ++index) {
        // The bearings fan out from 24 to 92 degrees, and the sine makes the fifth feather the
        // longest, about 0.36 m against 0.25 for the first.
        const float outward = float(index) / 5;
        const Vector3 root{Lerp(0.76f, 0.86f, outward), WING_Y, Lerp(0.03f, 0.105f, outward)};
        feathers.Add(FlightFeather(root, Lerp(24, 92, outward), 0.25f + 0.11f * std::sin(2.1f * outward),
                                   Lerp(0.046f, 0.028f, outward)));
    }
    wing.Add(feathers.Paint(a_Plumage.wingEdge).Mottle(0.06f));

    // Bound once the feathers are on, so they bend with the wing. Each joint blends over 10 cm to
    // either side. Where the branches meet, at x 0.57, both give the elbow bone everything, so no
    // tear opens; that holds while BLEND stays within 0.15.
    return wing.Bind([](Vector3 a_Point, Skin) {
        constexpr float BLEND = 0.1f;
        if (a_Point.x < (ELBOW_X + WRIST_X) / 2)
            return Skin{Bone::RightWing, Bone::RightElbow, InverseLerp(ELBOW_X - BLEND, ELBOW_X + BLEND, a_Point.x)};
        return Skin{Bone::RightElbow, Bone::RightWrist, InverseLerp(WRIST_X - BLEND, WRIST_X + BLEND, a_Point.x)};
    });
}

Shape RightLeg(const Plumage& a_Plumage)
{
    Shape leg =
        Loft({{{0, 0.3f, 0}, {0.058f, 0.07f}, {Bone::RightThigh, Bone::Body, 0.5f}, a_Plumage.body.Shaded(0.95f)},
              {{0, 0.215f, 0}, {0.046f, 0.054f}, {Bone::RightThigh}},
              {{0, 0.165f, 0}, {0.024f, 0.026f}, {Bone::RightThigh}}},
             6);
    // This part starts 2 cm up inside the thigh. Its half-and-half sections lie close to the shank
    // and foot joints, so the leg bends there without a break.
    leg.Add(Loft({{{0, 0.185f, 0}, {0.018f, 0.018f}, {Bone::RightThigh}, LEGS},
                  {{0, 0.155f, 0}, {0.021f, 0.022f}, {Bone::RightThigh, Bone::RightShank, 0.5f}},
                  {{0, 0.11f, 0}, {0.015f, 0.016f}, {Bone::RightShank}},
                  {{0, 0.012f, 0}, {0.019f, 0.021f}, {Bone::RightShank, Bone::RightFoot, 0.5f}}},
                 5));

    constexpr Vector3 HEEL{0, 0.016f, -0.012f};
    constexpr Vector3 TOES[] = {{-0.068f, 0.008f, 0.125f}, {0, 0.008f, 0.158f}, {0.068f, 0.008f, 0.125f}};
    // Draws the web's edge in between two toe tips, to 88% of the way from the heel to their
    // midpoint: z 0.123 instead of 0.142. The next toe is read too, so a_Toe may only be 0 or 1.
    const auto scallop = [&](int a_Toe) { return Lerp(HEEL, (TOES[a_Toe] + TOES[a_Toe + 1]) / 2, 0.88f); };
    Shape foot =
        Polygon({HEEL, TOES[0], scallop(0), TOES[1], scallop(1), TOES[2]}).AddBackFaces().Paint(LEGS.Shaded(1.06f));
    for (const Vector3& toe : TOES)
        foot.Add(Tube({HEEL, toe}, 0.015f, 0.008f, 3).Paint(LEGS));
    return leg.Add(foot.Bind(Bone::RightFoot)).Move({LEG_X, 0, -0.02f});
}

} // namespace

const Skeleton& OmbrySkeleton() { return PerRun<OmbryBones>().skeleton; }

Shape PelicanShape(const Plumage& a_Plumage)
{
    // Both wings shrink towards joints that lie inside the body, so a hidden one vanishes into it.
    // The mirroring goes through the skeleton because the copy has to follow the Left bones.
    const Shape rightSide = RightFoldedWing(a_Plumage).Add(RightSpreadWing(a_Plumage)).Add(RightLeg(a_Plumage));
    return BodyAndNeck(a_Plumage)
        .Add(Eyes(a_Plumage))
        .Add(UpperBill(a_Plumage))
        .Add(Pouch(a_Plumage))
        .Add(OmbrySkeleton().BothSides(rightSide));
}

} // namespace content
