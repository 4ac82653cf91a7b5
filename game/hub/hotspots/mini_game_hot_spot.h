#pragma once

#include "game/hub/hotspots/hot_spot.h"

namespace Corvel {

namespace SceneTransitions {
class SceneTransitionInfo;
}

/// Sits the boy down for the length of a clip, if it has one, and then changes the scene.
class MiniGameHotSpot : public HotSpot {
public:
    engine::Ref<SceneTransitions::SceneTransitionInfo> m_MiniGameSetupInfo;

    /// Raised as the interaction starts.
    engine::Event<> m_transitionToEvents;
    engine::Event<> m_returnTransitionEvents;

    void ReturnTransition() { m_returnTransitionEvents.Invoke(); }

private:
    void InteractAction(CorvelCharacter& a_Character) override;
    void StopInteraction() override {}
    bool OnMessage(const engine::Message& a_Message) override;
    void Transition();

    engine::Ref<engine::Transform> m_characterTransform;
    engine::Ref<engine::Transform> m_MrOmbryTransform;
    engine::Ref<engine::Transform> m_CameraTransform;
    bool m_isLoading = false;
};

} // namespace Corvel
