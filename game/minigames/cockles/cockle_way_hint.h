#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/cockles/cockles_collectible.h"

#include <optional>

namespace Corvel {

/// On the tag of the screen's canvas: the last few cockles breathe harder, and while no cockle that is left is in view
/// the tag stands at the edge of the screen and points the way to the nearest. The tag fades in and out with its
/// group.
class CockleWayHint : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_Tag;
    engine::Ref<engine::CanvasGroup> m_Group;
    /// Turned to point from the middle of the screen towards the cockle.
    engine::Ref<engine::Transform> m_Arrow;
    /// How many cockles left are the last few.
    int m_LastFew = 0;
    /// How much faster and larger the bubbles of the last few grow, once.
    float m_RateScale = 1;
    float m_SizeScale = 1;
    /// Half the width and height of the middle of the view, out of 1, in which a cockle counts as seen, unless the
    /// interface covers it there: a button, the tally, or any other graphic that takes the pointer.
    engine::Vector2 m_InView;
    /// Half the width and height, out of 1, of the frame on whose edge the tag stands.
    engine::Vector2 m_Frame;
    /// What the tag stays above where the frame's edge would bring it onto it, such as the tally; may be unset.
    engine::Ref<engine::RectTransform> m_KeepClearOf;
    /// How far the tag and its arrow, at any turn, reach from the tag's middle, in the canvas's units.
    float m_Reach = 0;
    /// Of the tag's alpha, a second.
    float m_FadeRate = 0;

    /// While the tag shows the way, pans the view over the sand, within its bounds, until the nearest cockle that is
    /// left lies in its middle.
    void LookAtNearest();

private:
    void OnLateFrame() override;
    void Quicken(engine::SceneObject& a_Breath) const;
    /// Whether the interface, but for the tag itself, covers a point of the screen.
    bool IsCovered(engine::Vector3 a_OnScreen) const;

    std::vector<CocklesCollectible*> m_Spots;
    /// The nearest cockle that is left, while the tag shows the way to it.
    std::optional<engine::Vector3> m_Nearest;
    bool m_HasQuickened = false;
};

} // namespace Corvel
