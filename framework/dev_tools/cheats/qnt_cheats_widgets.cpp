/*
 * Carries values both ways between the widgets and the variables they are bound to. On a frame a
 * widget asks its getter and puts the answer on its control; an edit travels back through a parse,
 * a rounding or a clamp to the setter. `m_Type`, set by the `SetVariable` overloads, decides which
 * of an entry's getters and setters is used. No value is kept here, so one that a setter alters
 * shows up altered when the getter is next asked.
 */
#include "framework/dev_tools/cheats/qnt_cheats_widgets.h"

#include "engine/core/number_text.h"

#include <fmt/format.h>

#include <climits>

using namespace engine;

namespace QNT::Cheats {
namespace {

/// Cuts towards zero. A limit that is kept as a float can lie just outside the integers.
int ToInt(double a_Value) { return int(std::clamp<double>(a_Value, INT_MIN, INT_MAX)); }

} // namespace

void qntCheatsToggle::Initialize(Getter<bool> a_Getter, Setter<bool> a_Setter)
{
    m_Variable = std::move(a_Getter);
    m_Callback = std::move(a_Setter);
}

void qntCheatsToggle::UpdateValue(bool a_Value)
{
    if (m_Callback)
        m_Callback(a_Value);
}

void qntCheatsToggle::OnFrame()
{
    // With notification, showing the value would come back through `UpdateValue` and call the
    // setter on every frame.
    if (m_Variable)
        m_Toggle->SetIsOnWithoutNotify(m_Variable());
}

// `OnEndEdit` is virtual, so this one subscription reaches the override of the derived widget.
void qntCheatsEntry::OnComponentCreated() { m_InputField->m_OnEndEdit.Subscribe(*this, &qntCheatsEntry::OnEndEdit); }

void qntCheatsEntry::SetVariable(Getter<int> a_Getter, Setter<int> a_Setter)
{
    m_IntVariable = std::move(a_Getter);
    m_IntCallback = std::move(a_Setter);
    // Comes after the getter is stored, because `SetType` shows the value at once.
    SetType(VariableType::INT, InputContentType::IntegerNumber);
}

void qntCheatsEntry::SetVariable(Getter<float> a_Getter, Setter<float> a_Setter)
{
    m_FloatVariable = std::move(a_Getter);
    m_FloatCallback = std::move(a_Setter);
    SetType(VariableType::FLOAT, InputContentType::DecimalNumber);
}

void qntCheatsEntry::SetType(VariableType a_Type, InputContentType a_ContentType)
{
    m_Type = a_Type;
    m_InputField->m_ContentType = a_ContentType;
    ShowValue();
}

void qntCheatsEntry::OnFrame()
{
    // A refresh during typing would overwrite the unfinished text. A slider's handle waits as
    // well, since the same call moves it.
    if (!m_InputField->IsFocused())
        ShowValue();
}

void qntCheatsEntry::ShowValue()
{
    if (m_Type == VariableType::INT && m_IntVariable)
        m_InputField->SetText(fmt::to_string(m_IntVariable()));
    else if (m_Type == VariableType::FLOAT && m_FloatVariable)
        m_InputField->SetText(fmt::to_string(m_FloatVariable()));
}

void qntCheatsInputField::SetVariable(Getter<std::string> a_Getter, Setter<std::string> a_Setter)
{
    m_StringVariable = std::move(a_Getter);
    m_StringCallback = std::move(a_Setter);
    SetType(VariableType::STRING, InputContentType::Standard);
}

void qntCheatsInputField::ShowValue()
{
    // Writes nothing for a STRING, so the text is set by one of the two at most.
    qntCheatsEntry::ShowValue();
    if (m_Type == VariableType::STRING && m_StringVariable)
        m_InputField->SetText(m_StringVariable());
}

void qntCheatsInputField::OnEndEdit(const std::string& a_Text)
{
    if (m_Type == VariableType::STRING && m_StringCallback) {
        m_StringCallback(a_Text);
    } else if (m_Type == VariableType::FLOAT && m_FloatCallback) {
        if (const auto number = TryParseNumber<float>(a_Text))
            m_FloatCallback(*number);
    } else if (m_Type == VariableType::INT && m_IntCallback) {
        if (const auto number = TryParseNumber<int>(a_Text))
            m_IntCallback(*number);
    }
}

void qntCheatsSlider::OnComponentCreated()
{
    // Without the base call, typed values would never reach `OnEndEdit`.
    qntCheatsEntry::OnComponentCreated();
    m_Slider->m_OnValueChanged.Subscribe(*this, &qntCheatsSlider::OnSliderMoved);
}

void qntCheatsSlider::SetValueLimit(float a_Min, float a_Max)
{
    m_MinValue = a_Min;
    m_MaxValue = a_Max;
}

void qntCheatsSlider::ShowValue()
{
    qntCheatsEntry::ShowValue();
    // The handle works in fractions of the range: with limits 10 and 30, a value of 15 puts it at
    // 0.25.
    if (m_Type == VariableType::INT && m_IntVariable)
        m_Slider->SetValueWithoutNotify(InverseLerp(m_MinValue, m_MaxValue, float(m_IntVariable())));
    else if (m_Type == VariableType::FLOAT && m_FloatVariable)
        m_Slider->SetValueWithoutNotify(InverseLerp(m_MinValue, m_MaxValue, m_FloatVariable()));
}

void qntCheatsSlider::OnSliderMoved(float a_Fraction)
{
    const float value = Lerp(m_MinValue, m_MaxValue, a_Fraction);
    if (m_Type == VariableType::FLOAT && m_FloatCallback)
        m_FloatCallback(value);
    else if (m_Type == VariableType::INT && m_IntCallback)
        m_IntCallback(ToInt(std::nearbyint(value)));
}

void qntCheatsSlider::OnEndEdit(const std::string& a_Text)
{
    if (m_Type == VariableType::FLOAT && m_FloatCallback) {
        if (const auto number = TryParseNumber<float>(a_Text))
            m_FloatCallback(Clamp(*number, m_MinValue, m_MaxValue));
    } else if (m_Type == VariableType::INT && m_IntCallback) {
        // Out of range is pulled in, not refused: 50 with limits 10 and 30 passes on 30. A limit
        // of INT_MAX becomes 2147483648 as a float, which `ToInt` brings back to INT_MAX.
        if (const auto number = TryParseNumber<int>(a_Text))
            m_IntCallback(ToInt(Clamp(float(*number), m_MinValue, m_MaxValue)));
    }
}

} // namespace QNT::Cheats
