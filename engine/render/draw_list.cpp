/*
 * Gathers triangles into one vertex array and one index array, with batches that mark the runs of
 * indices drawn in the same state.
 */
#include "engine/render/draw_list.h"

namespace engine {

void DrawList::Add(const DrawState& a_State, std::span<const DrawVertex> a_Vertices,
                   std::span<const std::uint32_t> a_Indices)
{
    // Only the last batch can grow: joining an earlier one with the same state would change the
    // drawing order.
    if (m_Batches.empty() || m_Batches.back().state != a_State)
        m_Batches.push_back({a_State, std::uint32_t(m_Indices.size())});
    m_Batches.back().indexCount += std::uint32_t(a_Indices.size());

    // Taken before the vertices go in: the second of two quads gets the indices 4, 5, 6, 4, 6, 7.
    const auto first = std::uint32_t(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), a_Vertices.begin(), a_Vertices.end());
    for (const std::uint32_t index : a_Indices)
        m_Indices.push_back(first + index);
}

void DrawList::AddQuad(const DrawState& a_State, Rect a_Rect, Rect a_Uvs, Color32 a_Color)
{
    const auto corner = [&](Vector2 a_At) {
        return DrawVertex{ToVector3(a_Rect.Min() + Scale(a_Rect.Size(), a_At)), a_Uvs.Min() + Scale(a_Uvs.Size(), a_At),
                          a_Color};
    };
    const DrawVertex corners[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    constexpr std::uint32_t INDICES[] = {0, 1, 2, 0, 2, 3};
    Add(a_State, corners, INDICES);
}

} // namespace engine
