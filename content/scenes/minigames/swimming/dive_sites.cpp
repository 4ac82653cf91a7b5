#include "content/scenes/minigames/swimming/dive_sites.h"

#include "content/kit/late_step.h"
#include "content/kit/noise.h"
#include "content/kit/primitives.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/belongings.h"
#include "content/scenery/props/boats.h"
#include "content/scenery/props/buildings.h"
#include "content/scenery/props/plants.h"
#include "content/scenery/props/stones.h"
#include "content/scenery/shore.h"
#include "content/scenes/minigames/swimming/sea_life.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

using Meshes = std::vector<std::shared_ptr<Mesh>>;

/// Tall things stand behind the swimmer; low ones may also lie between him and the camera.
constexpr Rect BEHIND{-15, 1.6f, 30, 14}, CLOSE_BY{-8, -3.2f, 16, 9};
/// The ground plan of his way from side to side, at every depth down to the sand, with room for his arms and legs:
/// nothing solid stands in it, so that he never swims through a post or lies in a rock on the floor. Weed may. His
/// leap from the boat brings him down to swim along z = 0; as he turns about, his legs sweep further back.
constexpr Rect HIS_LANE{-4.4f, -0.55f, 8.8f, 1.5f};
/// Around his lane, and between it and the camera, which looks at him level: down on the sand he would be hidden by
/// anything before him that stands higher than he lies, and be seen as though inside anything close behind him. Only
/// what is lower may lie there. Weed may stand taller.
constexpr Rect AROUND_HIS_LANE{HIS_LANE.x - 1, CLOSE_BY.y, HIS_LANE.width + 2, HIS_LANE.Max().y + 1 - CLOSE_BY.y};
constexpr float LOW_AROUND_HIS_LANE = 0.15f;
/// Close behind where his dive from the boat brings him down onto the sand, head first: what stood large there was
/// seen as the rock he had dived into.
constexpr Rect BEHIND_HIS_LANDING{-0.5f, HIS_LANE.Max().y, 4.5f, 3};
constexpr float LOW_BEHIND_HIS_LANDING = 0.5f;

Bounds Placed(const Mesh& a_Mesh, Placing a_Placing)
{
    return TransformBounds(a_Mesh.GetBounds(), Matrix4::TRS(a_Placing.position, Quaternion::Euler(0, a_Placing.yaw, 0),
                                                            Vector3::ONE * a_Placing.scale));
}

/// The ground plan of a mesh where it is placed.
Rect Footprint(const Mesh& a_Mesh, Placing a_Placing)
{
    const Bounds placed = Placed(a_Mesh, a_Placing);
    return {placed.min.x, placed.min.z, placed.Size().x, placed.Size().z};
}

/// Whether a thing on the bed would stand in his way, or hide him from the camera.
bool IsInHisWay(const Mesh& a_Mesh, Placing a_Placing)
{
    const Rect plan = Footprint(a_Mesh, a_Placing);
    const float height = Placed(a_Mesh, a_Placing).max.y - a_Placing.position.y;
    return plan.Overlaps(HIS_LANE) || (plan.Overlaps(AROUND_HIS_LANE) && height > LOW_AROUND_HIS_LANE) ||
           (plan.Overlaps(BEHIND_HIS_LANDING) && height > LOW_BEHIND_HIS_LANDING);
}

/// A sea bed while it is being furnished.
class Bed {
public:
    Bed(SceneObject& a_Root, float a_Depth, int a_Seed) : m_Root(a_Root), m_Depth(a_Depth), m_Seed(a_Seed) {}

    /// Level where he swims, and rolling up into banks behind.
    float HeightAt(Vector2 a_Place) const
    {
        const float banks = SmoothStep(5, 22, a_Place.y) * m_Depth * 0.2f * (1 + Noise(a_Place / 9, m_Seed));
        return -m_Depth - 0.05f + 0.2f * Noise(a_Place / 2.6f, m_Seed) + banks;
    }

    Vector3 At(float a_X, float a_Z) const { return {a_X, HeightAt({a_X, a_Z}), a_Z}; }

    /// What would stand in his lane goes back behind it.
    void Put(const Shape& a_Shape, float a_X, float a_Z, float a_Yaw = 0, float a_Scale = 1)
    {
        const auto mesh = a_Shape.ToMesh();
        if (const Rect plan = Footprint(*mesh, {At(a_X, a_Z), a_Yaw, a_Scale}); plan.Overlaps(HIS_LANE))
            a_Z += HIS_LANE.Max().y - plan.y;
        m_Batch.Add(*mesh, {At(a_X, a_Z), a_Yaw, a_Scale}, Stuff::Distant);
    }

    /// In patches. `a_Scales` are the least and the greatest.
    void Strew(const Meshes& a_Variants, Rect a_Area, int a_Count, Vector2 a_Scales, Stuff a_Stuff = Stuff::Distant)
    {
        const int seed = m_Seed * 20 + m_Strewings++;
        Random random{std::uint64_t(seed)};
        const auto patches = [=](Vector2 a_Place) { return 0.5f + Noise(a_Place / 3.5f, seed); };
        for (const Vector2 place : Scatter({a_Area, a_Count, a_Scales.x * 0.4f, seed, patches})) {
            const Mesh& mesh = *a_Variants[random.Index(a_Variants.size())];
            const Placing placing{At(place.x, place.y), random.Range(-50, 50), random.Range(a_Scales.x, a_Scales.y)};
            if (a_Stuff == Stuff::TallPlant || !IsInHisWay(mesh, placing))
                m_Batch.Add(mesh, placing, a_Stuff);
        }
    }

    /// With sponges and fans on its ledges, which show a diver that he is sinking.
    void PutStack(float a_X, float a_Z, float a_Height, float a_Radius)
    {
        const int seed = m_Seed + int(a_Height * 7);
        Shape stack = SeaStack(a_Height, a_Radius, seed);
        for (int i = 0; float(i) * 1.7f < a_Height - 2; ++i) {
            const float y = 1.5f + float(i) * 1.7f;
            const Quaternion round = Quaternion::Euler(0, Speckle({y, 0, 0}, seed) * 85, 0);
            stack.Add(i % 2 ? SeaFan(seed + i) : Sponges(seed + i),
                      round * Vector3{0, y, -a_Radius * Lerp(0.95f, 0.55f, y / a_Height)},
                      round * Quaternion::Euler(-40, 0, 0));
        }
        Put(stack.Add(Coral(seed), Vector3::UP * (a_Height - 0.15f)), a_X, a_Z);
    }

    void AddSpring(float a_X, float a_Z)
    {
        ParticleSettings& bubbles = AddBubbles(m_Root.AddChild("Spring", At(a_X, a_Z)), 1.4f).m_Settings;
        bubbles.prewarm = true;
        bubbles.lifetime = {3, 5.5f};
        bubbles.ceiling = 0;
    }

    void AddJellyfish(int a_Count)
    {
        const auto mesh = Jellyfish().ToMesh();
        const auto glowing = Material::Create("lit");
        glowing->SetColor("_Emission", Color::Hex(0x502848));
        Random random{std::uint64_t(m_Seed)};
        for (int i = 0; i < a_Count; ++i) {
            const Vector3 home{random.Range(-7, 7), random.Range(2.5f - m_Depth, -2.5f), random.Range(1.5f, 6)};
            SceneObject& jelly = m_Root.AddChild("Jellyfish", home, Quaternion::Euler(0, 0, random.Range(-18, 18)));
            jelly.AddComponent<MeshRenderer>(mesh, glowing).m_CastsShadows = false;
            jelly.AddComponent<LateStep>([&body = jelly.GetTransform(), home, size = random.Range(0.6f, 1.1f)] {
                const float beat = Time::Now() * 2 + home.x * 5, squeeze = 0.13f * std::sin(beat);
                body.SetLocalScale(Vector3{1 - squeeze, 1 + squeeze, 1 - squeeze} * size);
                body.SetLocalPosition(home + Vector3{0.4f * std::sin(beat / 9), -0.12f * std::cos(beat), 0});
            });
        }
    }

    /// Lays the sand, which goes on until the water hides it, and what every site has on it.
    void Finish(Color a_Sand)
    {
        std::vector<float> xs, zs;
        for (float i = -14; i <= 14; ++i)
            xs.push_back(i * 1.1f + std::pow(i / 9, 15.0f));
        for (float i = 0; i <= 22; ++i)
            zs.push_back(-6.5f + i * 1.1f + std::pow(i / 15.5f, 18.0f));
        Shape sand = HeightField(
            xs, zs, [&](Vector2 a_Place) { return HeightAt(a_Place); }, 0.2f);
        sand.PaintVertices(
            [&](Vector3 a_Point) { return a_Sand.Shaded(0.95f + 0.07f * Noise(a_Point.XZ() / 3, m_Seed)); });
        m_Root.AddComponent<MeshRenderer>(sand.ToMesh(), MakeSandMaterial()).m_CastsShadows = false;

        Strew({Starfish().ToMesh(), Shell(1).ToMesh(), Pebbles(2).ToMesh()}, CLOSE_BY, 14, {1.2f, 2});
        Strew(Variants(RockCluster, 3), {-24, 9, 48, 14}, 7, {1.2f, 2.2f});
        m_Batch.AddTo(m_Root);
    }

private:
    SceneObject& m_Root;
    float m_Depth;
    int m_Seed;
    int m_Strewings = 0;
    SceneryBatch m_Batch;
};

void Meadow(Bed& a_Bed)
{
    a_Bed.Strew(Variants(Eelgrass, 5), BEHIND, 110, {1.6f, 3}, Stuff::TallPlant);
    a_Bed.Strew(Variants(Eelgrass, 5), CLOSE_BY, 45, {0.7f, 1.3f}, Stuff::TallPlant);
    a_Bed.Strew(Variants(Shell, 3), CLOSE_BY, 9, {2.5f, 4});
    a_Bed.Put(RockCluster(2), 4.4f, 2.4f);
    a_Bed.Put(Driftwood(1), -2.4f, 1.2f, 15, 1.3f);
    a_Bed.AddSpring(3.2f, 2);
}

void CoralGarden(Bed& a_Bed)
{
    a_Bed.Strew(Variants(Coral, 6), BEHIND, 22, {1, 1.9f});
    a_Bed.Strew(Variants(SeaFan, 4), BEHIND, 22, {1, 1.8f});
    a_Bed.Strew(Variants(BrainCoral, 4), BEHIND, 20, {1, 2.2f});
    a_Bed.Strew(Variants(Sponges, 4), CLOSE_BY, 12, {0.4f, 0.7f});
    a_Bed.Strew(Variants(BrainCoral, 4), CLOSE_BY, 10, {0.4f, 0.9f});
    // Well behind his lane, so that he is not seen as though inside it when he is down on the sand beside it.
    a_Bed.PutStack(6, 6.5f, 2.6f, 1.1f);
}

void OldPier(Bed& a_Bed)
{
    for (int i = 0; i < 7; ++i) {
        const Vector2 place{0.4f + 1.5f * float(i), 2 + 1.7f * float(i)};
        for (const float side : {0.0f, 2.6f}) {
            const float odd = Speckle({place.x, side, 0});
            a_Bed.Put(Pile(4.5f + odd * 1.1f, i).Turn(0, 0, odd * 5), place.x + side, place.y - side * 0.2f);
        }
    }
    for (const Vector2 place : {Vector2{-3.4f, 1.4f}, {-2, 2.6f}, {-5.5f, 4}})
        a_Bed.Put(LobsterPot(), place.x, place.y, place.x * 40, 1.4f);
    a_Bed.Put(Barrel().Turn(80, 0, 0).Move({0, 0.2f, 0}), 2, 1.2f, 60);
    a_Bed.Strew(Variants(Kelp, 4), BEHIND, 26, {0.5f, 0.9f}, Stuff::TallPlant);
    a_Bed.Strew(Variants(Eelgrass, 4), CLOSE_BY, 22, {0.7f, 1.2f}, Stuff::TallPlant);
}

void KelpForest(Bed& a_Bed)
{
    a_Bed.Strew(Variants(Kelp, 5), BEHIND, 48, {1.5f, 2.7f}, Stuff::TallPlant);
    a_Bed.Strew(Variants(Eelgrass, 4), CLOSE_BY, 26, {0.7f, 1.3f}, Stuff::TallPlant);
    a_Bed.Strew(Variants(Rock, 4), CLOSE_BY, 9, {0.4f, 0.9f});
    a_Bed.Strew(Variants(Sponges, 4), BEHIND, 10, {0.7f, 1.1f});
}

void Arch(Bed& a_Bed)
{
    a_Bed.Put(
        StoneArch().Add(SeaFan(1), {-1, 5.7f, 0}).Add(Coral(3), {0.9f, 5.7f, 0}).Add(Sponges(2), {-2.7f, 4.3f, -0.4f}),
        1, 4.5f, 12);
    a_Bed.Put(StoneArch(), -9, 15, -25, 0.9f);
    a_Bed.PutStack(-6.2f, 3.2f, 5.6f, 1.2f);
    a_Bed.Strew(Variants(SeaFan, 4), BEHIND, 18, {0.8f, 1.5f});
    a_Bed.Strew(Variants(Kelp, 4), BEHIND, 18, {0.7f, 1.3f}, Stuff::TallPlant);
    a_Bed.Strew(Variants(BrainCoral, 4), CLOSE_BY, 9, {0.4f, 0.9f});
    a_Bed.AddSpring(1, 5);
}

void LostMooring(Bed& a_Bed)
{
    a_Bed.Put(RowingBoat().Turn(-8, 0, 28).Move({0, 0.25f, 0}), -2.8f, 2.6f, -105, 1.3f);
    // The anchor and its buoy line are one, so that they go back together.
    a_Bed.Put(ShipsAnchor().Turn(8, 0, -18).Turn(0, 15, 0).Add(
                  Tube({{0.75f, 2.3f, 0}, {1.3f, 3.8f, 0.6f}, {1.2f, 6.4f, 1.4f}, {1.6f, 8.8f, 2}}, 0.04f, 0.04f, 4)
                      .Paint(Color::Hex(0xC9A97C))
                      .Add(Barrel(), {1.6f, 8.5f, 2})),
              2.6f, 1.8f);
    a_Bed.PutStack(-7.5f, 6, 6.4f, 1.5f);
    a_Bed.PutStack(9, 9, 5, 1.7f);
    a_Bed.Strew(Variants(Kelp, 4), BEHIND, 26, {0.8f, 1.7f}, Stuff::TallPlant);
    a_Bed.Strew(Variants(Coral, 4), CLOSE_BY, 8, {0.4f, 0.7f});
}

void ShipsGrave(Bed& a_Bed)
{
    a_Bed.Put(SunkenShip().Move({0, -0.4f, 0}), -0.6f, 5, -12);
    a_Bed.Put(Barrel(), -3.6f, 1.6f);
    a_Bed.Put(Barrel().Turn(85, 0, 0).Move({0, 0.2f, 0}), -2.2f, 1.3f, 70);
    a_Bed.PutStack(-8.6f, 5, 10.5f, 1.8f);
    a_Bed.PutStack(11, 12, 9, 2.2f);
    a_Bed.Strew(Variants(Kelp, 4), BEHIND, 16, {0.7f, 1.4f}, Stuff::TallPlant);
    a_Bed.Strew(Variants(Sponges, 4), CLOSE_BY, 9, {0.4f, 0.7f});
    a_Bed.AddSpring(-1.4f, 3.2f);
}

void Canyon(Bed& a_Bed)
{
    a_Bed.PutStack(-6.4f, 2.8f, 11.5f, 1.7f);
    a_Bed.PutStack(7, 3.6f, 10.4f, 1.9f);
    a_Bed.PutStack(-4.6f, 10, 8.8f, 1.6f);
    a_Bed.PutStack(3.6f, 13, 9.6f, 1.5f);
    a_Bed.PutStack(-14, 9, 10, 2.4f);
    a_Bed.PutStack(14, 10, 8, 2.4f);
    a_Bed.Strew(Variants(SeaFan, 4), BEHIND, 16, {0.8f, 1.5f});
    a_Bed.Strew(Variants(Rock, 4), CLOSE_BY, 9, {0.4f, 0.9f});
    a_Bed.AddJellyfish(12);
}

void WhaleFall(Bed& a_Bed)
{
    a_Bed.Put(WhaleBones(), 0.4f, 3.8f, -12);
    a_Bed.PutStack(7.6f, 6.5f, 11, 1.8f);
    a_Bed.PutStack(-9, 10, 9.4f, 2.1f);
    a_Bed.Strew(Variants(Kelp, 4), {-15, 6.5f, 30, 9}, 16, {1.6f, 3.2f}, Stuff::TallPlant);
    a_Bed.Strew(Variants(Coral, 6), CLOSE_BY, 10, {0.4f, 0.7f});
    a_Bed.AddJellyfish(4);
    a_Bed.AddSpring(-5.4f, 3);
}

struct Site {
    SwimmingContentFlags id;
    const char* term;
    void (*furnish)(Bed&);
    Color sand;
};

using enum SwimmingContentFlags;

constexpr Site SITES[][SITES_PER_DEPTH] = {
    {{ShallowOne, "swimming.site.meadow", Meadow, LIT_SAND},
     {ShallowTwo, "swimming.site.coral", CoralGarden, Color::Hex(0xF6E6C8)},
     {ShallowThree, "swimming.site.pier", OldPier, Color::Hex(0xE0C89C)}},
    {{MediumOne, "swimming.site.kelp", KelpForest, Color::Hex(0xC4C090)},
     {MediumTwo, "swimming.site.arch", Arch, Color::Hex(0xDCCCAC)},
     {MediumThree, "swimming.site.mooring", LostMooring, Color::Hex(0xD4C09C)}},
    {{DeepOne, "swimming.site.whale", WhaleFall, Color::Hex(0x98A0A4)},
     {DeepTwo, "swimming.site.wreck", ShipsGrave, Color::Hex(0xB8B4A4)},
     {DeepThree, "swimming.site.canyon", Canyon, Color::Hex(0xA0A4B8)}},
};

} // namespace

Template DiveSite(SwimmingDepth a_Depth, int a_Index)
{
    const Site& site = SITES[int(a_Depth)][a_Index];
    return {site.term, [&site, a_Depth, a_Index](SceneObject& a_Root) {
                auto& content = a_Root.AddComponent<SwimmingContent>();
                content.m_ID = site.id;
                content.m_Depth = a_Depth;
                Bed bed(a_Root, content.Depth(), int(a_Depth) * SITES_PER_DEPTH + a_Index);
                site.furnish(bed);
                bed.Finish(site.sand);
            }};
}

} // namespace content
