#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>

namespace engine {

class Mesh;
class WalkableSurface;

struct NavMeshSettings {
    /// The grain at which the ground is examined. The time to build grows with the number of cells.
    float cellSize = 0.3f;
    float cellHeight = 0.1f;

    /// The distance that is kept from the ground's edges and from what is too steep.
    float agentRadius = 0.3f;
    float agentHeight = 1;
    float maxStep = 0.4f;

    /// In degrees.
    float maxSlope = 50;

    /// In world space. Unless this is empty, only the ground inside it is used.
    Bounds bounds;
};

/// Where agents can walk. Built from its ground when it is first needed; it does not follow later changes.
class NavMesh : public BuiltInComponent {
public:
    NavMeshSettings m_Settings;

    NavMesh();
    ~NavMesh() override;

    /// Adds ground, or an obstacle if it is steep. The mesh need not be drawn, and is placed in world space.
    void AddGround(std::shared_ptr<const Mesh> a_Mesh, const Matrix4& a_LocalToWorld = {});

    /// The nearest point on any active navigation mesh, if there is one within the distance.
    static std::optional<Vector3> NearestPoint(Vector3 a_Position, float a_MaxDistance);

private:
    friend class NavMeshAgent;

    struct Ground {
        std::shared_ptr<const Mesh> mesh;
        Matrix4 localToWorld;
    };

    /// The mesh that `NearestPoint` would answer from.
    static NavMesh* Nearest(Vector3 a_Position, float a_MaxDistance);

    void OnEnabled() override;
    void OnDisabled() override;
    WalkableSurface& Surface();

    std::vector<Ground> m_Ground;
    std::unique_ptr<WalkableSurface> m_Surface;
};

} // namespace engine
