/*
 * Turns the state of keys, mouse, pointer and joysticks into one player's named actions. SetMap
 * stores a binding for each action, and Update then works out every action's values from its
 * binding. The getters only look up those stored values through Find, so an answer stays the same
 * until the next Update. Each action adds a switch part of -1, 0 or 1 to an analogue part from the
 * wheel and sticks.
 */
#include "engine/input/input_player.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr float KEY_EASING_RATE = 6; // Of full deflection, a second.
constexpr float STICK_DEAD_ZONE = 0.2f;
// Compared with the raw value, so a button is held on the frame its key goes down, and a negative
// deflection never holds it.
constexpr float BUTTON_THRESHOLD = 0.5f;

// A chord bound to the left Shift or Control accepts the right one too; the reverse does not hold.
bool IsHeldInChord(Key a_Key)
{
    return Input::GetKey(a_Key) || (a_Key == Key::LeftShift && Input::GetKey(Key::RightShift)) ||
           (a_Key == Key::LeftControl && Input::GetKey(Key::RightControl));
}

bool IsPressed(Binding::Press a_Press, bool a_PointerClaimed)
{
    if (a_PointerClaimed)
        return false;
    return (a_Press == Binding::Press::LeftButton && Input::GetMouseButton(MouseButton::Left)) ||
           (a_Press == Binding::Press::LeftButtonOrFinger && Input::Pointer().held);
}

/// -1, 0 or 1.
float ReadSwitches(const Binding& a_Binding, std::span<Controller* const> a_Pads, bool a_PointerClaimed)
{
    using std::ranges::all_of, std::ranges::any_of;
    // all_of is true for an empty range, so without the empty test an action that has no chord
    // would be held for ever.
    bool positive = any_of(a_Binding.keys, Input::GetKey) || IsPressed(a_Binding.press, a_PointerClaimed) ||
                    (!a_Binding.keyChord.empty() && all_of(a_Binding.keyChord, IsHeldInChord));
    bool negative = any_of(a_Binding.negativeKeys, Input::GetKey);
    for (const Controller* pad : a_Pads) {
        const auto isHeld = [pad](PadButton a_Button) { return pad->m_Buttons[std::size_t(a_Button)].held; };
        positive |= any_of(a_Binding.buttons, isHeld) ||
                    (!a_Binding.buttonChord.empty() && all_of(a_Binding.buttonChord, isHeld));
        negative |= any_of(a_Binding.negativeButtons, isHeld);
    }
    // Opposite sides held together cancel out to 0.
    return float(positive) - float(negative);
}

float ReadStick(const Controller& a_Pad, PadAxis a_Axis)
{
    // The dead zone is round, so that it does not pull a diagonal towards the axes.
    const Vector2 stick{a_Pad.m_Axes[std::size_t(PadAxis::LeftX)], a_Pad.m_Axes[std::size_t(PadAxis::LeftY)]};
    // Deflection is rescaled from the edge of the dead zone: a length of 0.6 gives (0.6 - 0.2) /
    // 0.8 = 0.5, without a jump at 0.2.
    const Vector2 shaped = stick.Normalised() * InverseLerp(STICK_DEAD_ZONE, 1, stick.Length());
    return a_Axis == PadAxis::LeftX ? shaped.x : shaped.y;
}

float ReadAnalogue(const Binding& a_Binding, std::span<Controller* const> a_Pads)
{
    float value = a_Binding.wheel ? Input::MouseWheel().y : 0;
    for (const Controller* pad : a_Pads)
        value += a_Binding.stick ? ReadStick(*pad, *a_Binding.stick) : 0;
    // The sum over wheel and pads may exceed 1; Update clamps it.
    return value;
}

} // namespace

const InputPlayer::Action& InputPlayer::Find(std::string_view a_Action) const
{
    const auto found = m_Actions.find(a_Action);
    if (found == m_Actions.end())
        throw std::invalid_argument(fmt::format("The input map has no action \"{}\".", a_Action));
    return found->second;
}

std::vector<Controller*> InputPlayer::Joysticks() const
{
    std::vector<Controller*> joysticks;
    for (const Ref<Controller>& joystick : m_Joysticks) {
        if (joystick)
            joysticks.push_back(joystick.Get());
    }
    return joysticks;
}

void InputPlayer::AddController(Controller& a_Controller)
{
    // A joystick listed twice would count its stick twice in ReadAnalogue.
    if (a_Controller.Type() != ControllerType::Joystick || std::ranges::count(m_Joysticks, Ref(a_Controller)) > 0)
        return;
    std::erase(m_Joysticks, Ref<Controller>{});
    m_Joysticks.emplace_back(a_Controller);
}

void InputPlayer::SetMap(const InputMap& a_Map)
{
    // Only the binding is replaced, so an action already present keeps its eased value and button
    // state.
    for (const InputAction& action : a_Map)
        m_Actions[action.name].binding = action.binding;
}

void InputPlayer::Update(bool a_PointerClaimed)
{
    const std::vector<Controller*> pads = Joysticks();
    for (auto& [name, action] : m_Actions) {
        const float switches = ReadSwitches(action.binding, pads, a_PointerClaimed);
        const float analogue = ReadAnalogue(action.binding, pads);
        // The product is negative only for opposite signs; a release gives 0 and eases out.
        if (switches * action.easedKeys < 0)
            action.easedKeys = 0; // A reversal takes hold at once.
        // With a delta of 1/60 s the step is 0.1, so full deflection takes ten updates.
        action.easedKeys = MoveTowards(action.easedKeys, switches, KEY_EASING_RATE * Time::UnscaledDelta());
        action.previousValue = action.value;
        action.value = Clamp(action.easedKeys + analogue, -1, 1);
        action.rawValue = Clamp(switches + analogue, -1, 1);
        // The right side is built in full before the assignment, so wasHeld still reads the
        // previous update's held.
        action.button = {.held = action.rawValue > BUTTON_THRESHOLD, .wasHeld = action.button.held};
    }
}

} // namespace engine
