/*
 * Draws lists of flat triangles for one camera, or the overlays when the camera is null. Drawing
 * and preparing share one path, told apart by the deadline pointer, which is null for a real draw.
 * Each list that belongs gets a view that fits its space, and then its batches go out in order; a
 * preparation skips the kinds it has drawn before and stops at a new one once time is up.
 */
#include "engine/render/internal/draw_list_pass.h"

#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/render/internal/camera_pass.h"

namespace engine {
namespace {

/// Maps a rectangle of pixels to the viewport, and every z to one depth.
ShaderValues FlatViewValues(Rect a_Pixels, float a_ClipDepth)
{
    Matrix4 toClip = Matrix4::Orthographic(a_Pixels.x, a_Pixels.Max().x, a_Pixels.y, a_Pixels.Max().y, -1, 1);
    // Row 2 makes the clip depth: nothing of z, and a constant offset. The clamp keeps a plane
    // beyond the far plane from being cut away.
    toClip.Set(2, 2, 0);
    toClip.Set(2, 3, Clamp(a_ClipDepth, -1, 1));
    ShaderValues values;
    values.SetMatrix("_WorldToClip", toClip);
    values.SetFloat("_Time", Time::Now());
    return values;
}

} // namespace

bool DrawListPass::IsOverlay(const DrawList& a_List)
{
    return a_List.space == DrawList::Space::Overlay || (a_List.space == DrawList::Space::Camera && !a_List.camera);
}

bool DrawListPass::Belongs(const DrawList& a_List, const Camera* a_Camera)
{
    // An overlay goes with the null camera only, and a null camera takes nothing else, so overlays
    // are not repeated for each camera.
    if (!a_Camera || IsOverlay(a_List))
        return !a_Camera && IsOverlay(a_List);
    return a_List.space == DrawList::Space::Camera ? a_List.camera == a_Camera
                                                   : (a_Camera->m_CullingMask & MaskOf(a_List.layer)) != 0;
}

void DrawListPass::Draw(GraphicsDevice& a_Device, std::span<const DrawList> a_Lists, const Camera* a_Camera,
                        const RenderTarget& a_Target)
{
    DrawAll(a_Device, a_Lists, a_Camera, a_Target, nullptr);
}

bool DrawListPass::Prepare(GraphicsDevice& a_Device, std::span<const DrawList> a_Lists, const Camera* a_Camera,
                           const RenderTarget& a_Target, std::chrono::steady_clock::time_point a_Deadline)
{
    // Only this flag starts anew; the kinds noted in `m_Prepared` stay, so the next call goes on
    // from there.
    m_PreparedOne = false;
    return DrawAll(a_Device, a_Lists, a_Camera, a_Target, &a_Deadline);
}

bool DrawListPass::DrawAll(GraphicsDevice& a_Device, std::span<const DrawList> a_Lists, const Camera* a_Camera,
                           const RenderTarget& a_Target, const std::chrono::steady_clock::time_point* a_Deadline)
{
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    // From screen pixels to target pixels, for the scissor: a target 960 wide for a screen of 1920
    // gives 0.5. A camera with its own texture counts in that texture's pixels already.
    const float pixelScale = a_Camera && a_Camera->m_TargetTexture ? 1 : a_Target.Width() / screen.width;
    a_Target.Bind(a_Camera ? a_Camera->PixelRectIn(a_Target.Size()) : a_Target.Area());
    bool finished = true;
    for (const DrawList& list : a_Lists) {
        if (list.IsEmpty() || !Belongs(list, a_Camera))
            continue;
        if (!a_Camera) {
            // `finished` stands last so that the call is made even after an unfinished list.
            finished = DrawBatches(a_Device, list, FlatViewValues(screen, 0), pixelScale, a_Deadline) && finished;
        } else if (list.space == DrawList::Space::Camera) {
            // A plane in front of the near plane is moved out to it. The eye looks along negative
            // z, hence the sign below.
            const float distance = std::max(list.planeDistance, a_Camera->m_NearClipPlane);
            const float depth = a_Camera->ProjectionMatrix().ProjectPoint({0, 0, -distance}).z;
            finished =
                DrawBatches(a_Device, list, FlatViewValues(a_Camera->PixelRect(), depth), pixelScale, a_Deadline) &&
                finished;
        } else {
            finished = DrawBatches(a_Device, list, ViewValues(*a_Camera), pixelScale, a_Deadline) && finished;
        }
    }
    return finished;
}

bool DrawListPass::DrawBatches(GraphicsDevice& a_Device, const DrawList& a_List, const ShaderValues& a_View,
                               float a_PixelScale, const std::chrono::steady_clock::time_point* a_Deadline)
{
    // Filled once for the whole list; the batches below draw ranges of its indices.
    m_Mesh.Clear();
    m_Mesh.indices = a_List.Indices();
    for (const DrawVertex& vertex : a_List.Vertices()) {
        m_Mesh.positions.push_back(vertex.position);
        m_Mesh.uvs.push_back(vertex.uv);
        m_Mesh.colors.push_back(vertex.color.ToColor());
    }

    RenderState state = TRANSPARENT_STATE;
    state.depthTest = NeedsDepth(a_List);
    // The other lists hold pixels, which the flat view takes as they stand.
    const Matrix4 localToWorld = a_List.space == DrawList::Space::World ? a_List.localToWorld : Matrix4{};
    for (const DrawList::Batch& batch : a_List.Batches()) {
        const Material& material = batch.state.material ? *batch.state.material : m_Plain;
        if (a_Deadline) {
            const std::shared_ptr<Texture>& texture = batch.state.texture;
            // Batches whose textures differ but share a format count as one kind.
            const DrawKind kind{&material, texture ? std::optional(texture->Format()) : std::nullopt, state.depthTest};
            if (m_Prepared.contains(kind))
                continue;
            if (m_PreparedOne && std::chrono::steady_clock::now() >= *a_Deadline)
                return false;
            m_Prepared.insert(kind);
            m_PreparedOne = true;
        }
        ShaderValues own;
        if (batch.state.texture) {
            own.SetTexture("_MainTex", batch.state.texture);
            own.SetKeyword("TEXTURED", true);
        }
        if (!a_Device.Use(material.ShaderName(), state, {&own, &material, &a_View}))
            continue;
        // The clip is in pixels of the screen, which a preparation's small target would leave nothing of.
        const std::optional<Rect>& scissor = batch.state.scissor;
        if (scissor && !a_Deadline)
            SetScissor(Rect::FromCorners(scissor->Min() * a_PixelScale, scissor->Max() * a_PixelScale));
        a_Device.DrawRange(m_Mesh, localToWorld, batch.firstIndex, batch.indexCount);
        // Reset after each batch, so that the next one without a scissor is not clipped by this
        // one's.
        SetScissor(std::nullopt);
    }
    return true;
}

} // namespace engine
