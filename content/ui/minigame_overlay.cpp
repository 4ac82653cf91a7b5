/*
 * Puts one object in the scene that carries both the overlay's initializer and the unlocker, set
 * to the same minigame, and returns the initializer for further settings.
 */
#include "content/ui/minigame_overlay.h"

#include "engine/scene/scene.h"
#include "game/shell/overlay/ui_initializer.h"
#include "game/shell/progress/progress_hooks.h"

namespace content {

Corvel::UIInitializer& AddMinigameOverlay(engine::SceneBuilder& a_Scene, Corvel::MinigameFlags a_Minigame)
{
    auto& initializer = a_Scene.Add<Corvel::UIInitializer>("Minigame");
    initializer.m_Minigame = a_Minigame;
    initializer.GetObject().AddComponent<Corvel::MinigameUnlocker>().m_MinigameToUnlock = a_Minigame;
    return initializer;
}

} // namespace content
