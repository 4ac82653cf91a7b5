#pragma once

#include <memory>

namespace engine {

class Mesh;

/// A new cube of side 1 around the origin.
std::shared_ptr<Mesh> MakeCubeMesh();

/// A new square of side 1 in the xy plane. It faces -z, so a camera that looks along +z sees its
/// texture upright.
std::shared_ptr<Mesh> MakeQuadMesh();

} // namespace engine
