#pragma once

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/internal/gl_object.h"

#include <optional>

namespace engine {

/// A framebuffer with its attachments. Those of a multisampled one cannot be read by shaders.
class RenderTarget {
public:
    struct Description {
        int width = 1;
        int height = 1;
        GLenum colorFormat = GL_RGBA8; ///< GL_NONE for none.
        GLenum depthFormat = GL_NONE;
        int samples = 0;

        bool operator==(const Description&) const = default;
    };

    /// Throws std::runtime_error when the device cannot draw into such a target.
    explicit RenderTarget(Description a_Description);

    /// The target in `a_Slot`, made anew unless it already fits the description.
    static RenderTarget& Ensure(std::optional<RenderTarget>& a_Slot, Description a_Description);

    const Description& Describe() const { return m_Description; }
    int Width() const { return m_Description.width; }
    int Height() const { return m_Description.height; }
    Vector2 Size() const { return {float(Width()), float(Height())}; }
    Rect Area() const { return Rect::FromCorners({}, Size()); }
    GLuint ColorTexture() const { return m_Color; }
    GLuint DepthTexture() const { return m_Depth; }

    /// Of the target that this thread last bound to draw into.
    static const Description& BoundDescription();

    /// Directs drawing to a part of the target, or to all of it.
    void Bind(Rect a_Viewport) const;
    void Bind() const { Bind(Area()); }

    void Clear(Rect a_Area, std::optional<Color> a_Color, bool a_Depth) const;

    /// `a_Buffers` are GL's buffer bits. Resolves samples, or stretches.
    void CopyTo(const RenderTarget& a_Other, GLbitfield a_Buffers) const;
    void CopyToWindow(int a_Width, int a_Height) const;

    /// `a_Type` is GL_UNSIGNED_BYTE or GL_FLOAT.
    void ReadPixels(GLenum a_Type, void* a_Rgba) const;

private:
    void Attach(GLenum a_Attachment, GLenum a_Format, GLuint a_Texture, GLuint a_Samples) const;
    void Blit(GLuint a_To, int a_Width, int a_Height, GLbitfield a_Buffers) const;

    Description m_Description;
    GlFramebuffer m_Framebuffer;
    GlTexture m_Color;
    GlTexture m_Depth;
    GlRenderbuffer m_ColorSamples;
    GlRenderbuffer m_DepthSamples;
};

/// Sets the filter and the wrap mode of the bound texture.
void SetSampling(GLenum a_Minification, GLenum a_Wrap);

/// Confines drawing to whole pixels of the target; none lifts the limit.
void SetScissor(std::optional<Rect> a_Area);

} // namespace engine
