#pragma once

#include "engine/render/particle_system.h"

// Particles and other small things that move. An effect's system plays each time that its object is
// switched on, so one that waits for its moment should be switched off while the scene is built.
namespace content {

/// Each adds a system to the object. `a_Size` scales the effect: 1 suits a ball, 2 a pelican.
engine::ParticleSystem& AddSplash(engine::SceneObject& a_Object, float a_Size = 1);
engine::ParticleSystem& AddRipple(engine::SceneObject& a_Object, float a_Size = 1);
engine::ParticleSystem& AddSandPuff(engine::SceneObject& a_Object, float a_Size = 1);

/// These go on until they are stopped.
engine::ParticleSystem& AddSandSpray(engine::SceneObject& a_Object, float a_Size = 1);
engine::ParticleSystem& AddBubbles(engine::SceneObject& a_Object, float a_Size = 1);
engine::ParticleSystem& AddChimneySmoke(engine::SceneObject& a_Object);

/// A puff for a lifted foot, which removes itself.
engine::Template FootPuffTemplate();

/// Each fills the space in front of a camera, and goes along with it.
engine::ParticleSystem& AddRain(engine::SceneObject& a_Camera);
engine::ParticleSystem& AddDriftingSpecks(engine::SceneObject& a_Camera);

/// The foam that something leaves as it moves over the sea. `a_Parent` must stay at the origin.
engine::ParticleSystem& AddWake(engine::SceneObject& a_Parent, engine::Transform& a_Moving);

/// Gulls that circle a point; white ones, for a flock that must read as white from afar.
void AddFarBirds(engine::SceneObject& a_Parent, engine::Vector3 a_Centre, int a_Count, bool a_IsWhite = false);

/// For a story text in the world: it follows `TextDissolveEffect`.
std::shared_ptr<engine::Material> MakeDissolvingTextMaterial();

} // namespace content
