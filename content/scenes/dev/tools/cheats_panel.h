#pragma once

#include "engine/scene/template.h"

namespace content {

/// A canvas over the screen with an empty `qntCheatsCanvas` on its root.
engine::Template CheatsPanelTemplate();

} // namespace content
