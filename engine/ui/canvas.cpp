/*
 * Lays out trees of rectangles and converts between screen points and canvas positions.
 * UpdateLayout does its work on the outermost canvas only: it fits that canvas to the window if it
 * is on the screen, settles sizes through the whole tree, then updates the transforms from the top
 * down. Mode, camera and scale are read from the root, so a nested canvas follows it.
 */
#include "engine/ui/canvas.h"

#include "engine/core/per_run.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/internal/canvas_registry.h"

namespace engine {
namespace {

// Components prepare on the way down and finish on the way up, so FinishLayout runs when the
// children below have settled. The list is taken once, so the same components get both calls.
void SettleSizes(RectTransform& a_Rectangle)
{
    std::vector<UiComponent*> components = a_Rectangle.GetObject().GetComponents<UiComponent>();
    std::erase_if(components, [](const UiComponent* a_Component) { return !a_Component->IsEnabled(); });
    for (UiComponent* component : components)
        component->PrepareLayout();
    for (RectTransform* child : a_Rectangle.ActiveChildren())
        SettleSizes(*child);
    for (UiComponent* component : components)
        component->FinishLayout();
}

void PlaceChildren(const RectTransform& a_Rectangle)
{
    for (RectTransform* child : a_Rectangle.ActiveChildren()) {
        // A parent is updated before its children, whose placement builds on it.
        child->UpdateTransform();
        PlaceChildren(*child);
    }
}

} // namespace

Camera* Canvas::WorldCamera() const
{
    Camera* camera = Root().m_Camera.Get();
    return camera ? camera : Camera::Main();
}

void Canvas::SetWorldCamera(Camera* a_Camera) { m_Camera = a_Camera; }

const Canvas& Canvas::Root() const
{
    const Transform* parent = GetTransform().Parent();
    // The search starts at the parent, as this canvas would otherwise find itself, and repeats
    // until nothing lies above.
    const Canvas* outer = parent ? parent->GetObject().GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

float Canvas::ScaleFactor() const
{
    const Canvas& root = Root();
    const Vector2 reference = root.m_ReferenceSize;
    const Vector2 screen = Screen::Size();
    // The smaller ratio makes the whole reference fit: a 1920 x 1080 window with a 1280 x 720
    // reference gives 1.5.
    const float fitted = std::min(screen.x / reference.x, screen.y / reference.y);
    if (root.m_NarrowestWidth <= 0)
        return fitted;
    // With a narrowest width of 640, a 720 x 1280 window gives 1.125 instead of 0.5625, so the
    // canvas is 640 units wide. The height ratio still caps the growth, and the result never falls
    // below `fitted`.
    return std::max(fitted, std::min(screen.x / root.m_NarrowestWidth, screen.y / reference.y));
}

std::optional<Vector2> Canvas::ToScreen(Vector3 a_WorldPosition) const
{
    if (GetRenderMode() != RenderMode::WorldSpace)
        return a_WorldPosition.XY();
    const Camera* camera = WorldCamera();
    const Vector3 point = camera ? camera->WorldToScreenPoint(a_WorldPosition) : Vector3{};
    // A point level with the camera, at z = 0, has no pixel either.
    return point.z > 0 ? std::optional(point.XY()) : std::nullopt;
}

std::optional<Ray> Canvas::RayThrough(Vector2 a_ScreenPoint) const
{
    constexpr float IN_FRONT_OF_ANY_RECTANGLE = -4096;
    if (GetRenderMode() != RenderMode::WorldSpace)
        return Ray{ToVector3(a_ScreenPoint, IN_FRONT_OF_ANY_RECTANGLE)};
    const Camera* camera = WorldCamera();
    return camera ? std::optional(camera->ScreenPointToRay(a_ScreenPoint)) : std::nullopt;
}

void Canvas::UpdateLayout()
{
    if (&Root() != this)
        return;
    // The fit comes first because the sizes below depend on the root's.
    if (m_RenderMode != RenderMode::WorldSpace)
        FitToScreen();
    SettleSizes(GetRectTransform());
    PlaceChildren(GetRectTransform());
}

void Canvas::FitToScreen()
{
    const float scale = ScaleFactor();
    GetRectTransform().SetSizeDelta(Screen::Size() / scale);

    // The canvas may hang below any object, whose pose must not reach it.
    Transform& transform = GetTransform();
    const Vector3 inherited = transform.Parent() ? transform.Parent()->WorldScale() : Vector3::ONE;
    // Dividing by a zero scale is impossible, so the pose stays as it was; the new size is already
    // set.
    if (inherited.x == 0 || inherited.y == 0 || inherited.z == 0)
        return;
    transform.SetPositionAndRotation(ToVector3(Screen::Size() / 2), {});
    // Dividing cancels the parents' scale: a wanted 1.5 below a parent scaled by 2 becomes a local
    // 0.75.
    transform.SetLocalScale({scale / inherited.x, scale / inherited.y, scale / inherited.z});
}

void Canvas::OnEnabled() { Service<CanvasRegistry>().canvases.push_back(*this); }

// Undoes the push in OnEnabled, so that the registry does not keep a canvas that is disabled.
void Canvas::OnDisabled() { std::erase(Service<CanvasRegistry>().canvases, this); }

} // namespace engine
