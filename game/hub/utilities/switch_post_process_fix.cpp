#include "game/hub/utilities/switch_post_process_fix.h"

#include "engine/render/post_process.h"

using namespace engine;

namespace Corvel {

void SwitchPostProcessFix::OnComponentCreated()
{
    // The layer sits on the camera's object, so the camera is what meets the volumes.
    auto& layer = MainCamera->GetObject().AddComponent<PostProcessLayer>();
    layer.m_VolumeLayer = volumeBlendingLayer;
    if (!postProcessResources) {
        layer.SetEnabled(false);
        Log::Error("[SwitchPostProcessFix] Post Process Resources is null! ");
    }
}

} // namespace Corvel
