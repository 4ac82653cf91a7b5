#pragma once

#include "tests/play/game_test.h"

// Each starts in a loaded hub, walks by the test's device and dismisses the story on the way.
namespace test {

/// Stops where the prompt for that scene is shown, on whichever side of the boy that is.
void WalkToHotspot(GameTest& a_Test, const std::string& a_Scene);

/// Walks there, enters, and waits for the scene.
void EnterHotspot(GameTest& a_Test, const std::string& a_Scene);

/// Walks to the trail's end, goes on, and waits for whichever scene follows.
void WalkToEnd(GameTest& a_Test);

/// Walks until the boy has passed that x.
void WalkTo(GameTest& a_Test, float a_X);

/// Dismisses a passage if one is waiting for that, and answers whether one was.
bool DismissStory(GameTest& a_Test);

/// Reads on through the passages that the hub opens with until the menu's button on the shore can be used, and
/// answers whether it can.
bool ReadOnToTheMenuButton(GameTest& a_Test);

/// Starts in the ending, reads it through and waits for the title.
void ReadEnding(GameTest& a_Test);

} // namespace test
