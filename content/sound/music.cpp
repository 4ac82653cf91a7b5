/*
 * Renders the one theme into looping clips, each in the manner of one arrangement. MusicClip picks
 * the arrangement and asks the shared resources for its clip, giving them a generator that fills a
 * mono buffer. Melody and accompaniment add themselves to the same samples, so the room and then
 * the final level have to come after both. The buffer lasts exactly the 16 bars, and what still
 * rings at its end is carried on at its start, which closes the loop.
 */
#include "content/sound/music.h"

#include "content/sound/synth.h"
#include "engine/scene/resources.h"

#include <array>

using namespace engine;
using namespace content::synth;

namespace content {
namespace {

constexpr int BEATS_PER_BAR = 3;
constexpr int BARS = 16;
constexpr int KEY_NOTE = 62; // D above middle C.
constexpr float PEAK = 0.22f;

/// Notes are steps of the scale from the key note, so the theme can be played in either mode.
struct Note {
    int step;
    float beats;
};

// A slow waltz: a question that climbs like a bird taking off, and an answer that glides home.
// clang-format off
constexpr Note THEME[] = {
    {4, 1.5f}, {2, 0.5f}, {4, 1},   {7, 2}, {5, 1},   {5, 1.5f}, {4, 0.5f}, {2, 1},   {1, 3},
    {4, 1.5f}, {2, 0.5f}, {4, 1},   {9, 2}, {7, 1},   {8, 1}, {7, 1}, {5, 1},         {4, 3},
    {5, 1.5f}, {7, 0.5f}, {9, 1},   {8, 2}, {4, 1},   {7, 1.5f}, {5, 0.5f}, {4, 1},   {2, 3},
    {3, 1.5f}, {5, 0.5f}, {7, 1},   {4, 2}, {2, 1},   {1, 1}, {2, 1}, {1, 1},         {0, 3},
};
// One root for each bar, in steps of the scale; negative ones lie below the key note. The declared
// size refuses a seventeenth entry, but a forgotten one would quietly become 0.
constexpr int CHORD_ROOTS[BARS] = {0, -2, -4, -3,   0, -2, -6, -3,   -4, -3, 0, -2,   -4, 0, -3, 0};
// clang-format on

constexpr std::array MAJOR{0, 2, 4, 5, 7, 9, 11};
constexpr std::array MINOR{0, 2, 3, 5, 7, 8, 10};
// Compared with before any pitch is worked out; Frequency would take it for a very low note.
constexpr int REST = -99;

/// The six half beats of a bar, as steps above the chord's root.
using Figure = std::array<int, 6>;
constexpr Figure STILL{-7, REST, REST, REST, 4, REST};
constexpr Figure WALTZ{-7, REST, 2, REST, 4, REST};
constexpr Figure RIPPLE{-7, -3, 0, 2, 4, 2};
constexpr Figure SKIP{-7, REST, 4, 2, REST, 4};
constexpr Figure SURGE{-7, -7, -3, -7, 0, -3};

struct Arrangement {
    const char* name;
    float tempo; ///< Beats a minute.
    Timbre lead = Timbre::Bell;
    int octave = 1;
    Figure figure = WALTZ;
    float pad = 0; ///< The level of held chords beneath.
    float room = 0.12f;
    std::array<int, 7> scale = MAJOR;
    float loudness = 1; ///< Scales the peak: a busier arrangement sounds louder at the same one.
};

// In the order of `Music`.
constexpr Arrangement ARRANGEMENTS[] = {
    {.name = "Title", .tempo = 84, .figure = RIPPLE, .pad = 0.05f},
    {.name = "Dawn", .tempo = 72, .figure = WALTZ, .pad = 0.04f},
    {.name = "Noon", .tempo = 108, .lead = Timbre::Pluck, .figure = RIPPLE, .room = 0.08f},
    {.name = "Gale",
     .tempo = 120,
     .lead = Timbre::Pluck,
     .octave = 0,
     .figure = SURGE,
     .pad = 0.1f,
     .scale = MINOR,
     .loudness = 0.7f},
    {.name = "Evening", .tempo = 66, .lead = Timbre::Pluck, .octave = 0, .figure = STILL, .pad = 0.08f},
    {.name = "Play", .tempo = 126, .figure = SKIP, .room = 0.06f},
    {.name = "Flight", .tempo = 100, .figure = RIPPLE, .pad = 0.11f, .room = 0.16f},
    {.name = "Deep", .tempo = 78, .octave = 0, .figure = RIPPLE, .pad = 0.07f, .room = 0.2f},
    {.name = "Farewell", .tempo = 63, .figure = STILL, .pad = 0.09f, .room = 0.18f},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(ARRANGEMENTS) == std::size_t(Music::Count));

// Rounds down rather than towards zero, so steps below the key note still find a place in the
// scale. Step -3 gives octave -1 and index 4; in major that is 62 - 12 + 7 = 57, or 220 Hz. Plain
// integer division would give octave 0 and index -3, outside the array.
float Frequency(const Arrangement& a_Arrangement, int a_Step)
{
    const int octave = int(std::floor(float(a_Step) / 7));
    return Pitch(KEY_NOTE + 12 * octave + a_Arrangement.scale[std::size_t(a_Step - 7 * octave)]);
}

// The beats of the theme add up to 48, the 16 bars of 3 that also set the clip's length. Changed
// notes must keep that sum, or the tune slips against its chords.
void PlayTheme(const Arrangement& a_Arrangement, Track a_Loop, Random& a_Touch)
{
    const float beat = 60 / a_Arrangement.tempo;
    float time = 0;
    for (const Note& note : THEME) {
        // The ring outlasts the written length, so notes overlap. At Gale's 120 beats a minute the
        // first note takes up 0.75 s but rings for 2.35 s.
        Add(a_Loop, Strike{a_Arrangement.lead, time, Frequency(a_Arrangement, note.step + 7 * a_Arrangement.octave),
                           1.6f + note.beats * beat, a_Touch.Range(0.8f, 1)});
        time += note.beats * beat;
    }
}

void Accompany(const Arrangement& a_Arrangement, Track a_Loop, Random& a_Touch)
{
    const float bar = BEATS_PER_BAR * 60 / a_Arrangement.tempo;
    for (int index = 0; index < BARS; ++index) {
        const int root = CHORD_ROOTS[index];
        for (std::size_t half = 0; half < a_Arrangement.figure.size(); ++half) {
            if (a_Arrangement.figure[half] == REST)
                continue;
            // A player's hand is never quite on time, and leans on the first beat.
            const float start = bar * (float(index) + float(half) / 6) + a_Touch.Range(0, 0.012f);
            Add(a_Loop, Strike{Timbre::Pluck, start, Frequency(a_Arrangement, root + a_Arrangement.figure[half]),
                               half == 0 ? bar * 1.6f : 1.7f, a_Touch.Range(0.8f, 1) * (half == 0 ? 0.55f : 0.3f)});
        }
        if (a_Arrangement.pad <= 0)
            continue;
        // Every second step of the scale from the root makes a triad, major or minor as the scale
        // has it. Each chord lasts a quarter of a bar too long, so it fades out while the next one
        // swells.
        for (const int step : {0, 2, 4}) {
            Add(a_Loop, Tone{.start = bar * float(index),
                             .length = bar * 1.25f,
                             .frequency = {{0, Frequency(a_Arrangement, root + step)}},
                             .level = {{0, 0}, {0.3f, 1}, {0.7f, 0.8f}, {1, 0}},
                             .brightness = 0.15f,
                             .gain = a_Arrangement.pad});
        }
    }
}

} // namespace

std::shared_ptr<AudioClip> MusicClip(Music a_Music)
{
    const Arrangement& arrangement = ARRANGEMENTS[int(a_Music)];
    // The key holds only the name, so each arrangement needs a name of its own.
    return Resources::Shared(std::string("Music/") + arrangement.name, [&] {
        const float seconds = BARS * BEATS_PER_BAR * 60 / arrangement.tempo;
        return AudioClip::FromGeneratorAtOutputRate(arrangement.name, 1, seconds,
                                                    [&arrangement](std::span<float> a_Samples, int a_Rate) {
                                                        const Track loop{a_Samples, a_Rate};
                                                        Random touch;
                                                        PlayTheme(arrangement, loop, touch);
                                                        Accompany(arrangement, loop, touch);
                                                        Reverberate(loop, arrangement.room);
                                                        // Last, because the room changes the peak. With
                                                        // MIX_LEVEL the loudest sample comes to 0.22 * 2.3,
                                                        // about 0.51, or about 0.35 for Gale.
                                                        Normalise(a_Samples, PEAK * arrangement.loudness);
                                                    });
    });
}

} // namespace content
