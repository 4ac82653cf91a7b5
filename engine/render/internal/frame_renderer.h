#pragma once

#include "engine/render/internal/camera_pass.h"
#include "engine/render/internal/draw_list_pass.h"
#include "engine/render/internal/post_pass.h"
#include "engine/render/internal/shader_warmer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/rendering.h"

namespace engine {

/// What `Rendering::Prepare` asks of the frames.
struct Preparation {
    float secondsPerFrame = 0;
    /// The warmer's threads have built every kind of draw; the frames now draw each one, which is quick.
    bool warmed = false;
    bool drawn = false; ///< Every kind has been drawn; the post effects of every level follow.
    bool finished = false;
};

/// Puts the passes of a frame in order, and owns the targets between them. A service.
class FrameRenderer {
public:
    /// At a multiple of the screen's size. With a preparation, goes on with it instead of drawing the cameras, and
    /// marks it finished when nothing was left; it prepares `a_Hidden` too, which is never shown.
    void Draw(std::span<const DrawList> a_Lists, int a_SizeMultiplier, Preparation* a_Preparation = nullptr,
              std::span<const DrawList> a_Hidden = {});

    /// The last drawn frame; none before the first.
    const std::optional<RenderTarget>& Picture() const { return m_Screen; }
    RenderStats Stats() const { return m_Stats; }

private:
    void DrawCamera(Camera& a_Camera, const RenderTarget& a_SceneTarget, std::span<const DrawList> a_Lists);
    /// Into a small target of the kind that each camera draws into.
    bool Prepare(std::span<const Ref<Camera>> a_Cameras, std::span<const DrawList> a_Lists, float a_Seconds);
    /// Has the warmer build everything that a preparation would draw, and the post effects; true once it has.
    bool Warm(std::span<const Ref<Camera>> a_Cameras, std::span<const DrawList> a_Lists, float a_Seconds);
    /// Of every quality level, so that a change of level finds them built.
    void PreparePostEffects(std::span<const Ref<Camera>> a_Cameras);
    /// What the cameras' picture goes into before the post effects, at `a_Level`; a multiple of the screen's size.
    RenderTarget::Description SceneDescription(const QualityLevel& a_Level, int a_SizeMultiplier) const;
    const RenderTarget& SketchFor(const RenderTarget::Description& a_Description);

    GraphicsDevice& m_Device = Service<GraphicsDevice>();
    CameraPass m_CameraPass;
    PostPass m_PostPass;
    DrawListPass m_DrawListPass;
    std::optional<RenderTarget> m_Multisampled;
    std::optional<RenderTarget> m_Scene;
    std::optional<RenderTarget> m_Screen;
    std::vector<RenderTarget> m_Sketches; ///< One of each kind that a preparation has needed.
    std::optional<ShaderWarmer> m_Warmer; ///< Made for the first preparation.
    RenderStats m_Stats;
};

} // namespace engine
