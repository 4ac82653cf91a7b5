#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/shell/progress/progress_flags.h"

namespace Corvel {

class MinigameUI;

/// In every minigame: loads the shared overlay, makes it a part of the minigame's scene, and sets it
/// and the presence up for that minigame.
class UIInitializer : public engine::Component {
public:
    static constexpr const char* OVERLAY_SCENE = "MinigameUI";

    MinigameFlags m_Minigame{};

    /// Calls back when the overlay is ready, or at once if it is.
    void AttachOnUILoaded(const engine::Delegate<void()>& a_Callback);

    /// These do nothing until the overlay is ready.
    void SetHelpAvailable(bool a_Available);
    void FadeIn();
    void FadeOut();

private:
    void OnComponentCreated() override;
    void OnOverlayLoaded();

    engine::Ref<MinigameUI> m_UISwitcher;
    bool m_hasMinigameUILoaded = false;
    engine::Event<> OnMinigameUILoaded;
};

} // namespace Corvel
