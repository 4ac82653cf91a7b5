/*
 * Simulates a patch of sand as a grid of vertices that can be pushed down and climb back. A
 * deformation only lowers current positions; each frame UpdateMesh raises the vertices a step, and
 * PublishMesh copies them into the mesh, renews its normals and hands it to the renderer and the
 * collider. The input component turns a held pointer into deformations by casting a ray.
 */
#include "game/hub/ground/deformable_mesh.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_mapping.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace Corvel {

Vertex::Vertex(Vector3 a_Position, Vector2 a_UV, Vector4 a_Tangent, float a_RisingSpeed)
    : OriginalPosition(a_Position), CurrentPosition(a_Position), UV(a_UV), Tangent(a_Tangent),
      m_RisingSpeed(a_RisingSpeed)
{
}

void Vertex::UpdateVertex()
{
    if (OriginalPosition.y <= CurrentPosition.y)
        return;
    // Deep dents recover quickly and shallow ones ever more slowly. A depth of 0.5 at speed 2 in a
    // frame of 0.02 seconds rises by 0.25 * 2 * 0.02 = 0.01.
    const float rise = (OriginalPosition - CurrentPosition).SqrLength() * m_RisingSpeed * Time::Delta();
    // The cap keeps a long frame from lifting the vertex past its rest height.
    CurrentPosition.y = std::min(CurrentPosition.y + rise, OriginalPosition.y);
}

void DeformableMesh::OnComponentCreated()
{
    m_UniformScale = GetTransform().LocalScale().x;
    m_MeshFilter = RequireComponent<MeshRenderer>();
    m_MeshCollider = RequireComponent<MeshCollider>();
    Generate();
}

void DeformableMesh::Generate()
{
    m_Vertices.clear();
    // The bounds are inclusive because n cells need n + 1 vertices: 2 by 1 cells make 6.
    for (int z = 0; z <= m_ZSize; ++z) {
        for (int x = 0; x <= m_XSize; ++x) {
            const Vector3 position{x * m_UniformScale - m_XSize * 0.5f, 0, z * m_UniformScale - m_ZSize * 0.5f};
            // The maximum avoids dividing by zero when a side has no cells.
            const Vector2 uv{float(x) / std::max(m_XSize, 1), float(z) / std::max(m_ZSize, 1)};
            // Each vertex keeps its own copy of the speed, so a later change to m_RisingSpeed
            // needs another Generate.
            m_Vertices.emplace_back(position, uv, Vector4{1, 0, 0, -1}, m_RisingSpeed);
        }
    }
    // Neighbours are raw pointers into m_Vertices, so linking must wait until the vector has
    // stopped growing.
    LinkNeighbours();

    m_Mesh = std::make_shared<Mesh>();
    m_Mesh->name = "Procedural Mesh";
    m_Mesh->uvs = GetVertexUVs();
    m_Mesh->tangents = GetVertexTangents();
    const std::uint32_t row = m_XSize + 1;
    for (int z = 0; z < m_ZSize; ++z) {
        for (int x = 0; x < m_XSize; ++x) {
            // Two triangles per cell, wound the same way. With m_XSize 2 a row has 3 vertices, so
            // the first cell uses 0, 3, 1 and 1, 3, 4.
            const std::uint32_t v = z * row + x;
            m_Mesh->indices.insert(m_Mesh->indices.end(), {v, v + row, v + 1, v + 1, v + row, v + row + 1});
        }
    }
    PublishMesh();
}

void DeformableMesh::LinkNeighbours()
{
    const auto link = [this](std::size_t a_First, std::size_t a_Second) {
        m_Vertices[a_First].AddNeighbour(m_Vertices[a_Second]);
        m_Vertices[a_Second].AddNeighbour(m_Vertices[a_First]);
    };
    const std::size_t row = m_XSize + 1;
    for (std::size_t i = 0; i < m_Vertices.size(); ++i) {
        // Each pair is linked once, from its lower index. The modulo test below keeps the last
        // vertex of a row from joining the first of the next.
        if (i + row < m_Vertices.size())
            link(i, i + row);
        if ((i + 1) % row != 0)
            link(i, i + 1);
    }
}

void DeformableMesh::PublishMesh()
{
    m_Mesh->positions = GetVertexPositions();
    m_Mesh->RecalculateNormals();
    m_Mesh->MarkChanged();
    m_MeshFilter->SetMesh(m_Mesh);
    m_MeshCollider->SetMesh(m_Mesh);
}

void DeformableMesh::UpdateMesh()
{
    for (Vertex& vertex : m_Vertices)
        vertex.UpdateVertex();
    PublishMesh();
}

void DeformableMesh::AddDeformation(Vector3 a_Point, float /*a_BrushSize*/, float a_DeformDepth)
{
    const Vector3 centre = GetTransform().InverseTransformPoint(a_Point);
    for (Vertex& vertex : m_Vertices) {
        // The dent fades with the squared distance: a depth of 1 gives -1 at the centre, -0.5 one
        // unit away and -0.2 at two. Adding 1 also keeps the divisor above zero.
        const float dent = -a_DeformDepth / ((vertex.CurrentPosition - centre).SqrLength() + 1);
        vertex.CurrentPosition.y = std::min(vertex.CurrentPosition.y, dent);
    }
}

std::vector<Vertex*> DeformableMesh::GetVertices()
{
    std::vector<Vertex*> vertices;
    for (Vertex& vertex : m_Vertices)
        vertices.push_back(&vertex);
    return vertices;
}

void DeformableMeshInput::OnFrame()
{
    // A press on one of the screen's controls is the control's.
    const Camera* camera = Input::Pointer().held && !InputMapping::IsPointerClaimed() ? Camera::Main() : nullptr;
    if (!camera)
        return;
    // The press point is moved one unit out along the normal, so on flat, unscaled sand a vertex
    // right under the hit is 1 away and sinks to half of m_DeformDepth.
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()));
    if (auto* sand = hit ? hit->collider->GetComponent<DeformableMesh>() : nullptr)
        sand->AddDeformation(hit->point + hit->normal, m_BrushSize, m_DeformDepth);
}

} // namespace Corvel
