/*
 * Gathers the copies of one template that are instanced and enabled into a single draw. The
 * constructor binds the baked animation once; each GetGeometry call then writes a world matrix and
 * an animation line for each drawn copy. A copy's place in m_Poses also picks its texel in
 * m_Frames, so one loop fills both in the same order. WorldBounds goes through the same
 * DrawnCopies filter.
 */
#include "engine/animation/instancing/instance_batch.h"

#include "engine/animation/instancing/animation_instancing.h"
#include "engine/animation/instancing/baked_animation.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The layout of _InstanceFrames in render/shaders/common.glsl.
constexpr int COPIES_PER_LINE = 256;
constexpr std::size_t BYTES_PER_COPY = 4;

} // namespace

InstanceBatch::InstanceBatch(const SkinnedMeshRenderer& a_Skin, std::shared_ptr<const BakedAnimation> a_Animation)
    : m_Mesh(a_Skin.GetMesh()), m_Animation(std::move(a_Animation))
{
    SetMaterial(a_Skin.SharedMaterial());
    m_CastsShadows = a_Skin.m_CastsShadows;
    m_ReceivesShadows = a_Skin.m_ReceivesShadows;
    m_Values.SetKeyword("INSTANCED", true);
    m_Values.SetTexture("_Animation", m_Animation->GetTexture());
}

std::vector<const AnimationInstancing*> InstanceBatch::DrawnCopies()
{
    // References whose copy is gone are dropped first, so that the loop can dereference the rest.
    std::erase(m_Copies, Ref<AnimationInstancing>());
    std::vector<const AnimationInstancing*> drawn;
    for (const Ref<AnimationInstancing>& copy : m_Copies) {
        if (copy->IsInstanced() && copy->IsActiveAndEnabled())
            drawn.push_back(copy.Get());
    }
    return drawn;
}

Bounds InstanceBatch::WorldBounds()
{
    Bounds all;
    for (const AnimationInstancing* copy : DrawnCopies()) {
        const Bounds one = TransformBounds(m_Animation->GetBounds(), copy->GetTransform().LocalToWorld());
        all.Include(one.min);
        all.Include(one.max);
    }
    return all;
}

Renderer::Geometry InstanceBatch::GetGeometry(const Transform&)
{
    const std::vector<const AnimationInstancing*> copies = DrawnCopies();
    // There is at least one line even without copies: 255 copies get 1 line, 256 get 2. A larger
    // texture replaces the old one, so it must be bound again.
    if (const int lines = int(copies.size()) / COPIES_PER_LINE + 1; !m_Frames || m_Frames->Height() < lines) {
        m_Frames = std::make_shared<Texture>(COPIES_PER_LINE, lines);
        m_Values.SetTexture("_InstanceFrames", m_Frames);
    }

    m_Poses.clear();
    for (const AnimationInstancing* copy : copies) {
        const int line = m_Animation->LineOf(copy->CurrentClip(), copy->Phase());
        const std::span<std::uint8_t> texel = m_Frames->Bytes().subspan(m_Poses.size() * BYTES_PER_COPY);
        texel[0] = std::uint8_t(line % 256);
        texel[1] = std::uint8_t(line / 256);
        m_Poses.push_back(copy->GetTransform().LocalToWorld());
    }
    m_Frames->Apply();
    return {m_Mesh.get(), {}, m_Poses, &m_Values};
}

} // namespace engine
