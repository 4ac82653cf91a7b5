#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

class Button : public Selectable, public IUiClickListener {
public:
    /// Raised by a click or tap, and by the submit action while the button is selected.
    Event<> m_OnClick;

    void OnSubmit() override { m_OnClick.Invoke(); }
    void OnPointerClick() override
    {
        if (AcceptsInput())
            OnSubmit();
    }
};

/// Reports presses of the pointer on its object's graphics, for things that are held and dragged.
class PointerTrigger : public UiComponent, public IUiPressListener {
public:
    Event<> m_OnPointerDown;
    Event<> m_OnPointerUp;

    void OnPointerDown(const UiPointer&) override { m_OnPointerDown.Invoke(); }
    void OnPointerUp(const UiPointer&) override { m_OnPointerUp.Invoke(); }
};

} // namespace engine
