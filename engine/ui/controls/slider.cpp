/*
 * Maps a pointer position or a key step to a value from 0 to 1, and shows it by moving the anchors
 * of fill and handle at layout.
 */
#include "engine/ui/controls/slider.h"

namespace engine {

void Slider::SetValue(float a_Value)
{
    const float previous = m_Value;
    SetValueWithoutNotify(a_Value);
    // Compared after clamping: setting 1.2 on a slider at 1 raises nothing.
    if (m_Value != previous)
        m_OnValueChanged.Invoke(m_Value);
}

bool Slider::OnMove(Vector2 a_Direction)
{
    SetValue(m_Value + a_Direction.x * m_KeyStep);
    // A sideways move counts as used even at an end of the range; a purely vertical one may move
    // the selection.
    return a_Direction.x != 0;
}

void Slider::OnPointerDown(const UiPointer& a_Pointer)
{
    Selectable::OnPointerDown(a_Pointer);
    OnDrag(a_Pointer);
}

void Slider::OnDrag(const UiPointer& a_Pointer)
{
    const RectTransform& track = m_Track ? *m_Track : GetRectTransform();
    const std::optional<Vector2> local = track.ScreenToLocal(a_Pointer.position);
    // On a track from -50 to 50, a press at 25 gives 0.75.
    if (local && AcceptsInput())
        SetValue(InverseLerp(track.LocalRect().x, track.LocalRect().Max().x, local->x));
}

void Slider::PrepareLayout()
{
    const auto anchor = [](const Ref<RectTransform>& a_Part, float a_From, float a_To) {
        if (!a_Part)
            return;
        Placement placement = a_Part->GetPlacement();
        placement.anchorMin.x = a_From;
        placement.anchorMax.x = a_To;
        a_Part->SetPlacement(placement);
    };
    anchor(m_Fill, 0, m_Value);
    anchor(m_Handle, m_Value, m_Value);
}

} // namespace engine
