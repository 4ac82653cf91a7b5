#pragma once

#include "engine/core/event.h"
#include "engine/input/input_player.h"

#include <functional>

namespace engine {

struct ControllerStatus {
    std::string name;
    int id = 0;
    ControllerType type = ControllerType::Joystick;
};

/// The players and their controllers. A joystick that is plugged in joins both players.
class InputMapping {
public:
    /// True from the first frame on; the first scene is created before that.
    static bool IsReady();

    /// Player 0.
    static InputPlayer& Player();

    /// Reads the same actions for the system's own dialogs, whatever is taken from player 0.
    static InputPlayer& SystemPlayer();

    /// The keyboard, the mouse, and the joysticks in the order of their connection.
    static std::vector<Controller*> Controllers();
    static std::vector<Controller*> Joysticks();

    /// Null when there is none.
    static Controller* FindController(ControllerType a_Type, int a_Id);

    /// On any controller.
    static bool GetAnyButtonDown();

    /// Asked where the mouse or a finger comes down. A press that it claims, as one on a control of the interface,
    /// belongs to the interface: it moves no action bound to the pointer, and its finger is claimed, until it lifts.
    static void SetPressClaim(std::function<bool(Vector2)> a_ClaimsPressAt);

    /// Whether the pointer's press that is held now, or that lifted in this frame, was claimed.
    static bool IsPointerClaimed();

    /// Whether the finger's touch, listed in this frame, was claimed when it began.
    static bool IsFingerClaimed(int a_FingerId);

    static Event<const ControllerStatus&>& OnControllerConnected();
    static Event<const ControllerStatus&>& OnControllerAboutToDisconnect();
    static Event<const ControllerStatus&>& OnControllerDisconnected();

private:
    friend class Engine;
    friend class EventPump;

    static void Begin(const InputMap& a_Map);
    static void Update();
    static Controller& Connect(std::string a_Name);
    static void Disconnect(Controller& a_Joystick);
};

} // namespace engine
