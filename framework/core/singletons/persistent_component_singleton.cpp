#include "framework/core/singletons/persistent_component_singleton.h"

#include "engine/core/application.h"
#include "framework/core/singletons/static_behaviour_events.h"

namespace QNT::detail {

using namespace engine;

SceneObject* CreateSingletonHost(const std::type_info& a_Type)
{
    // The relay's flag is set only where a relay exists, and nothing may be made while the scenes are torn down.
    if (StaticBehaviourEvents::IsApplicationQuitting() || Application::IsQuitting())
        return nullptr;
    SceneObject& host = SceneObject::Create(TypeName(a_Type) + "_AutoCreated");
    host.SetHideFlags(HideFlags::DontSaveInEditor);
    Log::Warning(
        fmt::format("No instance of [{}] exists, so a singleton of that type is being auto-created.", TypeName(a_Type)),
        &host);
    return &host;
}

} // namespace QNT::detail
