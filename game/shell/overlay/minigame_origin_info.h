#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace Corvel {

/// In every scene from which a minigame can be started. The one that started last decides whether the
/// minigame counts as played from the main menu or as a part of the story.
class MinigameOriginInfo : public engine::Component {
public:
    bool m_IsMainMenu = false;

    static bool FromMainMenu() { return engine::PerRun<State>().m_FromMainMenu; }

private:
    struct State {
        bool m_FromMainMenu = false;
    };

    void OnStart() override { engine::PerRun<State>().m_FromMainMenu = m_IsMainMenu; }
};

/// Hides a way on through the story when the minigame was started from the main menu.
class NextHubButton : public engine::Component {
    void OnStart() override
    {
        if (MinigameOriginInfo::FromMainMenu())
            GetObject().SetActive(false);
    }
};

} // namespace Corvel
