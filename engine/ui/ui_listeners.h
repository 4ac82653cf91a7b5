#pragma once

#include "engine/math/vector.h"

namespace engine {

// What a component inherits to hear of the pointer over a canvas. Each event goes to the object that
// was hit or to its nearest ancestor with a listener of that kind; hovering reaches all ancestors.

/// In pixels.
struct UiPointer {
    Vector2 position;
    Vector2 pressPosition;
};

class IUiHoverListener {
public:
    virtual void OnPointerEnter() = 0;
    virtual void OnPointerExit() = 0;

protected:
    ~IUiHoverListener() = default;
};

class IUiPressListener {
public:
    virtual void OnPointerDown(const UiPointer& a_Pointer) = 0;

    /// Follows every press, wherever the pointer is by then.
    virtual void OnPointerUp(const UiPointer& a_Pointer) = 0;

protected:
    ~IUiPressListener() = default;
};

class IUiClickListener {
public:
    /// A press and a release on the same object, with no drag of another in between.
    virtual void OnPointerClick() = 0;

protected:
    ~IUiClickListener() = default;
};

class IUiDragListener {
public:
    virtual void OnBeginDrag(const UiPointer&) {}
    virtual void OnDrag(const UiPointer& a_Pointer) = 0;
    virtual void OnEndDrag(const UiPointer&) {}

protected:
    ~IUiDragListener() = default;
};

class IUiScrollListener {
public:
    /// In notches of the wheel; away from the player is positive.
    virtual void OnScroll(float a_Notches) = 0;

protected:
    ~IUiScrollListener() = default;
};

/// For components beside a `Selectable`.
class IUiSelectionListener {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;

protected:
    ~IUiSelectionListener() = default;
};

} // namespace engine
