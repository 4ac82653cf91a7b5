/*
 * Runs timed sweeps of one global shader float, from -1 to 0 to show the text and from 0 to 1 to
 * remove it. DissolveIn and DissolveOut stop the component's running routines first, so a new
 * sweep replaces one still under way.
 */
#include "game/hub/environment/text_dissolve_effect.h"

#include "engine/render/shader_values.h"
#include "game/hub/utilities/timed_blend.h"

using namespace engine;

namespace Corvel {
namespace {

constexpr std::string_view DISSOLVE_RANGE = "_DissolveRange";
constexpr float NOT_YET_SHOWN = -1, SHOWN = 0, GONE = 1;

Routine Sweep(float a_From, float a_To, float a_Seconds)
{
    return TimedBlend(a_Seconds, [=](float a_Share) {
        Shader::Globals().SetFloat(DISSOLVE_RANGE, std::lerp(a_From, a_To, a_Share));
    });
}

} // namespace

void TextDissolveEffect::DissolveIn()
{
    StopAllRoutines();
    GetObject().SetActive(true);
    StartRoutine(DissolveInRoutine());
}

void TextDissolveEffect::DissolveOut()
{
    StopAllRoutines();
    StartRoutine(DissolveOutRoutine());
}

Routine TextDissolveEffect::DissolveInRoutine() { return Sweep(NOT_YET_SHOWN, SHOWN, m_DissolveInTime); }

Routine TextDissolveEffect::DissolveOutRoutine()
{
    // The object stays active until the sweep ends. A DissolveIn in the meantime stops this
    // routine, so the switch-off below is not reached.
    co_await Sweep(SHOWN, GONE, m_DissolveOutTime);
    GetObject().SetActive(false);
}

} // namespace Corvel
