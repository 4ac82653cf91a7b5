#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The languages of the game and its words in each of them.
namespace engine::Localization {

/// Replaces the language list and makes its first entry current.
void SetLanguages(std::vector<std::string> a_Languages);
const std::vector<std::string>& Languages();

/// Empty while there are no languages.
const std::string& CurrentLanguage();
/// A name that is not in the list is refused with a warning.
void SetCurrentLanguage(std::string_view a_Language);

/// Files a term's words under its key, in the order of the language list.
void AddTerm(std::string a_Key, std::vector<std::string> a_Words);
bool HasTerm(std::string_view a_Key);

/// The term in the current language, else in the first. An unknown key answers with itself, so that
/// it shows up on screen, and is warned of once.
const std::string& Translate(std::string_view a_Key);

} // namespace engine::Localization
