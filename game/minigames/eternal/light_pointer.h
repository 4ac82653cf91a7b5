#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <functional>

namespace Corvel {

class EternalMrOmbry;

/// On a screen canvas: once the light shines, an arrow at the edge of the screen turns towards it wherever the bird
/// flies, and hangs over it, pointing down, while it is in view; a ring then marks the light itself, so that the arrow
/// reads as "there", not as "down". It never stands in a corner of the screen, where the
/// screen's own buttons are, nor in the band along the top, where the words on the light stand: a light in view
/// high up has the arrow under it, pointing up.
class LightPointer : public engine::Component {
public:
    engine::Ref<const EternalMrOmbry> m_Flight;
    engine::Ref<engine::CanvasGroup> m_Group;
    engine::Ref<engine::RectTransform> m_Arrow;
    /// Shown round the light while it is in view; may be null.
    engine::Ref<engine::RectTransform> m_Ring;
    /// Whether the light shines.
    std::function<bool()> m_IsLit;
    engine::Vector3 m_Target;

    /// Canvas units from the screen's edge to the arrow's middle; also how far above the light it hangs.
    float m_EdgeInset = 0;
    /// Canvas units, each way from a corner of the screen, that the arrow's middle keeps out of.
    float m_CornerClearance = 0;
    /// Canvas units down from the top of the screen that the arrow's middle keeps below.
    float m_TopClearance = 0;
    /// Of the arrow's alpha, a second.
    float m_FadeInRate = 0, m_FadeOutRate = 0;

private:
    void OnLateFrame() override;
    engine::Vector2 ClearOfCorners(engine::Vector2 a_Place, engine::Vector2 a_Half) const;
};

} // namespace Corvel
