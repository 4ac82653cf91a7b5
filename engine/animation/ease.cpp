/*
 * Shapes a progress value with a curve chosen by name. Only the ease-in curves are written out;
 * the others are derived from them by mirroring.
 */
#include "engine/animation/ease.h"

#include "engine/math/scalar.h"

namespace engine {
namespace {

using EaseIn = float (*)(float);

float Quad(float a_T) { return a_T * a_T; }
float Cubic(float a_T) { return a_T * a_T * a_T; }
float Sine(float a_T) { return 1 - std::cos(a_T * PI / 2); }

float Back(float a_T)
{
    constexpr float PULL = 1.70158f; // Draws back by a tenth of the way.
    return a_T * a_T * ((PULL + 1) * a_T - PULL);
}

float Out(EaseIn a_In, float a_T) { return 1 - a_In(1 - a_T); }
float InOut(EaseIn a_In, float a_T) { return a_T < 0.5f ? a_In(2 * a_T) / 2 : (1 + Out(a_In, 2 * a_T - 1)) / 2; }

} // namespace

float Eased(Ease a_Ease, float a_Progress)
{
    // Answers the ends without the curves, whose rounding, as in the cosine of Sine, could miss an
    // exact 0 or 1.
    if (a_Progress <= 0 || a_Progress >= 1)
        return Clamp01(a_Progress);
    switch (a_Ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return Quad(a_Progress);
    case Ease::OutQuad: return Out(Quad, a_Progress);
    case Ease::InOutQuad: return InOut(Quad, a_Progress);
    case Ease::InCubic: return Cubic(a_Progress);
    case Ease::OutCubic: return Out(Cubic, a_Progress);
    case Ease::InOutCubic: return InOut(Cubic, a_Progress);
    case Ease::InSine: return Sine(a_Progress);
    case Ease::OutSine: return Out(Sine, a_Progress);
    case Ease::InOutSine: return InOut(Sine, a_Progress);
    case Ease::InBack: return Back(a_Progress);
    case Ease::OutBack: return Out(Back, a_Progress);
    }
    return a_Progress;
}

} // namespace engine
