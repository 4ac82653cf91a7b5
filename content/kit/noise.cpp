/*
 * Derives repeatable irregularity from coordinates and seeds. `Hash` scrambles whole numbers into
 * one value; `Speckle` feeds it a rounded point, `Noise` blends its values at the four corners of
 * a cell, and `FractalNoise` sums layers of `Noise`. `Scatter` draws from a generator seeded
 * afresh on each call, so no state passes between calls.
 */
#include "content/kit/noise.h"

#include "engine/core/random.h"

using namespace engine;

namespace content {
namespace {

float Hash(int a_X, int a_Y, int a_Z, int a_Seed)
{
    // Unsigned arithmetic wraps where signed would be undefined. Without the 1 added to the seed,
    // the origin with seed 0 would stay 0 through both mixing steps and come out as -1.
    std::uint32_t bits = std::uint32_t(a_X) * 0x8DA6B343u + std::uint32_t(a_Y) * 0xD8163841u +
                         std::uint32_t(a_Z) * 0xCB1AB31Fu + std::uint32_t(a_Seed + 1) * 0x9E3779B1u;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    // The upper 24 bits fit a float exactly. Divided by 2^23 they span 0 to just under 2, so the
    // result reaches -1 but not 1.
    return float(bits >> 8) / float(1 << 23) - 1;
}

} // namespace

float Speckle(Vector3 a_Point, int a_Seed)
{
    const auto millimetres = [](float a_Metres) { return int(std::lround(a_Metres * 1000)); };
    return Hash(millimetres(a_Point.x), millimetres(a_Point.y), millimetres(a_Point.z), a_Seed);
}

float Noise(Vector2 a_Point, int a_Seed)
{
    // `floor` rather than a cast, which would round towards zero: -0.25 belongs to cell -1, at
    // 0.75 of its width.
    const int x = int(std::floor(a_Point.x));
    const int y = int(std::floor(a_Point.y));
    const float across = SmoothStep(0, 1, a_Point.x - float(x));
    const auto row = [&](int a_Y) { return Lerp(Hash(x, a_Y, 0, a_Seed), Hash(x + 1, a_Y, 0, a_Seed), across); };
    return Lerp(row(y), row(y + 1), SmoothStep(0, 1, a_Point.y - float(y)));
}

float FractalNoise(Vector2 a_Point, int a_Octaves, int a_Seed)
{
    float sum = 0;
    float total = 0;
    float strength = 1;
    for (int octave = 0; octave < a_Octaves; ++octave) {
        sum += strength * Noise(a_Point, a_Seed + octave * 101);
        total += strength;
        strength /= 2;
        // Turned as well as doubled, so that the layers' grids never line up.
        a_Point = {1.6f * a_Point.x - 1.2f * a_Point.y, 1.2f * a_Point.x + 1.6f * a_Point.y};
    }
    // Dividing by the summed strengths, 1.75 for three octaves, keeps the range of a single layer;
    // no octaves give 0.
    return total > 0 ? sum / total : 0;
}

std::vector<Vector2> Scatter(const ScatterDefinition& a_Scatter)
{
    constexpr int TRIES_PER_POINT = 30;
    Random random{std::uint64_t(a_Scatter.seed)};
    std::vector<Vector2> points;
    // Rejected points use up tries too, so the loop ends even in a full area: 10 points get at
    // most 300 tries.
    for (int tries = a_Scatter.count * TRIES_PER_POINT; tries > 0 && int(points.size()) < a_Scatter.count; --tries) {
        const Vector2 point = a_Scatter.area.Min() + Scale(a_Scatter.area.Size(), {random.Value(), random.Value()});
        if (a_Scatter.density && random.Value() >= a_Scatter.density(point))
            continue;
        const auto crowds = [&](Vector2 a_Other) {
            return (a_Other - point).SqrLength() < a_Scatter.spacing * a_Scatter.spacing;
        };
        if (a_Scatter.spacing <= 0 || std::ranges::none_of(points, crowds))
            points.push_back(point);
    }
    return points;
}

} // namespace content
