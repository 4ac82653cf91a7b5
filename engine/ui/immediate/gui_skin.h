#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/data_asset.h"

#include <string_view>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// In pixels.
struct GuiOffsets {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// How one kind of immediate-mode control looks.
struct GuiStyle {
    float fontSize = 16;
    FontStyle fontStyle = FontStyle::Normal;
    Color textColor = Color::WHITE;
    Color background = Color::CLEAR;
    bool centred = false;
    bool clipsText = false; ///< Otherwise a long text runs over the edge of its control.

    /// Between laid-out controls, and between a control's edge and its text.
    GuiOffsets margin{4, 4, 4, 4};
    GuiOffsets padding{0, 0, 3, 3};

    /// The height that a control of this style needs for a text that is wrapped at a width.
    float CalcHeight(std::string_view a_Text, float a_Width) const;
};

class GuiSkin : public DataAsset {
public:
    GuiStyle m_Label;
    GuiStyle m_Box{.background = {0, 0, 0, 0.6f}, .centred = true, .padding = {4, 4, 3, 3}};
    GuiStyle m_Button{.background = Color::Hex(0x46525E), .centred = true, .padding = {6, 6, 3, 3}};
    GuiStyle m_Window{.fontStyle = FontStyle::Bold,
                      .background = Color::Hex(0x161C22, 0.9f),
                      .centred = true,
                      .padding = {8, 8, 24, 8}};

    /// "Label", "Box", "Button" or "Window"; throws std::invalid_argument for another name.
    GuiStyle& GetStyle(std::string_view a_Name);
};

} // namespace engine
