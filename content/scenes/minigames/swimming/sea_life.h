#pragma once

#include "content/kit/shape.h"

// What grows, drifts and lies on the sea bed. Everything stands on y = 0 and shows its best side to -z.
namespace content {

/// Knee-high, to be drawn as a plant.
std::shared_ptr<engine::Mesh> Eelgrass(int a_Seed);

/// Each is about 1 m tall or wide.
Shape BrainCoral(int a_Seed);
Shape SeaFan(int a_Seed);
Shape Sponges(int a_Seed);
Shape Jellyfish();

/// A tower of weedy stone.
Shape SeaStack(float a_Height, float a_Radius, int a_Seed);

/// 9 m wide and 6 m tall.
Shape StoneArch();

/// A barnacled post of an old pier.
Shape Pile(float a_Height, int a_Seed);

Shape ShipsAnchor();

/// A hull 11 m long along x, with a stump and one tall mast.
Shape SunkenShip();

/// 11 m long along x.
Shape WhaleBones();

} // namespace content
