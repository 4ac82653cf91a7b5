#pragma once

#include "engine/scene/component.h"

namespace engine {
class BoxCollider;
}

namespace Corvel {

class SwimmingBoat;
class SwimmingModeManager;

enum class SwimmingContentFlags {
    ShallowOne = 1,
    ShallowTwo = 2,
    ShallowThree = 4,
    MediumOne = 8,
    MediumTwo = 16,
    MediumThree = 32,
    DeepOne = 64,
    DeepTwo = 128,
    DeepThree = 256,
    All = 511,
};

enum class SwimmingDepth { Shallow, Medium, Deep };

/// On the root of an underwater scenery.
class SwimmingContent : public engine::Component {
public:
    static constexpr float SHALLOW_DEPTH = 4.5f, MEDIUM_DEPTH = 9, DEEP_DEPTH = 13.5f;

    SwimmingContentFlags m_ID{};
    SwimmingDepth m_Depth = SwimmingDepth::Shallow;

    static constexpr float DepthOf(SwimmingDepth a_Class)
    {
        return a_Class == SwimmingDepth::Deep     ? DEEP_DEPTH
               : a_Class == SwimmingDepth::Medium ? MEDIUM_DEPTH
                                                  : SHALLOW_DEPTH;
    }

    SwimmingContentFlags ID() const { return m_ID; }
    float Depth() const { return DepthOf(m_Depth); }
};

/// Makes its scenery the one to dive into while the boat is inside the box on its object. The box's
/// centre offset does not count.
class SwimmingContentZone : public engine::Component {
public:
    /// Has a `SwimmingContent` on its root.
    engine::Template m_SwimmingContentTemplate;
    engine::Ref<SwimmingModeManager> m_GameModeManager;
    engine::Ref<SwimmingBoat> m_Boat;

    /// The faces count as inside.
    bool PointInOABB(engine::Vector3 a_Point) const;

private:
    void OnComponentCreated() override;
    void OnFrame() override;

    engine::Ref<engine::BoxCollider> m_BoxCollider;
};

} // namespace Corvel
