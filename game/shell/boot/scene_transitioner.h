#pragma once

#include "game/shell/transitions/scene_reference.h"
#include "game/shell/transitions/transition_manager.h"

namespace Corvel {

/// Goes on to another scene when told to, or at the first "SceneNext".
class SceneTransitioner : public engine::Component {
public:
    engine::Ref<SceneReference> m_DestinationScene;
    bool m_TransitionOnButtonPress = false;
    SceneTransitions::TransitionType m_TransitionType = SceneTransitions::TransitionType::PopAndPush;
    /// For the splash scene: the loading screen stays up through an automatic sign-in, and a refused transition is
    /// tried again.
    bool m_IsPrePreMainMenu = false;

    void DoTransition();
    bool DoInstantTransition() const;

private:
    void OnFrame() override;

    bool hasTransitionedYet = false;
};

} // namespace Corvel
