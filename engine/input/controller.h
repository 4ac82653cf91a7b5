#pragma once

#include "engine/core/object.h"
#include "engine/input/controls.h"

#include <array>
#include <string_view>

namespace engine {

enum class ControllerType { Keyboard, Mouse, Joystick };

std::string_view ToString(ControllerType a_Type);

/// A connected device; a `Ref` to it empties when it is unplugged. Fingers count as the mouse's buttons.
class Controller : public Object {
public:
    Controller(ControllerType a_Type, int a_Id, std::string a_Name)
        : m_Type(a_Type), m_Id(a_Id), m_Name(std::move(a_Name))
    {
    }

    ControllerType Type() const { return m_Type; }

    /// The lowest number that was free among its type when it was connected.
    int Id() const { return m_Id; }
    const std::string& Name() const { return m_Name; }

    bool GetAnyButtonDown() const;

    // A joystick's controls, written by the host.
    std::array<ButtonState, std::size_t(PadButton::Count)> m_Buttons;
    std::array<float, std::size_t(PadAxis::Count)> m_Axes{};

private:
    ControllerType m_Type;
    int m_Id;
    std::string m_Name;
};

} // namespace engine
