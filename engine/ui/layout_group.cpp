/*
 * Sizes and places a rectangle's active children along one line. PrepareLayout hands out sizes
 * before the children are visited, and FinishLayout measures them afterwards to set the group's
 * length and their positions. Both reckon with x along the line; Oriented is its own inverse, so
 * it leads into that frame and back.
 */
#include "engine/ui/layout_group.h"

namespace engine {

Vector2 LayoutGroup::Oriented(Vector2 a_Vector) const
{
    return m_Direction == LayoutDirection::Horizontal ? a_Vector : Vector2{a_Vector.y, a_Vector.x};
}

void LayoutGroup::PrepareLayout()
{
    const std::vector<RectTransform*> children = GetRectTransform().ActiveChildren();
    const Vector2 room = Oriented(GetRectTransform().Size() - m_Padding * 2);
    for (RectTransform* child : children) {
        Vector2 size = Oriented(child->Size());
        // Three children in a room of 100 with spacing 10 get 110 / 3 - 10 = 26.7 each, which with
        // two gaps fills the room.
        if (m_ShareLength)
            size.x = (room.x + m_Spacing) / float(children.size()) - m_Spacing;
        if (m_StretchChildren)
            size.y = room.y;

        // Anchored to a point, the child keeps its size when the group's changes.
        child->SetPlacement({Anchor::TOP_LEFT, Anchor::TOP_LEFT, child->GetPlacement().pivot, {}, Oriented(size)});
    }
}

void LayoutGroup::FinishLayout()
{
    RectTransform& own = GetRectTransform();
    const std::vector<RectTransform*> children = own.ActiveChildren();
    // Starts one spacing short because the loop adds one for every child, but gaps lie only
    // between them.
    float length = children.empty() ? 0 : -m_Spacing;
    for (const RectTransform* child : children)
        length += Oriented(child->Size()).x + m_Spacing;

    const Vector2 padding = Oriented(m_Padding);
    if (m_FitLength)
        own.SetSize(Oriented({length + 2 * padding.x, Oriented(own.Size()).y}));

    // Measured from the top left corner, rightwards and downwards.
    const Vector2 room = Oriented(own.Size()) - padding * 2;
    const Vector2 alignment = Oriented({m_Alignment.x, 1 - m_Alignment.y});
    float along = padding.x + (room.x - length) * alignment.x;
    for (RectTransform* child : children) {
        const Vector2 size = child->Size();
        const Vector2 pivot = child->GetPlacement().pivot;
        const Vector2 corner = Oriented({along, padding.y + (room.y - Oriented(size).y) * alignment.y});
        // Anchors count y upwards from the parent's top, hence the minus: a corner 10 down, height
        // 40 and pivot 0.5 give -30.
        child->SetAnchoredPosition({corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)});
        along += Oriented(size).x + m_Spacing;
    }
}

} // namespace engine
