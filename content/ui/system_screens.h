#pragma once

#include "engine/scene/template.h"

namespace content {

/// The page that covers every change of scene.
engine::Template LoadingScreenTemplate();

/// The controller handler with its dialogs. It is tagged, so that the scene spawner makes only one.
engine::Template ControllerHandlerTemplate();

} // namespace content
