#pragma once

#include "content/sound/effects.h"
#include "engine/ui/controls/selectable.h"

namespace content {

/// Plays a sound of the interface at the player's effects volume. It outlasts the scene.
void PlayInterfaceSound(Effect a_Effect);

/// Beside a control: ticks when the control is pointed at or selected.
class ControlSounds : public engine::Component, public engine::IUiHoverListener, public engine::IUiSelectionListener {
    void OnPointerEnter() override { OnSelect(); }
    void OnPointerExit() override {}
    void OnSelect() override;
    void OnDeselect() override {}
};

} // namespace content
