/*
 * Reads the current frame's input out of the Devices service and changes nothing there. Buttons
 * and keys go through StateOf, which picks one ButtonState for the callers to question.
 */
#include "engine/input/input.h"

#include "engine/core/per_run.h"
#include "engine/input/internal/devices.h"

namespace engine {
namespace {

// An index past the end throws std::out_of_range rather than reading beyond the keys.
ButtonState StateOf(Key a_Key) { return Service<Devices>().keys.at(std::size_t(a_Key)); }

ButtonState StateOf(MouseButton a_Button) { return Service<Devices>().mouseButtons.at(std::size_t(a_Button)); }

} // namespace

bool Input::GetKey(Key a_Key) { return StateOf(a_Key).held; }

bool Input::GetKeyDown(Key a_Key) { return StateOf(a_Key).WentDown(); }

bool Input::GetKeyUp(Key a_Key) { return StateOf(a_Key).WentUp(); }

bool Input::GetKeyRepeat(Key a_Key)
{
    // The first press counts by itself, so a tap too short to repeat still answers true once.
    return GetKeyDown(a_Key) || Service<Devices>().repeatingKeys[std::size_t(a_Key)];
}

const std::string& Input::TypedText() { return Service<Devices>().typedText; }

// Goes by way of the controllers, because the joysticks' buttons are held there.
bool Input::AnyKeyDown() { return InputMapping::GetAnyButtonDown(); }

bool Input::GetMouseButton(MouseButton a_Button) { return StateOf(a_Button).held; }

bool Input::GetMouseButtonDown(MouseButton a_Button) { return StateOf(a_Button).WentDown(); }

Vector2 Input::MouseWheel() { return Service<Devices>().wheel; }

Vector2 Input::MousePosition() { return Service<Devices>().pointerPosition; }

Vector2 Input::PreviousMousePosition() { return Service<Devices>().previousPointerPosition; }

ButtonState Input::Pointer() { return Service<Devices>().pointer; }

bool Input::PointerIsFinger() { return Service<Devices>().pointerIsFinger; }

// A span owns nothing, so copy the touches to remember them.
std::span<const Touch> Input::Touches() { return Service<Devices>().touches; }

} // namespace engine
