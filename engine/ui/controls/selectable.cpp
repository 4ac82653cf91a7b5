/*
 * Keeps a control's state and shows it as a tint. Pointer events set the hover and press flags,
 * `State` combines them with the selection, and the late frame moves each graphic's tint towards
 * the colour for that state. Enabling adds the control to the input module's list, and disabling
 * takes it out again.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/internal/input_module.h"
#include "engine/ui/user_interface.h"

namespace engine {
namespace {

constexpr float TINT_TIME_CONSTANT = 0.04f;

// Empty for the normal state and for a state without a colour; the graphic then returns to its own
// colour.
std::optional<Color> ColorFor(const StateColors& a_Colors, ControlState a_State)
{
    switch (a_State) {
    case ControlState::Highlighted: return a_Colors.highlighted;
    case ControlState::Pressed: return a_Colors.pressed;
    case ControlState::Selected: return a_Colors.selected;
    case ControlState::Disabled: return a_Colors.disabled;
    case ControlState::Normal: break;
    }
    return std::nullopt;
}

} // namespace

void Selectable::AddStateGraphic(Graphic& a_Graphic, const StateColors& a_Colors)
{
    m_StateGraphics.push_back({a_Graphic, a_Colors});
}

Image* Selectable::TargetImage() const { return dynamic_cast<Image*>(m_TargetGraphic.Get()); }

bool Selectable::AcceptsInput() const
{
    if (!m_Interactable || !IsActiveAndEnabled())
        return false;
    // Starts at the control's own object, and one blocking group or disabled canvas on the way up
    // is enough.
    for (const Transform* node = &GetTransform(); node; node = node->Parent()) {
        const auto* group = node->GetObject().GetComponent<CanvasGroup>();
        const auto* canvas = node->GetObject().GetComponent<Canvas>();
        if ((group && group->IsEnabled() && !group->Interactable()) || (canvas && !canvas->IsEnabled()))
            return false;
    }
    return true;
}

void Selectable::Select() { UserInterface::SetSelected(this); }

ControlState Selectable::State() const
{
    // The order is the priority: a pressed control that is also selected and hovered shows as
    // pressed.
    if (!m_Interactable)
        return ControlState::Disabled;
    if (m_IsPressed)
        return ControlState::Pressed;
    if (UserInterface::Selected() == this)
        return ControlState::Selected;
    return m_IsHovered ? ControlState::Highlighted : ControlState::Normal;
}

void Selectable::OnEnabled()
{
    Service<InputModule>().m_Controls.push_back(*this);
    // Makes the next late frame jump to the right tint instead of fading from the one left over.
    m_HasBeenShown = false;
}

void Selectable::OnDisabled()
{
    std::erase(Service<InputModule>().m_Controls, this);
    m_IsHovered = m_IsPressed = false;
    if (UserInterface::Selected() == this)
        UserInterface::SetSelected(nullptr);
}

void Selectable::OnLateFrame()
{
    const ControlState state = State();
    const float share = std::exchange(m_HasBeenShown, true) ? DampFactor(TINT_TIME_CONSTANT, Time::UnscaledDelta()) : 1;
    if (m_TargetGraphic)
        m_TargetTint.Approach(*m_TargetGraphic, m_Colors, state, share);
    if (Image* image = TargetImage())
        image->SetOverrideSprite(state == ControlState::Disabled ? m_DisabledSprite : nullptr);
    for (StateGraphic& entry : m_StateGraphics) {
        if (entry.graphic)
            entry.tint.Approach(*entry.graphic, entry.colors, state, share);
    }
}

void Selectable::Tint::Approach(Graphic& a_Graphic, const StateColors& a_Colors, ControlState a_State, float a_Share)
{
    constexpr float UNSEEN = 1.0f / 512;
    const std::optional<Color> wanted = ColorFor(a_Colors, a_State);
    // At weight 0 the stored colour is not visible, so the new one is taken whole; blending would
    // let a stale colour show through.
    if (wanted)
        color = Lerp(color, *wanted, weight == 0 ? 1 : a_Share);
    // Without a wanted colour only the weight falls, so the graphic fades out of the last tint.
    const float goal = wanted ? 1 : 0;
    // The approach by shares would never quite arrive. The last 1/512, under half a step of an
    // 8-bit channel, is jumped.
    weight = std::abs(goal - weight) < UNSEEN ? goal : Lerp(weight, goal, a_Share);
    a_Graphic.SetTint(color, weight);
}

} // namespace engine
