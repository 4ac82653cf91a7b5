#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"

#include <string>

namespace engine {

class Text;

/// Which characters can be typed.
enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

/// One line of text that can be edited. A click or the submit action gives it the focus; Enter, Escape
/// (which restores the text) or a press elsewhere takes it away.
class InputField : public Selectable, public IUiSelectionListener {
public:
    /// Shows the text. Left-aligned and not wrapped; it slides left to keep the caret in view.
    Ref<Text> m_TextComponent;

    /// Optional: a thin child of the text, anchored at its left.
    Ref<Graphic> m_Caret;

    InputContentType m_ContentType = InputContentType::Standard;

    /// Raised with the text when the focus leaves.
    Event<const std::string&> m_OnEndEdit;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string a_Text);

    bool IsFocused() const { return m_IsFocused; }

    void OnSubmit() override { BeginEdit(); }
    bool CapturesKeys() const override { return m_IsFocused; }
    void OnPointerDown(const UiPointer& a_Pointer) override;
    void OnSelect() override {}
    void OnDeselect() override { EndEdit(); }
    void OnDisabled() override;

private:
    void OnFrame() override;
    void PrepareLayout() override;

    void BeginEdit();
    void EndEdit();
    void Edit();
    bool Allows(const std::u32string& a_Text, char32_t a_Character) const;

    std::string m_Text;
    std::string m_TextBeforeEdit;
    std::size_t m_CaretIndex = 0;
    std::int64_t m_FocusFrame = 0;
    float m_Slide = 0;
    bool m_IsFocused = false;
};

} // namespace engine
