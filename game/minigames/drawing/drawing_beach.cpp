/*
 * Drives two shader globals up and down again as a wave, and deletes the drawn lines in between. A
 * press of "Reset" leads through `Reset` to the `Wash` routine, whose flag refuses a second wave
 * until the first has run back. The drawing stick reads the same flag, and gives up its line while
 * it is set.
 */
#include "game/minigames/drawing/drawing_beach.h"

#include "engine/core/time.h"
#include "engine/render/shader_values.h"
#include "engine/ui/user_interface.h"
#include "game/shell/input/input_extender.h"

using namespace engine;

namespace Corvel {
namespace {

void ShowWave(float a_Cover)
{
    Shader::Globals().SetFloat("_WaveState", a_Cover);
    Shader::Globals().SetFloat("_LineState", a_Cover * 10);
}

void ShowEbb(float a_Progress) { ShowWave(1 - a_Progress); }

/// Writes nothing in its first frame, so one sweep takes over from the other without a jump.
Routine Sweep(float a_Duration, void (*a_Apply)(float))
{
    // The last step may overshoot, and the clamp makes it end on exactly 1: with a duration of 2,
    // 1.9 + 0.3 gives 2.2, applied as 1.
    for (float elapsed = 0; elapsed < a_Duration;) {
        co_await NextFrame{};
        elapsed += Time::Delta();
        a_Apply(a_Duration > 0 ? std::clamp(elapsed / a_Duration, 0.0f, 1.0f) : 1);
    }
}

void DestroyLinesFrom(SceneObject& a_Object)
{
    if (a_Object.Name().find("Line") != std::string::npos)
        Destroy(a_Object);
    for (const Transform* child : a_Object.GetTransform().Children())
        DestroyLinesFrom(child->GetObject());
}

} // namespace

void DrawingBeach::OnComponentCreated()
{
    m_AudioSource = RequireComponent<AudioSource>();
    ShowWave(0);
}

void DrawingBeach::OnFrame()
{
    if (InputExtender::GetButtonDown("Reset"))
        Reset();
}

void DrawingBeach::Reset()
{
    if (m_IsResetting)
        return;
    UserInterface::SetSelected(nullptr);
    m_AudioSource->Play();
    StartRoutine(Wash());
}

Routine DrawingBeach::Wash()
{
    m_IsResetting = true;
    co_await Sweep(m_WaveTweenInDuration, ShowWave);
    DestroyLinesFrom(GetObject());
    co_await Sweep(m_WaveTweenOutDuration, ShowEbb);
    m_IsResetting = false;
}

} // namespace Corvel
