#pragma once

#include "content/scenery/cameras.h"
#include "content/scenery/shore.h"

namespace content {

inline constexpr float STAGE_HEIGHT = 0.6f;

/// A bare, level piece of beach round the origin, and the main camera.
inline engine::Camera& AddDevStage(engine::SceneBuilder& a_Scene, const CameraDefinition& a_Camera = {})
{
    constexpr engine::Rect STAGE{-8, -9, 16, 12};
    AddShore(a_Scene, CLEAR_MORNING, {.land = Levelled(Beach{}, STAGE, STAGE_HEIGHT), .strewn = false});
    return AddMainCamera(a_Scene, a_Camera);
}

} // namespace content
