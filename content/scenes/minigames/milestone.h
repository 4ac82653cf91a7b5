#pragma once

#include "content/ui/icons.h"
#include "engine/math/vector.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SceneBuilder;
class SceneObject;
} // namespace engine

namespace content {

/// Canvas units from the top to the bottom of a milestone's line, less the screen's margin above it.
inline constexpr float MILESTONE_HEIGHT = 84;

/// A line at the head of the screen, once the opening text has gone from there, the first time that `a_IsReached`
/// answers true, which goes again after a while: the pastimes have no end, so the player is told when he has done what
/// they ask. It goes at once when `a_IsOver` answers true, for a pastime that ends while it shows. It shows for
/// `a_ShownSeconds` of game time, or until it is over when that is infinite: long enough by default for a player whose
/// eyes are on the boy or the bird to look up and read it.
/// While one of the points of the world in `a_KeepInView` lies behind the line on the screen, the line grows faint.
void AddMilestone(engine::SceneBuilder& a_Scene, const std::string& a_Term, std::function<bool()> a_IsReached,
                  std::function<bool()> a_IsOver = {}, float a_ShownSeconds = 15,
                  std::vector<engine::Vector3> a_KeepInView = {});

/// A bar at the foot of the screen that fills as the player comes nearer to what the pastime asks, with its goal's icon
/// at the end: `a_Share` answers from 0 to 1 each frame. With `a_Steps` above 1 the bar is marked in as many parts.
/// Answers its canvas.
engine::SceneObject& AddProgressTrack(engine::SceneBuilder& a_Scene, Icon a_Goal, std::function<float()> a_Share,
                                      int a_Steps = 1);

} // namespace content
