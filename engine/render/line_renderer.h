#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a ribbon with round ends through a list of world points; a single point is a dot.
/// Shaders get the distance along the line as u, and as v 0.5 on the centre line and 0 or 1 on the rim.
class LineRenderer : public Renderer {
public:
    enum class Facing {
        Viewer,
        Up ///< Lies flat, like a mark on the ground.
    };

    LineRenderer() { m_CastsShadows = false; }

    const std::vector<Vector3>& Positions() const { return m_Positions; }
    void SetPositions(std::vector<Vector3> a_Positions);
    void AddPosition(Vector3 a_Position);

    void SetWidth(float a_Width);
    void SetColor(Color a_Color);
    void SetFacing(Facing a_Facing);

    Bounds WorldBounds() override;
    Geometry GetGeometry(const Transform& a_Viewer) override;

private:
    const Material& PlainMaterial() const override;
    void Rebuild(Vector3 a_Eye);
    std::uint32_t AddVertex(Vector3 a_Position, Vector2 a_Uv);
    void AddCap(Vector3 a_Centre, Vector3 a_Side, Vector3 a_Outward, float a_Distance);

    std::vector<Vector3> m_Positions;
    Bounds m_Bounds;
    float m_Width = 0.1f;
    Color m_Color = Color::WHITE;
    Facing m_Facing = Facing::Viewer;
    Mesh m_Mesh;
    bool m_Stale = true;
};

} // namespace engine
