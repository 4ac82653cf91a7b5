/*
 * Runs the canvases through layout, input and drawing, and answers what lies under a point. Update
 * lays out the root canvases before the input module runs; Draw lays them out again and lets each
 * visible graphic paint through its own Painter into one list per root. Hit tests walk the same
 * roots and graphics backwards, so what is painted last is hit first. DrawHidden paints the
 * graphics that are not shown, into lists set up the same way.
 */
#include "engine/ui/user_interface.h"

#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/immediate/gui.h"
#include "engine/ui/internal/canvas_registry.h"
#include "engine/ui/internal/glyph_atlas.h"
#include "engine/ui/internal/input_module.h"
#include "engine/ui/internal/painter.h"

#include <ranges>

namespace engine {
namespace {

bool IsHit(const ShownGraphic& a_Shown, Vector2 a_ScreenPoint)
{
    if (!a_Shown.graphic->m_RaycastTarget || !a_Shown.hasRaycaster || a_Shown.passesPointer)
        return false;
    // The clip is compared in screen pixels, before the dearer conversion into the rectangle's
    // space.
    if (a_Shown.clip && !a_Shown.clip->Contains(a_ScreenPoint))
        return false;
    const RectTransform& rectangle = a_Shown.graphic->GetRectTransform();
    // Testing in the rectangle's own space follows its turn and scale, where a box around it on
    // screen would take in too much.
    const std::optional<Vector2> local = rectangle.ScreenToLocal(a_ScreenPoint);
    return local && rectangle.LocalRect().Contains(*local);
}

DrawList EmptyListFor(const Canvas& a_Root)
{
    DrawList list;
    list.depthTest = a_Root.IsHiddenByScene();
    if (a_Root.GetRenderMode() == RenderMode::WorldSpace) {
        list.space = DrawList::Space::World;
        // Painter leaves a world canvas's vertices in canvas space, and this matrix takes them the
        // rest of the way.
        list.localToWorld = a_Root.GetTransform().LocalToWorld();
        list.layer = a_Root.GetObject().Layer();
    } else if (a_Root.GetRenderMode() == RenderMode::CameraSpace && a_Root.WorldCamera()) {
        list.space = DrawList::Space::Camera;
        list.camera = a_Root.WorldCamera();
        list.planeDistance = a_Root.PlaneDistance();
    }
    return list;
}

/// Every graphic below a rectangle, on or off, each placed as the layout would place it once shown.
void CollectHidden(RectTransform& a_Rectangle, std::vector<Graphic*>& a_Found)
{
    if (auto* graphic = a_Rectangle.GetComponent<Graphic>())
        a_Found.push_back(graphic);
    // ActiveChildren would leave out the very objects wanted here. A child without a rectangle
    // ends the descent, so nothing beneath it is found.
    for (Transform* child : a_Rectangle.GetTransform().Children()) {
        if (auto* rectangle = child->GetObject().GetComponent<RectTransform>()) {
            // Must come before the descent, since the world positions of everything below depend
            // on this transform.
            rectangle->UpdateTransform();
            CollectHidden(*rectangle, a_Found);
        }
    }
}

bool IsShown(const Graphic& a_Graphic, const Canvas& a_Root)
{
    return a_Graphic.IsActiveAndEnabled() && a_Root.IsActiveAndEnabled() && a_Graphic.ShownColor().a > 0;
}

} // namespace

Selectable* UserInterface::Selected() { return Service<InputModule>().Selected(); }

void UserInterface::SetSelected(Selectable* a_Control) { Service<InputModule>().SetSelected(a_Control); }

SceneObject* UserInterface::ObjectAt(Vector2 a_ScreenPoint)
{
    const std::vector<Canvas*> roots = Service<CanvasRegistry>().SortedRoots();
    // Roots are sorted in painting order, so the search starts with the last one and stops at the
    // first hit.
    for (const Canvas* root : roots | std::views::reverse) {
        const std::vector<ShownGraphic> graphics = CollectGraphics(*root);
        for (const ShownGraphic& shown : graphics | std::views::reverse) {
            if (IsHit(shown, a_ScreenPoint))
                return &shown.graphic->GetObject();
        }
    }
    return nullptr;
}

bool UserInterface::IsPointerOverUi() { return Gui::IsPointerOverWindow() || ObjectAt(Input::MousePosition()); }

bool UserInterface::IsControlAt(Vector2 a_ScreenPoint)
{
    const SceneObject* under = ObjectAt(a_ScreenPoint);
    // The graphic that was hit may be a mere part of a control, such as a label on a button, so
    // its ancestors count too.
    return (under && under->GetComponentInParent<Selectable>()) || Gui::IsOverWindow(a_ScreenPoint);
}

void UserInterface::Click(SceneObject& a_Object)
{
    a_Object.Notify<IUiClickListener>(std::mem_fn(&IUiClickListener::OnPointerClick));
}

bool UserInterface::IsInputModuleEnabled() { return Service<InputModule>().m_Enabled; }

void UserInterface::SetInputModuleEnabled(bool a_Enabled) { Service<InputModule>().m_Enabled = a_Enabled; }

void UserInterface::Update()
{
    // Layout comes first so that the pointer is tested against where things lie now.
    for (Canvas* root : Service<CanvasRegistry>().SortedRoots())
        root->UpdateLayout();
    Service<InputModule>().Update();
}

void UserInterface::Draw(std::vector<DrawList>& a_Lists)
{
    for (Canvas* root : Service<CanvasRegistry>().SortedRoots()) {
        // Places anew whatever was moved or resized since Update, before anything is painted.
        root->UpdateLayout();
        DrawList list = EmptyListFor(*root);
        for (const ShownGraphic& shown : CollectGraphics(*root)) {
            // Either factor can hide a graphic: a group at 0 hides an opaque one, and a clear
            // colour hides it in a full group.
            if (shown.alpha * shown.graphic->ShownColor().a <= 0)
                continue;
            Painter painter(list, *root, shown);
            // A resolution of 0 means that the graphic cannot be seen, and Painter divides by this
            // number when it sizes letters.
            if (painter.PixelsPerUnit() > 0)
                shown.graphic->Paint(painter);
        }
        if (!list.IsEmpty())
            a_Lists.push_back(std::move(list));
    }
    // Comes after the last Paint, because painters ask the atlas for letters until then.
    Service<GlyphAtlas>().EndFrame();
}

void UserInterface::DrawHidden(std::vector<DrawList>& a_Lists)
{
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const SceneObject* object : scene->RootObjects()) {
            for (Canvas* root : object->GetComponentsInChildren<Canvas>(true)) {
                // CollectHidden reaches a nested canvas through the rectangles of its root, so
                // taking it by itself as well would paint its graphics twice.
                if (&root->Root() != root)
                    continue;
                std::vector<Graphic*> graphics;
                CollectHidden(root->GetRectTransform(), graphics);
                DrawList list = EmptyListFor(*root);
                for (Graphic* graphic : graphics) {
                    // Tests the graphic's own colour, so one that is enabled but fully transparent
                    // is painted here too.
                    if (IsShown(*graphic, *root))
                        continue;
                    // Only the graphic is given; alpha and clip keep their defaults, so no group's
                    // fade and no mask is passed on.
                    Painter painter(list, *root, {.graphic = graphic});
                    if (painter.PixelsPerUnit() > 0)
                        graphic->Paint(painter);
                }
                if (!list.IsEmpty())
                    a_Lists.push_back(std::move(list));
            }
        }
    }
    Service<GlyphAtlas>().EndFrame();
}

} // namespace engine
