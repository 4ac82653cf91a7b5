#pragma once

#include "content/ui/widgets.h"
#include "game/shell/progress/progress_flags.h"

namespace content {

/// A place or a pastime as the menus know it.
template <class Flag> struct Destination {
    Flag flag;
    const char* scene;
    const char* term; ///< Of a hub's name; for a minigame, what its keys in the text table begin with.
};

// Both in the order of the story.
inline constexpr Destination<Corvel::HubFlags> HUBS[] = {
    {Corvel::HubFlags::ActOne, "HubActOne", "hub.act_one"},
    {Corvel::HubFlags::ActTwo, "HubActTwo", "hub.act_two"},
    {Corvel::HubFlags::Sailors, "HubSailors", "hub.sailors"},
    {Corvel::HubFlags::Hunters, "HubHunters", "hub.hunters"},
};
inline constexpr Destination<Corvel::MinigameFlags> MINIGAMES[] = {
    {Corvel::MinigameFlags::Cockles, "Cockles", "cockles"},
    {Corvel::MinigameFlags::Drawing, "Drawing", "drawing"},
    {Corvel::MinigameFlags::Feeding, "Feeding", "feeding"},
    {Corvel::MinigameFlags::Fetch, "Fetch", "fetch"},
    {Corvel::MinigameFlags::Swimming, "Swimming", "swimming"},
    {Corvel::MinigameFlags::Dunes, "Dunes", "dunes"},
    {Corvel::MinigameFlags::Sanctuary, "Sanctuary", "sanctuary"},
    {Corvel::MinigameFlags::Sailors, "Sailors", "sailors"},
    {Corvel::MinigameFlags::Eternal, "Eternal", "eternal"},
};

/// The pastimes as the remember screens show them: every minigame, and after the toboggan the tumble, which shares
/// the dunes' mark in the save and so opens with it.
inline constexpr Destination<Corvel::MinigameFlags> PASTIMES[] = {
    MINIGAMES[0],
    MINIGAMES[1],
    MINIGAMES[2],
    MINIGAMES[3],
    MINIGAMES[4],
    MINIGAMES[5],
    {Corvel::MinigameFlags::Dunes, "DunesRoll", "roll"},
    MINIGAMES[6],
    MINIGAMES[7],
    MINIGAMES[8],
};

/// How faint the picture of a hub is while it is locked.
inline constexpr engine::Color LOCKED_HUB_TINT{0.75f, 0.72f, 0.66f, 0.22f};

/// The cards are named after their scenes, and their target graphics are their pictures.
struct Gallery {
    engine::Button& back;
    std::vector<engine::Button*> hubs;      ///< In the order of `HUBS`.
    std::vector<engine::Button*> minigames; ///< In the order of `PASTIMES`.
};

/// A panel with a card for every hub and pastime.
Gallery AddGallery(engine::SceneObject& a_Parent, const std::string& a_HeadingTerm);

} // namespace content
