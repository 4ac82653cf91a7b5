/*
 * Fills the achievement list with one row per achievement: its identifier, its title, a sentence
 * that looks back on the deed, a sentence that prompts the player towards it, and the total.
 * Titles and identifiers are separate: FISH_MAGNET appears as "Fair Shares" and HANGRY_BIRDS as
 * "Ruffled Feathers", so look a row up by its identifier.
 */
#include "content/achievement_table.h"

#include "game/shell/achievements/achievement_system_info.h"

namespace content {

// The platforms show these words, and translate them themselves. The game counts for itself and reports
// each achievement once it is complete, so every total is 1.
void FillAchievementTable(Corvel::AchievementSystemInfo& a_Table)
{
    using enum Corvel::AchievementID;
    // The assignment replaces the whole list, so filling the same table twice still leaves eleven
    // rows.
    a_Table.m_achivementInputData = {
        {HANGRY_BIRDS, "Ruffled Feathers", "You made every pelican cross.", "Play favourites at feeding time.", 1},
        {OUR_HERO, "Our Hero", "Mr Ombry reached the sailors.", "Fly through the gale.", 1},
        {COMMITMENT, "Commitment", "Mr Ombry would fetch it from anywhere.", "Put Mr Ombry's fetching to the test.", 1},
        {ADVENTURISTS, "Adventurists", "You saw what lies under the bay.", "Explore the bay from the boat.", 1},
        {DIGGER, "Digger", "You dug up twenty cockles.", "Fill the bucket with cockles.", 1},
        {GOODBYE_MR_OMBRY, "Goodbye, Mr Ombry", "You walked with them to the end.", "Finish the story.", 1},
        {REMEMBER, "Remember", "You went back to every pastime.", "Play every pastime again.", 1},
        {FISH_MAGNET, "Fair Shares", "Every pelican had a fish.", "Leave nobody hungry.", 1},
        {BORN_TO_FLY, "Born to Fly", "You flew over the sanctuary.", "Stay aloft over the sanctuary.", 1},
        {ARTIST, "Artist", "Your drawing stayed on the beach.", "Draw something in the sand.", 1},
        {DIVE_EXPERT, "Dive Expert", "You dived like a pelican.", "Keep on diving.", 1},
    };
}

} // namespace content
