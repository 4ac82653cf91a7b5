#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_listeners.h"

#include <memory>
#include <optional>

namespace engine {

class Graphic;
class Image;
class Sprite;

enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The colours that take the place of a graphic's own while its control is in a state.
struct StateColors {
    std::optional<Color> highlighted;
    std::optional<Color> pressed;
    std::optional<Color> selected;
    std::optional<Color> disabled;
};

/// Base of the controls: what can be pointed at, selected by keys or pad, and switched off.
class Selectable : public UiComponent, public IUiHoverListener, public IUiPressListener {
public:
    /// The graphic that shows the state, with its colours and, for an image, its sprite when disabled.
    Ref<Graphic> m_TargetGraphic;
    StateColors m_Colors;
    std::shared_ptr<Sprite> m_DisabledSprite;

    /// False leaves the control to the pointer, so that a key that the game uses cannot press it too.
    bool m_Navigable = true;

    /// The first such control that takes input is selected whenever the player is on keys or pad and
    /// nothing that takes input is selected.
    bool m_SelectByDefault = false;

    /// Lets a further graphic, such as the label, follow the state.
    void AddStateGraphic(Graphic& a_Graphic, const StateColors& a_Colors);

    /// Null when the target graphic is no image.
    Image* TargetImage() const;

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool a_Interactable) { m_Interactable = a_Interactable; }

    /// Interactable, enabled and active, on enabled canvases, and below no group that forbids it.
    bool AcceptsInput() const;

    void Select();
    ControlState State() const;

    // For the input module.

    virtual void OnSubmit() {}

    /// Answers true when the control has used the move itself, so that the selection stays.
    virtual bool OnMove(Vector2 /*a_Direction*/) { return false; }

    /// True while keys are typed into the control and must not navigate.
    virtual bool CapturesKeys() const { return false; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void OnPointerEnter() override { m_IsHovered = true; }
    void OnPointerExit() override { m_IsHovered = false; }
    void OnPointerDown(const UiPointer&) override { m_IsPressed = AcceptsInput(); }
    void OnPointerUp(const UiPointer&) override { m_IsPressed = false; }

private:
    struct Tint {
        Color color;
        float weight = 0;

        void Approach(Graphic& a_Graphic, const StateColors& a_Colors, ControlState a_State, float a_Share);
    };
    struct StateGraphic {
        Ref<Graphic> graphic;
        StateColors colors;
        Tint tint;
    };

    Tint m_TargetTint;
    std::vector<StateGraphic> m_StateGraphics;
    bool m_Interactable = true;
    bool m_IsHovered = false;
    bool m_IsPressed = false;
    bool m_HasBeenShown = false;
};

} // namespace engine
