#pragma once

#include "engine/math/shapes.h"

#include <functional>

// The lie of the land. The sea's level is y = 0, and places are (x, z).
namespace content {

using HeightFunction = std::function<float(engine::Vector2)>;

/// A beach that runs along x, with the sea towards +z and dunes behind. Far to either side the coast
/// curves out to sea, so that it closes the view.
struct Beach {
    float waterline = 6;  ///< Its z near x = 0.
    float meander = 1.5f; ///< How far the waterline strays from that.
    float width = 12;     ///< From the waterline to the foot of the dunes.
    float rise = 0.9f;    ///< Over that width.
    float duneHeight = 4.5f;
    float shelf = 16; ///< From the waterline to where the sea is half as deep as it gets.
    float seaDepth = 6;
    float straight = 70; ///< How far from x = 0 the coast starts to curve.
    int seed = 0;

    float operator()(engine::Vector2 a_Place) const;

    /// Close to where the height is 0.
    float WaterlineAt(float a_X) const;
};

/// The land made level at a height within an area, and blended back over `a_Margin` around it.
HeightFunction Levelled(HeightFunction a_Land, engine::Rect a_Area, float a_Height, float a_Margin = 4);

/// The land with a round hill on it, or with a hollow for a negative height.
HeightFunction WithMound(HeightFunction a_Land, engine::Vector2 a_Centre, float a_Radius, float a_Height);

/// 0 inside.
float DistanceOutside(engine::Rect a_Area, engine::Vector2 a_Place);

/// The area with a margin all round.
constexpr engine::Rect Grown(engine::Rect a_Area, float a_Margin)
{
    return {a_Area.x - a_Margin, a_Area.y - a_Margin, a_Area.width + 2 * a_Margin, a_Area.height + 2 * a_Margin};
}

} // namespace content
