#pragma once

#include "engine/render/line_renderer.h"

namespace Corvel {

/// One stroke in the sand, kept as the points of the line renderer beside it.
class DrawingLine : public engine::Component {
public:
    void SetSortingOrder(int a_SortingOrder) { m_LineRenderer->m_SortingOrder = a_SortingOrder; }

    /// Appends a point of the world.
    void AddPosition(engine::Vector3 a_Position) { m_LineRenderer->AddPosition(a_Position); }

    /// False, and the zero vector, for an empty line.
    bool GetLastPosition(engine::Vector3& a_Position) const
    {
        const std::vector<engine::Vector3>& points = m_LineRenderer->Positions();
        a_Position = points.empty() ? engine::Vector3{} : points.back();
        return !points.empty();
    }

private:
    void OnComponentCreated() override { m_LineRenderer = RequireComponent<engine::LineRenderer>(); }

    engine::Ref<engine::LineRenderer> m_LineRenderer;
};

} // namespace Corvel
