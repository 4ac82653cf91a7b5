/*
 * Wraps a GL framebuffer with colour and depth storage, and the clearing, copying and reading done
 * on it. Attachments are textures, or renderbuffers when the target is multisampled; the latter
 * have to be copied to a plain target before a shader can read them. Bind and Clear also record
 * the target's description for the thread. Operations set the framebuffer bindings they need and
 * do not restore the earlier ones, so call Bind again before drawing after any of them.
 */
#include "engine/render/internal/render_target.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

void SetSampling(GLenum a_Minification, GLenum a_Wrap)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(a_Minification));
    // Magnification knows no mipmap filters, so every choice but GL_NEAREST becomes GL_LINEAR
    // here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, a_Minification == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(a_Wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(a_Wrap));
}

void SetScissor(std::optional<Rect> a_Area)
{
    if (!a_Area)
        return glDisable(GL_SCISSOR_TEST);
    // Edges are rounded, not sizes, so adjoining areas meet without gap or overlap: x 0.4 with
    // width 1.2 covers pixels 0 to 2, and a neighbour starting at 1.6 begins at 2. The clamp cuts
    // off negative parts and keeps huge values within int. The maximum with 0 matters because GL
    // rejects negative sizes.
    const auto toPixel = [](float a_Place) { return int(std::lround(Clamp(a_Place, 0, 1 << 16))); };
    const int left = toPixel(a_Area->x), bottom = toPixel(a_Area->y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(toPixel(a_Area->Max().x) - left, 0),
              std::max(toPixel(a_Area->Max().y) - bottom, 0));
}

RenderTarget::RenderTarget(Description a_Description) : m_Description(a_Description)
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    Attach(GL_COLOR_ATTACHMENT0, a_Description.colorFormat, m_Color, m_ColorSamples);
    Attach(GL_DEPTH_ATTACHMENT, a_Description.depthFormat, m_Depth, m_DepthSamples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics device cannot draw into {} x {} pixels of format {:#x}.",
                                             Width(), Height(), a_Description.colorFormat));
    }
}

RenderTarget& RenderTarget::Ensure(std::optional<RenderTarget>& a_Slot, Description a_Description)
{
    // A new description destroys the old target, so references and texture names taken from the
    // slot earlier are no longer valid. If the new one cannot be made, the slot is left empty.
    return a_Slot && a_Slot->m_Description == a_Description ? *a_Slot : a_Slot.emplace(a_Description);
}

void RenderTarget::Attach(GLenum a_Attachment, GLenum a_Format, GLuint a_Texture, GLuint a_Samples) const
{
    if (a_Format == GL_NONE)
        return;
    if (m_Description.samples > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, a_Samples);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_Description.samples, a_Format, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, a_Attachment, GL_RENDERBUFFER, a_Samples);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, a_Texture);
    // This storage is immutable, which is why another size needs another target.
    glTexStorage2D(GL_TEXTURE_2D, 1, a_Format, Width(), Height());
    // Depth is read from the nearest texel, so a lookup gives a stored depth and not a blend of
    // two surfaces.
    SetSampling(a_Attachment == GL_DEPTH_ATTACHMENT ? GL_NEAREST : GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, a_Attachment, GL_TEXTURE_2D, a_Texture, 0);
}

namespace {

// Kept per thread, as a GL context is current on one thread at a time. Blits do not update it.
thread_local RenderTarget::Description t_Bound;

} // namespace

const RenderTarget::Description& RenderTarget::BoundDescription() { return t_Bound; }

void RenderTarget::Bind(Rect a_Viewport) const
{
    t_Bound = m_Description;
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(int(a_Viewport.x), int(a_Viewport.y), int(a_Viewport.width), int(a_Viewport.height));
}

void RenderTarget::Clear(Rect a_Area, std::optional<Color> a_Color, bool a_Depth) const
{
    t_Bound = m_Description;
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    // glClear ignores the viewport but obeys the scissor, so a partial clear needs one. It is
    // lifted again at the end, along with any that the caller had set.
    SetScissor(a_Area == Area() ? std::nullopt : std::optional(a_Area));
    if (a_Color)
        glClearColor(a_Color->r, a_Color->g, a_Color->b, a_Color->a);
    // glClear leaves depth untouched while depth writes are masked, as an earlier draw may have
    // left them. The mask stays on afterwards.
    glDepthMask(GL_TRUE);
    glClear((a_Color ? GL_COLOR_BUFFER_BIT : 0) | (a_Depth ? GL_DEPTH_BUFFER_BIT : 0));
    SetScissor(std::nullopt);
}

void RenderTarget::CopyTo(const RenderTarget& a_Other, GLbitfield a_Buffers) const
{
    Blit(a_Other.m_Framebuffer, a_Other.Width(), a_Other.Height(), a_Buffers);
}

void RenderTarget::CopyToWindow(int a_Width, int a_Height) const
{
    Blit(0, a_Width, a_Height, GL_COLOR_BUFFER_BIT);
    // Leaves the window bound for both reading and drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::Blit(GLuint a_To, int a_Width, int a_Height, GLbitfield a_Buffers) const
{
    const bool stretched = a_Width != Width() || a_Height != Height();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, a_To);
    // GL refuses a linear filter as soon as depth is among the buffers, so only a pure colour copy
    // is smoothed when stretched.
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, a_Width, a_Height, a_Buffers,
                      stretched && a_Buffers == GL_COLOR_BUFFER_BIT ? GL_LINEAR : GL_NEAREST);
}

void RenderTarget::ReadPixels(GLenum a_Type, void* a_Rgba) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    // The buffer must hold four values per pixel: 2 x 2 pixels take 16 bytes as GL_UNSIGNED_BYTE
    // and 64 as GL_FLOAT. GL cannot read a multisampled framebuffer this way, so copy it to a
    // plain target first.
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, a_Type, a_Rgba);
}

} // namespace engine
