#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// Corvel imagines flying beside Mr Ombry over the endless marsh where the birds nest.
void BuildSanctuary(engine::SceneBuilder& a_Scene);

} // namespace content
