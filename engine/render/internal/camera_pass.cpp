/*
 * Draws one camera's view of the enabled renderers. A draw picks and sorts what is visible, lets
 * listeners react, renders shadow maps if something receives them, clears, and then walks the
 * sorted items, changing shader state only where it differs from the item before. A preparation
 * uses the same shader selection without the visibility test, once per kind of draw, and can be
 * spread over several calls because the kinds already drawn are remembered. `BeginFrame` must come
 * before a frame's draws, as the shadow triangle count adds up over its cameras.
 */
#include "engine/render/internal/camera_pass.h"

#include "engine/core/time.h"
#include "engine/render/internal/frustum.h"
#include "engine/render/internal/lighting.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// A level without shadow maps draws what would receive them with the code that has no shadow look-ups, which costs a
/// software renderer less; a preparation builds both.
bool AreShadowsLookedUp() { return QualitySettings::Current().shadowMapSize > 0; }

/// Turns the device's winding over for a mirrored camera while it draws that camera's view, and back after.
class MirroredView {
public:
    // Mirroring reverses the order in which a triangle's corners run on the screen, so front and
    // back faces would change places without this.
    MirroredView(GraphicsDevice& a_Device, const Camera& a_Camera) : m_Device(a_Device)
    {
        m_Device.SetViewMirrored(a_Camera.m_Mirrored);
    }
    // Sets it off rather than restoring an earlier value, so these do not nest.
    ~MirroredView() { m_Device.SetViewMirrored(false); }
    MirroredView(const MirroredView&) = delete;
    MirroredView& operator=(const MirroredView&) = delete;

private:
    GraphicsDevice& m_Device;
};

} // namespace

ShaderValues ViewValues(const Camera& a_Camera)
{
    const Vector3 eye = a_Camera.GetTransform().Position();
    ShaderValues values;
    values.SetMatrix("_WorldToClip", a_Camera.ProjectionMatrix() * a_Camera.WorldToCameraMatrix());
    values.SetVector("_CameraPosition", ToVector4(eye));
    values.SetFloat("_Time", Time::Now());
    WriteLighting(values, eye);
    return values;
}

void CameraPass::BeginFrame()
{
    m_Shadows.BeginFrame();
    m_ShadowTriangles = 0;
}

std::vector<CameraPass::Item> CameraPass::FindVisible(const Camera& a_Camera)
{
    const Frustum frustum(a_Camera.ProjectionMatrix() * a_Camera.WorldToCameraMatrix());
    const Vector3 eye = a_Camera.GetTransform().Position();
    std::vector<Item> items;
    for (Renderer* renderer : Renderer::AllEnabled()) {
        if (!(a_Camera.m_CullingMask & MaskOf(renderer->GetObject().Layer())))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        // Clamping the eye to the box gives the box's nearest point: for 0..2 on x and an eye at 5
        // that is 2, so 3 away on that axis. From inside the box the distance is 0.
        if (!frustum.MayShow(bounds, renderer->m_BoundsPadding) ||
            Distance(Max(bounds.min, Min(eye, bounds.max)), eye) > renderer->m_DrawDistance)
            continue;
        const int queue = renderer->DrawnMaterial().m_State.queue;
        const float distance = Distance(bounds.Centre(), eye);
        items.push_back({renderer, queue, renderer->m_SortingOrder, queue >= TRANSPARENT_QUEUE ? -distance : distance});
    }
    // Stable, so renderers that tie keep the order in which they were listed.
    std::ranges::stable_sort(
        items, {}, [](const Item& a_Item) { return std::tuple(a_Item.queue, a_Item.sortingOrder, a_Item.distance); });
    return items;
}

void CameraPass::Draw(GraphicsDevice& a_Device, Camera& a_Camera, const RenderTarget& a_Target)
{
    std::vector<Item> items = FindVisible(a_Camera);
    for (const Item& item : items) {
        // A listener may destroy renderers, its own or one further down the list; the references
        // then turn null and are dropped below.
        if (item.renderer) {
            item.renderer->GetObject().Notify<IWillRenderObject>(
                [&](IWillRenderObject& a_Listener) { a_Listener.OnWillRenderObject(a_Camera); });
        }
    }
    std::erase_if(items, [](const Item& a_Item) { return !a_Item.renderer; });

    if (AreShadowsLookedUp() &&
        std::ranges::any_of(items, [](const Item& a_Item) { return a_Item.renderer->m_ReceivesShadows; }))
        DrawShadows(a_Device, a_Camera);

    const Rect viewport = a_Camera.PixelRectIn(a_Target.Size());
    if (a_Camera.m_Clear != CameraClear::Nothing) {
        const bool color = a_Camera.m_Clear == CameraClear::ColorAndDepth;
        a_Target.Clear(viewport, color ? std::optional(a_Camera.m_BackgroundColor) : std::nullopt, true);
    }
    RunCommandLists(a_Device, a_Camera, CameraEvent::BeforeEverything, a_Target);
    // Bound after the shadows and command lists, so that whatever target those used, the items
    // land in the camera's.
    a_Target.Bind(viewport);
    DrawItems(a_Device, a_Camera, items);
}

bool CameraPass::Prepare(GraphicsDevice& a_Device, Camera& a_Camera, const RenderTarget& a_Target,
                         std::chrono::steady_clock::time_point a_Deadline)
{
    std::vector<Ref<Renderer>> renderers;
    for (Renderer* renderer : Renderer::AllEnabled()) {
        if (a_Camera.m_CullingMask & MaskOf(renderer->GetObject().Layer()))
            renderers.push_back(renderer);
    }
    const bool receivers = std::ranges::any_of(renderers, &Renderer::m_ReceivesShadows);
    if (receivers)
        DrawShadows(a_Device, a_Camera, true);
    const bool shadows = receivers && m_Shadows.Values().IsKeywordOn("SHADOWS");

    a_Target.Clear(a_Target.Area(), Color::BLACK, true);
    a_Target.Bind();
    const MirroredView mirrored(a_Device, a_Camera);
    ShaderValues view = ViewValues(a_Camera);
    bool drewOne = false;
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer)
            continue;
        const Renderer::Geometry geometry = renderer->GetPreparationGeometry(a_Camera.GetTransform());
        if (!geometry.mesh)
            continue;
        const bool receives = renderer->m_ReceivesShadows;
        // A receiver gives {true, false} when the shadow keyword is on, so both variants are
        // drawn. With it off it gives {true, true}, and a renderer that receives none gives
        // {false, false}; the repeat is found in `m_Prepared` and skipped.
        for (const bool shadowed : {receives, receives && !shadows}) {
            const DrawKind kind{&renderer->DrawnMaterial(), geometry.instancing != nullptr, !geometry.skin.empty(),
                                shadowed};
            if (m_Prepared.contains(kind))
                continue;
            // Checked only after one new kind, so that each call gets further even when its
            // deadline has already passed.
            if (drewOne && std::chrono::steady_clock::now() >= a_Deadline)
                return false;
            // Noted before the shader is tried, so one that cannot be used is not tried again at
            // the next call.
            m_Prepared.insert(kind);
            if (Use(a_Device, view, kind, geometry))
                a_Device.Draw(geometry);
            drewOne = true;
        }
    }
    return true;
}

void CameraPass::DrawShadows(GraphicsDevice& a_Device, const Camera& a_Camera, bool a_Preparing)
{
    // The device's counter runs on, so the difference is what the shadows added: 5000 before and
    // 5600 after adds 600.
    const std::int64_t before = a_Device.Triangles();
    m_Shadows.Draw(a_Device, a_Camera, a_Preparing);
    m_ShadowTriangles += int(a_Device.Triangles() - before);
}

void CameraPass::DrawItems(GraphicsDevice& a_Device, const Camera& a_Camera, const std::vector<Item>& a_Items)
{
    const MirroredView mirrored(a_Device, a_Camera);
    ShaderValues view = ViewValues(a_Camera);
    // Starts with a null material, which no item has, so the first item always selects its shader.
    std::tuple<const Material*, const ShaderValues*, bool, bool> inUse{};
    bool usable = false;
    const bool lookedUp = AreShadowsLookedUp();
    for (const Item& item : a_Items) {
        const Renderer::Geometry geometry = item.renderer->GetGeometry(a_Camera.GetTransform());
        const Material& material = item.renderer->DrawnMaterial();
        const bool skinned = !geometry.skin.empty();
        const bool shadowed = item.renderer->m_ReceivesShadows && lookedUp;
        // `exchange` stores the new state and returns the old one. When they match, `usable` still
        // holds from the item that selected it, so a failed shader skips the whole run of items
        // that share it.
        if (const std::tuple wanted{&material, geometry.instancing, skinned, shadowed};
            std::exchange(inUse, wanted) != wanted)
            usable = Use(a_Device, view, {&material, geometry.instancing != nullptr, skinned, shadowed}, geometry);
        if (usable && geometry.mesh)
            a_Device.Draw(geometry);
    }
}

bool CameraPass::Use(GraphicsDevice& a_Device, ShaderValues& a_View, const DrawKind& a_Kind,
                     const Renderer::Geometry& a_Geometry) const
{
    const Material& material = *std::get<const Material*>(a_Kind);
    // The view's values are shared by all draws, so the keyword must be turned off again as well
    // as on.
    a_View.SetKeyword("SKINNED", std::get<2>(a_Kind));
    return a_Device.Use(
        material.ShaderName(), material.m_State,
        {&material, a_Geometry.instancing, &a_View, std::get<3>(a_Kind) ? &m_Shadows.Values() : &m_NoShadows},
        {{"_ShadowMap", m_Shadows.MapTexture()}});
}

void CameraPass::RunCommandLists(GraphicsDevice& a_Device, const Camera& a_Camera, CameraEvent a_When,
                                 const RenderTarget& a_Target)
{
    for (const Camera::AttachedList& attached : a_Camera.CommandLists()) {
        if (attached.when != a_When)
            continue;
        for (const CommandList::Clear& clear : attached.list->Commands()) {
            const RenderTarget& target = clear.target ? a_Device.Resources().TargetOf(*clear.target) : a_Target;
            // The whole target is cleared, not just the camera's rectangle.
            target.Clear(target.Area(), clear.color ? std::optional(clear.clearColor) : std::nullopt, clear.depth);
        }
    }
}

} // namespace engine
