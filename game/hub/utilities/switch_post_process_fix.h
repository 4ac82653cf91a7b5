#pragma once

#include "engine/render/camera.h"
#include "engine/scene/data_asset.h"

namespace Corvel {

/// Stands for the post effects' shaders, which are built into the engine. A scene that lacks it gets no effects.
class PostProcessResources : public engine::DataAsset {};

/// Gives a camera its post-processing layer at run time.
class SwitchPostProcessFix : public engine::Component {
public:
    engine::Ref<engine::Camera> MainCamera;
    engine::LayerMask volumeBlendingLayer = 0;
    engine::Ref<PostProcessResources> postProcessResources;

private:
    void OnComponentCreated() override;
};

} // namespace Corvel
