#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

/// A value from 0 to 1 that is dragged along a track, or stepped with left and right.
class Slider : public Selectable, public IUiDragListener {
public:
    /// The rectangle whose width stands for the whole range; none means the slider's own.
    Ref<RectTransform> m_Track;

    /// Optional children of the track: one reaches up to the value, the other stands at it.
    Ref<RectTransform> m_Fill;
    Ref<RectTransform> m_Handle;

    float m_KeyStep = 0.1f;

    /// Raised whenever the value changes, by the player or by `SetValue`.
    Event<float> m_OnValueChanged;

    float Value() const { return m_Value; }

    /// Both clamp the value, and take one that is not a number as 0.
    void SetValue(float a_Value);
    void SetValueWithoutNotify(float a_Value) { m_Value = std::isnan(a_Value) ? 0 : Clamp01(a_Value); }

    bool OnMove(Vector2 a_Direction) override;
    void OnPointerDown(const UiPointer& a_Pointer) override;
    void OnDrag(const UiPointer& a_Pointer) override;

private:
    void PrepareLayout() override;

    float m_Value = 0;
};

} // namespace engine
