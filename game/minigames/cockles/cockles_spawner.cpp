/*
 * Scatters a set number of objects over a rectangle without letting two share a cell. It lays out
 * a square grid just large enough, shuffles the cells, keeps as many as needed and places one
 * object near the middle of each.
 */
#include "game/minigames/cockles/cockles_spawner.h"

#include "engine/core/random.h"

using namespace engine;

namespace Corvel {

void CocklesSpawner::SpawnCockles()
{
    // Zero would divide the area by no cells, and a negative number has no square root.
    if (m_NumberToSpawn <= 0)
        return;

    // Ten cockles give a side of 4, so 16 cells, of which 6 stay empty.
    const int side = int(std::ceil(std::sqrt(m_NumberToSpawn)));
    std::vector<GridPoint> grid;
    for (int i = 0; i < side * side; ++i)
        grid.push_back({i % side, i / side});
    grid = ShuffleGridPointArray(std::move(grid));
    grid.resize(std::size_t(m_NumberToSpawn));

    const Vector2 halfArea{m_MaxSpawnDimensionX, m_MaxSpawnDimensionZ};
    const Vector2 cell = halfArea * 2 / float(side);
    // Half the shorter side of a cell bounds the stray: cells of 4 by 2 with a buffer of 0.5 allow
    // 0.5 units.
    const float jitter = std::min(cell.x, cell.y) / 2 * (1 - m_SpacingBuffer);
    for (const GridPoint point : grid) {
        const Vector2 centre = Scale(cell, {point.x + 0.5f, point.y + 0.5f}) - halfArea;
        const Vector2 place = centre + Random::Shared().InsideUnitCircle() * jitter;
        Instantiate(m_CollectibleTemplate, {place.x, 0, place.y}, {}, m_CocklesParent.Get());
    }
}

std::vector<CocklesSpawner::GridPoint> CocklesSpawner::ShuffleGridPointArray(std::vector<GridPoint> a_Array)
{
    // Each entry is swapped with a strictly earlier one, never with itself.
    for (std::size_t i = a_Array.size(); i-- > 1;)
        std::swap(a_Array[i], a_Array[Random::Shared().Index(i)]);
    return a_Array;
}

} // namespace Corvel
