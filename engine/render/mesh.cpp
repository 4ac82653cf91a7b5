/*
 * Edits and measures triangle meshes held as parallel per-vertex lists, where an empty list means
 * that the mesh lacks that attribute. The methods that change whole meshes end by marking the
 * change, and `GetBounds` measures again only when that mark has moved. Code that edits the lists
 * directly must therefore call `MarkChanged` itself, or the old box is returned.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {
namespace {

/// Appends one per-vertex list to another, and fills in for whichever side lacks it.
template <class T>
void AppendList(std::vector<T>& a_To, std::size_t a_ToCount, const std::vector<T>& a_From, std::size_t a_FromCount,
                T a_Missing)
{
    if (a_To.empty() && a_From.empty())
        return;
    // With 3 vertices that lack colours and 2 that have them, the result is 3 fillers and then the
    // 2, so every index still fits.
    a_To.resize(a_ToCount, a_Missing);
    a_To.insert(a_To.end(), a_From.begin(), a_From.end());
    a_To.resize(a_ToCount + a_FromCount, a_Missing);
}

} // namespace

void Mesh::AddQuadIndices(std::uint32_t a_A, std::uint32_t a_B, std::uint32_t a_C, std::uint32_t a_D)
{
    // The corners must go round the rim in order; both triangles then share the diagonal from A to
    // C and wind the same way.
    indices.insert(indices.end(), {a_A, a_B, a_C, a_A, a_C, a_D});
}

void Mesh::Append(const Mesh& a_Other, const Matrix4& a_Transform)
{
    // Inserting a vector's own range into itself is not allowed, so a mesh is appended to itself
    // through a copy.
    if (&a_Other == this)
        return Append(Mesh(a_Other), a_Transform);

    const std::size_t first = VertexCount();
    const std::size_t added = a_Other.VertexCount();
    AppendList(positions, first, a_Other.positions, added, Vector3::ZERO);
    AppendList(normals, first, a_Other.normals, added, Vector3::UP);
    AppendList(colors, first, a_Other.colors, added, Color::WHITE);
    AppendList(uvs, first, a_Other.uvs, added, Vector2{});
    AppendList(tangents, first, a_Other.tangents, added, Vector4{});
    AppendList(boneWeights, first, a_Other.boneWeights, added, BoneWeight{});

    // Normals go by the cofactors, which stay right under an uneven scale.
    const Vector3 x = a_Transform.columns[0].XYZ(), y = a_Transform.columns[1].XYZ(), z = a_Transform.columns[2].XYZ();
    // Negative for a mirroring transform, which turns the cofactor normals inwards and reverses
    // the winding; both are put right below. Under a scale of (2, 1, 1) the normal (1, 1, 0)
    // becomes (1, 2, 0) before it is brought to unit length.
    const float handedness = Sign(Dot(x, Cross(y, z)));
    const Matrix4 forNormals{{ToVector4(Cross(y, z)), ToVector4(Cross(z, x)), ToVector4(Cross(x, y)), {}}};
    for (std::size_t i = first; i < first + added; ++i) {
        positions[i] = a_Transform.TransformPoint(positions[i]);
        if (!normals.empty()) {
            const Vector3 normal = forNormals.TransformVector(normals[i]);
            normals[i] = normal * (handedness / std::max(normal.Length(), 1e-20f));
        }
    }

    const std::size_t firstIndex = indices.size();
    for (const std::uint32_t index : a_Other.indices)
        indices.push_back(index + std::uint32_t(first));
    // With 4 vertices already there, the triangle 0, 1, 2 becomes 4, 5, 6, and 4, 6, 5 if
    // mirrored.
    if (handedness < 0) {
        for (std::size_t i = firstIndex; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
    }
    MarkChanged();
}

void Mesh::Clear()
{
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    tangents.clear();
    boneWeights.clear();
    bindPoses.clear();
    indices.clear();
    MarkChanged();
}

void Mesh::RecalculateNormals()
{
    normals.assign(positions.size(), Vector3::ZERO);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 corner = positions.at(indices[i]);
        // Left unnormalised, so larger triangles weigh more in the sum. `at` throws on an index
        // out of range before the unchecked writes to `normals` below.
        const Vector3 face = Cross(positions.at(indices[i + 1]) - corner, positions.at(indices[i + 2]) - corner);
        for (std::size_t k = i; k < i + 3; ++k)
            normals[indices[k]] += face;
    }
    // Not `Normalised`: the faces of a small model are tinier than its threshold.
    for (Vector3& normal : normals)
        normal = normal.SqrLength() > 0 ? normal / normal.Length() : Vector3::UP;
    MarkChanged();
}

const Bounds& Mesh::GetBounds() const
{
    if (m_BoundsVersion != m_Stamp.Version()) {
        m_BoundsVersion = m_Stamp.Version();
        m_Bounds = {};
        for (const Vector3 position : positions)
            m_Bounds.Include(position);
    }
    return m_Bounds;
}

bool Mesh::IsWellFormed() const
{
    const auto fits = [&](const auto&... a_Lists) {
        return ((a_Lists.empty() || a_Lists.size() == positions.size()) && ...);
    };
    // An empty mesh passes. `bindPoses` is not compared, as it is not a per-vertex list.
    return fits(normals, colors, uvs, tangents, boneWeights) && indices.size() % 3 == 0 &&
           std::ranges::all_of(indices, [&](std::uint32_t a_Index) { return a_Index < positions.size(); });
}

Bounds TransformBounds(const Bounds& a_Bounds, const Matrix4& a_Transform)
{
    if (a_Bounds.IsEmpty())
        return a_Bounds;
    Vector3 size;
    for (int axis = 0; axis < 3; ++axis) {
        // Adding up the absolute edges gives the box around the turned box. A size of (2, 4, 6)
        // after a quarter turn about z becomes (4, 2, 6).
        const Vector3 edge = a_Transform.columns[axis].XYZ() * a_Bounds.Size()[axis];
        size += Max(edge, -edge);
    }
    return Bounds::FromCentre(a_Transform.TransformPoint(a_Bounds.Centre()), size);
}

} // namespace engine
