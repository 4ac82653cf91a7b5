/*
 * Fades the arrow in or out each late frame, then places it from the light's offset from the
 * middle of the view, scaled to canvas units. With the light in view, the arrow hangs over or
 * under it and the ring marks it; otherwise the arrow slides along the frame's edge.
 * `ClearOfCorners` adjusts both placements.
 */
#include "game/minigames/eternal/light_pointer.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/minigames/eternal/eternal_mr_ombry.h"
#include "game/shell/ui/frame_edge.h"

using namespace engine;

namespace Corvel {

void LightPointer::OnLateFrame()
{
    const Camera* camera = Camera::Main();
    const bool isShown = camera != nullptr && m_IsLit && m_IsLit() && m_Flight->IsEnabled();
    // Unscaled time keeps the fade running while the game's time is slowed or stopped. While it
    // fades out, arrow and ring stay where they last stood.
    m_Group->SetAlpha(m_Group->Alpha() + (isShown ? m_FadeInRate : -m_FadeOutRate) * Time::UnscaledDelta());
    if (!isShown)
        return;

    const Vector2 size = RectTransform::Of(GetObject()).Size();
    const Vector2 half = size / 2 - Vector2{m_EdgeInset, m_EdgeInset};
    const float highest = size.y / 2 - std::max(m_TopClearance, m_EdgeInset);
    const Vector2 way = Scale(WayFromMiddleOfView(*camera, m_Target), size);
    // The height gives up a second inset, so that an arrow hung one inset from the light still
    // keeps its own inset from the edge.
    const bool isInView = IsWithin(way, half - Vector2{0, m_EdgeInset});
    if (m_Ring) {
        m_Ring->GetObject().SetActive(isInView);
        m_Ring->SetAnchoredPosition(way);
    }
    if (isInView) {
        // With a height of 1080, a top clearance of 200 and an inset of 60, `highest` is 340: a
        // light at 270 has the arrow over it at 330, one at 290 has it under, at 230.
        const bool isOver = way.y + m_EdgeInset <= highest;
        m_Arrow->SetAnchoredPosition(ClearOfCorners(way + Vector2{0, isOver ? m_EdgeInset : -m_EdgeInset}, size / 2));
        m_Arrow->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, isOver ? -90 : 90));
        return;
    }
    // Out of view, the arrow keeps to the edge on the side to turn to; behind him, to the nearer side.
    Vector2 place = ClearOfCorners(OnFrameEdge(way, half), size / 2);
    place.y = std::min(place.y, highest);
    m_Arrow->SetAnchoredPosition(place);
    m_Arrow->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, std::atan2(way.y, way.x) * RAD_TO_DEG));
}

Vector2 LightPointer::ClearOfCorners(Vector2 a_Place, Vector2 a_Half) const
{
    // Within a corner's square, slide along the edge that is nearer, out of the square.
    const Vector2 free = a_Half - Vector2{m_CornerClearance, m_CornerClearance};
    const Vector2 into{std::abs(a_Place.x) - free.x, std::abs(a_Place.y) - free.y};
    if (into.x <= 0 || into.y <= 0)
        return a_Place;
    // The shorter way out is taken. With a half size of 960 by 540 and a clearance of 150, (900,
    // 420) is 90 and 30 deep, so it moves to (900, 390).
    if (into.x > into.y)
        return {a_Place.x, std::copysign(free.y, a_Place.y)};
    return {std::copysign(free.x, a_Place.x), a_Place.y};
}

} // namespace Corvel
