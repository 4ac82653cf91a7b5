/*
 * Computes ground heights as functions of place, so that a land is built up by wrapping one
 * function in another. A Beach is itself such a function, and the two wrappers return closures
 * that hold their own copy of the land they change. Their order matters: a mound added after
 * levelling stands on the level area, while one added before is flattened by it.
 */
#include "content/scenery/landform.h"

#include "content/kit/noise.h"

using namespace engine;

namespace content {

float Beach::WaterlineAt(float a_X) const
{
    const float beyond = std::max(std::abs(a_X) - straight, 0.0f);
    const float curve = 260 * SmoothStep(0, 520, beyond);
    // The weights 0.65 and 0.35 add up to 1, so the waves shift the line by at most `meander`
    // either way.
    const float phase = float(seed) * 1.7f;
    return waterline + meander * (std::sin(a_X * 0.11f + phase) * 0.65f + std::sin(a_X * 0.27f - phase) * 0.35f) +
           curve;
}

float Beach::operator()(Vector2 a_Place) const
{
    const float inland = WaterlineAt(a_Place.x) - a_Place.y;
    const float undulation = Noise(a_Place / 4.5f, seed);
    if (inland < 0) {
        // The bed leaves the beach at the beach's own slope, and only then falls away.
        const float out = -inland / shelf;
        // With the defaults, 16 m out gives shallows of 1.2 and a depth of 1.2 + 4.8 / 2.4 = 3.2,
        // about half of `seaDepth`, before the undulation.
        const float shallows = std::min(-inland * rise / width, seaDepth * 0.2f);
        const float depth = shallows + seaDepth * 0.8f * out * out * out / (1.4f + out * out * out);
        return -depth * (1 + 0.14f * undulation);
    }

    const float across = std::min(inland / width, 1.0f);
    const float beach = rise * across * (1.1f - 0.1f * across) + undulation * 0.11f * SmoothStep(0.1f, 0.7f, across);

    // Folding the noise gives the dunes crests between their hollows.
    const Vector2 drifted{a_Place.x / 17 + undulation * 0.06f, a_Place.y / 11};
    // Noise near 0 becomes a crest, and the 0.012 under the root rounds what would be a sharp
    // crease there.
    const float crests = 1 - std::sqrt(std::pow(FractalNoise(drifted, 2, seed + 1), 2.0f) + 0.012f) * 1.5f;
    const float foot = width + Noise(a_Place / 9, seed + 2) * 2;
    const float dunes = duneHeight * SmoothStep(foot - 1.5f, foot + 9 + duneHeight, inland) * (0.3f + 0.7f * crests);
    const float hills = SmoothStep(25, 170, inland - width) * (16 + 13 * FractalNoise(a_Place / 110, 2, seed + 3));
    return beach + dunes + hills;
}

float DistanceOutside(Rect a_Area, Vector2 a_Place)
{
    const Vector2 nearest{Clamp(a_Place.x, a_Area.x, a_Area.Max().x), Clamp(a_Place.y, a_Area.y, a_Area.Max().y)};
    return Distance(nearest, a_Place);
}

HeightFunction Levelled(HeightFunction a_Land, Rect a_Area, float a_Height, float a_Margin)
{
    return [=](Vector2 a_Place) {
        // The least margin of 0.001 keeps the blend's range from being empty when a caller passes
        // 0.
        return Lerp(a_Height, a_Land(a_Place),
                    SmoothStep(0, std::max(a_Margin, 0.001f), DistanceOutside(a_Area, a_Place)));
    };
}

HeightFunction WithMound(HeightFunction a_Land, Vector2 a_Centre, float a_Radius, float a_Height)
{
    return [=](Vector2 a_Place) {
        return a_Land(a_Place) + a_Height * SmoothStep(a_Radius, 0, Distance(a_Place, a_Centre));
    };
}

} // namespace content
