#include "game/minigames/pointer_steering.h"

#include "engine/core/per_run.h"
#include "engine/render/camera.h"
#include "engine/ui/user_interface.h"
#include "game/shell/input/input_extender.h"

#include <optional>

using namespace engine;

namespace Corvel {

void PointerSteering::Update()
{
    if (!std::exchange(m_AfterFirstFrame, true))
        return;
    if (!m_TrackingMouseOrTouch) {
        m_TrackingMouseOrTouch = InputExtender::GetTouchOngoing() ||
                                 InputExtender::GetMouseScreenPosition() != InputExtender::GetMouseScreenPositionPrev();
        if (m_TrackingMouseOrTouch)
            Log::Message("Now tracking mouse!");
    } else if (InputExtender::GetAxis("Horizontal") != 0) {
        m_TrackingMouseOrTouch = false;
        Log::Message("No longer tracking mouse!");
    }
}

float PointerSteering::Horizontal(const Camera& a_Camera) const
{
    return m_TrackingMouseOrTouch ? Clamp(PointerDeflection(a_Camera).x, -1, 1) : InputExtender::GetAxis("Horizontal");
}

namespace {

struct ParkedPointer {
    std::optional<Vector2> at;
};

/// A hand that lets go of a button moves the pointer a little; any more is a move.
constexpr float STILL_PIXELS = 6;

} // namespace

Vector2 PointerSteering::PointerDeflection(const Camera& a_Camera)
{
    const Vector2 screen = InputExtender::GetTouchOrMouseScreenPosition();
    // A pointer on one of the screen's buttons, as on the help in a corner, is going for the button: it steers not
    // at all, rather than hard to that corner.
    if (UserInterface::IsControlAt(screen))
        return {};
    std::optional<Vector2>& parked = PerRun<ParkedPointer>().at;
    if (parked && Distance(*parked, screen) > STILL_PIXELS)
        parked.reset();
    if (parked)
        return {};
    return a_Camera.ScreenToViewportPoint(screen) * 2 - Vector2{1, 1};
}

void PointerSteering::Park() { PerRun<ParkedPointer>().at = InputExtender::GetTouchOrMouseScreenPosition(); }

} // namespace Corvel
