/*
 * Finds how high the waterline stands in the reference camera's viewport, then gives the strip
 * above it to one camera and the strip below it to the other. Both get an off-centre frustum cut
 * from the same view at the same split.
 */
#include "game/hub/environment/water_camera.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"

using namespace engine;

namespace Corvel {

void WaterCamera::OnLateFrame()
{
    const Vector3 position = GetTransform().Position();
    const Vector3 waterline{position.x, 0, position.z + m_ReferenceCamera->m_NearClipPlane};
    const float height = Clamp01(m_ReferenceCamera->WorldToViewportPoint(waterline).y);
    // A NaN would spoil both projections, so the cameras keep their last setup.
    if (std::isnan(height))
        return;

    // A narrow window draws a taller view than the reference camera's field, and both halves must match it.
    const float halfHeight = HALF_HEIGHT * std::tan(m_ReferenceCamera->DrawnFieldOfView() * 0.5f * DEG_TO_RAD) /
                             std::tan(m_ReferenceCamera->m_FieldOfView * 0.5f * DEG_TO_RAD);
    const float halfWidth = halfHeight * Screen::Width() / Screen::Height();
    // Maps the share 0 to 1 onto -halfHeight to halfHeight: a height of 0.75 with a halfHeight of
    // 0.18 puts the split at 0.09.
    const float split = (2 * height - 1) * halfHeight;
    const auto slice = [&](float a_Bottom, float a_Top) {
        return Matrix4::Frustum(-halfWidth, halfWidth, a_Bottom, a_Top, m_SurfaceCamera->m_NearClipPlane,
                                m_SurfaceCamera->m_FarClipPlane);
    };

    // At a height of 1 the surface strip is empty and its frustum would have no height.
    m_SurfaceCamera->GetObject().SetActive(height < 1);
    if (height < 1) {
        m_SurfaceCamera->m_Rect = {0, height, 1, 1};
        m_SurfaceCamera->SetProjectionMatrix(slice(split, halfHeight));
    }
    m_UnderwaterCamera->m_Rect = {0, 0, 1, height};
    m_UnderwaterCamera->SetProjectionMatrix(slice(-halfHeight, split));
}

} // namespace Corvel
