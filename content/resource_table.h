#pragma once

#include "engine/scene/resources.h"

namespace content {

/// The assets and templates that the framework and the game load by name.
engine::ResourceTable MakeResourceTable();

} // namespace content
