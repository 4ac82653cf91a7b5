/*
 * Declares the widgets as layers: an element has a transform, a widget adds a text, and the
 * classes below add a control and its binding. `qntCheatsEntry` owns the numeric getters and
 * setters and the refresh on each frame, and leaves to its subclasses what is shown besides and
 * how an edit is passed on. The accessors dereference their references unchecked, so those must be
 * set before use.
 */
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "framework/dev_tools/cheats/qnt_cheats.h"

// The roots of the cheats panel's templates. Bound widgets read their getters every frame, except while
// their text is being edited; only the player's own changes reach the setters.
namespace QNT::Cheats {

class qntCheatsElement : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_RectTransform;

    engine::RectTransform& RectTransform() const { return *m_RectTransform; }
};

/// A tab's page.
class qntCheatsContent : public qntCheatsElement {
public:
    engine::Ref<engine::RectTransform> m_ContentParent;

    engine::RectTransform& ContentParent() const { return *m_ContentParent; }
};

class qntCheatsWidget : public qntCheatsElement {
public:
    engine::Ref<engine::Text> m_Text; ///< The label or caption.

    engine::Text& Text() const { return *m_Text; }
};

// Holds no binding of its own. The canvas also keeps one for each tab, as the part that stands for
// it.
class qntCheatsButton : public qntCheatsWidget {
public:
    engine::Ref<engine::Button> m_Button;

    engine::Button& Button() const { return *m_Button; }
};

class qntCheatsToggle : public qntCheatsWidget {
public:
    engine::Ref<engine::Toggle> m_Toggle;

    engine::Toggle& Toggle() const { return *m_Toggle; }
    const Getter<bool>& Variable() const { return m_Variable; }
    const Setter<bool>& Callback() const { return m_Callback; }

    // Either may be empty: without a getter the toggle is not refreshed, and without a setter a
    // change goes nowhere.
    void Initialize(Getter<bool> a_Getter, Setter<bool> a_Setter);

    /// For the toggle's value-changed event.
    void UpdateValue(bool a_Value);

private:
    void OnFrame() override;

    Getter<bool> m_Variable;
    Setter<bool> m_Callback;
};

/// What fields and sliders share: a text entry that is bound to a variable.
class qntCheatsEntry : public qntCheatsWidget {
public:
    // Selects the one getter and setter pair in use; pairs left from an earlier binding stay
    // stored but are ignored.
    enum class VariableType { INT, FLOAT, STRING };

    engine::Ref<engine::InputField> m_InputField;

    engine::InputField& InputField() const { return *m_InputField; }
    VariableType Type() const { return m_Type; }
    const Getter<int>& IntVariable() const { return m_IntVariable; }
    const Getter<float>& FloatVariable() const { return m_FloatVariable; }
    const Setter<int>& IntCallback() const { return m_IntCallback; }
    const Setter<float>& FloatCallback() const { return m_FloatCallback; }

    void SetVariable(Getter<int> a_Getter, Setter<int> a_Setter);
    void SetVariable(Getter<float> a_Getter, Setter<float> a_Setter);

protected:
    // An override has to call this, or edits of the text go unheard.
    void OnComponentCreated() override;
    // Call it once the getter and setter are stored, because it ends in `ShowValue`.
    void SetType(VariableType a_Type, engine::InputContentType a_ContentType);

    // Handles INT and FLOAT. Overrides call it first and then add their own part.
    virtual void ShowValue();

    /// Text that does not parse calls nothing.
    virtual void OnEndEdit(const std::string& a_Text) = 0;

    // Harmless before any binding: the INT pair is still empty, so nothing is shown or passed on.
    VariableType m_Type = VariableType::INT;
    Getter<int> m_IntVariable;
    Getter<float> m_FloatVariable;
    Setter<int> m_IntCallback;
    Setter<float> m_FloatCallback;

private:
    void OnFrame() override;
};

class qntCheatsInputField : public qntCheatsEntry {
public:
    const Getter<std::string>& StringVariable() const { return m_StringVariable; }
    const Setter<std::string>& StringCallback() const { return m_StringCallback; }

    using qntCheatsEntry::SetVariable;
    // The using-declaration above keeps the numeric overloads visible, which this one would
    // otherwise hide.
    void SetVariable(Getter<std::string> a_Getter, Setter<std::string> a_Setter);

private:
    void ShowValue() override;
    void OnEndEdit(const std::string& a_Text) override;

    Getter<std::string> m_StringVariable;
    Setter<std::string> m_StringCallback;
};

/// Keeps what it passes on between its limits.
class qntCheatsSlider : public qntCheatsEntry {
public:
    engine::Ref<engine::Slider> m_Slider;

    engine::Slider& Slider() const { return *m_Slider; }
    float MinValue() const { return m_MinValue; }
    float MaxValue() const { return m_MaxValue; }

    // Both arguments need the same type: 0 with 1.5f matches neither overload better and does not
    // compile.
    void SetValueLimit(int a_Min, int a_Max) { SetValueLimit(float(a_Min), float(a_Max)); }
    void SetValueLimit(float a_Min, float a_Max);

private:
    void OnComponentCreated() override;
    void ShowValue() override;
    void OnEndEdit(const std::string& a_Text) override;
    // Takes the handle's position as a fraction from 0 to 1, not as a value.
    void OnSliderMoved(float a_Fraction);

    // In the variable's own units, for INT too. Until `SetValueLimit` is called both are 0, and
    // every edit is passed on as 0.
    float m_MinValue = 0;
    float m_MaxValue = 0;
};

} // namespace QNT::Cheats
