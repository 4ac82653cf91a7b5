/*
 * Turns a camera's fields into pixels, matrices, points and rays. The pixel rectangle gives the
 * aspect, the aspect widens a narrow view, and both shape the projection that the point
 * conversions use. Nothing is cached, so a changed field or target counts from the next call.
 */
#include "engine/render/camera.h"

#include "engine/host/screen.h"
#include "engine/render/texture.h"

namespace engine {

Camera* Camera::Main()
{
    for (Camera* camera : AllEnabled()) {
        if (camera->GetObject().Tag() == MAIN_CAMERA_TAG)
            return camera;
    }
    return nullptr;
}

Rect Camera::PixelRect() const
{
    const float width = m_TargetTexture ? m_TargetTexture->Width() : Screen::Width();
    const float height = m_TargetTexture ? m_TargetTexture->Height() : Screen::Height();
    return PixelRectIn({width, height});
}

Rect Camera::PixelRectIn(Vector2 a_TargetSize) const
{
    // Rounding the edges, not the size, lets two cameras that share an edge meet without a gap.
    const auto toPixels = [&](Vector2 a_Point) {
        // A rectangle wholly outside 0..1 collapses to an empty one. On 101 pixels, 0..0.5 becomes
        // 0..51 and 0.5..1 becomes 51..101.
        return Vector2{std::round(Clamp01(a_Point.x) * a_TargetSize.x),
                       std::round(Clamp01(a_Point.y) * a_TargetSize.y)};
    };
    return Rect::FromCorners(toPixels(m_Rect.Min()), toPixels(m_Rect.Max()));
}

float Camera::Aspect() const
{
    const Rect pixels = PixelRect();
    // Never 0, so callers can divide by it.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

float Camera::DrawnFieldOfView() const
{
    const float aspect = Aspect();
    if (m_NarrowestAspect <= 0 || aspect >= m_NarrowestAspect)
        return m_FieldOfView;
    // Width goes with the tangent, not the angle: 60 degrees with a narrowest aspect of 1.6 in a
    // view of 0.8 gives about 98. The cap keeps the field short of 180, where the tangent of its
    // half has no finite value.
    const float halfHeight = std::tan(m_FieldOfView * 0.5f * DEG_TO_RAD) * m_NarrowestAspect / aspect;
    return std::min(2 * std::atan(halfHeight) * RAD_TO_DEG, 179.0f);
}

float Camera::DrawnOrthographicSize() const
{
    const float aspect = Aspect();
    if (m_NarrowestAspect <= 0 || aspect >= m_NarrowestAspect)
        return m_OrthographicSize;
    return m_OrthographicSize * m_NarrowestAspect / aspect;
}

Matrix4 Camera::WorldToCameraMatrix() const
{
    // The world's z runs forward and the eye's backward.
    const Transform& transform = GetTransform();
    // Read from the right: move the eye to the origin, undo its rotation, flip z. The object's
    // scale plays no part.
    return Matrix4::TRS({}, {}, {1, 1, -1}) * Matrix4::TRS({}, transform.Rotation().Inverse()) *
           Matrix4::TRS(-transform.Position());
}

Matrix4 Camera::ProjectionMatrix() const
{
    Matrix4 projection;
    if (m_CustomProjection) {
        projection = *m_CustomProjection;
    } else if (!m_Orthographic) {
        projection = Matrix4::Perspective(DrawnFieldOfView(), Aspect(), m_NearClipPlane, m_FarClipPlane);
    } else {
        const float halfHeight = DrawnOrthographicSize();
        const float halfWidth = halfHeight * Aspect();
        projection =
            Matrix4::Orthographic(-halfWidth, halfWidth, -halfHeight, halfHeight, m_NearClipPlane, m_FarClipPlane);
    }
    // Flipped after the projection, so a custom one is mirrored too. This reverses the winding of
    // triangles on the screen, which the device must be told of.
    return m_Mirrored ? Matrix4::TRS({}, {}, {-1, 1, 1}) * projection : projection;
}

Vector3 Camera::WorldToViewportPoint(Vector3 a_World) const
{
    const Vector3 eye = WorldToCameraMatrix().TransformPoint(a_World);
    const Vector4 clip = ProjectionMatrix() * ToVector4(eye, 1);
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, -eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 a_Viewport) const
{
    const Matrix4 projection = ProjectionMatrix();
    // Needs a projection whose w does not depend on x or y: the point on the axis then gives w and
    // offset for this depth, and one division solves each side. With a 90 degree field, aspect 1
    // and z 10, viewport x 0.75 gives 0.5 * 10 / 1 = 5.
    const Vector4 onAxis = projection * Vector4{0, 0, -a_Viewport.z, 1};
    const Vector3 local{((a_Viewport.x * 2 - 1) * onAxis.w - onAxis.x) / projection.At(0, 0),
                        ((a_Viewport.y * 2 - 1) * onAxis.w - onAxis.y) / projection.At(1, 1), a_Viewport.z};
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 a_Viewport) const
{
    const Rect pixels = PixelRect();
    return ToVector3(pixels.Min() + Scale(a_Viewport.XY(), pixels.Size()), a_Viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 a_Screen) const
{
    const Rect pixels = PixelRect();
    // Sides are whole pixels, so the floor of 1 changes only an empty rectangle.
    return {(a_Screen.x - pixels.x) / std::max(pixels.width, 1.0f),
            (a_Screen.y - pixels.y) / std::max(pixels.height, 1.0f), a_Screen.z};
}

Ray Camera::ViewportPointToRay(Vector2 a_Viewport) const
{
    // Two points on the line serve both projections: rays spread in a perspective and run parallel
    // in an orthographic view.
    const Vector3 origin = ViewportToWorldPoint(ToVector3(a_Viewport, m_NearClipPlane));
    return {origin, (ViewportToWorldPoint(ToVector3(a_Viewport, m_FarClipPlane)) - origin).Normalised()};
}

void Camera::AddCommandList(CameraEvent a_When, std::shared_ptr<const CommandList> a_List)
{
    m_CommandLists.push_back({a_When, std::move(a_List)});
}

} // namespace engine
