/*
 * Turns a list of world points into a ribbon mesh. The setters only store values and mark the mesh
 * stale; `GetGeometry` rebuilds it when it is next asked for. `Rebuild` walks the points once,
 * laying pairs of edge vertices and joining each pair to the one before, with half discs at the
 * ends and at sharp corners.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/material.h"

namespace engine {
namespace {

constexpr int CAP_SEGMENTS = 6;

/// A corner sharper than this (as the cosine of the turn) is rounded, because a mitre would pinch or spike.
constexpr float SHARPEST_MITRE = 0.75f;

struct PlainLine {
    Material material{"unlit", TRANSPARENT_STATE};
};

} // namespace

// Taken by value, so a caller may pass this line's own `Positions()` even though the list is
// cleared first.
void LineRenderer::SetPositions(std::vector<Vector3> a_Positions)
{
    m_Positions.clear();
    m_Bounds = {};
    m_Stale = true;
    for (const Vector3 position : a_Positions)
        AddPosition(position);
}

void LineRenderer::AddPosition(Vector3 a_Position)
{
    m_Positions.push_back(a_Position);
    m_Bounds.Include(a_Position);
    m_Stale = true;
}

void LineRenderer::SetWidth(float a_Width)
{
    m_Width = a_Width;
    m_Stale = true;
}

void LineRenderer::SetColor(Color a_Color)
{
    m_Color = a_Color;
    m_Stale = true;
}

void LineRenderer::SetFacing(Facing a_Facing)
{
    m_Facing = a_Facing;
    m_Stale = true;
}

Bounds LineRenderer::WorldBounds()
{
    // Half the width is added on every side, since the ribbon and its caps reach that far from the
    // points.
    return m_Bounds.IsEmpty() ? m_Bounds
                              : Bounds::FromCentre(m_Bounds.Centre(), m_Bounds.Size() + Vector3::ONE * m_Width);
}

Renderer::Geometry LineRenderer::GetGeometry(const Transform& a_Viewer)
{
    // A ribbon that faces the viewer depends on the eye, so it is built anew at each call, into
    // the same mesh. One that lies flat is kept until a setter marks it stale.
    if (m_Stale || m_Facing == Facing::Viewer)
        Rebuild(a_Viewer.Position());
    return {&m_Mesh};
}

const Material& LineRenderer::PlainMaterial() const { return Service<PlainLine>().material; }

std::uint32_t LineRenderer::AddVertex(Vector3 a_Position, Vector2 a_Uv)
{
    m_Mesh.positions.push_back(a_Position);
    m_Mesh.uvs.push_back(a_Uv);
    m_Mesh.colors.push_back(m_Color);
    return std::uint32_t(m_Mesh.VertexCount() - 1);
}

// Fans a half disc from `a_Side` through `a_Outward` to the opposite side, in steps of 30 degrees.
// Both offsets must already have the radius as their length.
void LineRenderer::AddCap(Vector3 a_Centre, Vector3 a_Side, Vector3 a_Outward, float a_Distance)
{
    const std::uint32_t centre = AddVertex(a_Centre, {a_Distance, 0.5f});
    for (int i = 0; i <= CAP_SEGMENTS; ++i) {
        const float angle = PI * i / CAP_SEGMENTS;
        const std::uint32_t rim =
            AddVertex(a_Centre + a_Side * std::cos(angle) + a_Outward * std::sin(angle), {a_Distance, 0});
        if (i > 0)
            m_Mesh.indices.insert(m_Mesh.indices.end(), {centre, rim - 1, rim});
    }
}

void LineRenderer::Rebuild(Vector3 a_Eye)
{
    m_Stale = false;
    m_Mesh.Clear();
    std::vector<Vector3> points = m_Positions;
    const auto coincide = [](Vector3 a_A, Vector3 a_B) { return Distance(a_A, a_B) <= NORMALISE_EPSILON; };
    // Neighbours that coincide would give a segment no direction. `m_Positions` itself keeps them.
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());

    const float radius = m_Width / 2;
    float distance = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 point = points[i];
        const Vector3 normal = m_Facing == Facing::Up ? Vector3::UP : (a_Eye - point).Normalised();
        const bool first = i == 0, last = i + 1 == points.size();
        const Vector3 in = first ? Vector3{} : (point - points[i - 1]).Normalised();
        const Vector3 out = last ? Vector3{} : (points[i + 1] - point).Normalised();
        distance += first ? 0 : Distance(point, points[i - 1]);

        // Adds the ribbon's two edge vertices, and answers the offset to the left one.
        const auto addRung = [&](Vector3 a_Along, bool a_Joined) {
            const Vector3 side = Cross(a_Along, normal).Normalised() * radius;
            const std::uint32_t left = AddVertex(point + side, {distance, 0});
            AddVertex(point - side, {distance, 1});
            // The rung before must be the last two vertices in the mesh, so nothing may be added
            // between two joined rungs.
            if (a_Joined)
                m_Mesh.AddQuadIndices(left - 2, left, left + 1, left - 1);
            return side;
        };

        if (!first && !last && Dot(in, out) >= SHARPEST_MITRE) {
            addRung(in + out, true);
            continue;
        }
        // A lone point has no direction, so any one across the normal will do; its two half discs
        // then make the dot.
        const Vector3 arriving = !first ? in : !last ? out : Perpendicular(normal);
        const Vector3 leaving = last ? arriving : out;
        // A sharp corner ends one ribbon and starts another: a cap forwards, a cap backwards, then
        // a fresh rung. That rung comes last so that the next point can join to it.
        if (!first || last)
            AddCap(point, addRung(arriving, !first), arriving * radius, distance);
        const Vector3 side = Cross(leaving, normal).Normalised() * radius;
        if (first || !last)
            AddCap(point, -side, leaving * -radius, distance);
        if (!last)
            addRung(leaving, false);
    }
}

} // namespace engine
