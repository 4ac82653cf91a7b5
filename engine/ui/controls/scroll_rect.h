#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_listeners.h"

namespace engine {

/// Moves a tall rectangle up and down in its parent, by dragging and by the wheel. The parent is the
/// viewport and wants a `RectMask`; a graphic, even a clear one, must catch the pointer.
class ScrollRect : public UiComponent, public IUiDragListener, public IUiScrollListener {
public:
    /// Anchored and pivoted at its top.
    Ref<RectTransform> m_Content;

    /// Optional: spans the part of its parent that stands for what is in view. The parent is hidden
    /// while everything fits.
    Ref<RectTransform> m_ScrollbarHandle;

    /// Canvas units for a notch of the wheel.
    float m_WheelStep = 48;

    /// 1 at the top and 0 at the bottom; 1 while everything fits.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float a_Position);

    void OnBeginDrag(const UiPointer& a_Pointer) override;
    void OnDrag(const UiPointer& a_Pointer) override;
    void OnScroll(float a_Notches) override { ScrollTo(Offset() - a_Notches * m_WheelStep); }

private:
    void FinishLayout() override;

    float HiddenHeight() const;
    float Offset() const { return m_Content ? m_Content->AnchoredPosition().y : 0; }
    void ScrollTo(float a_Offset);

    float m_OffsetAtPress = 0;
};

} // namespace engine
