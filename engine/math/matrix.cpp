/*
 * Builds transforms and projections and inverts them. TRS is written out by hand, while
 * projections and inverses go through GLM, whose matrix has the same layout of four columns of
 * four floats.
 */
#include "engine/math/matrix.h"

#include <glm/gtc/matrix_transform.hpp>

#include <bit>

namespace engine {
namespace {

// Member pointers let a row number pick a named component. Rows and columns must lie in 0..3.
constexpr float Vector4::*ROWS[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};

Matrix4 FromGlm(const glm::mat4& a_Matrix) { return std::bit_cast<Matrix4>(a_Matrix); }

} // namespace

Matrix4 Matrix4::TRS(Vector3 a_Position, Quaternion a_Rotation, Vector3 a_Scale)
{
    const auto [x, y, z, w] = a_Rotation;
    // Each column is a rotated axis times its scale, which is why scaling comes first. A quarter
    // turn about y with scale 2 makes the first column (0, 0, -2, 0).
    return {{Vector4{1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w), 0} * a_Scale.x,
             Vector4{2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w), 0} * a_Scale.y,
             Vector4{2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y), 0} * a_Scale.z,
             ToVector4(a_Position, 1)}};
}

Matrix4 Matrix4::Perspective(float a_VerticalDegrees, float a_Aspect, float a_Near, float a_Far)
{
    // Half the height of the view at the near plane: 90 degrees and a near of 0.1 give 0.1.
    const float top = a_Near * std::tan(a_VerticalDegrees * DEG_TO_RAD / 2);
    return Frustum(-top * a_Aspect, top * a_Aspect, -top, top, a_Near, a_Far);
}

Matrix4 Matrix4::Frustum(float a_Left, float a_Right, float a_Bottom, float a_Top, float a_Near, float a_Far)
{
    return FromGlm(glm::frustum(a_Left, a_Right, a_Bottom, a_Top, a_Near, a_Far));
}

Matrix4 Matrix4::Orthographic(float a_Left, float a_Right, float a_Bottom, float a_Top, float a_Near, float a_Far)
{
    return FromGlm(glm::ortho(a_Left, a_Right, a_Bottom, a_Top, a_Near, a_Far));
}

float Matrix4::At(int a_Row, int a_Column) const { return columns[a_Column].*ROWS[a_Row]; }

void Matrix4::Set(int a_Row, int a_Column, float a_Value) { columns[a_Column].*ROWS[a_Row] = a_Value; }

Matrix4 Matrix4::Inverse() const
{
    const auto matrix = std::bit_cast<glm::mat4>(*this);
    // Only a determinant of exactly 0 counts as having no inverse.
    return FromGlm(glm::determinant(matrix) == 0 ? glm::mat4(0) : glm::inverse(matrix));
}

Vector3 Matrix4::ProjectPoint(Vector3 a_Point) const
{
    const Vector4 point = *this * ToVector4(a_Point, 1);
    // A point level with the eye has w = 0 in a perspective view and yields zero instead of a
    // division by 0.
    return point.w == 0 ? Vector3::ZERO : point.XYZ() / point.w;
}

} // namespace engine
