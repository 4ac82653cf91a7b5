/*
 * Scrolls the content by its anchored y, which runs from 0 at the top to the hidden height at the
 * bottom. Wheel, drag and normalized position all go through `ScrollTo`, which clamps to that
 * range.
 */
#include "engine/ui/controls/scroll_rect.h"

namespace engine {

float ScrollRect::HiddenHeight() const
{
    const RectTransform* viewport = m_Content ? m_Content->Parent() : nullptr;
    return viewport ? std::max(m_Content->Size().y - viewport->Size().y, 0.0f) : 0;
}

float ScrollRect::VerticalNormalizedPosition() const { return 1 - InverseLerp(0, HiddenHeight(), Offset()); }

void ScrollRect::SetVerticalNormalizedPosition(float a_Position) { ScrollTo((1 - a_Position) * HiddenHeight()); }

void ScrollRect::ScrollTo(float a_Offset)
{
    if (m_Content)
        m_Content->SetAnchoredPosition({m_Content->AnchoredPosition().x, Clamp(a_Offset, 0, HiddenHeight())});
}

void ScrollRect::OnBeginDrag(const UiPointer&) { m_OffsetAtPress = Offset(); }

void ScrollRect::OnDrag(const UiPointer& a_Pointer)
{
    // Measured from the press and not from the last event, so distance dragged past an end is not
    // lost.
    const std::optional<Vector2> from = GetRectTransform().ScreenToLocal(a_Pointer.pressPosition);
    const std::optional<Vector2> to = GetRectTransform().ScreenToLocal(a_Pointer.position);
    if (from && to)
        ScrollTo(m_OffsetAtPress + to->y - from->y);
}

void ScrollRect::FinishLayout()
{
    // Clamps again, since content or viewport may have changed size.
    ScrollTo(Offset());
    if (!m_ScrollbarHandle || !m_ScrollbarHandle->Parent())
        return;

    const float hidden = HiddenHeight();
    m_ScrollbarHandle->Parent()->GetObject().SetActive(hidden > 0);
    if (hidden > 0) {
        Placement placement = m_ScrollbarHandle->GetPlacement();
        // Content 400 high in a viewport of 100, at offset 150: the handle spans 0.375 to 0.625, a
        // quarter of its parent.
        placement.anchorMin.y = (hidden - Offset()) / m_Content->Size().y;
        placement.anchorMax.y = 1 - Offset() / m_Content->Size().y;
        m_ScrollbarHandle->SetPlacement(placement);
    }
}

} // namespace engine
