#pragma once

#include "engine/scene/component.h"

namespace engine {
class Mesh;
class MeshCollider;
class MeshRenderer;
} // namespace engine

namespace Corvel {

/// One point of the sand's grid, in the grid's own space.
class Vertex {
public:
    Vertex(engine::Vector3 a_Position, engine::Vector2 a_UV, engine::Vector4 a_Tangent, float a_RisingSpeed);

    engine::Vector3 OriginalPosition;
    engine::Vector3 CurrentPosition;
    engine::Vector2 UV;
    engine::Vector4 Tangent;

    void AddNeighbour(Vertex& a_Neighbour) { m_Neighbours.push_back(&a_Neighbour); }
    std::vector<Vertex*> GetNeighbours() const { return m_Neighbours; }

    /// One frame's rise towards the rest height, by the square of the depth.
    void UpdateVertex();

private:
    float m_RisingSpeed;
    std::vector<Vertex*> m_Neighbours;
};

/// A patch of sand that can be pressed in and fills up again. It makes the mesh of the mesh renderer and the
/// mesh collider beside it.
class DeformableMesh : public engine::Component {
public:
    /// In cells, which are as wide as the object's local scale.
    int m_XSize = 0;
    int m_ZSize = 0;
    float m_RisingSpeed = 0;

    /// Makes a new, flat grid; earlier pointers to vertices are void.
    void Generate();
    void UpdateMesh();

    /// Presses the sand to `a_DeformDepth` at a world point, and ever less around it. It never raises any.
    void AddDeformation(engine::Vector3 a_Point, float a_BrushSize, float a_DeformDepth);

    /// Row by row.
    std::vector<Vertex*> GetVertices();
    std::vector<engine::Vector3> GetVertexPositions() const { return Collect(&Vertex::CurrentPosition); }
    std::vector<engine::Vector2> GetVertexUVs() const { return Collect(&Vertex::UV); }
    std::vector<engine::Vector4> GetVertexTangents() const { return Collect(&Vertex::Tangent); }

private:
    void OnComponentCreated() override;
    void OnFrame() override { UpdateMesh(); }
    void LinkNeighbours();
    void PublishMesh();

    template <class T> std::vector<T> Collect(T Vertex::*a_Field) const
    {
        std::vector<T> values;
        values.reserve(m_Vertices.size());
        for (const Vertex& vertex : m_Vertices)
            values.push_back(vertex.*a_Field);
        return values;
    }

    engine::Ref<engine::MeshRenderer> m_MeshFilter;
    engine::Ref<engine::MeshCollider> m_MeshCollider;
    std::vector<Vertex> m_Vertices;
    std::shared_ptr<engine::Mesh> m_Mesh;
    float m_UniformScale = 1;
};

/// Presses whichever `DeformableMesh` is under the pointer while that is held.
class DeformableMeshInput : public engine::Component {
public:
    float m_BrushSize = 0;
    float m_DeformDepth = 0;

private:
    void OnFrame() override;
};

} // namespace Corvel
