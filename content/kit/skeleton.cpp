/*
 * Turns a list of named joints into mirrored shapes, skinned meshes and scene objects. Skins, bind
 * poses and rig bones all refer to a joint by its place in the list, so the three must keep the
 * same order.
 */
#include "content/kit/skeleton.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace content {

Vector3 Skeleton::Offset(int a_Bone) const
{
    const Bone& bone = (*this)[a_Bone];
    return bone.parent == NO_PARENT ? bone.position : bone.position - (*this)[bone.parent].position;
}

int Skeleton::Twin(int a_Bone) const
{
    std::string name = (*this)[a_Bone].name;
    if (name.starts_with("Left"))
        name.replace(0, 4, "Right");
    else if (name.starts_with("Right"))
        name.replace(0, 5, "Left");
    // A name without a side finds itself; a side without a partner falls back to the bone given.
    const auto twin = std::ranges::find(m_Bones, name, &Bone::name);
    return twin == m_Bones.end() ? a_Bone : int(twin - m_Bones.begin());
}

Shape Skeleton::BothSides(const Shape& a_Side) const
{
    std::vector<int> twins;
    for (int bone = 0; bone < Count(); ++bone)
        twins.push_back(Twin(bone));
    const auto swapSides = [&twins](Vector3, Skin a_Skin) {
        return Skin{twins.at(size_t(a_Skin.bone)), twins.at(size_t(a_Skin.other)), a_Skin.otherShare};
    };
    // The copy is rebound before the original joins it, or the original's bones would be swapped
    // too.
    return Shape(a_Side).Scale({-1, 1, 1}).Bind(swapSides).Add(a_Side);
}

std::shared_ptr<Mesh> Skeleton::Dress(const Shape& a_Shape) const
{
    std::shared_ptr<Mesh> mesh = a_Shape.Build(true);
    // Bones rest unturned, so a move back undoes the pose: (0, 1, 0) gives (0, -1, 0).
    for (const Bone& bone : m_Bones)
        mesh->bindPoses.push_back(Matrix4::TRS(-bone.position));
    mesh->MarkChanged();
    return mesh;
}

Rig Skeleton::AddTo(SceneObject& a_Root, std::shared_ptr<Mesh> a_Mesh) const
{
    Rig rig;
    for (int index = 0; index < Count(); ++index) {
        const Bone& bone = (*this)[index];
        // The parent must come earlier in the list, or Bone throws.
        SceneObject& parent = bone.parent == NO_PARENT ? a_Root : rig.Bone(bone.parent).GetObject();
        rig.bones.push_back(&parent.AddChild(bone.name, Offset(index)).GetTransform());
    }
    rig.renderer = &a_Root.AddChild("Skin").AddComponent<SkinnedMeshRenderer>();
    rig.renderer->SetMesh(std::move(a_Mesh));
    rig.renderer->SetBones({rig.bones.begin(), rig.bones.end()});
    return rig;
}

} // namespace content
