#pragma once

#include <initializer_list>

namespace content {

/// One row of the text table. French sets a no-break space (\u00A0) before : ; ! and ?.
struct Term {
    const char* key;
    const char* english;
    const char* french;
};

void AddTerms(std::initializer_list<Term> a_Terms);

/// Start-up hook: hands the languages and the words of every area to the engine.
void LoadTextTable();

// The areas, one file each.
void AddMenuText();
void AddAboutText();
void AddStoryText();
void AddMinigameHelpText();
void AddFlightText();
void AddSwimmingText();

} // namespace content
