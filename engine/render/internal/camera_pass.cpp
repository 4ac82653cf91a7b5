#include "engine/render/internal/camera_pass.h"

#include "engine/core/time.h"
#include "engine/render/internal/frustum.h"
#include "engine/render/internal/lighting.h"
#include "engine/render/renderer.h"

namespace engine {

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
        if (!frustum.MayShow(bounds, renderer->m_BoundsPadding) ||
            Distance(Max(bounds.min, Min(eye, bounds.max)), eye) > renderer->m_DrawDistance)
            continue;
        const int queue = renderer->DrawnMaterial().m_State.queue;
        const float distance = Distance(bounds.Centre(), eye);
        items.push_back({renderer, queue, renderer->m_SortingOrder, queue >= TRANSPARENT_QUEUE ? -distance : distance});
    }
    std::ranges::stable_sort(
        items, {}, [](const Item& a_Item) { return std::tuple(a_Item.queue, a_Item.sortingOrder, a_Item.distance); });
    return items;
}

void CameraPass::Draw(GraphicsDevice& a_Device, Camera& a_Camera, const RenderTarget& a_Target)
{
    std::vector<Item> items = FindVisible(a_Camera);
    for (const Item& item : items) {
        if (item.renderer) {
            item.renderer->GetObject().Notify<IWillRenderObject>(
                [&](IWillRenderObject& a_Listener) { a_Listener.OnWillRenderObject(a_Camera); });
        }
    }
    std::erase_if(items, [](const Item& a_Item) { return !a_Item.renderer; });

    if (std::ranges::any_of(items, [](const Item& a_Item) { return a_Item.renderer->m_ReceivesShadows; })) {
        const std::int64_t before = a_Device.Triangles();
        m_Shadows.Draw(a_Device, a_Camera);
        m_ShadowTriangles += int(a_Device.Triangles() - before);
    }

    const Rect viewport = a_Camera.PixelRectIn(a_Target.Size());
    if (a_Camera.m_Clear != CameraClear::Nothing) {
        const bool color = a_Camera.m_Clear == CameraClear::ColorAndDepth;
        a_Target.Clear(viewport, color ? std::optional(a_Camera.m_BackgroundColor) : std::nullopt, true);
    }
    RunCommandLists(a_Device, a_Camera, CameraEvent::BeforeEverything, a_Target);
    a_Target.Bind(viewport);
    DrawItems(a_Device, a_Camera, items);
}

void CameraPass::DrawItems(GraphicsDevice& a_Device, const Camera& a_Camera, const std::vector<Item>& a_Items)
{
    ShaderValues view = ViewValues(a_Camera);
    const ShaderValues noShadows;
    std::tuple<const Material*, const ShaderValues*, bool, bool> inUse{};
    bool usable = false;
    for (const Item& item : a_Items) {
        const Renderer::Geometry geometry = item.renderer->GetGeometry(a_Camera.GetTransform());
        const Material& material = item.renderer->DrawnMaterial();
        const bool skinned = !geometry.skin.empty();
        const bool shadowed = item.renderer->m_ReceivesShadows;
        if (const std::tuple wanted{&material, geometry.instancing, skinned, shadowed};
            std::exchange(inUse, wanted) != wanted) {
            view.SetKeyword("SKINNED", skinned);
            usable = a_Device.Use(material.ShaderName(), material.m_State,
                                  {&material, geometry.instancing, &view, shadowed ? &m_Shadows.Values() : &noShadows},
                                  {{"_ShadowMap", m_Shadows.MapTexture()}});
        }
        if (usable && geometry.mesh)
            a_Device.Draw(geometry);
    }
}

void CameraPass::RunCommandLists(GraphicsDevice& a_Device, const Camera& a_Camera, CameraEvent a_When,
                                 const RenderTarget& a_Target)
{
    for (const Camera::AttachedList& attached : a_Camera.CommandLists()) {
        if (attached.when != a_When)
            continue;
        for (const CommandList::Clear& clear : attached.list->Commands()) {
            const RenderTarget& target = clear.target ? a_Device.Resources().TargetOf(*clear.target) : a_Target;
            target.Clear(target.Area(), clear.color ? std::optional(clear.clearColor) : std::nullopt, clear.depth);
        }
    }
}

} // namespace engine
