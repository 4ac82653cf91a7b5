#pragma once

#include "engine/math/color.h"

/// Ink on paper with a coral accent. Sizes are canvas units, of which the screen has at least 1280x720.
namespace content::theme {

inline constexpr engine::Color INK = engine::Color::Hex(0x2E3A45);
inline constexpr engine::Color FAINT_INK = engine::Color::Hex(0x6F7779);
inline constexpr engine::Color PAPER = engine::Color::Hex(0xFBF5E6);
inline constexpr engine::Color SHADED_PAPER = engine::Color::Hex(0xEFE3C8);
inline constexpr engine::Color CORAL = engine::Color::Hex(0xE2725B);
inline constexpr engine::Color DEEP_CORAL = engine::Color::Hex(0xC8553D);

inline constexpr float PANEL_RADIUS = 28;

/// The height of a button: the least that a finger hits with ease.
inline constexpr float TOUCH_SIZE = 64;

/// Between the edge of the screen and whatever sits in a corner.
inline constexpr float SCREEN_MARGIN = 24;

inline constexpr float FADE_SECONDS = 0.3f;

struct TextStyle {
    const char* font;
    float size;
    engine::Color color = INK;
    float lineSpacing = 1.3f;
};

// The serif face tells the story; the sans face is for controls.
inline constexpr TextStyle HEADING{"Vollkorn:semibold", 40, INK, 1.15f};
inline constexpr TextStyle BODY{"Vollkorn:regular", 26, INK, 1.38f};
inline constexpr TextStyle STORY{"Vollkorn:medium", 36};
inline constexpr TextStyle ASIDE{"Vollkorn:italic", 26, FAINT_INK};
inline constexpr TextStyle LABEL{"Quicksand:bold", 24, INK, 1.2f};
inline constexpr TextStyle INSTRUCTION{"Quicksand Medium", 23, INK, 1.2f};
inline constexpr TextStyle CAPTION{"Quicksand:bold", 17, FAINT_INK, 1.2f};
inline constexpr TextStyle SMALL_PRINT{"Quicksand Medium", 15, INK, 1.2f};

/// The narrowest that a screen's canvas becomes, in units, in a window narrower than 16:9; every screen fits it.
inline constexpr float NARROWEST_CANVAS_WIDTH = 960;

/// The sorting orders of the screen's canvases, back to front. A shade over the whole picture, as the dark of deep
/// water, lies beneath every control and line of words.
enum CanvasOrder : int {
    SHADE = -10,
    HUD = 0,
    BARS = 10,
    OVERLAY = 20,
    DIALOG = 30,
    MENU = 40,
    LOADING = 100,
    SYSTEM = 110
};

} // namespace content::theme
