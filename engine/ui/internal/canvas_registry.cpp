/*
 * Decides the order in which canvases and their graphics are drawn. The registry's list is
 * narrowed to root canvases, which are sorted back to front. For one root, a walk down its active
 * children gathers the enabled graphics, handing inherited state down by value so that siblings
 * cannot affect each other. Both sorts are stable, so ties keep registry or hierarchy order.
 */
#include "engine/ui/internal/canvas_registry.h"

#include "engine/render/camera.h"
#include "engine/ui/graphics/graphic.h"

#include <tuple>

namespace engine {
namespace {

// Sorts ascending: higher render mode values first, then lower sorting orders, then greater
// distances. World canvases 10 and 4 units from their cameras give -10 and -4, so the farther one
// is drawn first.
auto SortKey(const Canvas* a_Canvas)
{
    float distance = 0;
    if (const Camera* camera = a_Canvas->GetRenderMode() == RenderMode::WorldSpace ? a_Canvas->WorldCamera() : nullptr)
        distance = Distance(camera->GetTransform().Position(), a_Canvas->GetTransform().Position());
    return std::tuple(-int(a_Canvas->GetRenderMode()), a_Canvas->SortingOrder(), -distance);
}

Rect Intersection(const Rect& a_A, const Rect& a_B)
{
    const Vector2 min{std::max(a_A.x, a_B.x), std::max(a_A.y, a_B.y)};
    const Vector2 max{std::min(a_A.Max().x, a_B.Max().x), std::min(a_A.Max().y, a_B.Max().y)};
    return {min.x, min.y, std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)};
}

void Collect(const RectTransform& a_Rectangle, ShownGraphic a_State, std::vector<ShownGraphic>& a_Shown)
{
    if (const auto* canvas = a_Rectangle.GetComponent<Canvas>()) {
        if (!canvas->IsEnabled())
            return;
        const auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
        // Replaces the inherited value: a nested canvas without its own raycaster turns it off for
        // everything below.
        a_State.hasRaycaster = raycaster && raycaster->IsEnabled();
        if (canvas->OverrideSorting() && &canvas->Root() != canvas)
            a_State.sortingOrder = canvas->SortingOrder();
    }
    if (const auto* group = a_Rectangle.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
        a_State.alpha *= group->Alpha();
        a_State.passesPointer |= !group->BlocksRaycasts();
    }
    // Alpha is only multiplied and the flag only set further down, so nothing below could be seen
    // or hit. An invisible graphic that still blocks the pointer is kept.
    if (a_State.alpha == 0 && a_State.passesPointer)
        return;

    if (auto* graphic = a_Rectangle.GetComponent<Graphic>(); graphic && graphic->IsEnabled()) {
        a_State.graphic = graphic;
        a_Shown.push_back(a_State);
    }
    if (const auto* mask = a_Rectangle.GetComponent<RectMask>(); mask && mask->IsEnabled()) {
        // Set after the object's own graphic was stored, so the mask clips only its children.
        const Rect own = a_Rectangle.ScreenRect();
        a_State.clip = a_State.clip ? Intersection(*a_State.clip, own) : own;
    }
    for (const RectTransform* child : a_Rectangle.ActiveChildren())
        Collect(*child, a_State, a_Shown);
}

} // namespace

std::vector<Canvas*> CanvasRegistry::SortedRoots() const
{
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas && &canvas->Root() == canvas.Get())
            roots.push_back(canvas.Get());
    }
    std::ranges::stable_sort(roots, {}, SortKey);
    return roots;
}

std::vector<ShownGraphic> CollectGraphics(const Canvas& a_Root)
{
    std::vector<ShownGraphic> shown;
    Collect(a_Root.GetRectTransform(), {}, shown);
    std::ranges::stable_sort(shown, {}, &ShownGraphic::sortingOrder);
    return shown;
}

} // namespace engine
