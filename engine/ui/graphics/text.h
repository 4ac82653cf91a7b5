#pragma once

#include "engine/ui/graphics/graphic.h"

#include <string>

namespace engine {

/// What gives way when a text and its rectangle differ in size.
enum class TextFit {
    None,   ///< Nothing: a long text runs over.
    Shrink, ///< The letters get smaller until the text fits.
    Height, ///< The rectangle takes the text's height.
    Both,   ///< The rectangle takes the text's size, and lines break only at line feeds.
};

/// UTF-8 text, wrapped at the rectangle's width. Its letters are drawn afresh for the size at which
/// they appear, also in the world. The pointer passes through it unless `m_RaycastTarget` is set.
class Text : public Graphic {
public:
    /// A Fontconfig name, such as "Vollkorn:italic".
    std::string m_Font = "sans-serif";

    /// The em, in canvas units.
    float m_FontSize = 24;

    /// From baseline to baseline, in ems.
    float m_LineSpacing = 1.3f;
    Vector2 m_Alignment = Anchor::CENTRE;
    TextFit m_Fit = TextFit::None;
    bool m_Wrap = true;

    /// A copy behind the text that lifts it off a busy picture.
    Color m_ShadowColor = Color::CLEAR;
    Vector2 m_ShadowOffset{0, -2};
    /// How far the shadow also spreads round the letters, in canvas units, as a halo that keeps lines of the picture
    /// from running through them.
    float m_ShadowSpread = 0;

    Text();
    ~Text() override;

    /// What is shown: the text that was set, or the term in the current language.
    const std::string& GetText() const;
    void SetText(std::string a_Text);

    /// Shows a term of `Localization`, and follows the language.
    void SetTerm(std::string a_Key);

    /// Empty while it shows a plain text.
    std::string_view Term() const { return m_IsTerm ? m_TextOrKey : std::string_view(); }

    /// The room that the wrapped text takes.
    Vector2 TextSize();

    /// The width of the first line's first characters, for placing a caret.
    float WidthOf(std::size_t a_Characters);

private:
    void FinishLayout() override;
    void Paint(Painter& a_Painter) override;

    struct Setting;

    /// Lays the text out again if anything that matters has changed.
    const Setting& CurrentSetting();

    std::string m_TextOrKey;
    bool m_IsTerm = false;
    std::unique_ptr<Setting> m_Setting;
};

} // namespace engine
