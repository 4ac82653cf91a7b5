/*
 * Edits one line of UTF-8 text. A press or a submit starts an edit and remembers the text; each
 * later frame applies typed characters and editing keys to a decoded copy and encodes it back.
 * Losing the selection, Enter or Escape ends the edit and raises the event. The layout step then
 * copies the text to its graphic, slides it and places the caret. The caret index counts code
 * points, not bytes.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/internal/utf8.h"
#include "engine/ui/user_interface.h"

namespace engine {

void InputField::SetText(std::string a_Text)
{
    m_Text = std::move(a_Text);
    m_CaretIndex = DecodeUtf8(m_Text).size();
}

void InputField::OnPointerDown(const UiPointer& a_Pointer)
{
    Selectable::OnPointerDown(a_Pointer);
    if (AcceptsInput()) {
        Select();
        BeginEdit();
    }
}

void InputField::OnDisabled()
{
    // Cleared before the base drops the selection, so that an `EndEdit` reached from there finds
    // no focus and raises no event.
    m_IsFocused = false;
    Selectable::OnDisabled();
}

void InputField::BeginEdit()
{
    // A press while already editing keeps the caret and the text that Escape restores.
    if (std::exchange(m_IsFocused, true))
        return;
    m_TextBeforeEdit = m_Text;
    m_CaretIndex = DecodeUtf8(m_Text).size();
    m_FocusFrame = Time::FrameCount();
}

void InputField::EndEdit()
{
    // A listener may set the text, so it is handed a copy.
    if (std::exchange(m_IsFocused, false))
        m_OnEndEdit.Invoke(std::string(m_Text));
}

void InputField::OnFrame()
{
    // The key that gave the focus is not typed.
    if (!m_IsFocused || Time::FrameCount() == m_FocusFrame || !UserInterface::IsInputModuleEnabled())
        return;
    Edit();
    // Restores before `EndEdit`, so the listener is given the old text.
    if (Input::GetKeyDown(Key::Escape))
        SetText(m_TextBeforeEdit);
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Enter))
        EndEdit();
}

void InputField::Edit()
{
    std::u32string text = DecodeUtf8(m_Text);
    for (const char32_t character : DecodeUtf8(Input::TypedText())) {
        if (Allows(text, character))
            text.insert(m_CaretIndex++, 1, character);
    }
    if (Input::GetKeyRepeat(Key::Backspace) && m_CaretIndex > 0)
        text.erase(--m_CaretIndex, 1);
    // With the caret at the end this erases nothing.
    if (Input::GetKeyRepeat(Key::Delete))
        text.erase(m_CaretIndex, 1);
    if (Input::GetKeyRepeat(Key::Left) && m_CaretIndex > 0)
        --m_CaretIndex;
    if (Input::GetKeyRepeat(Key::Right) && m_CaretIndex < text.size())
        ++m_CaretIndex;
    m_Text = EncodeUtf8(text);
}

bool InputField::Allows(const std::u32string& a_Text, char32_t a_Character) const
{
    if (m_ContentType == InputContentType::Standard)
        return a_Character >= U' ';
    // Nothing goes before a leading minus, so "-5" cannot become "3-5".
    if (m_CaretIndex == 0 && a_Text.starts_with(U'-'))
        return false;
    if (a_Character == U'-')
        return m_CaretIndex == 0;
    if (a_Character == U'.')
        return m_ContentType == InputContentType::DecimalNumber && a_Text.find(U'.') == a_Text.npos;
    return a_Character >= U'0' && a_Character <= U'9';
}

void InputField::PrepareLayout()
{
    if (!m_TextComponent)
        return;
    m_TextComponent->SetText(m_Text);

    RectTransform& line = m_TextComponent->GetRectTransform();
    const float caretX = m_IsFocused ? m_TextComponent->WidthOf(m_CaretIndex) : 0;
    const float slide = std::max(caretX - line.Size().x, 0.0f);
    line.SetAnchoredPosition(line.AnchoredPosition() + Vector2{std::exchange(m_Slide, slide) - slide, 0});
    if (m_Caret) {
        m_Caret->SetEnabled(m_IsFocused && Repeat(Time::UnscaledNow(), 1) < 0.6f);
        m_Caret->GetRectTransform().SetAnchoredPosition({caretX, 0});
    }
}

} // namespace engine
