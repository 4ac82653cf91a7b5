/*
 * Fills a shore with plants, stones, litter, headlands and birds. Dress makes one batch and passes
 * it to helpers, which pair meshes with a chance that depends on a ground point's height, the
 * overgrowth or noise. The shore's overgrowth and root must be set before the call. The batch goes
 * to the root when the helpers are done, while the birds are added to the root directly.
 */
#include "content/scenery/shore/dressing.h"

#include "content/kit/noise.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/buildings.h"
#include "content/scenery/props/plants.h"
#include "content/scenery/props/stones.h"
#include "content/scenery/shore.h"

using namespace engine;

namespace content {
namespace {

/// Coarser terrain is seen only from afar, where small things are lost.
constexpr float COARSEST_CELL_WITH_DETAIL = 2.5f;

/// 1 between the limits, and fading to 0 just outside them.
float Between(float a_Low, float a_High, float a_Value)
{
    // The fade is 15% of the range on either side. For -0.1 to 0.35 it is 0.0675 wide, so the
    // result reaches 0 at -0.1675 and at 0.4175.
    const float edge = (a_High - a_Low) * 0.15f;
    return SmoothStep(a_Low - edge, a_Low, a_Value) * SmoothStep(a_High + edge, a_High, a_Value);
}

// The initialisers below go by position: meshes, area, spacing, chance, scales, stuff and room,
// which is 0 when left out.
void StrewLand(const Shore& a_Shore, const ShoreDefinition& a_Definition, SceneryBatch& a_Batch)
{
    const Rect area = a_Definition.area;
    // Coarse cells widen the spacings and margins, but a cell finer than 1 counts as 1, so a
    // finely cut terrain does not multiply the rocks and shrubs.
    const float cell = std::max(a_Definition.cellSize, 1.0f);
    // The share is copied because it ends when this outer lambda returns; the shore outlives the
    // calls that use the result.
    const auto grassy = [&](float a_Share) {
        return [&, a_Share](Vector3 a_Point) { return a_Shore.overgrowth(a_Point) * a_Share; };
    };
    const auto atHeights = [](float a_Low, float a_High, float a_Share) {
        return [=](Vector3 a_Point) { return Between(a_Low, a_High, a_Point.y) * a_Share; };
    };

    // Along the water's edge and up the beach, rather than out on the bars in the shallows, where the water over the
    // bar that a rock stood on showed as a pale block round its foot.
    a_Shore.Strew(a_Batch, {Variants(RockCluster, 4),
                            Grown(area, 25 * cell),
                            9 * cell,
                            atHeights(-0.1f, 0.35f, 0.3f),
                            {0.5f, 1.3f},
                            Stuff::Solid,
                            1.8f});
    a_Shore.Strew(a_Batch, {Variants(Shrub, 4),
                            Grown(area, 30 * cell),
                            5 * cell,
                            grassy(0.35f),
                            {0.7f, 1.3f + cell * 0.3f},
                            Stuff::Solid,
                            1.2f});
    a_Shore.Strew(a_Batch, {Variants(WindsweptTree, 3),
                            Grown(area, 130),
                            15 + cell,
                            [&](Vector3 a_Point) {
                                // With a cell of 1 the last factor is 0 at the area's edge and 1
                                // from 10 units out, which keeps trees out of close view. With a
                                // cell of 2 it is already 1 at the edge.
                                return Between(4.2f, 30, a_Point.y) * a_Shore.overgrowth(a_Point) * 0.3f *
                                       Clamp01(DistanceOutside(area, a_Point.XZ()) / 10 + cell - 1);
                            },
                            {0.9f, 1.5f},
                            Stuff::Distant,
                            3});
    if (a_Definition.cellSize > COARSEST_CELL_WITH_DETAIL)
        return;

    const Rect near = Grown(area, 8);
    a_Shore.Strew(a_Batch,
                  {Variants(Driftwood, 3), near, 7, atHeights(0.35f, 0.85f, 0.25f), {0.6f, 1.1f}, Stuff::Solid, 1.5f});
    a_Shore.Strew(a_Batch, {Variants(Pebbles, 5), near, 1.7f, atHeights(0.02f, 1, 0.2f), {0.6f, 1.3f}, Stuff::Litter});
    a_Shore.Strew(a_Batch,
                  {Variants(Shell, 3), near, 1.2f, atHeights(0.1f, 0.55f, 0.22f), {0.6f, 1.1f}, Stuff::Litter});
    a_Shore.Strew(a_Batch, {{Starfish().ToMesh()}, near, 4, atHeights(0, 0.25f, 0.25f), {0.8f, 1.2f}, Stuff::Litter});
    // The band with its fades runs only from 0.254 to 0.306, a thin line along the beach, so it
    // needs the closest spacing in this function to be hit often enough.
    a_Shore.Strew(a_Batch, {Variants(Wrack, 4), near, 0.6f, atHeights(0.26f, 0.3f, 0.3f), {0.6f, 1.2f}, Stuff::Litter});
    a_Shore.Strew(a_Batch, {Variants(Flowers, 6), near, 1.7f, grassy(0.3f), {0.8f, 1.2f}, Stuff::Grass});

    // A few stragglers grow down onto the beach, and the grass thins out away from the area.
    const auto tufts = [&](Vector3 a_Point) {
        // Stragglers begin at a height of 0.55, below the 0.85 where DuneGrass starts, and add a
        // chance of at most 0.4 in noisy patches.
        const float stragglers =
            SmoothStep(0.55f, 0.9f, a_Point.y) * SmoothStep(0.15f, 0.6f, Noise(a_Point.XZ() / 2.2f, 8)) * 0.4f;
        return std::max(a_Shore.overgrowth(a_Point) * 0.68f, stragglers) *
               Lerp(1, 0.22f, DistanceOutside(area, a_Point.XZ()) / 12) * a_Definition.grass;
    };
    a_Shore.Strew(a_Batch, {Variants(GrassTuft, 8), Grown(area, 22), 0.68f, tufts, {0.55f, 1.1f}, Stuff::Grass});
}

void StrewSeaBed(const Shore& a_Shore, Rect a_Area, SceneryBatch& a_Batch)
{
    // Beds start at a depth of 2.5 and reach full strength at 4. Calls with the same seed share
    // their beds, so coral gathers among the rocks while kelp has beds of its own.
    const auto inBeds = [](float a_Share, int a_Seed) {
        return [=](Vector3 a_Point) {
            return SmoothStep(-2.5f, -4, a_Point.y) * SmoothStep(-0.1f, 0.4f, Noise(a_Point.XZ() / 7, a_Seed)) *
                   a_Share;
        };
    };
    const Rect near = Grown(a_Area, 12);
    a_Shore.Strew(a_Batch, {Variants(RockCluster, 4), near, 6, inBeds(0.7f, 1), {0.7f, 1.8f}, Stuff::Solid, 2});
    a_Shore.Strew(a_Batch, {Variants(Coral, 6), near, 2.6f, inBeds(0.45f, 1), {0.6f, 1.3f}, Stuff::Litter});
    a_Shore.Strew(a_Batch, {Variants(Kelp, 5), near, 1.9f, inBeds(0.45f, 2), {0.6f, 1.25f}, Stuff::TallPlant});
    a_Shore.Strew(a_Batch,
                  {{Starfish().ToMesh(), Shell(1).ToMesh()}, near, 2.5f, inBeds(0.6f, 3), {1.2f, 2}, Stuff::Litter});
}

void AddHeadlands(Rect a_Area, int a_Seed, bool a_HasLighthouse, SceneryBatch& a_Batch)
{
    struct Island {
        float heading, distance;
        Vector3 size;
    };
    constexpr Island ISLANDS[] = {{-33, 210, {120, 17, 60}}, {-19, 520, {230, 26, 90}}, {-13.5f, 205, {11, 8, 10}},
                                  {41, 400, {220, 30, 90}},  {9, 640, {120, 12, 60}},   {-62, 330, {190, 30, 90}},
                                  {72, 260, {150, 22, 70}}};
    int seed = a_Seed;
    // By reference, since the lighthouse test below compares addresses and a copy would never
    // match.
    for (const Island& island : ISLANDS) {
        // Measured from the area's edge, so that even a wide area never reaches one.
        const Vector3 way = Quaternion::Euler(0, island.heading, 0) * Vector3::FORWARD;
        const Vector2 place = a_Area.Centre() + Scale(way.XZ(), a_Area.Size() / 2) + way.XZ() * island.distance;
        Shape shape = Headland(island.size, ++seed);
        // The first entry of the table carries the lighthouse, so reordering the table moves it.
        // With a size of {120, 17, 60} it stands at {28.8, 11.9, 0} on the headland.
        if (&island == ISLANDS && a_HasLighthouse)
            shape.Add(Lighthouse(), {island.size.x * 0.24f, island.size.y * 0.7f, 0});
        // The half turn for positive headings points the local +x end towards heading 0 from both
        // sides: 41 becomes 221, while -33 stays.
        a_Batch.Add(*shape.ToMesh(), {{place.x, 0, place.y}, island.heading + (island.heading > 0 ? 180 : 0)},
                    Stuff::Distant);
    }
}

} // namespace

void Dress(const Shore& a_Shore, const ShoreDefinition& a_Definition, const Mood& a_Mood)
{
    const Rect area = a_Definition.area;
    SceneryBatch batch(11 * std::max(a_Definition.cellSize, 1.0f));
    if (a_Definition.strewn)
        StrewLand(a_Shore, a_Definition, batch);
    // Without an underwater mood, AddGroundAndSea leaves out the deep sand, so there would be no
    // bed for these to stand on.
    if (a_Definition.strewn && a_Mood.underwater)
        StrewSeaBed(a_Shore, area, batch);
    if (a_Definition.headlands)
        AddHeadlands(area, a_Definition.seed, a_Definition.farLighthouse, batch);
    // Everything above fills the same batch, so new strewn scenery belongs before this line.
    batch.AddTo(*a_Shore.root);

    // Low over the sea, below where the story's words hang in the sky, so that no bird flies across them.
    if (!a_Mood.night) {
        AddFarBirds(*a_Shore.root, {area.Centre().x - 12, 4.5f, area.Max().y + 45}, 6);
        AddFarBirds(*a_Shore.root, {area.Max().x + 25, 5, area.Max().y + 40}, 4);
    }
}

} // namespace content
