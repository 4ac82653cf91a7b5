/*
 * Plays each clip on a real character and records the bone matrices in a texture, one line for
 * each frame and three texels for each bone. The clips lie below one another, and a table of first
 * lines tells where each begins. LineOf uses that table to turn a clip and a phase back into a
 * line.
 */
#include "engine/animation/instancing/baked_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int TEXELS_PER_BONE = 3;

/// A state for each clip, named by its number, that does nothing but pose.
ControllerPtr PosingController(const std::vector<ClipPtr>& a_Clips)
{
    auto controller = std::make_shared<AnimatorController>();
    for (int number = 0; const ClipPtr& clip : a_Clips) {
        // Copies the clip without its events, so that posing it sends no messages.
        controller->BaseLayer().AddState(std::to_string(number++),
                                         AnimationClip{clip->name, clip->length, clip->loops, clip->tracks});
    }
    return controller;
}

} // namespace

BakedAnimation::BakedAnimation(SceneObject& a_Character, const std::vector<ClipPtr>& a_Clips)
{
    Transform& root = a_Character.GetTransform();
    auto* animator = a_Character.GetComponent<Animator>();
    auto* skin = a_Character.GetComponentInChildren<SkinnedMeshRenderer>(true);
    const int boneCount = skin ? int(skin->GetGeometry(root).skin.size()) : 0;
    if (a_Clips.empty() || !animator || boneCount == 0)
        throw std::invalid_argument(a_Character.Describe() + " needs clips, an animator and a skin to be baked.");

    // Each entry is the end of one clip and the start of the next: from 0, clips of 45 lines and 1
    // line give 0, 45, 46. Even a clip of no length gets a line.
    for (const ClipPtr& clip : a_Clips)
        m_FirstLines.push_back(m_FirstLines.back() + std::max(int(std::ceil(clip->length * FRAMES_PER_SECOND)), 1));
    m_Texture = std::make_shared<Texture>(boneCount * TEXELS_PER_BONE, m_FirstLines.back(), TextureFormat::RgbaHalf);

    // At the origin and unscaled, the world bounds measured below are also bounds in the
    // character's own space.
    root.SetPositionAndRotation({}, {});
    root.SetLocalScale(Vector3::ONE);
    animator->SetController(PosingController(a_Clips));
    for (std::size_t clip = 0; clip < a_Clips.size(); ++clip) {
        const int first = m_FirstLines[clip], count = m_FirstLines[clip + 1] - first;
        for (int frame = 0; frame < count; ++frame) {
            animator->Play(std::to_string(clip), float(frame) / float(count));
            // Play takes effect only at the next step; one of zero seconds enters the pose without
            // moving past it.
            animator->Step(0);
            for (int x = 0; const Matrix4& bone : skin->GetGeometry(root).skin) {
                for (const Vector4 row : {bone.Row(0), bone.Row(1), bone.Row(2)})
                    m_Texture->SetPixel(x++, first + frame, {row.x, row.y, row.z, row.w});
            }
            const Bounds pose = skin->WorldBounds();
            m_Bounds.Include(pose.min);
            m_Bounds.Include(pose.max);
        }
    }
}

int BakedAnimation::LineOf(std::size_t a_Clip, float a_Phase) const
{
    const int first = m_FirstLines.at(a_Clip), count = m_FirstLines.at(a_Clip + 1) - first;
    // A phase of 1 would land on the next clip's first line, so it is held at the last: with 4
    // lines from 45, 0.6 gives 47 and 1 gives 48.
    return first + std::clamp(int(a_Phase * count), 0, count - 1);
}

} // namespace engine
