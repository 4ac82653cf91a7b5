#pragma once

namespace engine {
class ResourceTable;
class SceneBuilder;
} // namespace engine

namespace content {

/// Shows the screen manager at work: child screens with each reaction and transition, a stack of
/// sub-screens, the popups and a load behind a screen. The scene itself is only the background.
void BuildDevScreens(engine::SceneBuilder& a_Scene);

/// Its screens, of which the first opens by itself there.
void AddDevScreens(engine::ResourceTable& a_Table);

} // namespace content
