#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

#include <optional>

namespace engine {

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vector2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vector2 LEFT{0, 0.5f}, CENTRE{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vector2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
} // namespace Anchor

/// Where a rectangle lies in its parent, in canvas units with y up.
struct Placement {
    Vector2 anchorMin = Anchor::CENTRE;
    Vector2 anchorMax = Anchor::CENTRE;
    Vector2 pivot = Anchor::CENTRE;
    Vector2 position;  ///< Of the pivot, from the matching point between the anchors.
    Vector2 sizeDelta; ///< The size beyond the span of the anchors.

    /// A fixed size, with its own `a_Anchor` point at an offset from the same point of the parent.
    static constexpr Placement At(Vector2 a_Anchor, Vector2 a_Offset, Vector2 a_Size)
    {
        return {a_Anchor, a_Anchor, a_Anchor, a_Offset, a_Size};
    }

    /// A fixed size in the middle of the parent, or wherever a layout group puts it.
    static constexpr Placement Sized(Vector2 a_Size) { return At(Anchor::CENTRE, {}, a_Size); }

    /// The whole parent, less margins.
    static constexpr Placement Fill(float a_Left, float a_Bottom, float a_Right, float a_Top)
    {
        return {{0, 0},
                {1, 1},
                Anchor::CENTRE,
                {(a_Left - a_Right) / 2, (a_Bottom - a_Top) / 2},
                {-a_Left - a_Right, -a_Bottom - a_Top}};
    }
    static constexpr Placement Fill(float a_Margin = 0) { return Fill(a_Margin, a_Margin, a_Margin, a_Margin); }

    /// A strip as wide as the parent less side margins, at its top (`a_Level` 1), middle or bottom (0).
    static constexpr Placement Strip(float a_Level, float a_OffsetY, float a_Height, float a_SideMargin = 0)
    {
        return {{0, a_Level}, {1, a_Level}, {0.5f, a_Level}, {0, a_OffsetY}, {-2 * a_SideMargin, a_Height}};
    }
};

/// Gives an object of a canvas its rectangle, and keeps the object's transform at the rectangle's pivot.
/// Moving the transform moves the anchored position by as much.
class RectTransform : public BuiltInComponent {
public:
    /// The object's own, which is added when it has none.
    static RectTransform& Of(SceneObject& a_Object);

    const Placement& GetPlacement() const;
    void SetPlacement(const Placement& a_Placement);

    Vector2 AnchoredPosition() const { return GetPlacement().position; }
    void SetAnchoredPosition(Vector2 a_Position);
    Vector2 SizeDelta() const { return m_Placement.sizeDelta; }
    void SetSizeDelta(Vector2 a_SizeDelta);

    Vector2 Size() const;
    void SetSize(Vector2 a_Size) { SetSizeDelta(SizeDelta() + a_Size - Size()); }

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;

    /// The pixels that enclose the rectangle; empty outside a canvas and behind the camera.
    Rect ScreenRect() const;

    /// The point of the object's own space under a pixel; none when its plane is not seen there.
    std::optional<Vector2> ScreenToLocal(Vector2 a_ScreenPoint) const;

    /// Null when the parent is no rectangle.
    RectTransform* Parent() const;

    /// The active children that are rectangles, in order.
    std::vector<RectTransform*> ActiveChildren() const;

    /// Moves the transform to where the placement says. The layout pass calls it every frame.
    void UpdateTransform();

private:
    mutable Placement m_Placement;
    mutable Vector2 m_LastLocalPosition;
};

/// Base of the components that live on a rectangle.
class UiComponent : public BuiltInComponent {
public:
    RectTransform& GetRectTransform() const;

    /// The layout pass calls these on enabled components, before and after it visits the children.
    virtual void PrepareLayout() {}
    virtual void FinishLayout() {}

private:
    mutable Ref<RectTransform> m_RectTransform;
};

/// A new child with a rectangle.
SceneObject& AddRectangle(SceneObject& a_Parent, std::string a_Name, const Placement& a_Placement = Placement::Fill());

/// A new child with a rectangle and a `T`.
template <class T>
T& AddRectangle(SceneObject& a_Parent, std::string a_Name, const Placement& a_Placement = Placement::Fill())
{
    return AddRectangle(a_Parent, std::move(a_Name), a_Placement).AddComponent<T>();
}

} // namespace engine
