/*
 * Checks that Excerpt turns arbitrary bytes into one short readable line, by comparing whole
 * results.
 */
#include "engine/core/unicode.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

TEST(Excerpt, AValueFromOutsideShowsOnOneShortLineWithItsStartAndEnd)
{
    // The default limit is 80 characters: 53 from the start, the ellipsis and 26 from the end.
    // Control characters and broken bytes each become one replacement character.
    const std::pair<std::string, std::string> cases[] = {
        {"slot", "slot"},
        {"two\nlines\tand\x7F", "two\uFFFDlines\uFFFDand\uFFFD"},
        {"caf\xE9", "caf\uFFFD"},
        {std::string(53, 'a') + std::string(100'000, 'm') + std::string(26, 'z'),
         std::string(53, 'a') + "\u2026" + std::string(26, 'z')},
        {"/home/" + std::string(200, 'd') + "/Saves/qntSaveFile.qntsf",
         "/home/" + std::string(47, 'd') + "\u2026" + std::string(2, 'd') + "/Saves/qntSaveFile.qntsf"},
    };
    for (const auto& [given, shown] : cases)
        EXPECT_EQ(Excerpt(given), shown);

    // Letters of several bytes count as one, and are never cut in two.
    std::string pelicans;
    for (int count = 0; count < 100; ++count)
        pelicans += "\U0001F426";
    // A limit of 10 leaves 6 + 1 + 3 characters, though each bird takes four bytes.
    const std::string shown = Excerpt(pelicans, 10);
    EXPECT_EQ(shown,
              "\U0001F426\U0001F426\U0001F426\U0001F426\U0001F426\U0001F426\u2026\U0001F426\U0001F426\U0001F426");
}

} // namespace
