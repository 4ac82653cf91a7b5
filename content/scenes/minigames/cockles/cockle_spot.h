#pragma once

#include "content/kit/shape.h"
#include "engine/scene/template.h"

namespace content {

/// A ribbed, humped shell about 25 cm across, lying on y = 0. Each kind has other colours.
Shape Cockle(int a_Kind);

/// A dimple that bubbles, with the hole, the sand and the shell that digging brings out.
engine::Template CockleSpotTemplate();

} // namespace content
