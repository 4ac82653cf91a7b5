/*
 * Holds the ready-made moods as constants that are complete before the program runs, so other
 * static data may read them in any order. A field that an entry leaves out takes its default from
 * Mood, so a change to a default there alters each mood that doesn't name it. Entries must list
 * their fields in the order in which Mood declares them, or they won't compile.
 */
#include "content/scenery/mood.h"

using namespace engine;

namespace content {
namespace {

// Kept as `constexpr`, because NOON and UNDERWATER are both made from it at compile time, and a
// `constinit const` Mood couldn't be read in a constant expression. A change here reaches both.
constexpr Mood FAIR_DAY{
    .zenith = Color::Hex(0x4A93D6),
    .lowSky = Color::Hex(0x8CC6EA),
    .horizon = Color::Hex(0xE2F1EF),
    .sunGlow = Color::Hex(0xFFFBE6, 0.45f),
    .sunDisc = Color::Hex(0xFFFEF4),
    .sun = {-50, 42},
    .light = {-125, 56},
    .keyLight = {0.44f, 0.38f, 0.22f},
    .skyLight = {0.62f, 0.68f, 0.84f},
    .groundLight = {0.54f, 0.52f, 0.54f},
    .hazeDistance = 330,
    .cloudLit = Color::Hex(0xFFFFFF),
    .cloudShade = Color::Hex(0xB4CBE6),
    .clouds = 26,
    .cloudSize = 1.15f,
    .wisps = 0.3f,
    .whitecaps = 0.25f,
    .windStrength = 1.2f,
};

} // namespace

// The drawn sun stands 4.5 degrees high, but the light comes from 23 degrees up and 30 degrees
// further round. Turn the two together, as `TurnedBy` does, to keep that offset.
constinit const Mood DAWN{
    .zenith = Color::Hex(0x7796CC),
    .lowSky = Color::Hex(0xC9B9D8),
    .horizon = Color::Hex(0xFAD0BC),
    .sunGlow = Color::Hex(0xFFE2AC, 0.95f),
    .sunDisc = Color::Hex(0xFFFBE8),
    .sun = {22, 4.5f},
    .light = {52, 23},
    .keyLight = {0.56f, 0.46f, 0.22f},
    .skyLight = {0.68f, 0.68f, 0.85f},
    .groundLight = {0.6f, 0.52f, 0.58f},
    .hazeDistance = 240,
    .cloudLit = Color::Hex(0xFFEBD6),
    .cloudShade = Color::Hex(0xD9A5B8),
    .wisps = 0.5f,
    .shallows = Color::Hex(0x7FD1CC),
    .deep = Color::Hex(0x2A6E96),
    .mirror = 0.56f,
    .waveHeight = 0.16f,
    .windStrength = 0.8f,
};

constinit const Mood CLEAR_MORNING{
    .zenith = Color::Hex(0x5C9BD6),
    .lowSky = Color::Hex(0xA2CDE8),
    .horizon = Color::Hex(0xE9F1EC),
    .sunGlow = Color::Hex(0xFFF8DE, 0.55f),
    .sunDisc = Color::Hex(0xFFFEF4),
    .sun = {-20, 8.5f},
    .sunSize = 0.8f,
    .light = {-80, 38},
    .keyLight = {0.5f, 0.42f, 0.22f},
    .skyLight = {0.64f, 0.69f, 0.85f},
    .groundLight = {0.57f, 0.54f, 0.56f},
    .hazeDistance = 280,
    .cloudLit = Color::Hex(0xFFFDF6),
    .cloudShade = Color::Hex(0xBFCDE4),
};

constinit const Mood NOON = FAIR_DAY;

// Haze at 130 is the nearest of all these moods, and waves of 0.65 are about three times the
// default. The wind also blows to 250 instead of the default 110.
constinit const Mood NIGHT_GALE{
    .zenith = Color::Hex(0x111A33),
    .lowSky = Color::Hex(0x22335A),
    .horizon = Color::Hex(0x415878),
    .sunGlow = Color::Hex(0x8FA9CC, 0.55f),
    .sunDisc = Color::Hex(0xEEF3FA),
    .sun = {-20, 10},
    .sunSize = 0.8f,
    .night = true,
    .overcast = true,
    .light = {-55, 38},
    .keyLight = {0.24f, 0.32f, 0.43f},
    .skyLight = {0.27f, 0.35f, 0.58f},
    .groundLight = {0.3f, 0.33f, 0.44f},
    .hazeDistance = 130,
    .cloudLit = Color::Hex(0x586C94),
    .cloudShade = Color::Hex(0x1A2440),
    .clouds = 32,
    .cloudSize = 1.5f,
    .wisps = 0.6f,
    .shallows = Color::Hex(0x6DB8B0),
    .deep = Color::Hex(0x28607A),
    .waveHeight = 0.65f,
    .whitecaps = 0.85f,
    .windHeading = 250,
    .windStrength = 2.6f,
    .lightning = true,
};

// The calmest open water here but for UNDERWATER, with waves of 0.12, goes with the strongest
// mirror, 0.75, so that the far sea takes on the colours of the sky.
constinit const Mood AMBER_EVENING{
    .zenith = Color::Hex(0x6A6FA8),
    .lowSky = Color::Hex(0xE2A490),
    .horizon = Color::Hex(0xF7B87E),
    .sunGlow = Color::Hex(0xFFD684, 1),
    .sunDisc = Color::Hex(0xFFF4D0),
    .sun = {-9, 3.8f},
    .sunSize = 1.35f,
    .light = {-42, 19},
    .keyLight = {0.68f, 0.5f, 0.14f},
    .skyLight = {0.62f, 0.57f, 0.68f},
    .groundLight = {0.58f, 0.44f, 0.46f},
    .hazeDistance = 190,
    .cloudLit = Color::Hex(0xFFD9A0),
    .cloudShade = Color::Hex(0xB07890),
    .wisps = 0.55f,
    .shallows = Color::Hex(0x7AC0CC),
    .deep = Color::Hex(0x4A64A4),
    .mirror = 0.75f,
    .waveHeight = 0.12f,
    .windStrength = 0.7f,
};

// The lambda runs at compile time, as `constinit` demands, so whatever is added to it must be
// allowed in a constant expression. Fields not set here stay as in FAIR_DAY: the haze distance is
// still 330, for instance, while the waves drop from the default 0.22 to 0.08.
constinit const Mood UNDERWATER = [] {
    Mood mood = FAIR_DAY;
    mood.waveHeight = 0.08f;
    mood.whitecaps = 0;
    mood.windStrength = 0.8f;
    mood.underwater = true;
    return mood;
}();

} // namespace content
