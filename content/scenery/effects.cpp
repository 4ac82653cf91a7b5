/*
 * Attaches ready-made particle effects, a flock of birds and a text material to scene objects. The
 * particle functions fill in a settings record and return the new system, which callers may go on
 * to adjust; the looks drawn by the particle shader go through AddSystem. Some effects are
 * variations of another, made by changing its settings after creation. Sizes, speeds and rates are
 * tuned together, so a change to one usually calls for a look at the others.
 */
#include "content/scenery/effects.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/hub/environment/set_wake_position.h"

using namespace engine;

namespace content {
namespace {

using Facing = ParticleSettings::Facing;

constexpr Color FOAM = Color::Hex(0xF4FCFC), SPRAY = Color::Hex(0xBFE8E8);
constexpr Color DUST = Color::Hex(0xFFF4DA), DAMP_SAND = Color::Hex(0xB08E62);
constexpr Vector3 GRAVITY{0, -9.8f, 0};

/// A look is one of the keywords of the particle shader.
ParticleSystem& AddSystem(SceneObject& a_Object, std::string_view a_Look, ParticleSettings a_Settings)
{
    // Created for each system, so that its keyword, or the float that AddRipple sets, stays with
    // that system.
    const auto material = Material::Create("particle", TRANSPARENT_STATE);
    material->SetKeyword(a_Look, true);
    return a_Object.AddComponent<ParticleSystem>(std::move(a_Settings), material);
}

} // namespace

ParticleSystem& AddSplash(SceneObject& a_Object, float a_Size)
{
    // Under constant gravity the height of a throw grows with the square of its speed, and its
    // time with the speed. Scaling both by the root makes the whole arc grow with the size: at
    // size 4 the pace is 2, so drops start twice as fast, fly twice as long and rise four times as
    // high.
    const float pace = std::sqrt(a_Size);
    return AddSystem(a_Object, "DOT",
                     {.duration = 0.1f,
                      .burst = 36,
                      .radius = 0.15f * a_Size,
                      .spread = {4, 30},
                      .lifetime = {0.45f * pace, 0.75f * pace},
                      .speed = {1.6f * pace, 3.8f * pace},
                      .size = {0.05f * a_Size, 0.13f * a_Size},
                      .color = FOAM,
                      .otherColor = SPRAY,
                      .acceleration = GRAVITY,
                      .sizeOverLife = {{0, 1}, {1, 0.4f}},
                      .facing = Facing::Velocity,
                      .stretch = 0.04f});
}

ParticleSystem& AddRipple(SceneObject& a_Object, float a_Size)
{
    // One ring appears at once, and the rate adds two or so more, as 3.5 a second for 0.7 seconds
    // is 2.45. They follow each other outward, growing from a tenth of their full size as they
    // fade.
    ParticleSystem& ripple = AddSystem(a_Object, "RING",
                                       {.duration = 0.7f,
                                        .burst = 1,
                                        .rateOverTime = 3.5f,
                                        .lifetime = {1.5f},
                                        .size = {2.2f * a_Size},
                                        .color = FOAM.WithAlpha(0.8f),
                                        .sizeOverLife = {{0, 0.1f}, {0.35f, 0.6f}, {1, 1}},
                                        .alphaOverLife = {{0, 1}, {1, 0}},
                                        .facing = Facing::Up});

    // The swell would swallow half of a flat ring.
    ripple.SharedMaterial()->SetFloat("_TowardsEye", 0.1f);
    return ripple;
}

ParticleSystem& AddSandPuff(SceneObject& a_Object, float a_Size)
{
    // Speed goes with the root of the size, as in AddSplash, but the lifetimes are fixed: at size
    // 0.45 the grains start at about 0.67 of the speed and last just as long. Gravity is cut to
    // 0.7, so they hang a little in the air.
    return AddSystem(a_Object, "DOT",
                     {.duration = 0.1f,
                      .burst = 22,
                      .radius = 0.08f * a_Size,
                      .spread = {10, 55},
                      .lifetime = {0.35f, 0.6f},
                      .speed = {0.8f * std::sqrt(a_Size), 2.2f * std::sqrt(a_Size)},
                      .size = {0.04f * a_Size, 0.1f * a_Size},
                      .color = DUST,
                      .otherColor = DAMP_SAND,
                      .acceleration = GRAVITY * 0.7f,
                      .sizeOverLife = {{0, 1}, {1, 0.5f}}});
}

ParticleSystem& AddSandSpray(SceneObject& a_Object, float a_Size)
{
    ParticleSystem& spray = AddSandPuff(a_Object, a_Size);
    // Turns the single burst into a steady stream. At 90 a second and lifetimes of 0.35 to 0.6
    // seconds, some 32 to 54 grains are in the air at a time.
    spray.m_Settings.looping = true;
    spray.m_Settings.burst = 0;
    spray.m_Settings.rateOverTime = 90;
    return spray;
}

ParticleSystem& AddBubbles(SceneObject& a_Object, float a_Size)
{
    // Speed and acceleration both grow in step with the size while the lifetimes stay, so the path
    // scales evenly too. The acceleration points up, so bubbles gain pace: at size 1 one that
    // lives 2 seconds gains 0.7.
    return AddSystem(a_Object, "BUBBLE",
                     {.looping = true,
                      .rateOverTime = 7,
                      .radius = 0.08f * a_Size,
                      .spread = {0, 25},
                      .lifetime = {1.6f, 3},
                      .speed = {0.3f * a_Size, 0.7f * a_Size},
                      .size = {0.04f * a_Size, 0.12f * a_Size},
                      .color = FOAM.WithAlpha(0.8f),
                      .acceleration = {0, 0.35f * a_Size, 0},
                      .wander = 0.04f * a_Size,
                      .sizeOverLife = {{0, 0.4f}, {0.2f, 1}}});
}

ParticleSystem& AddChimneySmoke(SceneObject& a_Object)
{
    // Prewarming has the plume standing from the start instead of growing out of the chimney. The
    // sideways acceleration bends it as a breeze would, and the fade at both ends of a puff's life
    // keeps it from popping in or out.
    return a_Object.AddComponent<ParticleSystem>(ParticleSettings{.looping = true,
                                                                  .prewarm = true,
                                                                  .rateOverTime = 3,
                                                                  .spread = {0, 10},
                                                                  .lifetime = {4, 5.5f},
                                                                  .speed = {0.45f, 0.6f},
                                                                  .size = {1.1f, 1.6f},
                                                                  .color = Color::WHITE.WithAlpha(0.3f),
                                                                  .acceleration = {0.16f, 0, -0.04f},
                                                                  .wander = 0.05f,
                                                                  .sizeOverLife = {{0, 0.15f}, {1, 1}},
                                                                  .alphaOverLife = {{0, 0}, {0.1f, 1}, {1, 0}}});
}

Template FootPuffTemplate()
{
    return Template("Foot Puff", [](SceneObject& a_Root) {
        // A reference into the new system, so the lines below change the system itself and not a
        // copy of its settings.
        ParticleSettings& puff = AddSandPuff(a_Root, 0.45f).m_Settings;
        puff.burst = 6;
        // Leans against the object's own +z, so sand flies up and backward from an object that
        // faces the way it moves.
        puff.direction = {0, 1, -0.7f};
        // A puff is a one-off, so each instance removes itself when its burst is over.
        puff.destroyWhenDone = true;
    });
}

ParticleSystem& AddRain(SceneObject& a_Camera)
{
    // Hangs from the camera, so the rain goes wherever the view does. The drops drift 0.42 to the
    // left for each unit they fall, about 4 over a fall of 10, and the box sits 2.5 to the right
    // to make up for part of that.
    return AddSystem(a_Camera.AddChild("Rain", {2.5f, 5, 9.5f}), "DOT",
                     {.looping = true,
                      .prewarm = true,
                      .rateOverTime = 480,
                      .box = {20, 3, 12},
                      .direction = {-0.42f, -1, 0},
                      .spread = {0, 2},
                      .lifetime = {0.75f},
                      .speed = {13, 16},
                      .size = {0.012f, 0.02f},
                      .color = Color{1.7f, 1.6f, 1.3f, 0.3f},
                      .alphaOverLife = {{0, 0}, {0.1f, 1}},
                      .facing = Facing::Velocity,
                      .stretch = 0.045f});
}

ParticleSystem& AddDriftingSpecks(SceneObject& a_Camera)
{
    // A spread of up to 180 degrees lets specks set off in any direction. They barely move: the
    // fastest, at 0.12 for 5 seconds, covers 0.6 before wander.
    return a_Camera.AddChild("Specks", {0, 0, 6})
        .AddComponent<ParticleSystem>(ParticleSettings{.looping = true,
                                                       .prewarm = true,
                                                       .rateOverTime = 30,
                                                       .box = {14, 8, 9},
                                                       .spread = {0, 180},
                                                       .lifetime = {3, 5},
                                                       .speed = {0.02f, 0.12f},
                                                       .size = {0.03f, 0.06f},
                                                       .color = FOAM.WithAlpha(0.5f),
                                                       .wander = 0.03f,
                                                       .ceiling = 0,
                                                       .alphaOverLife = {{0, 0}, {0.3f, 1}, {1, 0}}});
}

ParticleSystem& AddWake(SceneObject& a_Parent, Transform& a_Moving)
{
    // The system runs in a space ten times smaller than the world, so sizes are divided by this
    // and the rate over distance is multiplied. When the mover covers 1 unit, that is 0.1 here,
    // and 0.1 times 16 still gives 1.6 particles.
    constexpr float SHRINKAGE = 10;
    // Starts at the mover's position, negated and shrunk: (20, 0, -5) becomes (-2, 0, 0.5).
    SceneObject& object = a_Parent.AddChild("Wake", -a_Moving.Position() / SHRINKAGE);
    auto& follower = object.AddComponent<Corvel::SetWakePosition>();
    follower.objectToParticleTransform = a_Moving;
    follower.worldSpaceScale = SHRINKAGE;

    auto& wake = object.AddComponent<ParticleSystem>(ParticleSettings{.looping = true,
                                                                      .rateOverDistance = 1.6f * SHRINKAGE,
                                                                      .maxParticles = 40,
                                                                      .lifetime = {2.4f},
                                                                      .size = {3.6f / SHRINKAGE},
                                                                      .color = FOAM,
                                                                      .sizeOverLife = {{0, 0.35f}, {1, 1}},
                                                                      .alphaOverLife = {{0, 1}, {1, 0}},
                                                                      .facing = Facing::Up},
                                                     Material::Create("wake", TRANSPARENT_STATE));
    // The object's own place is not where the wake is seen, so its bounds mustn't decide whether
    // it is drawn.
    wake.m_BoundsPadding = INFINITE;
    return wake;
}

void AddFarBirds(SceneObject& a_Parent, Vector3 a_Centre, int a_Count, bool a_IsWhite)
{
    constexpr float WIDEST_CIRCLE = 16;
    const Color BODY = Color::Hex(a_IsWhite ? 0xFFFFFF : 0xB8BCC8), WING = Color::Hex(a_IsWhite ? 0xF4F2EC : 0x666E82),
                TIP = Color::Hex(0x3A4250);
    // The right half of a bird, with its body on x = 0 and the wing reaching out to x = 0.95. The
    // left half is its mirror image.
    Mesh half;
    half.positions = {{0, 0, 0.32f},        {0, -0.12f, 0},         {0, 0, -0.36f},
                      {0.42f, 0.16f, 0.2f}, {0.42f, 0.08f, -0.12f}, {0.95f, 0.06f, -0.16f}};
    half.colors = {BODY, BODY, BODY, WING, WING, TIP};
    half.indices = {0, 1, 2, 0, 3, 1, 1, 3, 4, 1, 4, 2, 3, 5, 4};

    // Seeded by the count, so a flock of a given number comes out the same each time, and two of
    // equal number fly alike.
    Random random{std::uint64_t(a_Count)};
    auto flock = std::make_shared<Mesh>();
    for (int i = 0; i < a_Count; ++i) {
        // Drawn in order, as braces evaluate from left to right; reordering them would change the
        // flock. The first is the radius of the bird's circle and the second an angle.
        const Vector4 flight{random.Range(6, WIDEST_CIRCLE), random.Range(0, 2 * PI), random.Range(2.5f, 3.5f),
                             random.Range(-2, 4)};
        // The tangents hold no surface direction here but hand the flight to the "birds" material.
        // All vertices of the half get the same four numbers, so it moves as one piece.
        half.tangents.assign(half.VertexCount(), flight);
        flock->Append(half);
        // Mirroring reverses the winding, one reason for the two-sided material.
        flock->Append(half, Matrix4::TRS({}, {}, {-1, 1, 1}));
    }
    auto& birds = a_Parent.AddChild("Birds", a_Centre)
                      .AddComponent<MeshRenderer>(flock, Material::Create("birds", {.twoSided = true}));
    birds.m_CastsShadows = birds.m_ReceivesShadows = false;
    // The mesh keeps its birds around the centre, and the circling isn't part of its positions.
    // Without padding by the widest radius, the flock could vanish while birds are still in view.
    birds.m_BoundsPadding = WIDEST_CIRCLE;
}

std::shared_ptr<Material> MakeDissolvingTextMaterial()
{
    // A material of its own, so the drift width doesn't reach other captions.
    const auto material = Material::Create("world_text");
    material->SetFloat("_DriftWidth", 260); // some six letters of a caption
    return material;
}

} // namespace content
