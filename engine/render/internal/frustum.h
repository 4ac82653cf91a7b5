#pragma once

#include "engine/math/matrix.h"
#include "engine/math/shapes.h"

#include <algorithm>
#include <array>

namespace engine {

/// The space that a view and a projection show.
class Frustum {
public:
    explicit Frustum(const Matrix4& a_WorldToClip)
    {
        for (int axis = 0; axis < 3; ++axis) {
            m_Planes[axis * 2] = a_WorldToClip.Row(3) + a_WorldToClip.Row(axis);
            m_Planes[axis * 2 + 1] = a_WorldToClip.Row(3) - a_WorldToClip.Row(axis);
        }
    }

    /// False only when the box, grown by `a_Padding`, is certainly outside.
    bool MayShow(const Bounds& a_Bounds, float a_Padding) const
    {
        if (a_Bounds.IsEmpty() || a_Padding == INFINITE)
            return !a_Bounds.IsEmpty();
        const Vector4 centre = ToVector4(a_Bounds.Centre(), 1);
        const Vector3 extent = a_Bounds.Size() / 2 + Vector3::ONE * a_Padding;
        return std::ranges::all_of(m_Planes, [&](Vector4 a_Plane) {
            return Dot(a_Plane, centre) + Dot(Max(a_Plane.XYZ(), -a_Plane.XYZ()), extent) >= 0;
        });
    }

private:
    std::array<Vector4, 6> m_Planes;
};

} // namespace engine
