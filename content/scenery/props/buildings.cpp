/*
 * Models the buildings and fixtures of the shore, and makes the one live object among them, a
 * lantern with its glass, halo and light. The hut's parts all derive from the same few constants,
 * so walls, roof, porch and windows keep fitting when one of these changes. Parts for walls are
 * modelled facing -z at the origin and then moved out and turned into place. Small irregularities
 * come from `Speckle` or `Noise` at a part's position, so moving a part also changes its tilt or
 * shade.
 */
#include "content/scenery/props/buildings.h"

#include "content/kit/noise.h"
#include "content/kit/primitives.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

using namespace engine;

namespace content {
namespace {

constexpr Color TIMBER = Color::Hex(0xB39572), DARK_TIMBER = Color::Hex(0x7C6350), WHITEWASH = Color::Hex(0xF6EFE0);
constexpr Color BOARDS = Color::Hex(0x86B0B4), TIN = Color::Hex(0xB8604A), IRON = Color::Hex(0x4A525C);
constexpr Color LAMPLIGHT = Color::Hex(0xFFC56E);

// The hut.
constexpr float HALF_WIDTH = 2, HALF_DEPTH = 1.6f, FLOOR = 0.55f, EAVES = 2.65f, RIDGE = 3.85f, PORCH = 1.4f;

Shape Beam(Vector3 a_Min, Vector3 a_Max, Color a_Color)
{
    return Box(a_Max - a_Min).Move((a_Min + a_Max) / 2).Paint(a_Color);
}

// The lean shifts the top alone, so the foot stays exactly where it was asked for. As it depends
// on the foot's place, posts at different places lean differently.
Shape Post(Vector3 a_Foot, float a_Top, float a_Radius = 0.08f, Color a_Color = DARK_TIMBER)
{
    const Vector3 lean{Speckle(a_Foot, 1) * 0.03f, 0, Speckle(a_Foot, 2) * 0.03f};
    return Tube({a_Foot, a_Foot.WithY(a_Top) + lean}, a_Radius, a_Radius * 0.9f, 5).Paint(a_Color);
}

/// Planks across x, side by side from `a_Near` to `a_Far` along z, with their tops at `a_Height`.
Shape Deck(float a_HalfWidth, float a_Near, float a_Far, float a_Height)
{
    // Rounding down makes planks at least 0.3 wide wherever there is room: the porch's 1.4 gives 4
    // planks of 0.35. The minimum of 1 keeps the next line from dividing by 0 on a very short
    // deck.
    const int count = std::max(int((a_Far - a_Near) / 0.3f), 1);
    const float pitch = (a_Far - a_Near) / count;
    Shape deck;
    for (int i = 0; i < count; ++i) {
        const Vector3 centre{0, a_Height - 0.03f, a_Near + pitch * (i + 0.5f)};
        Shape plank =
            Box({a_HalfWidth * 2, 0.06f, pitch - 0.025f}).Paint(TIMBER.Shaded(1 + Speckle(centre, 3) * 0.08f));
        // Each plank slides and turns a little by its own centre. The seeds 3, 4 and 5 keep shade,
        // shift and turn independent of each other.
        deck.Add(plank, centre.WithX(Speckle(centre, 4) * 0.05f), Quaternion::Euler(0, Speckle(centre, 5), 0));
    }

    // Open gaps, thinner than a pixel, would glitter and stripe the shadow.
    return deck.Add(Beam({0.06f - a_HalfWidth, a_Height - 0.07f, a_Near + 0.03f},
                         {a_HalfWidth - 0.06f, a_Height - 0.012f, a_Far - 0.03f}, TIMBER.Shaded(0.72f)));
}

/// Lapped boards that face -z. Above the eaves they narrow to a gable, up to `a_Top`.
Shape Wall(float a_HalfWidth, float a_Top)
{
    constexpr float BOARD = 0.3f;
    // The share is 1 at the eaves and 0 at the ridge: at 3.25, halfway up the gable, a wall with a
    // half width of 2 is down to 1. Below the eaves the width has to stay full, so this relies on
    // the share being held at 1.
    const auto halfWidthAt = [&](float a_Height) { return a_HalfWidth * InverseLerp(RIDGE, EAVES, a_Height); };
    Shape wall;
    // From the floor at 0.55, 7 boards end at the eaves (2.65) and 11 at the ridge (3.85). Changes
    // to these heights should keep to steps of 0.3, or the top board overshoots. The 0.01 stops a
    // rounding error from adding one board more.
    for (float low = FLOOR; low < a_Top - 0.01f; low += BOARD) {
        const float high = low + BOARD, below = halfWidthAt(low), above = halfWidthAt(high);
        const Color color = BOARDS.Shaded(1 + Speckle({a_HalfWidth, low, 0}) * 0.05f);
        // Each board's lower edge stands 0.03 proud of the one below and is painted lighter than
        // its upper edge, so the laps show without extra geometry.
        wall.Add(
            Polygon({{-below, low, -0.03f}, {-above, high, 0}, {above, high, 0}, {below, low, -0.03f}})
                .PaintVertices([&](Vector3 a_Point) { return color.Shaded(a_Point.y > low + 0.01f ? 0.88f : 1.03f); }));
    }
    return wall;
}

/// Puts something that is modelled on a wall that faces -z where each of the hut's windows is.
Shape AtEachWindow(const Shape& a_Part)
{
    Shape all;
    // The front window sits to the right, at 0.95, because the door takes up the left of that
    // wall.
    all.Add(a_Part, {0.95f, 1.75f, -HALF_DEPTH});
    all.Add(a_Part, {0, 1.75f, HALF_DEPTH}, Quaternion::Euler(0, 180, 0));
    // A turn of -90 makes what faced -z face +x, so each side's part looks outwards.
    for (const float side : {-1.0f, 1.0f})
        all.Add(a_Part, {side * HALF_WIDTH, 1.75f, 0}, Quaternion::Euler(0, -90 * side, 0));
    return all;
}

Shape WindowFrame()
{
    // The slab is 0.06 deep and the bars 0.1. The panes of `HutWindows` lie between them at 0.08,
    // so they cover the slab while the bars stay in front.
    Shape frame = Beam({-0.46f, -0.42f, -0.06f}, {0.46f, 0.42f, 0}, WHITEWASH);
    frame.Add(Beam({-0.025f, -0.36f, -0.1f}, {0.025f, 0.36f, 0}, WHITEWASH));
    frame.Add(Beam({-0.4f, -0.025f, -0.1f}, {0.4f, 0.025f, 0}, WHITEWASH));
    return frame.Add(Beam({-0.54f, -0.48f, -0.16f}, {0.54f, -0.42f, 0}, WHITEWASH));
}

/// Sheets of tin on both sides of a ridge that runs along z.
Shape Roof()
{
    constexpr int SHEETS = 7;
    constexpr float OVERHANG = 0.4f, LENGTH = 2 * (HALF_DEPTH + OVERHANG);
    // A rise of 1.2 over 2 gives a slope of about 31 degrees and a run of 2.33, to which the
    // overhang adds 0.4.
    const float slope = std::atan2(RIDGE - EAVES, HALF_WIDTH) * RAD_TO_DEG;
    const float run = Vector2{HALF_WIDTH, RIDGE - EAVES}.Length() + OVERHANG;
    Shape side;
    for (int i = 0; i < SHEETS; ++i) {
        const float near = LENGTH * (float(i) / SHEETS - 0.5f), odd = Speckle({near, 0, 0});
        // Sheets alternate between 0.09 and 0.06 in thickness, so that their edges show as ribs,
        // and their lower ends are slightly uneven.
        side.Add(Beam({0, 0, near}, {run + odd * 0.05f, i % 2 ? 0.09f : 0.06f, near + LENGTH / SHEETS},
                      TIN.Shaded(1 + odd * 0.07f)));
    }
    for (const float end : {-LENGTH / 2 - 0.04f, LENGTH / 2})
        side.Add(Beam({0, -0.12f, end}, {run, 0.03f, end + 0.04f}, WHITEWASH));
    // One side is built flat from x = 0 outwards. It must be turned before it is raised, so that
    // it pivots about the ridge line, and mirrored last to give the other side.
    Shape roof = side.Turn(0, 0, -slope).Move({0, RIDGE, 0}).AddMirrorImage();
    roof.Add(Tube({{0, RIDGE + 0.05f, -LENGTH / 2 - 0.06f}, {0, RIDGE + 0.05f, LENGTH / 2 + 0.06f}}, 0.09f, 0.09f, 5)
                 .Paint(TIN.Shaded(0.8f)));
    // At x = 1.1 the roof is at about 3.85 - 0.66 = 3.19, so a foot at 3.1 is hidden beneath the
    // tin. A chimney moved outwards has to be lowered too.
    return roof.Add(Lathe({{0.11f, 0}, {0.11f, 1.1f}, {0.22f, 1.12f}, {0, 1.32f}}, 6).Paint(IRON), {1.1f, 3.1f, 0.6f});
}

Shape Porch()
{
    const float front = -HALF_DEPTH - PORCH;
    Shape porch = Deck(HALF_WIDTH + 0.15f, front, -HALF_DEPTH, FLOOR);
    // Each step is 0.18 lower and 0.32 further out, with tops at 0.37, 0.19 and 0.01. They all go
    // down to -0.8, so that no gap opens where the ground dips.
    for (int step = 1; step <= 3; ++step)
        porch.Add(Beam({-1.45f, -0.8f, front - 0.32f * step},
                       {-0.25f, FLOOR - 0.18f * step, front - 0.32f * (step - 1)}, TIMBER.Shaded(1 - 0.04f * step)));
    for (const float x : {-HALF_WIDTH, -0.1f, HALF_WIDTH})
        porch.Add(Post({x, -1, front + 0.1f}, FLOOR + 0.8f, 0.06f, WHITEWASH));
    // The front rail starts at the middle post, which leaves the side with the steps and the door
    // open.
    porch.Add(Beam({-0.1f, FLOOR + 0.66f, front + 0.06f}, {HALF_WIDTH, FLOOR + 0.73f, front + 0.14f}, WHITEWASH));
    for (const float x : {-HALF_WIDTH, HALF_WIDTH})
        porch.Add(Beam({x - 0.04f, FLOOR + 0.66f, front + 0.1f}, {x + 0.04f, FLOOR + 0.73f, -HALF_DEPTH}, WHITEWASH));
    return porch.Add(Barrel(), {1.5f, FLOOR, -HALF_DEPTH - 0.5f}, {}, 0.8f);
}

} // namespace

Shape Barrel()
{
    return Lathe({{0.27f, 0},
                  {0.32f, 0.16f},
                  {0.33f, 0.22f},
                  {0.35f, 0.4f},
                  {0.33f, 0.58f},
                  {0.32f, 0.64f},
                  {0.27f, 0.8f},
                  {0, 0.8f}})
        .PaintFaces([](const Facet& a_Facet) {
            // Only the two narrow rings centred at 0.19 and 0.61 lie 0.21 from mid-height, so they
            // become the iron hoops. This goes by the centres of faces: moving the profile's
            // points needs a matching change here.
            return std::abs(std::abs(a_Facet.centre.y - 0.4f) - 0.21f) < 0.04f ? IRON : TIMBER.Shaded(0.85f);
        })
        .Mottle(0.05f);
}

Shape HutWindows()
{
    // Separate from `Hut`, so that the panes can have a material of their own. They must be placed
    // just as the hut is, or they leave their frames.
    return AtEachWindow(Polygon({{-0.38f, -0.34f, -0.08f},
                                 {-0.38f, 0.34f, -0.08f},
                                 {0.38f, 0.34f, -0.08f},
                                 {0.38f, -0.34f, -0.08f}}))
        .Paint(Color::Hex(0x44586C));
}

Shape Hut()
{
    Shape hut = Roof().Add(Porch()).Add(AtEachWindow(WindowFrame()));
    // Each pass makes one long wall with its gable, one end wall, two corner boards and two
    // stilts. The half turn then supplies the opposite ones.
    for (const float turn : {0.0f, 180.0f}) {
        const Quaternion round = Quaternion::Euler(0, turn, 0);
        hut.Add(Wall(HALF_WIDTH, RIDGE).Move({0, 0, -HALF_DEPTH}).Turn(round));
        // Moved out first and turned second, so the wall swings round the hut's centre. It stops
        // at the eaves, since only the long walls have a gable.
        hut.Add(Wall(HALF_DEPTH, EAVES).Move({0, 0, -HALF_WIDTH}).Turn(0, turn + 90, 0));
        for (const float x : {-HALF_WIDTH, HALF_WIDTH}) {
            hut.Add(Beam({x - 0.07f, FLOOR, HALF_DEPTH - 0.07f}, {x + 0.07f, EAVES, HALF_DEPTH + 0.07f}, WHITEWASH)
                        .Turn(round));
            // The foot is turned before the call, not the finished post, so that each of the four
            // gets a lean of its own.
            hut.Add(Post(round * Vector3{x * 0.94f, -1.2f, HALF_DEPTH * 0.92f}, FLOOR, 0.11f));
        }
    }
    hut.Add(Beam({-HALF_WIDTH - 0.06f, FLOOR - 0.16f, -HALF_DEPTH - 0.06f},
                 {HALF_WIDTH + 0.06f, FLOOR, HALF_DEPTH + 0.06f}, DARK_TIMBER));

    const float face = -HALF_DEPTH;
    // Frame, door and handle stand out by 0.06, 0.09 and 0.14, so each shows in front of the last
    // and of the boards, which stand out by 0.03.
    hut.Add(Beam({-1.35f, FLOOR, face - 0.06f}, {-0.35f, FLOOR + 1.85f, face}, WHITEWASH));
    hut.Add(Beam({-1.26f, FLOOR, face - 0.09f}, {-0.44f, FLOOR + 1.76f, face}, Color::Hex(0xE0B25C)));
    hut.Add(Beam({-0.58f, FLOOR + 0.85f, face - 0.14f}, {-0.52f, FLOOR + 0.92f, face}, IRON));

    // The profile returns to its first point, which closes the ring's section. The quarters are
    // coloured by the sign of x * z while the ring still lies flat, so painting has to come before
    // the turn that stands it against the gable.
    Shape lifeRing = Lathe({{0.2f, 0}, {0.32f, 0}, {0.3f, 0.08f}, {0.22f, 0.08f}, {0.2f, 0}}, 8)
                         .PaintFaces([](const Facet& a_Facet) {
                             return a_Facet.centre.x * a_Facet.centre.z > 0 ? WHITEWASH : Color::Hex(0xE2725B);
                         });
    return hut.Add(lifeRing.Turn(-90, 0, 0), {0, 3.02f, face - 0.04f});
}

Shape Jetty(float a_Length)
{
    constexpr float HALF = 0.75f;
    Shape jetty = Deck(HALF, 0, a_Length, JETTY_DECK_HEIGHT);
    // The ramp is modelled level behind z = 0 and tilted about that edge, so it joins the deck
    // without a step. Over its 2.6 m it drops by 2.6 * sin 15, about 0.67.
    jetty.Add(Deck(HALF, -2.6f, 0, 0), {0, JETTY_DECK_HEIGHT, 0}, Quaternion::Euler(-15, 0, 0));
    // A length of 10 gives 4 spans and so 5 posts on each side. The minimum of 1 keeps `i / spans`
    // below from dividing by 0.
    const int spans = std::max(int(a_Length / 2.2f), 1);
    for (const float x : {-HALF, HALF}) {
        jetty.Add(Beam({x * 0.85f - 0.04f, JETTY_DECK_HEIGHT - 0.2f, 0},
                       {x * 0.85f + 0.04f, JETTY_DECK_HEIGHT - 0.06f, a_Length}, DARK_TIMBER));
        for (int i = 0; i <= spans; ++i) {
            const Vector3 foot{x, -3, Lerp(0.2f, a_Length - 0.1f, float(i) / spans)};
            // The last pair, at the seaward end, stands 0.65 above the deck, and the others about
            // 0.3.
            jetty.Add(Post(foot, JETTY_DECK_HEIGHT + (i == spans ? 0.65f : 0.3f + Speckle(foot) * 0.08f), 0.1f));
        }
    }
    return jetty;
}

Shape SandFence(float a_Length, const std::function<float(float)>& a_Ground, int a_Seed)
{
    Shape fence;
    std::vector<Vector3> wire;
    for (float x = 0; x <= a_Length; x += 0.36f) {
        const Vector3 foot{x, a_Ground(x), 0};
        // `odd` differs from slat to slat, while the noise behind `sag` changes slowly along x, so
        // neighbours lean together and whole stretches of the fence sag.
        const float odd = Speckle(foot, a_Seed), sag = Noise({x / 2, 0}, a_Seed) * 16;
        const Quaternion lean = Quaternion::Euler(sag, 0, Speckle(foot, a_Seed + 1) * 6);
        fence.Add(Beam({-0.045f, -0.3f, -0.015f}, {0.045f, 0.8f + odd * 0.14f, 0.015f},
                       Color::Hex(0xAE9A82).Shaded(1 + odd * 0.1f)),
                  foot, lean);
        // The same lean carries the wire's point, so the wire stays on the slat however far it
        // tips.
        wire.push_back(foot + lean * Vector3{0, 0.52f, -0.02f});
    }
    // A fence shorter than 0.36 has a single slat, and a negative length none. Neither can carry a
    // wire, which needs two points.
    return wire.size() < 2 ? fence : fence.Add(Tube(wire, 0.012f, 0.012f, 3).Paint(DARK_TIMBER));
}

Shape Lighthouse()
{
    return Lathe({{2.1f, -4},
                  {1.8f, 3.5f},
                  {1.6f, 6},
                  {1.45f, 8.5f},
                  {1.3f, 10.5f},
                  {2, 10.7f},
                  {2, 11.1f},
                  {1, 11.1f},
                  {1, 12.6f},
                  {1.5f, 12.6f},
                  {0, 14}})
        .PaintFaces([](const Facet& a_Facet) {
            const float y = a_Facet.centre.y;
            // The limits match heights in the profile, so each ring of faces gets one colour: red
            // from 3.5 to 6, from 8.5 to 10.5 and on the roof, and lamplight for the glass between
            // 11.1 and 12.6. The gallery, with centres up to 11.1, falls through to white.
            return y > 12.5f || (y > 3.5f && y < 6) || (y > 8.5f && y < 10.5f) ? TIN
                   : y > 11.2f                                                 ? LAMPLIGHT
                                                                               : WHITEWASH;
        });
}

Light& AddLantern(SceneObject& a_Parent, Vector3 a_LocalPosition, float a_Range)
{
    // A child of the parent, so the frame, the glass, the halo and the light all move with it.
    SceneObject& lantern = a_Parent.AddChild("Lantern", a_LocalPosition);
    Shape frame = Lathe({{0, -0.15f}, {0.1f, -0.15f}, {0.09f, -0.1f}, {0, -0.1f}}, 6)
                      .Add(Lathe({{0, 0.1f}, {0.12f, 0.1f}, {0, 0.22f}}, 6));
    lantern.AddComponent<MeshRenderer>(frame.Paint(IRON).ToMesh());
    // The glass is unlit, so it looks bright whatever light falls on it, and needs a renderer
    // apart from the iron frame's.
    lantern.AddComponent<MeshRenderer>(Lathe({{0.07f, -0.1f}, {0.09f, 0.1f}}, 6).Paint(Color::Hex(0xFFEDB8)).ToMesh(),
                                       Material::Create("unlit"));

    // The halo is a particle that never ends.
    RenderState additive = TRANSPARENT_STATE;
    additive.blend = BlendMode::Additive;
    const auto glow = Material::Create("particle", additive);
    glow->SetKeyword("GLOWING", true);
    // One particle is emitted, with a lifetime of 1e9, and it follows the object so that a carried
    // lantern keeps its halo. The halo grows with the light: a range of 5 gives a size of 1.
    lantern.AddComponent<ParticleSystem>(ParticleSettings{.burst = 1,
                                                          .followsObject = true,
                                                          .lifetime = {1e9f},
                                                          .size = {a_Range * 0.2f},
                                                          .color = LAMPLIGHT.WithAlpha(0.5f)},
                                         glow);

    // The component belongs to the lantern object. Callers may adjust the light through the
    // returned reference, but the halo's size was fixed from `a_Range` above and won't follow a
    // later change.
    auto& light = lantern.AddComponent<Light>();
    light.m_Type = LightType::Point;
    light.m_Color = Color::Hex(0xFFA844);
    light.m_Intensity = 1.05f;
    light.m_Range = a_Range;
    return light;
}

} // namespace content
