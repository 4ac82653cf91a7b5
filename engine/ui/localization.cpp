/*
 * Looks up words by key in the column of the current language. One shared State holds everything,
 * and its column indexes both the language list and each term's words, so the two must keep the
 * same order. SetLanguages leaves the terms alone, so words already filed are read by the new
 * list's order.
 */
#include "engine/ui/localization.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <algorithm>
#include <map>
#include <set>

namespace engine::Localization {
namespace {

struct State {
    std::vector<std::string> languages;
    std::string current;
    std::size_t column = 0;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::vector<std::string>, std::less<>> terms;
    std::set<std::string, std::less<>> unknownKeys;
};

} // namespace

void SetLanguages(std::vector<std::string> a_Languages)
{
    State& state = Service<State>();
    state.languages = std::move(a_Languages);
    state.current = state.languages.empty() ? "" : state.languages.front();
    state.column = 0;
}

const std::vector<std::string>& Languages() { return Service<State>().languages; }

const std::string& CurrentLanguage() { return Service<State>().current; }

void SetCurrentLanguage(std::string_view a_Language)
{
    State& state = Service<State>();
    const auto found = std::ranges::find(state.languages, a_Language);
    if (found == state.languages.end()) {
        Log::Warning(fmt::format("There is no language \"{}\".", a_Language));
        return;
    }
    state.current = *found;
    state.column = static_cast<std::size_t>(found - state.languages.begin());
}

void AddTerm(std::string a_Key, std::vector<std::string> a_Words)
{
    // Translate falls back to the first word, so a term without words must not be filed.
    if (!a_Words.empty()) {
        Service<State>().terms.insert_or_assign(std::move(a_Key), std::move(a_Words));
    }
}

bool HasTerm(std::string_view a_Key) { return Service<State>().terms.contains(a_Key); }

const std::string& Translate(std::string_view a_Key)
{
    State& state = Service<State>();
    if (const auto term = state.terms.find(a_Key); term != state.terms.end()) {
        const std::vector<std::string>& words = term->second;
        // A row may be shorter than the language list or have an empty word; both cases take the
        // first word.
        const bool isTranslated = state.column < words.size() && !words[state.column].empty();
        return words[isTranslated ? state.column : 0];
    }
    const auto [key, isNew] = state.unknownKeys.emplace(a_Key);
    if (isNew) {
        Log::Warning(fmt::format("There is no text for the key \"{}\".", a_Key));
    }
    // The set's elements stay where they are as others are added, so this reference outlives the
    // call, unlike one to the argument's text.
    return *key;
}

} // namespace engine::Localization
