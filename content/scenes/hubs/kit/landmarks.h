#pragma once

#include "content/kit/shape.h"
#include "content/scenes/hubs/kit/hub.h"

namespace content {

/// Sets things down by their place along a hub's trail and their distance seaward of it.
class Landmarks {
public:
    explicit Landmarks(const Hub& a_Hub) : m_Hub(a_Hub) {}

    /// Merges what has been put down.
    void Finish() { m_Batch.AddTo(*m_Hub.shore.root); }

    /// The pelican walks round what is more than ankle-high.
    void Put(const Shape& a_Shape, float a_X, float a_Seaward, float a_Yaw = 0, float a_Scale = 1);
    /// Tilted to the slope and sunk a little into it, as something loose that has come to rest there.
    void Rest(Shape a_Shape, float a_X, float a_Seaward, float a_Yaw = 0, float a_Scale = 1);

    void PutFence(float a_X, float a_Seaward, float a_Length);

    /// Its ramp begins there.
    void PutJetty(float a_X, float a_Seaward, float a_Length, float a_Yaw);

    /// Stands on its own object, to which lights and the like may be added; the pelican walks round it.
    engine::SceneObject& Stand(std::string a_Name, const Shape& a_Shape, float a_X, float a_Seaward, float a_Yaw = 0);

    /// Something that rides the waves.
    engine::SceneObject& Moor(const Shape& a_Shape, float a_X, float a_Seaward, float a_Yaw);

    /// Pelicans that stand about, each at an x, a distance seaward and a yaw.
    void PutPelicans(std::initializer_list<engine::Vector3> a_Places);

    SceneryBatch& Batch() { return m_Batch; }

private:
    /// So that the pelican walks round what stands in his way, rather than through it.
    void Block(const engine::Mesh& a_Mesh, const engine::Matrix4& a_LocalToWorld);

    const Hub& m_Hub;
    SceneryBatch m_Batch;
};

} // namespace content
