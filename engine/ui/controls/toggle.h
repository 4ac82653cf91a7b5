#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

/// A control that each click turns on or off.
class Toggle : public Selectable, public IUiClickListener {
public:
    /// Shown only while the toggle is on.
    Ref<Graphic> m_Checkmark;

    /// Raised whenever the value changes, by the player or by `SetIsOn`.
    Event<bool> m_OnValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool a_IsOn);
    void SetIsOnWithoutNotify(bool a_IsOn) { m_IsOn = a_IsOn; }

    void OnSubmit() override { SetIsOn(!m_IsOn); }
    void OnPointerClick() override;

private:
    void PrepareLayout() override;

    bool m_IsOn = false;
};

} // namespace engine
