#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/ui/ui_listeners.h"

#include <vector>

namespace engine {

class SceneObject;
class Selectable;

/// Turns the devices' state into the canvases' events, and keeps the selection.
class InputModule {
public:
    bool m_Enabled = true;

    /// The enabled controls, in the order in which they woke.
    std::vector<Ref<Selectable>> m_Controls;

    void Update();

    Selectable* Selected() const { return m_Selected.Get(); }
    void SetSelected(Selectable* a_Control);

private:
    void UpdatePointer();
    void Hover(SceneObject* a_Object);
    void Press(SceneObject* a_Object);
    void Drag();
    void Release(SceneObject* a_Object);

    void UpdateNavigation();

    /// The direction to move in this frame, if any: at once, then repeating while it is held.
    Vector2 TakeMove(Vector2 a_Axes);
    Selectable* FindDefault() const;
    Selectable* FindNeighbour(const Selectable& a_From, Vector2 a_Direction) const;

    UiPointer m_Pointer;
    std::vector<Ref<SceneObject>> m_Hovered;
    Ref<SceneObject> m_PressTarget;
    Ref<SceneObject> m_ClickTarget;
    Ref<SceneObject> m_DragTarget;
    bool m_IsDragging = false;

    /// The player last used the mouse rather than keys, a pad or a finger that has lifted.
    bool m_IsPointing = false;

    /// The player last used keys or a pad, or nothing yet.
    bool m_IsNavigating = true;

    Ref<Selectable> m_Selected;

    /// A press on the selected control while it could not take it yet, as while its screen fades in.
    struct WaitingPress {
        Ref<Selectable> control;
        Vector2 move;
        bool submit = false;
        float time = 0;
    };
    std::optional<WaitingPress> m_Waiting;

    Vector2 m_HeldDirection;
    float m_RepeatTimer = 0;
};

} // namespace engine
