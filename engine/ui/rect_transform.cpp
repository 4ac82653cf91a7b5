/*
 * Works out sizes and positions of rectangles from their anchors, and converts between a
 * rectangle's own space and the screen. Sizes are computed on demand, up through the parents as
 * far as anchors span them, while positions reach the transform only through UpdateTransform.
 * m_LastLocalPosition holds the transform's position as last seen, so that GetPlacement can tell a
 * move made directly on the transform and add it to the anchored position.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace engine {

RectTransform& RectTransform::Of(SceneObject& a_Object)
{
    auto* existing = a_Object.GetComponent<RectTransform>();
    return existing ? *existing : a_Object.AddComponent<RectTransform>();
}

const Placement& RectTransform::GetPlacement() const
{
    const Vector2 local = GetTransform().LocalPosition().XY();
    // An anchored position of 10 whose transform went from 110 to 115 becomes 15. Reading
    // therefore updates the mutable members, and a second read adds nothing.
    m_Placement.position += local - m_LastLocalPosition;
    m_LastLocalPosition = local;
    return m_Placement;
}

void RectTransform::SetPlacement(const Placement& a_Placement)
{
    m_Placement = a_Placement;
    SetAnchoredPosition(a_Placement.position);
}

void RectTransform::SetAnchoredPosition(Vector2 a_Position)
{
    m_Placement.position = a_Position;
    // Takes the present position as seen before updating; otherwise GetPlacement would add an
    // earlier move of the transform to the new position.
    m_LastLocalPosition = GetTransform().LocalPosition().XY();
    UpdateTransform();
}

// The new size counts at once, but children anchored to this rectangle move only at their own
// UpdateTransform.
void RectTransform::SetSizeDelta(Vector2 a_SizeDelta) { m_Placement.sizeDelta = a_SizeDelta; }

Vector2 RectTransform::Size() const
{
    const Vector2 span = m_Placement.anchorMax - m_Placement.anchorMin;
    // Anchors on one point make the parent's size irrelevant, so the walk upwards ends here. With
    // anchors from 0 to 1, a parent 200 wide and a delta of -20 give 180.
    const RectTransform* parent = span == Vector2{} ? nullptr : Parent();
    return m_Placement.sizeDelta + (parent ? Scale(parent->Size(), span) : Vector2{});
}

Rect RectTransform::LocalRect() const
{
    const Vector2 size = Size();
    // A width of 100 with pivot 0.25 runs from -25 to 75.
    return {-m_Placement.pivot.x * size.x, -m_Placement.pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::ScreenRect() const
{
    const auto* canvas = GetObject().GetComponentInParent<Canvas>();
    if (!canvas)
        return {};
    const Rect rect = LocalRect();
    Bounds bounds;
    for (const Vector2 corner : {Anchor::BOTTOM_LEFT, Anchor::BOTTOM_RIGHT, Anchor::TOP_LEFT, Anchor::TOP_RIGHT}) {
        const Vector3 world = GetTransform().TransformPoint(ToVector3(rect.Min() + Scale(rect.Size(), corner)));
        const std::optional<Vector2> pixel = canvas->ToScreen(world);
        // One corner without a pixel empties the whole result, as the box around the others would
        // be wrong.
        if (!pixel)
            return {};
        bounds.Include(ToVector3(*pixel));
    }
    return Rect::FromCorners(bounds.min.XY(), bounds.max.XY());
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 a_ScreenPoint) const
{
    const auto* canvas = GetObject().GetComponentInParent<Canvas>();
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.WorldScale();
    const std::optional<Ray> ray = canvas ? canvas->RayThrough(a_ScreenPoint) : std::nullopt;
    // The scale is divided out at the end, so a flattened axis has no answer.
    if (!ray || scale.x == 0 || scale.y == 0)
        return std::nullopt;
    const std::optional<float> distance = ray->DistanceToPlane(transform.Position(), transform.Forward());
    if (!distance)
        return std::nullopt;
    const Vector3 offset = transform.InverseTransformDirection(ray->PointAt(*distance) - transform.Position());
    return Vector2{offset.x / scale.x, offset.y / scale.y};
}

RectTransform* RectTransform::Parent() const
{
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->GetObject().GetComponent<RectTransform>() : nullptr;
}

std::vector<RectTransform*> RectTransform::ActiveChildren() const
{
    std::vector<RectTransform*> children;
    for (const Transform* child : GetTransform().Children()) {
        if (!child->GetObject().IsActiveSelf())
            continue;
        if (auto* rectangle = child->GetObject().GetComponent<RectTransform>())
            children.push_back(rectangle);
    }
    return children;
}

void RectTransform::UpdateTransform()
{
    // Also brings m_LastLocalPosition up to date, so the comparison below is with where the
    // transform is now.
    const Placement& placement = GetPlacement();
    Vector2 local = placement.position;
    if (const RectTransform* parent = Parent()) {
        const Rect rect = parent->LocalRect();
        // The reference point lies between the anchors at the pivot's fraction: anchors 0.2 and
        // 0.6 with pivot 0.5 give 0.4 of the parent.
        const Vector2 anchor = placement.anchorMin + Scale(placement.anchorMax - placement.anchorMin, placement.pivot);
        local += rect.Min() + Scale(rect.Size(), anchor);
    }
    if (local != m_LastLocalPosition) {
        GetTransform().SetLocalPosition(ToVector3(local, GetTransform().LocalPosition().z));
        // Reads back what the transform holds, so that no difference from storing it passes for a
        // move later.
        m_LastLocalPosition = GetTransform().LocalPosition().XY();
    }
}

RectTransform& UiComponent::GetRectTransform() const
{
    if (!m_RectTransform)
        m_RectTransform = RectTransform::Of(GetObject());
    return *m_RectTransform;
}

SceneObject& AddRectangle(SceneObject& a_Parent, std::string a_Name, const Placement& a_Placement)
{
    SceneObject& child = a_Parent.AddChild(std::move(a_Name));
    child.AddComponent<RectTransform>().SetPlacement(a_Placement);
    return child;
}

} // namespace engine
