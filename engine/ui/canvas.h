#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

class Camera;

enum class RenderMode { Overlay, CameraSpace, WorldSpace };

/// The root of a tree of rectangles, which are drawn parents first. Disabling it hides the tree and
/// keeps input from it while the objects stay active.
///
/// On the screen (overlay and camera space) it fills the window and world positions below it are
/// pixels; a camera-space canvas is hidden by whatever is nearer than its plane distance. In the world it
/// has the pose and size that it is given. A canvas below another takes that one's mode and camera.
class Canvas : public UiComponent {
public:
    /// On the screen, the canvas is scaled so that a rectangle of this size just fits in the window.
    Vector2 m_ReferenceSize{1280, 720};
    /// In a window narrower than the reference, the canvas may grow until it is only this many units wide (and
    /// still at least the reference's height), so that its words stay readable; 0 keeps the reference's width.
    float m_NarrowestWidth = 0;

    RenderMode GetRenderMode() const { return Root().m_RenderMode; }
    void SetRenderMode(RenderMode a_Mode) { m_RenderMode = a_Mode; }

    /// The camera that was set, else the main camera; null when there is neither.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* a_Camera);

    /// Higher orders are drawn later and take the pointer first. Overlays cover camera-space canvases,
    /// and those cover the world's.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int a_Order) { m_SortingOrder = a_Order; }

    /// Lets a nested canvas use its own order among the canvases of its root, whose graphics count as 0.
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool a_Override) { m_OverrideSorting = a_Override; }

    float PlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float a_Distance) { m_PlaneDistance = a_Distance; }

    /// In camera and world space: false lets nothing of the scene hide the canvas, however near it is.
    bool IsHiddenByScene() const { return Root().m_IsHiddenByScene; }
    void SetHiddenByScene(bool a_IsHidden) { m_IsHiddenByScene = a_IsHidden; }

    /// The outermost canvas above this one, or this one.
    const Canvas& Root() const;

    /// Pixels to a canvas unit on the screen.
    float ScaleFactor() const;

    /// The pixel that shows a world position of this canvas, in any mode; none behind the camera.
    std::optional<Vector2> ToScreen(Vector3 a_WorldPosition) const;
    std::optional<Ray> RayThrough(Vector2 a_ScreenPoint) const;

    /// Brings every rectangle below a root canvas up to date now, as each frame does.
    void UpdateLayout();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void FitToScreen();

    RenderMode m_RenderMode = RenderMode::Overlay;
    Ref<Camera> m_Camera;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    float m_PlaneDistance = 1;
    bool m_IsHiddenByScene = true;
};

/// Lets the pointer hit the graphics of the canvas on the same object, while it is enabled.
class GraphicRaycaster : public UiComponent {};

/// Fades everything on and below its object, and switches its input off.
class CanvasGroup : public UiComponent {
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float a_Alpha) { m_Alpha = Clamp01(a_Alpha); }

    /// When false the controls below do not respond, but keep their look.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool a_Interactable) { m_Interactable = a_Interactable; }

    /// When false the pointer passes through.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool a_Blocks) { m_BlocksRaycasts = a_Blocks; }

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

/// Cuts off, for the eye and the pointer, whatever lies below its object and outside its rectangle.
class RectMask : public UiComponent {};

} // namespace engine
