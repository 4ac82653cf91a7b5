#include "game/hub/environment/water_fog.h"

#include "engine/ui/graphics/image.h"

using namespace engine;

namespace Corvel {

void WaterFog::OnComponentCreated() { m_Fog = GetComponent<RawImage>(); }

void WaterFog::OnFrame()
{
    // At the surface a depth of 0 would give 0 / 0.
    const float height = m_Target->Position().y;
    m_Fog->SetColor(m_Fog->GetColor().WithAlpha(height == 0 ? 0 : Clamp01(height / -m_MaxFogDepth)));
}

} // namespace Corvel
