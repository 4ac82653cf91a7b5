/*
 * Synthesises the looping background sounds from filtered noise. AmbienceClip picks a row of
 * RECIPES by enum value and asks for a shared clip, whose generator runs the row's function once
 * for each ear and interleaves the two results. Each recipe lays its bed of noise with AddSwells,
 * and some add waves or bubbles on top.
 */
#include "content/sound/ambience.h"

#include "content/sound/synth.h"
#include "engine/scene/resources.h"

using namespace engine;
using namespace content::synth;

namespace content {
namespace {

/// Lays `a_Count` overlapping swells of noise round a loop, each a little higher or lower than the last.
void AddSwells(Track a_Loop, Random& a_Random, int a_Count, float a_Frequency, Rush a_Swell, float a_Unrest)
{
    const float spacing = a_Loop.Seconds() / float(a_Count);
    for (int swell = 0; swell < a_Count; ++swell) {
        // The peak may fall either side of the base frequency, while both ends sit at the lowest
        // value, so neighbouring swells meet at the same pitch. With a base of 520 and an unrest
        // of 0.7, the ends are at 156 and the peak lies between 156 and 884.
        const float peak = a_Frequency * (1 + a_Random.Range(-a_Unrest, a_Unrest));
        a_Swell.start = spacing * float(swell);
        // Twice the spacing, so each swell peaks just as the next begins. The last one reaches a
        // whole spacing past the loop's end, where its fall has to be carried round under the
        // first one's rise.
        a_Swell.length = spacing * 2;
        a_Swell.frequency = {{0, a_Frequency * (1 - a_Unrest)}, {0.5f, peak}, {1, a_Frequency * (1 - a_Unrest)}};
        const float height = 1 - a_Random.Range(0, a_Unrest);
        // Two swells of full height cross at 0.7 each. Unrelated noises add by power, 0.49 + 0.49
        // = 0.98, so the loudness holds nearly steady through the crossing.
        a_Swell.level = {{0, 0}, {0.25f, height * 0.7f}, {0.5f, height}, {0.75f, height * 0.7f}, {1, 0}};
        Add(a_Loop, a_Swell, a_Random);
    }
}

// The waves start 6.4, 5.3 and, round the end of the 18 second loop, 6.3 seconds apart. Each lasts
// 8, so one still hisses while the next gathers. The starts belong to that loop length.
void Surf(Track a_Loop, Random& a_Random)
{
    AddSwells(a_Loop, a_Random, 2, 240, {.sharpness = 0.5f, .gain = 0.3f}, 0.2f);
    for (const float start : {0.0f, 6.4f, 11.7f}) {
        // A wave gathers, breaks, and hisses back down the sand.
        Add(a_Loop,
            Rush{.start = start,
                 .length = 8,
                 .frequency = {{0, 220}, {0.27f, 520}, {0.38f, 1100}, {1, 3400}},
                 .level = {{0, 0}, {0.2f, 0.3f}, {0.33f, 1}, {0.55f, 0.35f}, {1, 0}},
                 .sharpness = 0.5f,
                 .grain = 0.08f,
                 .gain = start == 0 ? 1 : 0.75f},
            a_Random);
    }
}

void Lapping(Track a_Loop, Random& a_Random)
{
    AddSwells(a_Loop, a_Random, 7, 520, {.sharpness = 1.2f, .grain = 0.15f}, 0.7f);
    for (int drop = 0; drop < 22; ++drop) {
        // The 10 is this recipe's length in RECIPES, so drops fall all round the loop. Change the
        // two together, as with the 12 in Underwater.
        const float start = a_Random.Range(0, 10);
        AddBubble(a_Loop, start, a_Random.Range(260, 700), 0.2f);
    }
}

void Reeds(Track a_Loop, Random& a_Random)
{
    AddSwells(a_Loop, a_Random, 4, 3600, {.grain = 0.4f, .gain = 0.5f}, 0.6f);
    AddSwells(a_Loop, a_Random, 3, 380, {.sharpness = 1.5f}, 0.3f);
}

// Four swells lie 3.5 seconds apart and five lie 2.8 apart in the 14 second loop, so the layers
// peak together only once in each round.
void Gale(Track a_Loop, Random& a_Random)
{
    AddSwells(a_Loop, a_Random, 4, 220, {.sharpness = 0.6f}, 0.4f);
    AddSwells(a_Loop, a_Random, 5, 640, {.sharpness = 9, .gain = 0.7f}, 0.45f);
}

void Rain(Track a_Loop, Random& a_Random)
{
    AddSwells(a_Loop, a_Random, 2, 4200, {.sharpness = 0.5f, .grain = 0.55f}, 0.1f);
    AddSwells(a_Loop, a_Random, 2, 1100, {.gain = 0.5f}, 0.1f);
}

void Underwater(Track a_Loop, Random& a_Random)
{
    AddSwells(a_Loop, a_Random, 3, 120, {.sharpness = 1.8f}, 0.35f);
    for (int bubble = 0; bubble < 16; ++bubble) {
        const float start = a_Random.Range(0, 12);
        AddBubble(a_Loop, start, a_Random.Range(200, 600), 0.15f);
    }
}

struct Recipe {
    const char* name;
    float seconds;
    float peak;
    void (*make)(Track, Random&);
};

// In the order of `Ambience`. The lengths differ, so that loops heard together drift against each other.
constexpr Recipe RECIPES[] = {
    {"Surf", 18, 0.13f, Surf},
    {"Lapping", 10, 0.1f, Lapping},
    {"Breeze", 13, 0.05f,
     [](Track a_Loop, Random& a_Random) { AddSwells(a_Loop, a_Random, 3, 520, {.sharpness = 2}, 0.45f); }},
    {"Reeds", 11, 0.07f, Reeds},
    {"Gale", 14, 0.1f, Gale},
    {"Rain", 5, 0.08f, Rain},
    {"Underwater", 12, 0.14f, Underwater},
    {"Slipstream", 7, 0.12f,
     [](Track a_Loop, Random& a_Random) { AddSwells(a_Loop, a_Random, 4, 700, {.sharpness = 0.9f}, 0.25f); }},
    {"SandSlide", 4, 0.14f,
     [](Track a_Loop, Random& a_Random) { AddSwells(a_Loop, a_Random, 5, 1700, {.grain = 0.3f}, 0.25f); }},
};
// Catches a missing or extra row, but not two rows that have changed places.
static_assert(std::size(RECIPES) == std::size_t(Ambience::Count));

/// Each ear gets noise of its own in the same shape, which sounds wide.
void Generate(const Recipe& a_Recipe, std::span<float> a_Stereo, int a_Rate)
{
    for (std::size_t ear = 0; ear < 2; ++ear) {
        std::vector<float> loop(a_Stereo.size() / 2);
        // Seeded by the ear alone, so the ears differ but a clip comes out the same in each run.
        Random random(ear);
        a_Recipe.make({loop, a_Rate}, random);
        for (std::size_t i = 0; i < loop.size(); ++i)
            a_Stereo[2 * i + ear] = loop[i];
    }
    // Both ears are scaled together, which keeps the balance between them.
    Normalise(a_Stereo, a_Recipe.peak);
}

} // namespace

std::shared_ptr<AudioClip> AmbienceClip(Ambience a_Ambience)
{
    // The clip's generator keeps a reference to this row, which is sound because the table lasts
    // as long as the program.
    const Recipe& recipe = RECIPES[int(a_Ambience)];
    return Resources::Shared(std::string("Ambience/") + recipe.name, [&] {
        return AudioClip::FromGeneratorAtOutputRate(
            recipe.name, 2, recipe.seconds,
            [&recipe](std::span<float> a_Stereo, int a_Rate) { Generate(recipe, a_Stereo, a_Rate); });
    });
}

} // namespace content
