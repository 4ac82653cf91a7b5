#pragma once

namespace test {

/// Every scene that a player spends time in, in the story's order.
inline constexpr const char* STORY_SCENES[] = {
    "Title", "HubActOne", "Cockles",   "Drawing",    "Feeding", "HubActTwo",  "Fetch",   "Swimming",
    "Dunes", "DunesRoll", "Sanctuary", "HubSailors", "Sailors", "HubHunters", "Eternal", "Ending"};

} // namespace test
