/*
 * Names the controller types and tells whether a device has a button that just went down, asking
 * Devices for keyboard and mouse.
 */
#include "engine/input/controller.h"

#include "engine/core/per_run.h"
#include "engine/input/internal/devices.h"

namespace engine {

std::string_view ToString(ControllerType a_Type)
{
    // Indexed by the enum's value, so the order must follow ControllerType.
    constexpr std::string_view NAMES[] = {"Keyboard", "Mouse", "Joystick"};
    return NAMES[int(a_Type)];
}

bool Controller::GetAnyButtonDown() const
{
    switch (m_Type) {
    case ControllerType::Keyboard: return Service<Devices>().AnyKeyboardKeyDown();
    case ControllerType::Mouse: return Service<Devices>().AnyPressDown();
    default: return std::ranges::any_of(m_Buttons, &ButtonState::WentDown);
    }
}

} // namespace engine
