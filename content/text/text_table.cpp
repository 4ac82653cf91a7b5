/*
 * Fills the engine's localization with the game's words at start-up. LoadTextTable names the
 * languages, then calls one function for each area, and each of those passes its rows to AddTerms,
 * which checks for repeated keys. The table itself is kept by engine::Localization, so nothing is
 * stored here.
 */
#include "content/text/text_table.h"

#include "engine/core/log.h"
#include "engine/ui/localization.h"

namespace content {

// The list lasts only for the call, but the strings in the areas' rows are literals and live as
// long as the program.
void AddTerms(std::initializer_list<Term> a_Terms)
{
    for (const Term& term : a_Terms) {
        // Rows are added one at a time, so this catches a key repeated within one list as well as
        // one already added by another area.
        if (engine::Localization::HasTerm(term.key)) {
            // A repeat is reported but does not stop the loop: the row is still handed over below,
            // and so are the rows after it.
            engine::Log::Error(fmt::format("The text table holds \"{}\" twice.", term.key));
        }
        // The pair must keep the order given to SetLanguages, English and then French. A third
        // language needs a new field in Term, a new entry here and one in SetLanguages.
        engine::Localization::AddTerm(term.key, {term.english, term.french});
    }
}

void LoadTextTable()
{
    // This order decides which language each string of a term belongs to, so it must match the
    // pair built in AddTerms.
    engine::Localization::SetLanguages({"English", "Français"});
    // Keys are unique across all the areas, so the order of these calls does not matter to the
    // result. A new area needs a call here as well as its declaration in the header.
    AddMenuText();
    AddAboutText();
    AddStoryText();
    AddMinigameHelpText();
    AddFlightText();
    AddSwimmingText();
}

} // namespace content
