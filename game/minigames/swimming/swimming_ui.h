#pragma once

#include "engine/scene/component.h"

namespace Corvel {

class SwimmingModeManager;

/// In the shared overlay: shows the help of the current mode.
class SwimmingHelpUISwitcher : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> m_swimmingUIObjects, m_sailingUIObjects;

    void SwitchUIObjects(bool isSwimming);
};

/// Shows the controls of the current mode. Does nothing in a scene without a mode manager.
class SwimmingUISwapper : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_SailingUI, m_SwimmingUI;

    void SwapUI();

private:
    void OnStart() override;

    engine::Ref<SwimmingModeManager> m_Manager;
};

} // namespace Corvel
