/*
 * Synthesises the short mono sound effects. EffectClip picks a row of RECIPES by enum value and
 * shares one clip for each pair of effect and take number. The generator wraps the clip's samples
 * in a Take seeded with that number, lets the recipe layer strikes, tones, noise and bubbles on
 * it, and normalises the sum. The take number is thus all that sets one variant apart from
 * another.
 */
#include "content/sound/effects.h"

#include "content/sound/synth.h"
#include "engine/scene/resources.h"

#include <fmt/core.h>

using namespace engine;
using namespace content::synth;

namespace content {
namespace {

/// One take of an effect, while it is being made.
struct Take {
    Track track;
    // All variation within a take is drawn from here in turn, so adding or moving a draw changes
    // whatever is drawn after it.
    Random random;

    /// Near the given value, and different in each take.
    float About(float a_Value) { return a_Value * random.Range(0.88f, 1.12f); }

    // Plays the notes one after another, a_Gap apart, each ringing on over the next. The exchange
    // hands over the present start and moves it on: a gap of 0.14 gives 0, 0.14, 0.28. Nothing
    // random is used, so an effect made of Ring alone sounds the same in each take.
    void Ring(Timbre a_Timbre, std::initializer_list<int> a_Notes, float a_Gap, float a_Ring)
    {
        float start = 0;
        for (const int note : a_Notes)
            Add(track, Strike{a_Timbre, std::exchange(start, start + a_Gap), Pitch(note), a_Ring});
    }

    void Blow(const Rush& a_Rush) { Add(track, a_Rush, random); }

    // Scatters bubbles between the two times, which must differ, and makes the later ones quieter,
    // down to 0.3 of the gain. In Splash, a bubble halfway, at 0.475 seconds, gets 0.65 * 0.22 =
    // 0.143.
    void Bubble(int a_Count, float a_From, float a_To, float a_Gain)
    {
        for (int i = 0; i < a_Count; ++i) {
            const float start = random.Range(a_From, a_To);
            AddBubble(track, start, random.Range(350, 1300), a_Gain * Lerp(1, 0.3f, InverseLerp(a_From, a_To, start)));
        }
    }
};

// Starts and ends at zero, so a sound shaped by it comes in and goes out without a click. The peak
// comes early, at 0.4 of the length.
const Curve SWELL{{0, 0}, {0.4f, 1}, {1, 0}};

// A grainy crunch that rises in pitch, over a shorter, louder and much lower thump.
void Footstep(Take& a_Take)
{
    a_Take.Blow({.length = 0.2f,
                 .frequency = {{0, a_Take.About(900)}, {1, 2200}},
                 .level = {{0, 0}, {0.15f, 1}, {0.5f, 0.35f}, {1, 0}},
                 .grain = 0.5f});
    a_Take.Blow({.length = 0.1f, .frequency = {{0, a_Take.About(140)}}, .gain = 1.3f});
}

void Dig(Take& a_Take)
{
    a_Take.Blow({.length = 0.22f, .frequency = {{0, a_Take.About(600)}, {1, 1800}}, .level = SWELL, .grain = 0.6f});
    // Starts 0.02 seconds before the first scrape ends, so the falling sand follows without a gap.
    a_Take.Blow({.start = 0.2f, .length = 0.28f, .frequency = {{0, 3400}}, .grain = 1, .gain = 0.5f});
}

void Thud(Take& a_Take)
{
    Add(a_Take.track, Tone{.length = 0.16f, .frequency = {{0, a_Take.About(150)}, {1, 60}}});
    a_Take.Blow({.length = 0.22f, .frequency = {{0, 1100}}, .grain = 0.6f, .gain = 0.4f});
}

// Flaps that come closer together, 0.13, 0.1 and then 0.07 seconds apart, while the start time
// itself makes each one longer and louder. The last begins at 0.3, lasts 0.44 and ends at 0.74,
// inside the clip's 0.8.
void Sail(Take& a_Take)
{
    for (const float start : {0.0f, 0.13f, 0.23f, 0.3f})
        a_Take.Blow({.start = start,
                     .length = 0.14f + start,
                     .frequency = {{0, a_Take.About(480)}, {1, 220}},
                     .gain = 0.5f + start});
}

void Splash(Take& a_Take)
{
    a_Take.Blow({.length = 0.95f, .frequency = {{0, 900}, {0.15f, a_Take.About(2800)}, {1, 1600}}, .grain = 0.4f});
    Add(a_Take.track, Tone{.length = 0.15f, .frequency = {{0, 130}, {1, 260}}, .gain = 0.6f});
    a_Take.Bubble(12, 0.1f, 0.85f, 0.22f);
}

void Plop(Take& a_Take)
{
    // This one full bubble is the body of the sound. The noise and the small bubbles after it stay
    // at a quarter of its gain or less.
    AddBubble(a_Take.track, 0, a_Take.About(300), 1);
    a_Take.Blow({.length = 0.3f, .frequency = {{0, 1800}}, .grain = 0.5f, .gain = 0.25f});
    a_Take.Bubble(3, 0.08f, 0.3f, 0.25f);
}

void Dive(Take& a_Take)
{
    a_Take.Blow(
        {.length = 1.1f, .frequency = {{0, 1800}, {0.3f, 420}, {1, 160}}, .level = {{0, 0}, {0.12f, 1}, {1, 0}}});
    a_Take.Bubble(18, 0.15f, 1.1f, 0.3f);
}

void Thunder(Take& a_Take)
{
    a_Take.Blow({.length = 1.2f, .frequency = {{0, 1300}, {1, 200}}, .grain = 0.8f, .gain = 0.6f});
    for (int roll = 0; roll < 6; ++roll) {
        // The start is varied in proportion, so the first roll is always at 0 and later ones stray
        // further. The sixth falls between about 1.85 and 2.35 seconds and, lasting 2, still ends
        // within the clip's 4.5.
        a_Take.Blow({.start = a_Take.About(0.42f * float(roll)),
                     .length = 2,
                     .frequency = {{0, a_Take.About(150)}, {1, 50}},
                     .level = {{0, 0}, {0.1f, 1}, {1, 0}},
                     .gain = 1 - 0.13f * float(roll)});
    }
}

void BillClack(Take& a_Take)
{
    Add(a_Take.track, Strike{Timbre::Wood, 0, a_Take.About(620), 0.09f});
    // The second knock is softer, and varies apart from the first because it makes its own draw.
    Add(a_Take.track, Strike{Timbre::Wood, 0.085f, a_Take.About(520), 0.12f, 0.7f});
}

void Gulp(Take& a_Take)
{
    Add(a_Take.track, Strike{Timbre::Wood, 0, 560, 0.09f, 0.7f});
    Add(a_Take.track, Tone{.start = 0.16f,
                           .length = 0.24f,
                           .frequency = {{0, 300}, {0.5f, 130}, {1, a_Take.About(340)}},
                           .level = SWELL});
}

// Two growls with a short silence between: the first ends at 0.28 and the second starts at 0.33.
// Half the start is added to the length, so the second lasts 0.445.
void Grumble(Take& a_Take)
{
    for (const float start : {0.0f, 0.33f}) {
        Add(a_Take.track, Tone{.start = start,
                               .length = 0.28f + start / 2,
                               .frequency = {{0, 150}, {0.3f, a_Take.About(200)}, {1, 115}},
                               .brightness = 1.4f,
                               .rasp = 34});
    }
}

void Gull(Take& a_Take)
{
    // Drawn once, so the cries of one take belong to the same bird. Each then starts 3 percent of
    // this value lower: 1350, 1309.5, 1269.
    const float top = a_Take.About(1350);
    // The clip's 1.5 seconds have room for four whole cries, the fourth from 1.08 to 1.38.
    const int cries = a_Take.random.Integer(2, 5);
    for (int cry = 0; cry < cries; ++cry) {
        const float pitch = top * (1 - 0.03f * float(cry));
        Add(a_Take.track, Tone{.start = 0.36f * float(cry),
                               .length = 0.3f,
                               .frequency = {{0, pitch * 0.75f}, {0.2f, pitch}, {1, pitch * 0.68f}},
                               .brightness = 0.6f,
                               .rasp = 70,
                               .gain = 1 - 0.17f * float(cry)});
    }
}

void Piper(Take& a_Take)
{
    const float pitch = a_Take.About(2500);
    // Six peeps fit the clip's 0.95 seconds, the sixth running from 0.75 to 0.85.
    const int peeps = a_Take.random.Integer(3, 7);
    for (int peep = 0; peep < peeps; ++peep) {
        Add(a_Take.track, Tone{.start = 0.15f * float(peep),
                               .length = 0.1f,
                               .frequency = {{0, pitch * 0.85f}, {0.6f, pitch * 1.1f}, {1, pitch}},
                               .level = SWELL});
    }
}

// The length must cover the latest sound that the function can place. The function is a plain
// pointer, so a lambda in the table cannot capture anything.
struct Recipe {
    const char* name;
    float seconds;
    float peak;
    void (*make)(Take&);
};

// In the order of `Effect`. The pitched ones keep to the music's key of D.
constexpr Recipe RECIPES[] = {
    {"UiMove", 0.1f, 0.06f, [](Take& a_Take) { a_Take.Ring(Timbre::Wood, {81}, 0, 0.08f); }},
    {"UiPress", 0.5f, 0.12f,
     [](Take& a_Take) {
         a_Take.Ring(Timbre::Pluck, {74, 81}, 0.06f, 0.4f);
     }},
    {"UiBack", 0.5f, 0.1f,
     [](Take& a_Take) {
         // Falls by the same seven steps that UiPress rises, so the two sound like a question and
         // its answer.
         a_Take.Ring(Timbre::Pluck, {76, 69}, 0.06f, 0.4f);
     }},
    {"Chime", 1.8f, 0.12f,
     [](Take& a_Take) {
         a_Take.Ring(Timbre::Bell, {81, 86}, 0.14f, 1.6f);
     }},
    {"Collect", 1.2f, 0.2f,
     [](Take& a_Take) {
         a_Take.Ring(Timbre::Bell, {78, 81, 86}, 0.07f, 1);
     }},
    {"Success", 2.8f, 0.24f,
     [](Take& a_Take) {
         // The fifth note starts at 0.52 and rings for 2.2, ending at 2.72, just inside the 2.8
         // seconds. A longer gap or ring needs a longer clip.
         a_Take.Ring(Timbre::Bell, {69, 74, 78, 81, 86}, 0.13f, 2.2f);
     }},
    {"Failure", 2.3f, 0.2f,
     [](Take& a_Take) {
         a_Take.Ring(Timbre::Pluck, {66, 64, 59}, 0.26f, 1.7f);
     }},
    {"Footstep", 0.22f, 0.09f, Footstep},
    {"Dig", 0.5f, 0.22f, Dig},
    {"Thud", 0.25f, 0.22f, Thud},
    {"Whoosh", 0.45f, 0.14f,
     [](Take& a_Take) {
         a_Take.Blow({.length = 0.42f,
                      .frequency = {{0, 350}, {0.4f, a_Take.About(1500)}, {1, 500}},
                      .level = SWELL,
                      .sharpness = 2});
     }},
    {"Sail", 0.8f, 0.22f, Sail},
    {"Splash", 1, 0.3f, Splash},
    {"Plop", 0.4f, 0.2f, Plop},
    {"Dive", 1.25f, 0.26f, Dive},
    {"Bubbles", 0.9f, 0.12f, [](Take& a_Take) { a_Take.Bubble(10, 0, 0.8f, 1); }},
    {"WaveWash", 4, 0.3f,
     [](Take& a_Take) {
         a_Take.Blow({.length = 3.9f,
                      .frequency = {{0, 300}, {0.35f, 1300}, {1, 4200}},
                      .level = SWELL,
                      .sharpness = 0.5f,
                      .grain = 0.15f});
     }},
    {"Thunder", 4.5f, 0.34f, Thunder},
    {"WingBeat", 0.35f, 0.16f,
     [](Take& a_Take) {
         a_Take.Blow({.length = 0.32f,
                      .frequency = {{0, 160}, {0.4f, a_Take.About(520)}, {1, 200}},
                      .level = SWELL,
                      .sharpness = 1.2f});
     }},
    {"BillClack", 0.25f, 0.2f, BillClack},
    {"Gulp", 0.45f, 0.24f, Gulp},
    {"Grumble", 0.85f, 0.16f, Grumble},
    {"Gull", 1.5f, 0.05f, Gull},
    {"Piper", 0.95f, 0.03f, Piper},
};
static_assert(std::size(RECIPES) == std::size_t(Effect::Count));

} // namespace

std::shared_ptr<AudioClip> EffectClip(Effect a_Effect, int a_Take)
{
    const Recipe& recipe = RECIPES[int(a_Effect)];
    // The take number is part of the key, since without it all takes of an effect would share one
    // clip.
    return Resources::Shared(fmt::format("Effect/{}/{}", recipe.name, a_Take), [&] {
        return AudioClip::FromGeneratorAtOutputRate(recipe.name, 1, recipe.seconds,
                                                    [&recipe, a_Take](std::span<float> a_Samples, int a_Rate) {
                                                        Take take{{a_Samples, a_Rate}, Random(std::uint64_t(a_Take))};
                                                        recipe.make(take);
                                                        // Comes last because it sets the final level: the
                                                        // gains inside a recipe only weigh its layers
                                                        // against each other.
                                                        Normalise(a_Samples, recipe.peak);
                                                    });
    });
}

// Gives takes 0 to a_Count - 1, so a shorter list holds the same takes as the start of a longer
// one. A count of zero gives an empty list.
std::vector<std::shared_ptr<AudioClip>> EffectTakes(Effect a_Effect, int a_Count)
{
    std::vector<std::shared_ptr<AudioClip>> takes;
    for (int take = 0; take < a_Count; ++take)
        takes.push_back(EffectClip(a_Effect, take));
    return takes;
}

} // namespace content
