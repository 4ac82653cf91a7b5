#pragma once

#include "engine/math/vector.h"

#include <optional>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect FromCorners(Vector2 a_Min, Vector2 a_Max)
    {
        return {a_Min.x, a_Min.y, a_Max.x - a_Min.x, a_Max.y - a_Min.y};
    }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Centre() const { return {x + width / 2, y + height / 2}; }

    constexpr bool Contains(Vector2 a_Point) const
    {
        return a_Point.x >= x && a_Point.x < x + width && a_Point.y >= y && a_Point.y < y + height;
    }

    /// Whether the two share any area; rectangles that only touch do not.
    constexpr bool Overlaps(const Rect& a_Other) const
    {
        return x < a_Other.x + a_Other.width && a_Other.x < x + width && y < a_Other.y + a_Other.height &&
               a_Other.y < y + height;
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. The default is empty, and grows by `Include`.
struct Bounds {
    Vector3 min{INFINITE, INFINITE, INFINITE};
    Vector3 max{-INFINITE, -INFINITE, -INFINITE};

    static constexpr Bounds FromCentre(Vector3 a_Centre, Vector3 a_Size)
    {
        return {a_Centre - a_Size / 2, a_Centre + a_Size / 2};
    }

    constexpr bool IsEmpty() const { return min.x > max.x; }
    constexpr Vector3 Centre() const { return (min + max) / 2; }
    constexpr Vector3 Size() const { return max - min; }
    constexpr bool Contains(Vector3 a_Point) const { return Min(min, a_Point) == min && Max(max, a_Point) == max; }

    constexpr void Include(Vector3 a_Point)
    {
        min = Min(min, a_Point);
        max = Max(max, a_Point);
    }
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::FORWARD; ///< Of unit length.

    constexpr Vector3 PointAt(float a_Distance) const { return origin + direction * a_Distance; }

    /// How far along the ray it meets a plane; none when it runs beside it or away from it.
    std::optional<float> DistanceToPlane(Vector3 a_PointOnPlane, Vector3 a_Normal) const
    {
        const float approach = Dot(direction, a_Normal);
        if (std::abs(approach) < NORMALISE_EPSILON)
            return std::nullopt;
        const float distance = Dot(a_PointOnPlane - origin, a_Normal) / approach;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};

} // namespace engine
