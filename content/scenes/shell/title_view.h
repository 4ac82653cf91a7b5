#pragma once

namespace engine {
class SceneBuilder;
}

namespace Corvel {
class AudioVolumeMixer;
}

namespace content {

/// The living coast behind the title's menus, with its sounds. Answers their mixer.
Corvel::AudioVolumeMixer& AddTitleView(engine::SceneBuilder& a_Scene);

} // namespace content
