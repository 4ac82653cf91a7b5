#pragma once

#include "engine/scene/component.h"

namespace QNT::ConsoleManagers {

/// Hops on from the boot scene, which the managers survive. In any other scene it only records where it was.
class ConsoleManagerLoadNextScene : public engine::Component {
public:
    static constexpr const char* SCENE_CONSOLE_MANAGERS = "scConsoleManagersInit";

    struct Visit {
        bool m_ConsoleManagerSceneHasLoaded = false;
        std::string m_LoadedFromScene;
    };

    std::string m_NextSceneToLoad = "scPreMainMenu";

    static Visit& LastVisit();

    void LoadNextSceneNow();

private:
    void OnComponentCreated() override { LoadNextSceneNow(); }
};

/// Only marks an object.
class LoadConsoleManagerSceneAdditive : public engine::Component {};

} // namespace QNT::ConsoleManagers
