#pragma once

#include "engine/math/quaternion.h"

namespace engine {

/// Column-major, as OpenGL takes it; the default is the identity.
struct Matrix4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    /// Scales, then rotates, then translates.
    static Matrix4 TRS(Vector3 a_Position, Quaternion a_Rotation = {}, Vector3 a_Scale = Vector3::ONE);

    /// Projections follow OpenGL: the eye looks along -z and depth maps to -1..1.
    static Matrix4 Perspective(float a_VerticalDegrees, float a_Aspect, float a_Near, float a_Far);
    static Matrix4 Frustum(float a_Left, float a_Right, float a_Bottom, float a_Top, float a_Near, float a_Far);
    static Matrix4 Orthographic(float a_Left, float a_Right, float a_Bottom, float a_Top, float a_Near, float a_Far);

    float At(int a_Row, int a_Column) const;
    void Set(int a_Row, int a_Column, float a_Value);
    Vector4 Row(int a_Row) const { return {At(a_Row, 0), At(a_Row, 1), At(a_Row, 2), At(a_Row, 3)}; }
    const float* Data() const { return &columns[0].x; }

    /// All zeros when there is no inverse.
    Matrix4 Inverse() const;

    constexpr Vector3 Translation() const { return columns[3].XYZ(); }
    constexpr Vector3 TransformPoint(Vector3 a_Point) const { return (*this * ToVector4(a_Point, 1)).XYZ(); }
    constexpr Vector3 TransformVector(Vector3 a_Vector) const { return (*this * ToVector4(a_Vector, 0)).XYZ(); }

    /// Like `TransformPoint`, followed by the perspective division.
    Vector3 ProjectPoint(Vector3 a_Point) const;

    constexpr bool operator==(const Matrix4&) const = default;

    constexpr Vector4 operator*(Vector4 a_V) const
    {
        return columns[0] * a_V.x + columns[1] * a_V.y + columns[2] * a_V.z + columns[3] * a_V.w;
    }

    constexpr Matrix4 operator*(const Matrix4& a_M) const
    {
        return {{*this * a_M.columns[0], *this * a_M.columns[1], *this * a_M.columns[2], *this * a_M.columns[3]}};
    }
};

} // namespace engine
