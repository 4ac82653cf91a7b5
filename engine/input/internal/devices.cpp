/*
 * Rolls the device state over to a new frame: held flags and the pointer position become the
 * previous ones, and per-frame values such as typed text are emptied.
 */
#include "engine/input/internal/devices.h"

namespace engine {

void Devices::BeginFrame()
{
    for (ButtonState& key : keys)
        key.wasHeld = key.held;
    for (ButtonState& button : mouseButtons)
        button.wasHeld = button.held;
    pointer.wasHeld = pointer.held;
    previousPointerPosition = pointerPosition;
    repeatingKeys.reset();
    typedText.clear();
    wheel = {};

    // Finished touches go only now, so they stay listed until the next BeginFrame.
    std::erase_if(touches, std::mem_fn(&Touch::IsOver));
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

bool Devices::AnyKeyboardKeyDown() const { return std::ranges::any_of(keys, &ButtonState::WentDown); }

bool Devices::AnyPressDown() const
{
    return std::ranges::any_of(mouseButtons, &ButtonState::WentDown) ||
           std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0;
}

} // namespace engine
