/*
 * Turns a step, given as cycles played before and after it, into a clip time, a root motion and
 * the events passed. Looping clips wrap at whole cycles, while others stop at the end of the
 * first.
 */
#include "engine/animation/internal/clip_sample.h"

namespace engine {
namespace {

RootMotion TravelWithin(const AnimationClip& a_Clip, double a_FromCycle, double a_ToCycle)
{
    const float from = float(a_FromCycle) * a_Clip.length;
    const float to = float(a_ToCycle) * a_Clip.length;
    // The inverse start rotation brings the movement from the clip's axes into those the mover had
    // at the start, as Then expects.
    const Quaternion intoStartAxes = a_Clip.rootRotation.Sample(from, {}).Inverse();
    return {intoStartAxes * (a_Clip.rootPosition.Sample(to, {}) - a_Clip.rootPosition.Sample(from, {})),
            intoStartAxes * a_Clip.rootRotation.Sample(to, {})};
}

} // namespace

float ClipSample::Seconds() const
{
    return float(clip->loops ? to - std::floor(to) : std::min(to, 1.0)) * clip->length;
}

RootMotion ClipSample::Travel() const
{
    if (!clip->loops)
        return TravelWithin(*clip, std::min(from, 1.0), std::min(to, 1.0));
    RootMotion travel;
    // A step from 0.75 to 2.25 is joined from the pieces 0.75 to 1, 0 to 1 and 0 to 0.25.
    for (double cycle = std::floor(from); cycle < to; ++cycle)
        travel = travel.Then(TravelWithin(*clip, std::max(from - cycle, 0.0), std::min(to - cycle, 1.0)));
    return travel;
}

void ClipSample::CollectEvents(std::vector<const ClipEvent*>& a_Events) const
{
    if (!sendsEvents || clip->length <= 0)
        return;
    // An event at the very end of one cycle is passed only by the step that reaches into the next.
    const double firstCycle = clip->loops ? std::max(std::floor(from) - 1, 0.0) : 0;
    const double lastCycle = clip->loops ? to : 0;
    for (double cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const ClipEvent& event : clip->events) {
            const double moment = cycle + event.time / clip->length;
            // The start counts and the end does not, so an event on the border of two steps is
            // sent once.
            if (from <= moment && moment < to)
                a_Events.push_back(&event);
        }
    }
}

} // namespace engine
