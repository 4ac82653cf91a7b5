/*
 * Opens and closes screens through their transitions and checks what the scene shows along the way
 * and when a screen leaves the list of open ones. Each test starts the engine, makes a screen,
 * gives it a transition and then opens it, since the transition has to be set before the open that
 * uses it. The timed transitions share one script, fed from a table that pairs a way to make each
 * with a way to measure it. The tween tests drive completion by hand, so they depend on the order
 * of callbacks and not on time.
 */
#include "framework/event_system/transitions/screen_transitions.h"
#include "tests/framework/event_system/screen_test.h"

using namespace engine;
using namespace test;
using namespace QNT::EventSystem;

namespace {

/// One of the timed transitions, and how far open it shows a canvas, from 0 to 1.
struct TimedCase {
    std::function<qntEvent_UI_Transition&(float a_Duration)> make;
    // Reads the scene and not the transition's own state. The fade shows on the canvas's group,
    // the slide and the scale on its first child, so the function is handed both and ignores the
    // one it has no use for.
    std::function<float(Component& a_Canvas, RectTransform& a_Child)> openness;
};

// The slide's measure undoes its close position: half of a canvas 1280 units wide is 640, so x =
// -640 gives 1 - 1 = 0 and x = 0 gives 1. Another close position needs another divisor.
const TimedCase TIMED_CASES[] = {{[](float a_Duration) -> auto& {auto& fade = Resources::Create<CanvasFadeTransition>();
fade.m_fadeDuration = a_Duration;
return fade;
} // namespace
, [](Component& a_Canvas, RectTransform&) { return a_Canvas.RequireComponent<CanvasGroup>().Alpha(); }
}
, {[](float a_Duration) -> auto& {auto& slide = Resources::Create<SimpleMoveTweenTransition>();
slide.m_Duration = a_Duration;
slide.m_normalisedClosePosition = {-0.5f, 0};
return slide;
}
, [](Component&, RectTransform& a_Child) { return 1 + a_Child.AnchoredPosition().x / 640; }
}
, {[](float a_Duration) -> auto& {auto& grow = Resources::Create<SimpleScaleTweenTransition>();
grow.m_Duration = a_Duration;
return grow;
}
, [](Component&, RectTransform& a_Child) { return a_Child.GetTransform().LocalScale().x; }
}
,
}
;

using TransitionTest = ScreenTest;

TEST_F(TransitionTest, TimedTransitionsFollowGameTimeAndKeepTheScreenOpenUntilTheyEnd)
{
    for (const TimedCase& timed : TIMED_CASES) {
        SCOPED_TRACE(&timed - TIMED_CASES);
        Start();
        auto& screen = MakeScreen("A");
        screen.m_transitionType = timed.make(1);
        Component& canvas = *screen.OpenScreen(nullptr);
        RectTransform& child = *RectTransform::Of(canvas.GetObject()).ActiveChildren().front();
        EXPECT_EQ(timed.openness(canvas, child), 0);

        RunSeconds(0.25f);
        // Two seconds pass at scale 0, twice the whole transition. A transition on real time would
        // be fully open by now instead of still at 0.25.
        Time::SetScale(0);
        RunSeconds(2);
        EXPECT_NEAR(timed.openness(canvas, child), 0.25f, 0.001f);
        Time::SetScale(1);
        // 0.25 + 0.8 = 1.05 seconds overshoots the duration of 1, so the exact comparison also
        // shows that the end value is clamped.
        RunSeconds(0.8f);
        EXPECT_EQ(timed.openness(canvas, child), 1);
        EXPECT_EQ(canvas.Name(), "A (OPEN)");

        screen.Close();
        // At 0.9 of 1 second the screen must still be listed; the next 0.2 takes it past the end.
        RunSeconds(0.9f);
        EXPECT_EQ(Listed(), "A");
        RunSeconds(0.2f);
        EXPECT_EQ(timed.openness(canvas, child), 0);
        EXPECT_EQ(Listed(), "");
        // Closing disables the canvas but leaves its object alive, which is why the references
        // taken at the open can still be read here.
        EXPECT_FALSE(canvas.RequireComponent<Canvas>().IsEnabled());

        auto& instant = MakeScreen("B");
        // With no duration, both the open and the close finish inside their own calls, so no time
        // is run between them.
        instant.m_transitionType = timed.make(0);
        EXPECT_EQ(instant.OpenScreen(nullptr)->Name(), "B (OPEN)");
        instant.Close();
        EXPECT_EQ(Listed(), "");
    }
}

TEST_F(TransitionTest, ASlideMovesByTheScreenInCanvasUnitsAtAnyWindowSize)
{
    // At twice the canvas's reference size, one canvas unit is two pixels; a slide by half the screen in pixels
    // would go twice as far and leave the screen's edge in view on a small window.
    m_Options.width = 2560;
    m_Options.height = 1440;
    Start();
    auto& slide = Resources::Create<SimpleMoveTweenTransition>();
    slide.m_Duration = 0.5f;
    slide.m_normalisedClosePosition = {-0.5f, 1};
    auto& screen = MakeScreen("A");
    screen.m_transitionType = slide;
    Component& canvas = *screen.OpenScreen(nullptr);
    // The positions below rest on this factor: -0.5 * 2560 / 2 = -640 and 1 * 1440 / 2 = 720.
    ASSERT_FLOAT_EQ(canvas.RequireComponent<Canvas>().ScaleFactor(), 2);
    RectTransform& child = *RectTransform::Of(canvas.GetObject()).ActiveChildren().front();
    EXPECT_NEAR(child.AnchoredPosition().x, -640, 0.01f);
    EXPECT_NEAR(child.AnchoredPosition().y, 720, 0.01f);
    RunSeconds(0.6f);
    EXPECT_EQ(child.AnchoredPosition(), Vector2(0, 0));
}

/// Completes when the test says so.
struct ManualTween : TweenComponent {
    void StartTween(std::function<void()> a_OnComplete) override
    {
        m_Calls += "start ";
        m_Complete = a_OnComplete;
        // Calls back before StartTween has returned, while the list that started it may still be
        // starting the others.
        if (m_CompletesAtOnce)
            a_OnComplete();
    }
    void StopTween() override { m_Calls += "stop "; }
    void SkipTweenToEnd() override { m_Calls += "skip "; }

    std::function<void()> m_Complete;
    std::string m_Calls;
    bool m_CompletesAtOnce = false;
};

TEST_F(TransitionTest, AListOfTweensCallsBackOnceAfterItsLast)
{
    Start();
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    // A list without a real tween has nothing to wait for: it calls back at once and gives no
    // handle to stop.
    EXPECT_EQ(TweenComponent::StartListOfTweens({nullptr, nullptr}, count), nullptr);
    EXPECT_EQ(calls, 1);

    auto &hasty = Spawn<ManualTween>(), &first = Spawn<ManualTween>(), &second = Spawn<ManualTween>();
    hasty.m_CompletesAtOnce = true;
    TweenComponent::StartListOfTweens({hasty, first, nullptr, second}, count);
    EXPECT_EQ(first.m_Calls, "start ") << "the tween after one that completes at once is not skipped";
    // Completing twice must count once. With hasty's completion, two from this tween would make
    // three, the number of real tweens in the list, and the callback would come while first still
    // runs.
    second.m_Complete();
    second.m_Complete();
    EXPECT_EQ(calls, 1);
    first.m_Complete();
    EXPECT_EQ(calls, 2);

    // The list replaces the callback that first holds, so the completion below reaches the stopped
    // list, which must swallow it.
    TweenComponent::StartListOfTweens({first}, count)->StopTweens();
    first.m_Complete();
    EXPECT_EQ(calls, 2);
}

TEST_F(TransitionTest, ATweenListStartsFromTheEndOfTheOtherRole)
{
    Start();
    ManualTween *opening = nullptr, *closing = nullptr;
    auto& screen = MakeScreen("A", [&](SceneObject& a_Root) {
        opening = &a_Root.AddComponent<ManualTween>();
        closing = &a_Root.AddChild("Below").AddComponent<ManualTween>();
        closing->m_transitionType = SCREEN_TRANSITION::CLOSE;
    });
    screen.m_transitionType = Resources::Create<TweenListTransition>();

    screen.Open(nullptr);
    // Opening runs the closing tween to its end and stops it, twice over, so that the opening
    // tween sets out from the closed state.
    EXPECT_EQ(closing->m_Calls, "start skip stop start skip stop ");
    screen.Close();
    // The first start is the open itself. The close then puts the opening tween at its end,
    // although it never completed, and waits for the closing tween alone.
    EXPECT_EQ(opening->m_Calls, "start start skip stop ");
    EXPECT_EQ(Listed(), "A");
    closing->m_Complete();
    EXPECT_EQ(Listed(), "");
}

} // namespace
