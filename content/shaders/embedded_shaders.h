#pragma once

#include "engine/core/embedded_file.h"

#include <span>

namespace content {

/// The shader files of this folder, which the build compiles into the program.
std::span<const engine::EmbeddedFile> EmbeddedShaders();

} // namespace content
