#pragma once

#include "content/kit/shape.h"
#include "engine/scene/template.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class Renderer;
class SceneObject;
} // namespace engine

namespace content {

/// A ribbed, humped shell about 25 cm across, lying on y = 0. Each kind has other colours.
Shape Cockle(int a_Kind);

/// A dimple that bubbles, with the hole, the sand and the shell that digging brings out.
engine::Template CockleSpotTemplate();

/// A picture that lies on the sand, `a_Size` metres across and along, turned by `a_Yaw` degrees.
engine::Renderer& AddSandMark(engine::SceneObject& a_Parent, std::string a_Name, engine::Vector3 a_Place,
                              engine::Vector2 a_Size, float a_Yaw, std::shared_ptr<engine::Material> a_Material);

/// Holes of earlier tides, each worn softer than the one before and with more water standing in it; about a metre
/// across.
std::vector<std::shared_ptr<engine::Material>> PaintOldHoles();

} // namespace content
