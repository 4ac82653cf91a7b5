#pragma once

#include "engine/scene/component.h"

namespace Corvel {

/// Buries the cockles as it is created: at most one in each cell of a square grid around the world's origin.
class CocklesSpawner : public engine::Component {
public:
    struct GridPoint {
        int x = 0, y = 0;

        bool operator==(const GridPoint&) const = default;
    };

    engine::Ref<engine::Transform> m_CocklesParent;
    engine::Template m_CollectibleTemplate; ///< Its root carries a `CocklesCollectible`.
    float m_MaxSpawnDimensionX = 0;         ///< Half the area's width.
    float m_MaxSpawnDimensionZ = 0;
    float m_SpacingBuffer = 0; ///< From 0, where spots may stray to their cell's edge, to 1, where they are centred.
    int m_NumberToSpawn = 0;

    int TotalCockles() const { return m_NumberToSpawn; }

    void SpawnCockles();

    /// A copy in random order, in which no point has kept its place.
    static std::vector<GridPoint> ShuffleGridPointArray(std::vector<GridPoint> a_Array);

private:
    void OnComponentCreated() override { SpawnCockles(); }
};

} // namespace Corvel
