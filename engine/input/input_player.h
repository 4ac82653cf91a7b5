#pragma once

#include "engine/input/controller.h"
#include "engine/input/input_map.h"
#include "engine/math/vector.h"

#include <map>

namespace engine {

/// The named actions of one player, who has the keyboard, the mouse and some of the joysticks.
/// Asking for an action that the map lacks throws std::invalid_argument.
class InputPlayer {
public:
    bool GetButton(std::string_view a_Action) const { return Find(a_Action).button.held; }
    bool GetButtonDown(std::string_view a_Action) const { return Find(a_Action).button.WentDown(); }
    bool GetButtonUp(std::string_view a_Action) const { return Find(a_Action).button.WentUp(); }

    /// -1..1. Keys and buttons ease in and out; the raw value does not.
    float GetAxis(std::string_view a_Action) const { return Find(a_Action).value; }
    float GetAxisPrev(std::string_view a_Action) const { return Find(a_Action).previousValue; }
    float GetAxisRaw(std::string_view a_Action) const { return Find(a_Action).rawValue; }

    bool HasAction(std::string_view a_Action) const { return m_Actions.contains(a_Action); }

    std::vector<Controller*> Joysticks() const;

    /// Takes it from no other player. The keyboard and the mouse are always the player's.
    void AddController(Controller& a_Controller);
    void ClearJoysticks() { m_Joysticks.clear(); }

private:
    friend class InputMapping;

    struct Action {
        Binding binding;
        ButtonState button;
        float easedKeys = 0, value = 0, previousValue = 0, rawValue = 0;
    };

    const Action& Find(std::string_view a_Action) const;
    void SetMap(const InputMap& a_Map);
    /// While the pointer is claimed, the actions bound to it read it as up.
    void Update(bool a_PointerClaimed);

    std::map<std::string, Action, std::less<>> m_Actions;
    std::vector<Ref<Controller>> m_Joysticks;
};

} // namespace engine
