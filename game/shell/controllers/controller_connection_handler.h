#pragma once

#include "framework/core/singletons/persistent_component_singleton.h"

namespace engine {
class Controller;
struct ControllerStatus;
class InputPlayer;
class Text;
} // namespace engine

namespace Corvel {

class FadeInOut;

/// Logs controllers as they come and go, and holds the game behind a dialog while it waits for a lost one.
class ControllerConnectionHandler : public QNT::PersistentComponentSingleton<ControllerConnectionHandler> {
public:
    static constexpr float m_timeCheckJoystickStateInterval = 0;
    static constexpr float m_CheckSwitchControllerStateInterval = 2;
    static constexpr const char* consoleMessage = "Please reconnect and Press A";

    engine::Ref<FadeInOut> backgroundFade;
    engine::Ref<FadeInOut> consoleDialog;
    engine::Ref<engine::Text> consoleDialogText;
    engine::Ref<FadeInOut> switchDialog;
    float m_reconnectCooldown = 1;

    /// True while the game waits for a lost controller.
    static bool ControllerInvalid();

    // Only consoles tie a player to one controller.
    static bool ShouldRemoveJoysticksFromPlayer() { return false; }
    static bool ShouldTrackJoysticksFromPlayer() { return false; }
    bool ShouldDisplayPopupOnAnyDisconnect() const { return false; }

    /// False mutes input, stops game time and shows the dialog, until a joystick of the player presses a button.
    /// On this platform no disconnection asks for that.
    void SetConnectedUIState(bool a_Connected);

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Routine SubscribeWhenReady();
    engine::Routine EnableinputAfterDelay();
    void OnControllerConnected(const engine::ControllerStatus& a_Controller);
    void OnControllerPreDisconnect(const engine::ControllerStatus& a_Controller);
    void OnControllerDisconnected(const engine::ControllerStatus& a_Controller);

    float m_timeSinceJoystickCheck = 0;
    float m_switchCheckTimer = 0;
    engine::InputPlayer* m_SystemPlayer = nullptr;
    engine::InputPlayer* m_InputPlayer = nullptr;
    bool m_hasInit = false;
    bool m_isLookingForController = false;
    bool m_isDisconnectHidden = true;
    float m_curReconnectCooldown = 0;
    engine::Ref<engine::Controller> m_ActiveJoystick;
};

} // namespace Corvel
