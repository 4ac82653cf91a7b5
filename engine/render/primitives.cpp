/*
 * Builds the basic shapes in code, with the cube put together from six copies of the quad.
 */
#include "engine/render/primitives.h"

#include "engine/render/mesh.h"

namespace engine {

std::shared_ptr<Mesh> MakeQuadMesh()
{
    auto quad = std::make_shared<Mesh>();
    quad->name = "Quad";
    quad->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vector2 uv : quad->uvs)
        quad->positions.push_back({uv.x - 0.5f, uv.y - 0.5f, 0});
    quad->normals.assign(4, Vector3::BACK);
    quad->AddQuadIndices(0, 1, 2, 3);
    return quad;
}

std::shared_ptr<Mesh> MakeCubeMesh()
{
    const std::shared_ptr<Mesh> face = MakeQuadMesh();
    auto cube = std::make_shared<Mesh>();
    cube->name = "Cube";
    for (const Vector3 side :
         {Vector3::LEFT, Vector3::RIGHT, Vector3::DOWN, Vector3::UP, Vector3::BACK, Vector3::FORWARD})
        cube->Append(*face, Matrix4::TRS(side / 2, Quaternion::LookRotation(-side)));
    return cube;
}

} // namespace engine
