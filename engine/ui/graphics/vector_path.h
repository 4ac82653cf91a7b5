#pragma once

#include "engine/math/vector.h"

#include <string_view>
#include <vector>

namespace engine {

/// An outline made of straight and curved pieces, to be filled or stroked in a `Sprite`.
class VectorPath {
public:
    struct Contour {
        std::vector<Vector2> points; ///< Curves are already cut into short lines.
        bool isClosed = false;
    };

    /// Reads the absolute commands M, L, H, V, Q, C and Z of SVG path data. Throws
    /// `std::invalid_argument` on anything else.
    VectorPath(const char* a_PathData);

    static VectorPath Ellipse(Vector2 a_Centre, Vector2 a_Radii);
    static VectorPath Circle(Vector2 a_Centre, float a_Radius) { return Ellipse(a_Centre, {a_Radius, a_Radius}); }

    /// Scaled about the origin, then moved.
    VectorPath Placed(Vector2 a_Offset, Vector2 a_Scale) const;

    const std::vector<Contour>& Contours() const { return m_Contours; }

private:
    VectorPath() = default;

    std::vector<Contour> m_Contours;
};

} // namespace engine
