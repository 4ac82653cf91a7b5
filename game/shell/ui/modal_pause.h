#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class InputPlayer;
} // namespace engine

namespace Corvel {

class FadeInOut;

/// Holds the game while the panel on its object shows. From the start of its fade-in game time stands still and
/// the gateway's buttons, axes and touches are muted, so nothing behind the panel moves or hears a key or a tap, and
/// the panel's fade-out lets time run again. The actions that close the panel are read here, past the mute. The press
/// that closes it does nothing else: the mute lasts until that press has been let go. A lost controller's dialog
/// outranks the panel: while it shows, the panel reads no key and lets neither time nor input go.
class ModalPause : public engine::Component {
public:
    /// Any of these closes the panel, from the frame after it began to show.
    std::vector<std::string> m_CloseActions;

    /// What closing the panel does; it should fade the panel out.
    engine::Event<> m_OnClose;

    /// Whether game time is held.
    bool IsHolding() const { return m_IsHolding; }

    void OnComponentCreated() override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    void Hold();
    void KeepHolding();
    void LetTimeGo();
    void LetInputGo();
    bool IsAnyCloseAction(bool (engine::InputPlayer::*a_Query)(std::string_view) const) const;

    engine::Ref<engine::CanvasGroup> m_Group;
    float m_HeldTimeScale = 1;
    std::int64_t m_ShownOnFrame = -1;
    bool m_IsHolding = false;
    bool m_IsMuting = false;
    bool m_WasOutranked = false;
};

} // namespace Corvel
