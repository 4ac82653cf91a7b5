/*
 * Builds one merged mesh out of several skinned ones and hands it to an output renderer. Both
 * merges append the parts in world space and record where each part starts. CombineMeshes keeps
 * the bone indices, since its parts share the main renderer's skeleton;
 * CombineMultipleCharacterMeshes shifts them, since each character brings its own bones. Apart
 * from the merges, AnalyseSkinMeshes fills the name map that RemapBone reads, so it has to run
 * first.
 */
#include "framework/quality/skinned_mesh_combiner.h"

#include "engine/render/mesh.h"

#include <chrono>

using namespace engine;

namespace QNT {
namespace {

/// The game's own clocks stand still within a frame.
using Clock = std::chrono::steady_clock;

void LogTimeTaken(Clock::time_point a_Start)
{
    const std::chrono::duration<float> taken = Clock::now() - a_Start;
    Log::Message(fmt::format("SK Combiner took: {} secs", taken.count()));
}

const Mesh& MeshOf(const SkinnedMeshRenderer& a_Renderer)
{
    if (!a_Renderer.GetMesh())
        throw std::invalid_argument(a_Renderer.Describe() + " has no mesh to combine.");
    return *a_Renderer.GetMesh();
}

/// Answers where the part's vertices begin.
int AppendInWorldSpace(Mesh& a_Merged, const SkinnedMeshRenderer& a_Part)
{
    const int offset = int(a_Merged.VertexCount());
    a_Merged.Append(MeshOf(a_Part), a_Part.GetTransform().LocalToWorld());
    return offset;
}

// Only logs and changes nothing. With 40 bones, indices 0 to 39 pass, and 40 or -1 is reported.
void ReportBadBoneIndices(const Mesh& a_Mesh, int a_BoneCount)
{
    for (std::size_t vertex = 0; vertex < a_Mesh.boneWeights.size(); ++vertex) {
        for (const int bone : a_Mesh.boneWeights[vertex].bones) {
            if (bone < 0 || bone >= a_BoneCount)
                Log::Error(fmt::format("Bad boneweight at vertex {} value of {}", vertex, bone));
        }
    }
}

} // namespace

std::optional<SkinnedMeshCombiner::VertexOffsets> SkinnedMeshCombiner::CombineMeshes(SkinnedMeshRenderer& a_outputMesh,
                                                                                     SkinnedMeshRenderer& a_mainSmr,
                                                                                     const Renderers& a_subSections,
                                                                                     bool a_Stagger)
{
    // A full merge clears the flag already here, so its early return leaves it false too.
    m_MeshCombining = a_Stagger;
    const Clock::time_point start = Clock::now();

    Renderers parts{&a_mainSmr};
    parts.insert(parts.end(), a_subSections.begin(), a_subSections.end());
    const auto merged = std::make_shared<Mesh>();
    VertexOffsets offsets;
    std::vector<BoneWeight> weights;
    for (const SkinnedMeshRenderer* part : parts) {
        offsets.push_back(AppendInWorldSpace(*merged, *part));
        weights.insert(weights.end(), MeshOf(*part).boneWeights.begin(), MeshOf(*part).boneWeights.end());
    }
    merged->boneWeights.clear();
    // Copied before SetMesh: should the output be the main renderer itself, its old mesh is
    // replaced there and the poses could no longer be read from it.
    std::vector<Matrix4> bindPoses = MeshOf(a_mainSmr).bindPoses;
    a_outputMesh.SetMesh(merged);
    if (a_Stagger)
        return std::nullopt;

    a_outputMesh.SetBones(a_mainSmr.Bones());
    merged->bindPoses = std::move(bindPoses);
    // The skin needs one weight entry per vertex. If a part of 100 vertices has weights and one of
    // 20 has none, 100 differs from 120, and the output keeps the merged mesh without weights.
    if (weights.size() != merged->VertexCount()) {
        Log::Error("after combining, boneweight array was a different length to the combined vertex totals");
        return std::nullopt;
    }
    merged->boneWeights = std::move(weights);
    ReportBadBoneIndices(*merged, int(a_outputMesh.Bones().size()));

    a_outputMesh.m_CastsShadows = a_outputMesh.m_ReceivesShadows = false;
    // The output has held this mesh since SetMesh, and its bind poses and weights were filled in
    // afterwards.
    merged->MarkChanged();
    LogTimeTaken(start);
    m_MeshCombining = false;
    return offsets;
}

SkinnedMeshCombiner::VertexOffsets
SkinnedMeshCombiner::CombineMultipleCharacterMeshes(SkinnedMeshRenderer& a_outputMesh, const Renderers& a_smrsToCombine,
                                                    std::shared_ptr<Material> a_Material)
{
    if (a_smrsToCombine.empty())
        return {};
    const Clock::time_point start = Clock::now();
    const SkinnedMeshRenderer& first = *a_smrsToCombine.front();
    const std::vector<Matrix4>& referencePoses = MeshOf(first).bindPoses;

    const auto merged = std::make_shared<Mesh>();
    VertexOffsets offsets;
    std::vector<Ref<Transform>> bones;
    for (const SkinnedMeshRenderer* character : a_smrsToCombine) {
        // Every character borrows the first one's poses by bone index, so more bones than poses
        // would read past the end. Leaving here keeps the output renderer as it was.
        if (character->Bones().size() > referencePoses.size()) {
            Log::Error(fmt::format("Could not combine a renderer with [{}] bones: there are only [{}] bind poses",
                                   character->Bones().size(), referencePoses.size()),
                       character);
            return {};
        }
        offsets.push_back(AppendInWorldSpace(*merged, *character));
        // At this point the bone list holds only the earlier characters' bones, so its size is the
        // shift: after one character with 30 bones, index 4 becomes 34. The shift must therefore
        // come before the push_back below.
        for (std::size_t vertex = offsets.back(); vertex < merged->boneWeights.size(); ++vertex) {
            for (int& bone : merged->boneWeights[vertex].bones)
                bone += int(bones.size());
        }
        const Matrix4 worldToLocal = character->GetTransform().WorldToLocal();
        for (std::size_t bone = 0; bone < character->Bones().size(); ++bone) {
            bones.push_back(character->Bones()[bone]);
            // The vertices are in world space, so this first takes them back to the character's
            // own space and then applies the bind pose.
            merged->bindPoses.push_back(referencePoses[bone] * worldToLocal);
        }
    }

    a_outputMesh.SetMesh(merged);
    a_outputMesh.SetMaterial(std::move(a_Material));
    a_outputMesh.m_CastsShadows = first.m_CastsShadows;
    a_outputMesh.m_ReceivesShadows = first.m_ReceivesShadows;
    a_outputMesh.SetBones(std::move(bones));
    LogTimeTaken(start);
    return offsets;
}

void SkinnedMeshCombiner::AnalyseSkinMeshes(const SceneObject& a_combineMain)
{
    const auto* renderer = a_combineMain.GetComponentInChildren<SkinnedMeshRenderer>();
    if (!renderer)
        throw std::invalid_argument(a_combineMain.Describe() + " has no skinned renderer.");
    boneMap.clear();
    for (const Ref<Transform>& bone : renderer->Bones()) {
        const std::string& name = bone->GetObject().Name();
        // The size is read before the insertion, and a duplicate throws, so the number equals the
        // bone's position in the renderer's list.
        if (!boneMap.emplace(name, int(boneMap.size())).second)
            throw std::invalid_argument("Two bones are named \"" + name + "\".");
    }
}

int SkinnedMeshCombiner::RemapBone(std::string_view a_BoneName) const
{
    if (const auto bone = boneMap.find(a_BoneName); bone != boneMap.end())
        return bone->second;
    Log::Error(fmt::format("Could not remap bone: {}", a_BoneName));
    return -1;
}

void SkinnedMeshCombiner::AddToExtras(const std::vector<Ref<SceneObject>>& a_Extras)
{
    // Iterates over a copy, because a_Extras may be m_combineExtras itself, and push_back could
    // then invalidate the loop's iterators.
    for (const Ref<SceneObject>& extra : std::vector(a_Extras))
        m_combineExtras.push_back(extra);
}

// Replaces existing vertex colours with a single one; a mesh without a colour array is not given
// one.
void SkinnedMeshCombiner::BakeColourIntoVertices(Mesh* a_mesh, Color a_color)
{
    if (!a_mesh)
        return Log::Message("Baking colours into a mesh, but the mesh passed in is null");
    if (a_mesh->colors.empty())
        return Log::Message("Baking colours into a mesh, but the mesh passed in has a null colors array");
    a_mesh->colors.assign(a_mesh->VertexCount(), a_color);
    a_mesh->MarkChanged();
}

} // namespace QNT
