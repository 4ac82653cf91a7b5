#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// Corvel and Mr Ombry ride a toboggan down the endless slope.
void BuildDunes(engine::SceneBuilder& a_Scene);

/// Corvel tumbles down it without one, and Mr Ombry hurries after him.
void BuildDunesRoll(engine::SceneBuilder& a_Scene);

} // namespace content
