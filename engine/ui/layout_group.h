#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

enum class LayoutDirection { Horizontal, Vertical };

/// Lines its active children up, left to right or top to bottom, at the sizes that they have.
class LayoutGroup : public UiComponent {
public:
    LayoutDirection m_Direction = LayoutDirection::Vertical;
    float m_Spacing = 0;
    Vector2 m_Padding;

    /// Where the line of children lies in the room that is left.
    Vector2 m_Alignment = Anchor::CENTRE;

    /// Makes each child as broad as the group, across the direction.
    bool m_StretchChildren = false;

    /// Gives each child an equal share of the group's length.
    bool m_ShareLength = false;

    /// Makes the group as long as its children need.
    bool m_FitLength = false;

private:
    void PrepareLayout() override;
    void FinishLayout() override;

    /// Exchanges x and y in a vertical group, so that x always runs along the line.
    Vector2 Oriented(Vector2 a_Vector) const;
};

} // namespace engine
