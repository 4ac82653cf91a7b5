#pragma once

#include "engine/input/input_map.h"
#include "engine/math/vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class Selectable;
} // namespace engine

/// A player's eyes on the canvases and the immediate-mode windows. Positions suit `EngineTest::Click`.
namespace test {

/// The active control whose object has that name, preferring one that takes input; null when there is none.
engine::Selectable* FindControl(std::string_view a_Name);

/// Whether that control exists and takes input.
bool CanUse(std::string_view a_Name);

/// The middle of that control. Throws when there is none.
engine::Vector2 CentreOf(std::string_view a_Name);

/// The name of the selected control; empty when there is none.
std::string SelectedName();

/// The texts on the canvases that are not hidden or faded out, back to front.
std::vector<std::string> ShownTexts();

/// Whether one of those contains the words.
bool IsTextShown(std::string_view a_Words);

/// Whether the component's object, or one that holds it, has that name.
bool IsUnder(const engine::Component& a_Component, std::string_view a_ObjectName);

/// How much of the progress bar at the foot of the screen is filled, from 0 to 1; 0 when none shows.
float ProgressShown();

/// The texts of the last immediate-mode pass, in order.
std::vector<std::string> GuiTexts();

/// The middle of the item of that pass with that text. Throws when there is none.
engine::Vector2 GuiCentreOf(std::string_view a_Text);

/// Arrows or d-pad to navigate, and Enter or the south button to submit.
engine::InputMap UiInputMap();

} // namespace test
