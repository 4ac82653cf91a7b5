/*
 * Turns pointer, wheel and mapped actions into events on scene objects, and moves the selection.
 * Each update handles the pointer first, then navigation, which sees any selection the pointer
 * changed. A press fixes its press, click and drag targets, and these last until the release or
 * until a drag takes over. Two flags record whether pointer or keys were used last, which decides
 * whether things hover and whether a selection is brought back. Listeners can change the selection
 * while events are sent, so state is mostly updated before sending.
 */
#include "engine/ui/internal/input_module.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_mapping.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/immediate/gui.h"
#include "engine/ui/user_interface.h"

namespace engine {
namespace {

constexpr float DRAG_THRESHOLD_PIXELS = 8;
constexpr float MOVE_THRESHOLD = 0.5f;
constexpr float FIRST_REPEAT_DELAY = 0.45f;
constexpr float REPEAT_INTERVAL = 0.12f;
constexpr float LONGEST_WAIT = 0.6f;

/// The object, or its nearest ancestor, that has an enabled `Listener`.
template <class Listener> SceneObject* FindListener(SceneObject* a_Object)
{
    // The empty call changes nothing; only the result of `Notify` matters, as a test for a
    // listener.
    if (!a_Object || a_Object->Notify<Listener>([](Listener&) {}))
        return a_Object;
    const Transform* parent = a_Object->GetTransform().Parent();
    return parent ? FindListener<Listener>(&parent->GetObject()) : nullptr;
}

template <class Listener, class... Parameters, class... Args>
void Send(const Ref<SceneObject>& a_Target, void (Listener::*a_Method)(Parameters...), const Args&... a_Args)
{
    if (a_Target)
        a_Target->Notify<Listener>([&](Listener& a_Listener) { (a_Listener.*a_Method)(a_Args...); });
}

const Canvas* RootCanvasOf(const SceneObject& a_Object)
{
    const auto* canvas = a_Object.GetComponentInParent<Canvas>();
    return canvas ? &canvas->Root() : nullptr;
}

/// Keys reach what the pointer could: a dialog's backdrop shuts off the canvases behind it.
bool IsReachable(const Selectable& a_Control)
{
    if (!a_Control.m_Navigable || !a_Control.AcceptsInput())
        return false;
    // Tests only the control's centre. Hitting nothing there counts as reachable, and nested
    // canvases count as their root.
    const SceneObject* topmost = UserInterface::ObjectAt(a_Control.GetRectTransform().ScreenRect().Centre());
    return !topmost || RootCanvasOf(*topmost) == RootCanvasOf(a_Control.GetObject());
}

} // namespace

void InputModule::Update()
{
    if (!m_Enabled) {
        // Ends an open press without a click and sends the pending exits. The selection is kept.
        Release(nullptr);
        Hover(nullptr);
        return;
    }
    UpdatePointer();
    UpdateNavigation();
}

void InputModule::SetSelected(Selectable* a_Control)
{
    if (m_Selected == a_Control)
        return;
    // The member changes before the event goes out, so a listener that asks already sees the new
    // selection.
    if (const Ref<Selectable> previous = std::exchange(m_Selected, a_Control))
        Send(previous->GetObject(), &IUiSelectionListener::OnDeselect);
    // If an `OnDeselect` listener selected something else, this call's control is no longer the
    // selection and gets no `OnSelect`.
    if (a_Control && m_Selected == a_Control)
        Send(a_Control->GetObject(), &IUiSelectionListener::OnSelect);
}

void InputModule::UpdatePointer()
{
    const bool pressed = Input::Pointer().WentDown();
    const bool held = Input::Pointer().held;
    const float notches = Input::MouseWheel().y;
    m_Pointer.position = Input::MousePosition();
    if (m_Pointer.position != Input::PreviousMousePosition() || pressed || notches != 0) {
        m_IsPointing = true;
        m_IsNavigating = false;
    }

    // An open press keeps the hit test going even if keys took over meanwhile, so its release can
    // still count as a click.
    const bool canHit = (m_IsPointing || m_ClickTarget) && !Gui::IsPointerOverWindow();
    const Ref<SceneObject> hit = canHit ? UserInterface::ObjectAt(m_Pointer.position) : nullptr;
    Hover(m_IsPointing ? hit.Get() : nullptr);
    if (pressed)
        Press(hit.Get());
    // A press that is already over within the same frame goes straight to `Release`, so a quick
    // tap still clicks.
    if (held)
        Drag();
    else
        Release(hit.Get());
    if (notches != 0)
        Send(FindListener<IUiScrollListener>(hit.Get()), &IUiScrollListener::OnScroll, notches);

    // A finger that has lifted hovers over nothing.
    if (!held && Input::PointerIsFinger())
        m_IsPointing = false;
}

void InputModule::Hover(SceneObject* a_Object)
{
    // Holds the object and all its ancestors. Moving between two buttons of one panel sends an
    // exit to the first and an enter to the second, while the panel hears nothing.
    std::vector<Ref<SceneObject>> chain;
    for (Transform* node = a_Object ? &a_Object->GetTransform() : nullptr; node; node = node->Parent())
        chain.push_back(node->GetObject());
    if (chain == m_Hovered)
        return;

    // Two controls that are lit at once would leave the player guessing.
    const Selectable* hovered = a_Object ? a_Object->GetComponentInParent<Selectable>() : nullptr;
    if (hovered && m_Selected && m_Selected != hovered && !m_Selected->CapturesKeys())
        SetSelected(nullptr);

    const std::vector<Ref<SceneObject>> previous = std::exchange(m_Hovered, chain);
    for (const Ref<SceneObject>& object : previous) {
        if (std::ranges::find(chain, object) == chain.end())
            Send(object, &IUiHoverListener::OnPointerExit);
    }
    for (const Ref<SceneObject>& object : chain) {
        if (std::ranges::find(previous, object) == previous.end())
            Send(object, &IUiHoverListener::OnPointerEnter);
    }
}

void InputModule::Press(SceneObject* a_Object)
{
    // Closes a press that is still open, without a click.
    Release(nullptr);
    m_Pointer.pressPosition = m_Pointer.position;
    // The three can be different objects: on a button inside a draggable list, press and click can
    // go to the button and the drag to the list.
    m_PressTarget = FindListener<IUiPressListener>(a_Object);
    m_ClickTarget = FindListener<IUiClickListener>(a_Object);
    m_DragTarget = FindListener<IUiDragListener>(a_Object);
    // Cleared before `OnPointerDown`, so that a selection made by its listener stands.
    if (m_Selected && m_PressTarget != &m_Selected->GetObject())
        SetSelected(nullptr);
    Send(m_PressTarget, &IUiPressListener::OnPointerDown, m_Pointer);
}

void InputModule::Drag()
{
    if (!m_DragTarget)
        return;
    if (!m_IsDragging) {
        // A move of 5 by 5 pixels is 7.1 long and stays a press; 6 by 6 is 8.5 and starts a drag.
        // The frame that starts it sends both `OnBeginDrag` and `OnDrag`.
        if (Distance(m_Pointer.position, m_Pointer.pressPosition) < DRAG_THRESHOLD_PIXELS)
            return;
        m_IsDragging = true;

        // Scrolling a list by one of its buttons must not press that button.
        if (m_PressTarget != m_DragTarget) {
            m_ClickTarget = nullptr;
            Send(std::exchange(m_PressTarget, nullptr), &IUiPressListener::OnPointerUp, m_Pointer);
        }
        Send(m_DragTarget, &IUiDragListener::OnBeginDrag, m_Pointer);
    }
    Send(m_DragTarget, &IUiDragListener::OnDrag, m_Pointer);
}

void InputModule::Release(SceneObject* a_Object)
{
    const Ref<SceneObject> clicked = std::exchange(m_ClickTarget, nullptr);
    const Ref<SceneObject> dragged = std::exchange(m_DragTarget, nullptr);
    // A click needs the release to lead to the same listener as the press; null never matches. It
    // is decided before `OnPointerUp`, whose listeners might change the hierarchy. Without an open
    // press, the whole method sends nothing.
    const bool isClick = clicked && clicked == FindListener<IUiClickListener>(a_Object);

    Send(std::exchange(m_PressTarget, nullptr), &IUiPressListener::OnPointerUp, m_Pointer);
    if (isClick)
        Send(clicked, &IUiClickListener::OnPointerClick);
    if (std::exchange(m_IsDragging, false))
        Send(dragged, &IUiDragListener::OnEndDrag, m_Pointer);
}

void InputModule::UpdateNavigation()
{
    const InputPlayer& player = InputMapping::Player();
    if (!player.HasAction(UserInterface::SUBMIT_ACTION) || (m_Selected && m_Selected->CapturesKeys()))
        return;

    Vector2 move = TakeMove(
        {player.GetAxisRaw(UserInterface::HORIZONTAL_ACTION), player.GetAxisRaw(UserInterface::VERTICAL_ACTION)});
    bool submit = player.GetButtonDown(UserInterface::SUBMIT_ACTION);
    if (submit || move != Vector2{}) {
        m_IsNavigating = true;
        m_IsPointing = false;
    }
    if (!m_IsNavigating && !m_Selected)
        return;

    // The input that brings the selection back does nothing else: the player has not yet seen it.
    if (!m_Selected || !IsReachable(*m_Selected)) {
        // The player saw the selection, so the press is theirs once the control can take it.
        if (m_Selected && (submit || move != Vector2{}))
            m_Waiting = WaitingPress{m_Selected, move, submit, Time::UnscaledNow()};
        if (Selectable* control = FindDefault())
            SetSelected(control);
        return;
    }
    // Taken out whatever the outcome, so it gets one chance. It is replayed only for the same
    // control, without newer input and within the limit: stored at 10.0, it still counts at 10.5
    // but not at 10.7.
    if (const auto waiting = std::exchange(m_Waiting, std::nullopt);
        waiting && waiting->control == m_Selected && !m_IsPointing && !submit && move == Vector2{} &&
        Time::UnscaledNow() - waiting->time <= LONGEST_WAIT) {
        move = waiting->move;
        submit = waiting->submit;
    }

    // A copy, since `OnSubmit` or `OnMove` may change the selection while it runs.
    const Ref<Selectable> control = m_Selected;
    Guarded(control.Get(), [&] {
        if (submit) {
            control->OnSubmit();
        } else if (move != Vector2{} && !control->OnMove(move)) {
            if (Selectable* neighbour = FindNeighbour(*control, move))
                SetSelected(neighbour);
        }
    });
}

// Reduces the axes to one of four directions; on a tie the vertical one wins. Holding a direction
// gives a move at once, after 0.45, and then about every 0.12, at most one per frame. Letting go
// resets this, so a new push moves at once.
Vector2 InputModule::TakeMove(Vector2 a_Axes)
{
    Vector2 direction;
    if (a_Axes.Length() >= MOVE_THRESHOLD)
        direction = std::abs(a_Axes.x) > std::abs(a_Axes.y) ? Vector2{Sign(a_Axes.x), 0} : Vector2{0, Sign(a_Axes.y)};

    if (std::exchange(m_HeldDirection, direction) != direction) {
        m_RepeatTimer = FIRST_REPEAT_DELAY;
        return direction;
    }
    m_RepeatTimer -= Time::UnscaledDelta();
    if (m_RepeatTimer > 0)
        return {};
    m_RepeatTimer = REPEAT_INTERVAL;
    return direction;
}

Selectable* InputModule::FindDefault() const
{
    // The first match wins, so among several defaults the one that woke earliest is selected.
    const auto found = std::ranges::find_if(m_Controls, [](const Ref<Selectable>& a_Control) {
        return a_Control->m_SelectByDefault && IsReachable(*a_Control);
    });
    return found == m_Controls.end() ? nullptr : found->Get();
}

Selectable* InputModule::FindNeighbour(const Selectable& a_From, Vector2 a_Direction) const
{
    // The direction is a unit step along one axis, so these two pick out the length and the
    // breadth of a size.
    const Vector2 along{std::abs(a_Direction.x), std::abs(a_Direction.y)};
    const Vector2 across{along.y, along.x};
    const Rect from = a_From.GetRectTransform().ScreenRect();

    Selectable* best = nullptr;
    float bestCost = INFINITE;
    for (const Ref<Selectable>& control : m_Controls) {
        const Rect to = control->GetRectTransform().ScreenRect();
        const Vector2 offset = to.Centre() - from.Centre();
        const float ahead = Dot(offset, a_Direction);
        // The centre must lie ahead by more than half the longer of the two. This also rules out
        // the control itself, whose offset is zero.
        if (ahead <= std::max(Dot(from.Size(), along), Dot(to.Size(), along)) / 2)
            continue;

        // A control in the same row or column wins over a nearer one that is off to the side, even one in the row
        // or column next to it that overlaps this one along the way: the two share a row while the middle of each
        // lies within the other's breadth, or within the larger's.
        const Vector2 reach = (from.Size() + to.Size()) / 2;
        const float aside = std::abs(Dot(offset, across));
        const float breadth = std::max(Dot(from.Size(), across), Dot(to.Size(), across)) / 2;
        // The gap ahead, plus a steep charge for leaving the row and a slight one for being off
        // centre. Moving right between controls of 100 by 40, one 300 ahead in the same row costs
        // 200. One 150 ahead but 80 aside costs 50 + 3 * 60 + 10 = 240 and loses.
        const float cost = ahead - Dot(reach, along) + 3 * std::max(aside - breadth, 0.0f) + aside / 8;
        // Reachability needs a hit test, so it is checked only for a control that would win. On
        // equal cost the earlier control stays.
        if (cost < bestCost && IsReachable(*control)) {
            best = control.Get();
            bestCost = cost;
        }
    }
    return best;
}

} // namespace engine
