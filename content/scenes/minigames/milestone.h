#pragma once

#include <functional>
#include <string>

namespace engine {
class SceneBuilder;
}

namespace content {

/// A line at the head of the screen, once the opening text has gone from there, the first time that `a_IsReached`
/// answers true, which goes again after a while: the pastimes have no end, so the player is told when he has done what
/// they ask.
void AddMilestone(engine::SceneBuilder& a_Scene, const std::string& a_Term, std::function<bool()> a_IsReached);

} // namespace content
