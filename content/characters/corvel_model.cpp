/*
 * Models the boy in code: a skeleton, and a low-polygon skin whose parts are bound to its bones.
 * Everything is laid out in one space with the soles near height 0, y up and z forward, so joints
 * and surfaces can be compared number by number. Torso, Face and Hair cover the middle of the
 * body; the arm and the leg are modelled for the right and mirrored by the skeleton. CorvelShape
 * joins the parts into the shape that CorvelSkeleton dresses. Where a surface crosses a joint, its
 * rings share their weight between two bones, so moving a joint means moving those rings too.
 */
#include "content/characters/corvel_model.h"

#include "content/kit/primitives.h"
#include "engine/core/per_run.h"

using namespace engine;

namespace content {
namespace {

using Bone = CorvelBone;

constexpr Color SKIN = Color::Hex(0xEBB48C);
constexpr Color BLUSH = Color::Hex(0xE8977C);
constexpr Color HAIR = Color::Hex(0x6B4229);
constexpr Color HAIR_IN_SUN = Color::Hex(0x8C5A35);
constexpr Color INK = Color::Hex(0x2B2326);
constexpr Color LIPS = Color::Hex(0x9C4A3C);
constexpr Color SHIRT = Color::Hex(0xC8553D);
constexpr Color SHIRT_CUFF = Color::Hex(0xDB7557);
constexpr Color KERCHIEF = Color::Hex(0xF6EBD2);
constexpr Color TROUSERS = Color::Hex(0x46647D);
constexpr Color TROUSER_CUFF = Color::Hex(0x9DB4C2);

// The height is that of the widest ring in HEAD_PROFILE. Hair is laid out around this point, and
// the face takes its depth from it.
constexpr Vector3 HEAD_CENTRE{0, 1.205f, 0.008f};
// Used for the eyes on the face and for the bone that carries them, so the two move together.
constexpr float EYE_HEIGHT = 1.188f;

/// Radius against height, from the chin to the crown.
const std::vector<Vector2> HEAD_PROFILE{{0, 1.062f},      {0.058f, 1.068f}, {0.104f, 1.098f}, {0.13f, 1.145f},
                                        {0.136f, 1.205f}, {0.126f, 1.268f}, {0.085f, 1.318f}, {0, 1.335f}};

// Joints name their parents by CorvelBone value, so the entries must keep step with that
// enumeration, and each parent stands before its children. Positions are those of the whole body
// at rest, not offsets from the parent: the hand's 0.635 is its height above the ground.
struct CorvelBones {
    Skeleton skeleton{
        {"Hips", Skeleton::NO_PARENT, {0, 0.66f, 0}},
        {"Spine", Bone::Hips, {0, 0.74f, 0}},
        {"Chest", Bone::Spine, {0, 0.87f, 0}},
        {"Neck", Bone::Chest, {0, 1.02f, 0}},
        {"Head", Bone::Neck, {0, 1.09f, 0}},
        {"Hair", Bone::Head, {0, 1.31f, -0.03f}},
        {"Eyes", Bone::Head, {0, EYE_HEIGHT - 0.005f, 0.12f}},
        {"LeftArm", Bone::Chest, {-0.138f, 0.965f, 0}},
        {"LeftForearm", Bone::LeftArm, {-0.162f, 0.795f, 0}},
        {"LeftHand", Bone::LeftForearm, {-0.178f, 0.635f, 0}},
        {"RightArm", Bone::Chest, {0.138f, 0.965f, 0}},
        {"RightForearm", Bone::RightArm, {0.162f, 0.795f, 0}},
        {"RightHand", Bone::RightForearm, {0.178f, 0.635f, 0}},
        {"LeftThigh", Bone::Hips, {-0.066f, 0.62f, 0}},
        {"LeftShin", Bone::LeftThigh, {-0.066f, 0.34f, 0}},
        {"LeftFoot", Bone::LeftShin, {-0.066f, 0.06f, 0}},
        {"LeftToes", Bone::LeftFoot, {-0.066f, 0.015f, 0.085f}},
        {"RightThigh", Bone::Hips, {0.066f, 0.62f, 0}},
        {"RightShin", Bone::RightThigh, {0.066f, 0.34f, 0}},
        {"RightFoot", Bone::RightShin, {0.066f, 0.06f, 0}},
        {"RightToes", Bone::RightFoot, {0.066f, 0.015f, 0.085f}},
    };
};

/// A point on the skin of the head, by its bearing from straight ahead and its height.
Vector3 OnFace(float a_Yaw, float a_Height, float a_Proud = 0)
{
    // Finds the two profile points around the height and interpolates the radius between them. At
    // the eyes' 1.188 these are 1.145 and 1.205, which gives about 0.134. The height must be at
    // least 1.062 and below 1.335, or there is no point on one side; the profile has to stay
    // sorted by height.
    const auto above = std::ranges::upper_bound(HEAD_PROFILE, a_Height, {}, &Vector2::y);
    const float radius = Lerp(above[-1].x, above->x, InverseLerp(above[-1].y, above->y, a_Height)) + a_Proud;
    return HEAD_CENTRE.WithY(a_Height) + Quaternion::Euler(0, a_Yaw, 0) * Vector3{0, 0, radius};
}

/// A low dome that looks along z.
Shape Spot(Vector3 a_Radii, Color a_Color, int a_Sides = 8)
{
    // The cone is turned to face z before it is scaled, so the radii are width, height and depth
    // as seen from the front.
    return Lathe({{1, 0}, {0, 1}}, a_Sides).Turn(90, 0, 0).Scale(a_Radii).Paint(a_Color).Smooth();
}

Shape Face()
{
    const auto facing = [](float a_Yaw, float a_Pitch = 0) { return Quaternion::Euler(a_Pitch, a_Yaw, 0); };
    // Cheek, ear and eyebrow are made for one side and then mirrored.
    Shape side;
    side.Add(Spot({0.024f, 0.015f, 0.003f}, BLUSH), OnFace(43, 1.146f, -0.001f), facing(43, 14));
    side.Add(Ellipsoid({0.014f, 0.031f, 0.023f}, 5, 3).Paint(SKIN).Smooth(), OnFace(92, 1.17f, 0.006f), facing(-28));
    side.Add(Tube({OnFace(15, 1.229f), OnFace(25, 1.234f), OnFace(35, 1.226f)}, 0.0055f, 0.0035f, 3).Paint(HAIR));

    // The profile already holds heights above the ground, so the move leaves y alone and only
    // shifts the head forward.
    Shape face = Lathe(HEAD_PROFILE, 14).Move(HEAD_CENTRE.WithY(0)).Paint(SKIN).Smooth().Add(side.AddMirrorImage());
    face.Add(Ellipsoid({0.015f, 0.012f, 0.017f}, 6, 3).Paint(Lerp(SKIN, BLUSH, 0.5f)).Smooth(), OnFace(0, 1.16f));
    // The empty end rings draw the mouth to a point, and its corners lie 0.013 higher than the
    // middle, which makes the smile.
    face.Add(Loft({{OnFace(-15, 1.133f), {}},
                   {OnFace(-8, 1.123f), {0.004f, 0.004f}},
                   {OnFace(0, 1.12f), {0.005f, 0.005f}},
                   {OnFace(8, 1.123f), {0.004f, 0.004f}},
                   {OnFace(15, 1.133f), {}}},
                  4, Vector3::UP)
                 .Paint(LIPS));
    // The face is bound before the eyes go on, because binding it afterwards would take them off
    // their own bone.
    face.Bind(Bone::Head);

    // Both eyes catch the light on the same side.
    Shape eye = Spot({0.0165f, 0.0235f, 0.007f}, INK, 10);
    eye.Add(Spot({0.0052f, 0.0062f, 0.002f}, Color::WHITE, 6), {-0.004f, 0.008f, 0.0055f}).Bind(Bone::Eyes);
    for (const float yaw : {-24.0f, 24.0f})
        face.Add(eye, OnFace(yaw, EYE_HEIGHT), facing(yaw, 5));
    return face;
}

/// A lock of hair that runs over the skull between two places, given by bearing and elevation.
struct Lock {
    // In degrees: x is the bearing from straight ahead, positive to his right, and y the elevation
    // above the centre of the head.
    Vector2 root;
    Vector2 tip;
    float width = 0.04f;
    float flare = 0; ///< How far the tip stands off the head.
};

Shape LockShape(const Lock& a_Lock)
{
    const auto direction = [](Vector2 a_Place) {
        return Quaternion::Euler(-a_Place.y, a_Place.x, 0) * Vector3::FORWARD;
    };
    const Vector3 root = direction(a_Lock.root);
    const Vector3 tip = direction(a_Lock.tip);
    // Normalising brings the middle back out onto the sphere. The straight line between root and
    // tip would cut through the skull.
    const Vector3 middle = Lerp(root, tip, 0.52f).Normalised();
    // A tip that lies close stays with the head, and one that stands off sways with the hair bone:
    // none of it up to a flare of 0.02, three quarters at 0.05, all from 0.06.
    const Skin tipSkin{Bone::Head, Bone::Hair, InverseLerp(0.02f, 0.06f, a_Lock.flare)};
    // The cross product is at right angles to the lock's path and sets how its flat section lies.
    // Root and tip must therefore not share a direction, or it would be zero.
    return Loft({{HEAD_CENTRE + root * 0.132f, {a_Lock.width * 0.7f, 0.012f}, {Bone::Head}},
                 {HEAD_CENTRE + middle * (0.15f + a_Lock.flare * 0.25f), {a_Lock.width, 0.021f}, {Bone::Head}},
                 {HEAD_CENTRE + tip * (0.146f + a_Lock.flare), {}, tipSkin}},
                4, Cross(root, tip));
}

Shape Hair()
{
    // Both sides are written out instead of mirrored, as their angles, widths and flares differ
    // slightly.
    constexpr Lock LOCKS[] = {
        // The fringe, blown to one side.
        {{-50, 66}, {-52, 8}, 0.04f, 0.008f},
        {{-25, 72}, {-17, 17}, 0.044f, 0.012f},
        {{-5, 72}, {14, 15}, 0.046f, 0.014f},
        {{22, 68}, {44, 14}, 0.042f, 0.018f},
        // Before and above the ears.
        {{66, 48}, {72, -18}, 0.032f, 0},
        {{-70, 48}, {-73, -18}, 0.032f, 0},
        {{80, 66}, {98, 12}, 0.046f, 0.04f},
        {{-85, 66}, {-100, 14}, 0.046f, 0.036f},
        // The back and the nape.
        {{125, 30}, {122, -32}, 0.044f, 0.014f},
        {{-125, 30}, {-124, -32}, 0.044f, 0.014f},
        {{163, 15}, {156, -42}, 0.046f, 0.014f},
        {{-163, 15}, {-160, -42}, 0.046f, 0.018f},
        {{140, 65}, {146, 8}, 0.048f, 0.036f},
        {{-150, 65}, {-152, 6}, 0.048f, 0.04f},
        // The crown, which no comb has ever flattened.
        {{0, 70}, {170, 58}, 0.04f, 0.066f},
        {{-130, 62}, {40, 72}, 0.036f, 0.056f},
        {{100, 70}, {-95, 60}, 0.036f, 0.05f},
    };
    // The cap is measured from the centre of the head, so it is tilted back first, which clears
    // the forehead, and only then moved into place.
    Shape hair = Lathe({{0.122f, -0.03f}, {0.146f, -0.008f}, {0.139f, 0.055f}, {0.094f, 0.116f}, {0, 0.147f}}, 10)
                     .Turn(-36, 0, 0)
                     .Move(HEAD_CENTRE)
                     .Bind(Bone::Head);
    for (const Lock& lock : LOCKS)
        hair.Add(LockShape(lock));
    // The colour follows the height of each face: plain up to 1.2, half bleached at 1.29 and fully
    // from 1.38. The mottling comes after it, on top of the painted colours.
    const auto bleach = [](const Facet& a_Facet) {
        return Lerp(HAIR, HAIR_IN_SUN, InverseLerp(1.2f, 1.38f, a_Facet.centre.y));
    };
    return hair.PaintFaces(bleach).Mottle(0.05f);
}

Shape Torso()
{
    // Each ring gives a centre, two radii and the bones it follows. A colour holds from its ring
    // onwards until another is given.
    Shape torso = Loft(
        {
            {{0, 0.565f, 0}, {0.09f, 0.062f}, {Bone::Hips}, TROUSERS},
            {{0, 0.62f, -0.004f}, {0.128f, 0.088f}, {Bone::Hips}},
            {{0, 0.68f, 0}, {0.118f, 0.083f}, {Bone::Hips}},
        },
        10);
    // The shirt starts at 0.655, below the top of the trousers at 0.68, and is wider there, so no
    // gap opens when he bends.
    torso.Add(Loft(
        {
            {{0, 0.655f, 0}, {0.142f, 0.103f}, {Bone::Hips}, SHIRT},
            {{0, 0.76f, 0.003f}, {0.124f, 0.094f}, {Bone::Spine}},
            {{0, 0.88f, 0.003f}, {0.126f, 0.093f}, {Bone::Spine, Bone::Chest, 0.75f}},
            {{0, 0.975f, 0}, {0.13f, 0.079f}, {Bone::Chest}},
            {{0, 1.022f, -0.002f}, {0.07f, 0.052f}, {Bone::Chest}},
        },
        10));
    // Mottled at this point so that the neck and the kerchief, added below, keep their even
    // colours.
    torso.Mottle(0.025f);
    // The neck runs from inside the shirt to inside the head. Its lower ring follows the chest and
    // its upper one the head, so it stretches between them as he looks about.
    torso.Add(
        Loft({{{0, 1.0f, 0}, {0.04f, 0.04f}, {Bone::Chest}, SKIN}, {{0, 1.09f, 0}, {0.04f, 0.04f}, {Bone::Head}}}, 6)
            .Smooth());

    Shape kerchief =
        Lathe({{0.076f, -0.016f}, {0.068f, 0.012f}, {0.036f, 0.028f}}, 8).Turn(12, 0, 0).Move({0, 1.022f, 0.002f});
    kerchief.Add(Ellipsoid({0.018f, 0.016f, 0.015f}, 4, 3), {0, 0.998f, 0.079f});
    kerchief.Add(Loft({{{0.003f, 0.995f, 0.083f}, {}},
                       {{0.022f, 0.96f, 0.094f}, {0.017f, 0.006f}},
                       {{0.036f, 0.922f, 0.094f}, {}}},
                      4)
                     .AddMirrorImage());
    kerchief.Add(Loft(
        {{{0, 1.03f, -0.06f}, {0.06f, 0.008f}}, {{0, 0.985f, -0.083f}, {0.05f, 0.008f}}, {{0, 0.925f, -0.095f}, {}}},
        4));
    // Paint and bones are set for the whole kerchief at once, which is why its parts name neither.
    return torso.Add(kerchief.Paint(KERCHIEF).Bind(Bone::Chest));
}

Shape RightArm()
{
    constexpr Skin UPPER{Bone::RightArm};
    constexpr Skin HAND{Bone::RightHand};
    // The top ring shares its weight with the chest, so the shoulder stays closed when the arm is
    // raised.
    Shape arm = Loft(
        {
            {{0.122f, 1.008f, 0}, {0.02f, 0.028f}, {Bone::RightArm, Bone::Chest, 0.3f}, SHIRT},
            {{0.139f, 0.965f, 0}, {0.047f, 0.051f}, UPPER},
            {{0.153f, 0.87f, 0}, {0.045f, 0.048f}, UPPER, SHIRT_CUFF},
            {{0.154f, 0.864f, 0}, {0.052f, 0.055f}, UPPER},
            {{0.158f, 0.835f, 0}, {0.05f, 0.053f}, UPPER},
        },
        6);
    // The bare arm begins at 0.85, inside the sleeve that ends at 0.835. The ring at 0.795 lies on
    // the elbow joint and is split evenly, so the bend is spread across it.
    arm.Add(Loft(
                {
                    {{0.156f, 0.85f, 0}, {0.032f, 0.033f}, UPPER, SKIN},
                    {{0.162f, 0.795f, 0}, {0.031f, 0.033f}, {Bone::RightArm, Bone::RightForearm, 0.5f}},
                    {{0.167f, 0.745f, 0}, {0.032f, 0.034f}, {Bone::RightForearm}},
                    {{0.178f, 0.638f, 0}, {0.022f, 0.024f}, {Bone::RightForearm, Bone::RightHand, 0.5f}},
                    {{0.182f, 0.595f, 0.002f}, {0.024f, 0.038f}, HAND},
                    {{0.174f, 0.55f, 0.002f}, {0.019f, 0.031f}, HAND},
                    {{0.165f, 0.535f, 0.002f}, {}, HAND},
                },
                6)
                .Smooth());
    return arm.Add(Tube({{0.175f, 0.612f, 0.018f}, {0.165f, 0.578f, 0.052f}}, 0.015f, 0.011f, 4)
                       .Paint(SKIN)
                       .Smooth()
                       .Bind(Bone::RightHand));
}

Shape RightLeg()
{
    constexpr Skin SHIN{Bone::RightShin};
    constexpr Skin FOOT{Bone::RightFoot};
    // The leg is built around x = 0 and moved out to the hip joint's 0.066 at the end, together
    // with the foot. The ring at 0.34 lies on the knee and is shared by thigh and shin.
    Shape leg = Loft(
                    {
                        {{-0.006f, 0.65f, 0}, {0.058f, 0.066f}, {Bone::RightThigh, Bone::Hips, 0.6f}, TROUSERS},
                        {{0, 0.55f, 0}, {0.068f, 0.076f}, {Bone::RightThigh}},
                        {{0, 0.39f, 0}, {0.058f, 0.063f}, {Bone::RightThigh}},
                        {{0, 0.34f, 0.003f}, {0.057f, 0.066f}, {Bone::RightThigh, Bone::RightShin, 0.5f}},
                        {{0, 0.275f, 0}, {0.054f, 0.058f}, SHIN, TROUSER_CUFF},
                        {{0, 0.27f, 0}, {0.064f, 0.068f}, SHIN},
                        {{0, 0.222f, 0}, {0.062f, 0.066f}, SHIN},
                    },
                    7)
                    .Mottle(0.03f);
    // Starts at 0.24, inside the trouser leg that ends at 0.222, so the shin never shows a gap.
    Shape bare = Loft(
        {
            {{0, 0.24f, -0.003f}, {0.039f, 0.042f}, SHIN},
            {{0, 0.09f, 0}, {0.027f, 0.029f}, SHIN},
            {{0, 0.04f, 0}, {0.03f, 0.036f}, FOOT},
        },
        6);
    // The ring at z = 0.085 lies over the toe joint and is split between foot and toes, so the
    // foot folds there when the gaits bend the toes.
    bare.Add(Loft(
        {
            {{0, 0.024f, -0.046f}, {0.02f, 0.018f}, FOOT},
            {{0, 0.034f, -0.02f}, {0.034f, 0.038f}, FOOT},
            {{0, 0.032f, 0.03f}, {0.038f, 0.036f}, FOOT},
            {{0.002f, 0.02f, 0.085f}, {0.047f, 0.023f}, {Bone::RightFoot, Bone::RightToes, 0.5f}},
            {{0, 0.015f, 0.128f}, {0.043f, 0.016f}, {Bone::RightToes}},
            {{-0.008f, 0.014f, 0.145f}, {0.022f, 0.009f}, {Bone::RightToes}},
        },
        6));
    return leg.Add(bare.Paint(SKIN).Smooth()).Move({0.066f, 0, 0});
}

} // namespace

const Skeleton& CorvelSkeleton() { return PerRun<CorvelBones>().skeleton; }

Shape CorvelShape()
{
    // Arm and leg are joined first, so that a single call mirrors both to the left.
    return Torso().Add(Face()).Add(Hair()).Add(CorvelSkeleton().BothSides(RightArm().Add(RightLeg())));
}

} // namespace content
