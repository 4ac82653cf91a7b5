#pragma once

#include "engine/math/shapes.h"
#include "engine/render/command_list.h"
#include "engine/render/listed.h"

#include <optional>

namespace engine {

class Camera;

inline constexpr std::string_view MAIN_CAMERA_TAG = "MainCamera";

/// For a component beside a camera: told each time that camera has drawn.
class IAfterRender {
public:
    virtual void OnAfterRender(Camera& a_Camera) = 0;

protected:
    ~IAfterRender() = default;
};

/// For a component beside a renderer: told each time a camera is about to draw that renderer.
class IWillRenderObject {
public:
    virtual void OnWillRenderObject(Camera& a_Camera) = 0;

protected:
    ~IWillRenderObject() = default;
};

enum class CameraClear { ColorAndDepth, DepthOnly, Nothing };

/// Draws what lies along its object's forward axis. Screen points are in pixels and viewport points run
/// 0..1, both from the bottom left; their z is the distance in front of the camera.
class Camera : public Listed<Camera> {
public:
    struct AttachedList {
        CameraEvent when;
        std::shared_ptr<const CommandList> list;
    };

    float m_FieldOfView = 60; ///< Vertical, in degrees.
    /// A view narrower than this aspect keeps the width that this aspect would show, and shows more above and
    /// below instead (a wider one shows more at the sides). 0 keeps the vertical field at every shape.
    float m_NarrowestAspect = 0;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5; ///< Half the view's height.
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000;
    float m_Depth = 0; ///< Cameras draw in rising order.
    /// Draws the view as a mirror would show it: what lies to the camera's right shows at the left of the view.
    /// Viewport and screen points follow the picture, so a point at the right of the view lies to its left. Words
    /// on a canvas in the world read backwards in it; those on the camera's own plane do not.
    bool m_Mirrored = false;
    Rect m_Rect{0, 0, 1, 1}; ///< Its share of the target; what lies outside 0..1 is cut off.
    LayerMask m_CullingMask = ALL_LAYERS;
    CameraClear m_Clear = CameraClear::ColorAndDepth;
    Color m_BackgroundColor = Color::Hex(0x2E3A45);
    std::shared_ptr<RenderTexture> m_TargetTexture; ///< None is the screen.

    /// The first enabled camera whose object is tagged `MAIN_CAMERA_TAG`; null when there is none.
    static Camera* Main();

    /// Where it draws, in whole pixels of its target. A camera whose rectangle is empty is not drawn.
    Rect PixelRect() const;
    Rect PixelRectIn(Vector2 a_TargetSize) const;
    float Aspect() const;

    /// The vertical field, in degrees, that is drawn at this aspect: `m_FieldOfView`, or wider in a narrow view.
    float DrawnFieldOfView() const;
    /// Half the view's height that is drawn at this aspect, in an orthographic view.
    float DrawnOrthographicSize() const;

    Matrix4 WorldToCameraMatrix() const;
    Matrix4 ProjectionMatrix() const;

    /// Replaces the projection that the fields describe.
    void SetProjectionMatrix(const Matrix4& a_Projection) { m_CustomProjection = a_Projection; }

    /// A point level with the camera has no place in the view: its x and y are not finite.
    Vector3 WorldToViewportPoint(Vector3 a_World) const;
    Vector3 WorldToScreenPoint(Vector3 a_World) const { return ViewportToScreenPoint(WorldToViewportPoint(a_World)); }
    Vector3 ViewportToWorldPoint(Vector3 a_Viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 a_Screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(a_Screen)); }
    Vector3 ViewportToScreenPoint(Vector3 a_Viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 a_Screen) const;
    Vector2 ScreenToViewportPoint(Vector2 a_Screen) const { return ScreenToViewportPoint(ToVector3(a_Screen)).XY(); }

    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vector2 a_Viewport) const;
    Ray ScreenPointToRay(Vector2 a_Screen) const { return ViewportPointToRay(ScreenToViewportPoint(a_Screen)); }

    void AddCommandList(CameraEvent a_When, std::shared_ptr<const CommandList> a_List);
    const std::vector<AttachedList>& CommandLists() const { return m_CommandLists; }

private:
    std::optional<Matrix4> m_CustomProjection;
    std::vector<AttachedList> m_CommandLists;
};

} // namespace engine
