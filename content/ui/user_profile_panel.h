#pragma once

namespace engine {
class SceneObject;
}

namespace Corvel {
class UserProfileSet;
}

namespace content {

/// The signed-in user and how to sign out, in the top right corner of a canvas. It starts out of sight.
Corvel::UserProfileSet& AddUserProfilePanel(engine::SceneObject& a_Canvas);

} // namespace content
