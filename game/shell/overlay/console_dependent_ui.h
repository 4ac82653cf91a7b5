#pragma once

#include "engine/scene/component.h"
#include "game/shell/progress/progress_flags.h"

namespace Corvel {

/// A piece of the overlay, tagged with the minigames that it belongs to, in one version for each
/// platform. This build shows the mobile one. Any version may be missing.
class ConsoleDependentUI : public engine::Component {
public:
    MinigameFlags m_Minigame{};
    engine::Ref<engine::SceneObject> m_Mobile;
    engine::Ref<engine::SceneObject> m_PS4;
    engine::Ref<engine::SceneObject> m_Standalone;
    engine::Ref<engine::SceneObject> m_Switch;
    engine::Ref<engine::SceneObject> m_XboxOne;
    engine::Ref<engine::SceneObject> m_tvOS;

    MinigameFlags Minigame() const { return m_Minigame; }

private:
    void OnComponentCreated() override
    {
        for (const auto* version : {&m_Mobile, &m_PS4, &m_Standalone, &m_Switch, &m_XboxOne, &m_tvOS}) {
            if (*version)
                (*version)->SetActive(version == &m_Mobile);
        }
    }
};

} // namespace Corvel
