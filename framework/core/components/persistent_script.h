#pragma once

#include "engine/core/application.h"
#include "engine/scene/component.h"

namespace QNT {

/// Keeps its object across scene loads, and the application running in the background.
class PersistentScript : public engine::Component {
private:
    void OnComponentCreated() override
    {
        GetObject().KeepAcrossSceneLoads();
        engine::Application::SetRunInBackground(true);
    }
};

} // namespace QNT
