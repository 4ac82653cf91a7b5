#pragma once

#include "engine/scene/component.h"

namespace QNT {

/// Hops on from the framework's pre-main-menu scene. In any other scene it only records where it was.
class PreMainMenuScript : public engine::Component {
public:
    struct Visit {
        bool m_PreMainMenuHasLoaded = false;
        std::string m_LoadedFromScene;
    };

    std::string m_SceneToLoad = "scMainMenu";

    static Visit& LastVisit();

private:
    void OnComponentCreated() override;
};

/// Only marks an object.
class PreMainMenuHelper : public engine::Component {};

} // namespace QNT
