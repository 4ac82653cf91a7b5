#include "engine/ui/graphics/text.h"

#include "engine/core/per_run.h"
#include "engine/ui/internal/font_face.h"
#include "engine/ui/internal/painter.h"
#include "engine/ui/internal/text_layout.h"
#include "engine/ui/internal/utf8.h"
#include "engine/ui/localization.h"

#include <tuple>

namespace engine {
namespace {

constexpr float SHRINK_STEP = 0.95f;
constexpr float SMALLEST_SHRUNK_SHARE = 0.5f;

} // namespace

struct Text::Setting {
    /// Text, font, font size, line spacing and room.
    std::tuple<std::string, std::string, float, float, Vector2> inputs;
    FontFace* face = nullptr;
    TextLayout layout;
    float fontSize = 0;
    Vector2 size;
};

Text::Text() { m_RaycastTarget = false; }

Text::~Text() = default;

const std::string& Text::GetText() const { return m_IsTerm ? Localization::Translate(m_TextOrKey) : m_TextOrKey; }

void Text::SetText(std::string a_Text)
{
    m_TextOrKey = std::move(a_Text);
    m_IsTerm = false;
}

void Text::SetTerm(std::string a_Key)
{
    m_TextOrKey = std::move(a_Key);
    m_IsTerm = true;
}

Vector2 Text::TextSize() { return CurrentSetting().size; }

float Text::WidthOf(std::size_t a_Characters)
{
    const Setting& setting = CurrentSetting();
    if (setting.layout.lines.empty())
        return 0;
    const TextLayout::Line& line = setting.layout.lines.front();
    return (a_Characters < line.glyphs.size() ? line.glyphs[a_Characters].x : line.width) * setting.fontSize;
}

const Text::Setting& Text::CurrentSetting()
{
    const Vector2 rectangle = GetRectTransform().Size();
    const bool wraps = m_Wrap && m_Fit != TextFit::Both;
    const bool shrinks = m_Fit == TextFit::Shrink;
    const Vector2 room{wraps || shrinks ? rectangle.x : INFINITE, shrinks ? rectangle.y : INFINITE};
    const auto inputs = std::tie(GetText(), m_Font, m_FontSize, m_LineSpacing, room);
    if (m_Setting && m_Setting->inputs == inputs)
        return *m_Setting;

    m_Setting = std::make_unique<Setting>(Setting{inputs, Service<FontLibrary>().Find(m_Font)});
    Setting& setting = *m_Setting;
    if (!setting.face || m_FontSize <= 0)
        return setting;

    const std::u32string characters = DecodeUtf8(GetText());
    for (setting.fontSize = m_FontSize;; setting.fontSize *= SHRINK_STEP) {
        setting.layout = LayOutText(*setting.face, characters, wraps ? room.x / setting.fontSize : INFINITE);
        setting.size =
            Vector2{setting.layout.width, float(setting.layout.lines.size()) * m_LineSpacing} * setting.fontSize;
        const bool fits = setting.size.y <= room.y && (wraps || setting.size.x <= room.x);
        if (fits || setting.fontSize < m_FontSize * SMALLEST_SHRUNK_SHARE)
            return setting;
    }
}

void Text::FinishLayout()
{
    if (m_Fit == TextFit::Both)
        GetRectTransform().SetSize(TextSize());
    else if (m_Fit == TextFit::Height)
        GetRectTransform().SetSize({GetRectTransform().Size().x, TextSize().y});
}

void Text::Paint(Painter& a_Painter)
{
    const Setting& setting = CurrentSetting();
    if (setting.layout.lines.empty())
        return;

    const Rect rect = GetRectTransform().LocalRect();
    const float top = rect.Max().y - (rect.height - setting.size.y) * (1 - m_Alignment.y);
    const auto paintLines = [&](Vector2 a_Offset, Color a_Color) {
        // Capitals stand in the middle of their line, whatever room the font keeps above and below.
        float baseline = top - (m_LineSpacing + setting.face->CapitalHeight()) / 2 * setting.fontSize;
        for (const TextLayout::Line& line : setting.layout.lines) {
            const float left = rect.x + (rect.width - line.width * setting.fontSize) * m_Alignment.x;
            for (const TextLayout::Glyph& glyph : line.glyphs) {
                const Vector2 pen = Vector2{left + glyph.x * setting.fontSize, baseline} + a_Offset;
                a_Painter.AddGlyph(*setting.face, glyph.index, setting.fontSize, pen, a_Color);
            }
            baseline -= m_LineSpacing * setting.fontSize;
        }
    };
    if (m_ShadowColor.a > 0) {
        const Color shadow = m_ShadowColor.WithAlpha(m_ShadowColor.a * ShownColor().a);
        if (m_ShadowSpread > 0) {
            // Eight copies round the offset, each fainter, which together are as dark as one where they overlap.
            constexpr int COPIES = 8;
            const Color faint = shadow.WithAlpha(1 - std::pow(1 - shadow.a, 2.0f / COPIES));
            for (int i = 0; i < COPIES; ++i) {
                const float angle = float(i) * 2 * PI / COPIES;
                paintLines(m_ShadowOffset + Vector2{std::cos(angle), std::sin(angle)} * m_ShadowSpread, faint);
            }
        } else {
            paintLines(m_ShadowOffset, shadow);
        }
    }
    paintLines({}, ShownColor());
}

} // namespace engine
