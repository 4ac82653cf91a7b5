/*
 * Picks once, at creation, what the renderer shows: the stored drawing, or else the default
 * texture.
 */
#include "game/minigames/drawing/sand_drawing_hub_texture.h"

#include "engine/render/material.h"
#include "game/minigames/drawing/drawing_camera.h"
#include "game/shell/achievements/achievement_system.h"

using namespace engine;

namespace Corvel {

void SandDrawingHubTexture::OnComponentCreated()
{
    m_Renderer = GetComponent<Renderer>();
    if (const auto drawing = DrawingCamera::StoredTexture(); drawing && m_Renderer) {
        AchievementSystem::UpdateAchievementStatus(AchievementID::ARTIST, 1);
        m_Renderer->MaterialInstance().SetMainTexture(drawing);
    } else if (!m_DefaultTexture) {
        // A stored drawing without a renderer also gets this far, and then the missing default
        // alone switches the object off.
        GetObject().SetActive(false);
    } else if (m_Renderer) {
        m_Renderer->MaterialInstance().SetMainTexture(m_DefaultTexture);
    }
}

} // namespace Corvel
