#pragma once

namespace engine {
class SceneBuilder;
}

// The scenery kit on show, once in each mood.
namespace content {

void BuildDevCoast(engine::SceneBuilder& a_Scene);
void BuildDevCoastMorning(engine::SceneBuilder& a_Scene);
void BuildDevCoastNoon(engine::SceneBuilder& a_Scene);
void BuildDevCoastGale(engine::SceneBuilder& a_Scene);
void BuildDevCoastEvening(engine::SceneBuilder& a_Scene);
void BuildDevCoastUnderwater(engine::SceneBuilder& a_Scene);

} // namespace content
