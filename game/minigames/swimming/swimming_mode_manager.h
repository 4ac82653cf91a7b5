#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Corvel {

class SwimmingContent;
class SwimmingCorvel;
class SwimmingFishSpawner;
class SwimmingHelpUISwitcher;
class UIInitializer;

enum class SwimmingMode { Sailing, Swimming };

/// Switches between the boat and the water beneath it. The scene starts as it was arranged, and counts as sailing.
class SwimmingModeManager : public engine::Component {
public:
    /// The roots of the two modes, and what is shown in each.
    engine::Ref<engine::SceneObject> m_Sailing, m_Swimming;
    engine::Ref<engine::SceneObject> m_SailingButton, m_SwimmingButton;

    /// Switched off on the way back to the boat, so that it can play again.
    engine::Ref<engine::SceneObject> m_SplashParticles;
    engine::Ref<SwimmingCorvel> m_Corvel;
    std::vector<engine::Ref<SwimmingFishSpawner>> m_FishSpawners;
    engine::Ref<UIInitializer> m_UIInitializer;

    void SwitchToSailing();

    /// Without a current template there is no scenery, and the last depth limits stay.
    void SwitchToSwimming();

    SwimmingMode CurrentMode() const { return m_CurrentMode; }
    engine::Event<>& OnModeChange() { return m_OnModeChange; }

    /// The scenery of the zone that the boat is in, if any.
    const engine::Template& CurrentContentTemplate() const { return m_CurrentContentTemplate; }
    void SetCurrentContentTemplate(engine::Template a_Template) { m_CurrentContentTemplate = std::move(a_Template); }

    void OnMinigameUILoaded();

private:
    void OnComponentCreated() override;
    void OnFrame() override;
    void ApplyContentDepth();
    void EnterMode(SwimmingMode a_Mode);

    engine::Ref<SwimmingContent> m_ContentInstance;
    engine::Event<> m_OnModeChange;
    engine::Ref<SwimmingHelpUISwitcher> m_swimmingHelpUI;
    engine::Template m_CurrentContentTemplate;
    SwimmingMode m_CurrentMode = SwimmingMode::Sailing;
};

} // namespace Corvel
