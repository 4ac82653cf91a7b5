#pragma once

#include "engine/ui/rect_transform.h"

namespace content {

/// The game's name on two lines, about 480 by 170 units.
void AddTitleLettering(engine::SceneObject& a_Parent, const engine::Placement& a_Placement, float a_AlignmentX = 0.5f);

/// The emblem above the name, in the middle of the parent.
void AddTitleCard(engine::SceneObject& a_Parent);

/// A wash of paper over the left of the screen, so that ink can be read against any view.
void AddWash(engine::SceneObject& a_Canvas);

/// The build's version, in the lower right corner.
void AddVersionText(engine::SceneObject& a_Canvas);

} // namespace content
