#pragma once

namespace engine {
class ResourceTable;
class SceneBuilder;
} // namespace engine

// Scenes that show the developer tools, which the game itself leaves switched off.
namespace content {

/// A control window whose buttons fill the log window and show subtitles.
void BuildDevConsole(engine::SceneBuilder& a_Scene);

/// The cheats panel, with a widget of every kind bound to a boat.
void BuildDevCheats(engine::SceneBuilder& a_Scene);

/// The test bot at work on buttons of all three kinds of canvas. One more button, which the bot leaves alone,
/// throws an exception, whose GIF goes to the data folder.
void BuildDevTestBot(engine::SceneBuilder& a_Scene);

/// Cubes that drop, slide and vanish. A click fires another; R starts and stops recording frames into the
/// data folder.
void BuildDevCubes(engine::SceneBuilder& a_Scene);

/// A crowd, drawn by each of the skinning techniques in turn.
void BuildDevSkinning(engine::SceneBuilder& a_Scene);

void AddConsoleSkin(engine::ResourceTable& a_Table);
void AddAutotestTasks(engine::ResourceTable& a_Table);
void AddAnimationBundle(engine::ResourceTable& a_Table);

} // namespace content
