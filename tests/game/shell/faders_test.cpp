/*
 * Runs fades, sliding bars, a colour pulse, a delay and a tween through simulated time, and checks
 * their values along the way. Callbacks append words to one shared string, so a single comparison
 * shows which of them ran, how often and in what order. SpawnFader must come before TakesInput,
 * which reads the canvas group that it stores.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "game/shell/ui/cinematic_bars.h"
#include "game/shell/ui/colour_pulse.h"
#include "game/shell/ui/delay_callback.h"
#include "game/shell/ui/fade_in_out.h"
#include "game/shell/ui/ui_tweens.h"
#include "tests/support/pictures.h"

using namespace engine;
using namespace test;
using namespace Corvel;

namespace {

struct FadersTest : EngineTest {
    FadersTest() { Start(); }

    FadeInOut& SpawnFader(float a_Time)
    {
        m_Group = Spawn<CanvasGroup>();
        auto& fader = m_Group->GetObject().AddComponent<FadeInOut>();
        fader.m_FadeTime = a_Time;
        Note(fader.OnFadeInStart(), "in ");
        Note(fader.OnFadeInEnd(), "shown ");
        Note(fader.OnFadeOutStart(), "out ");
        Note(fader.OnFadeOutEnd(), "hidden ");
        return fader;
    }

    // The handler keeps the bare pointer, not a copy of the text, so pass a literal or something
    // else that outlives the event.
    void Note(Event<>& a_Event, const char* a_Word)
    {
        a_Event.Subscribe([this, a_Word] { m_Events += a_Word; });
    }

    bool TakesInput() const { return m_Group->Interactable() && m_Group->BlocksRaycasts(); }

    Ref<CanvasGroup> m_Group;
    std::string m_Events;
};

TEST_F(FadersTest, APanelTakesInputOnlyWhileItIsWhollyShown)
{
    FadeInOut& fader = SpawnFader(1);
    // With the time scale at 0, the fades can only advance on unscaled time.
    Time::SetScale(0);
    fader.CutOut();
    // The fade starts from the alpha it finds and still takes its whole time: halfway from 0.5 to
    // 1 is 0.75.
    m_Group->SetAlpha(0.5f);

    fader.FadeIn();
    RunSeconds(0.5f);
    EXPECT_NEAR(m_Group->Alpha(), 0.75f, 0.001f);
    EXPECT_FALSE(TakesInput());
    RunSeconds(0.55f);
    EXPECT_EQ(m_Group->Alpha(), 1);
    EXPECT_TRUE(TakesInput());

    fader.FadeOut();
    EXPECT_FALSE(TakesInput());
    RunSeconds(0.5f);
    // Cutting in has to stop the running fade out. The second that follows would otherwise bring
    // the alpha down and add "hidden". The cuts themselves add no word.
    fader.CutIn();
    RunSeconds(1);
    EXPECT_EQ(m_Group->Alpha(), 1);
    EXPECT_TRUE(TakesInput());
    EXPECT_EQ(m_Events, "in shown out ");
}

// No frame is run here, so both events must come from inside FadeOut. Input goes off although the
// alpha is still 1.
TEST_F(FadersTest, AFadeWithoutTimeEndsInTheCallAndLeavesTheAlpha)
{
    SpawnFader(0).FadeOut();
    EXPECT_EQ(m_Events, "out hidden ");
    EXPECT_EQ(m_Group->Alpha(), 1);
    EXPECT_FALSE(TakesInput());
}

TEST_F(FadersTest, BarsTurnRoundMidwayWithoutTheFirstSlidesCallbacks)
{
    SceneObject& root = Spawn<Canvas>().GetObject();
    // The object stays inactive until its fields are filled in, so the bars do not wake up with
    // empty containers.
    root.SetActive(false);
    auto& bars = root.AddComponent<CinematicBars>();
    bars.m_LerpRate = 100;
    bars.m_TopContainer = RectTransform::Of(AddRectangle(root, "Top", Placement::Strip(1, 100, 100)));
    bars.m_BottomContainer = RectTransform::Of(AddRectangle(root, "Bottom", Placement::Strip(0, -50, 50)));
    bars.m_ContinuePrompt = SpawnFader(0.1f);
    Note(bars.m_OnLerpInEnd, "barsIn ");
    Note(bars.m_OnLerpOutEnd, "barsOut ");
    root.SetActive(true);
    RunFrames();

    bars.CutIn();
    // The bars are already in, so the slide ends within the call: first the caller's callback,
    // then the event. The exchange empties the string for the second half.
    bars.LerpIn([&] { m_Events += "atOnce "; });
    EXPECT_EQ(std::exchange(m_Events, {}), "atOnce barsIn ");

    bars.LerpOut([&] { m_Events += "never "; });
    // At 100 units a second the top bar has gone 70 of its 100 units, while the bottom bar reached
    // its end at -50 after half a second and stopped there. Since the top is still under way,
    // neither "never" nor "barsOut" may appear.
    RunSeconds(0.7f);
    EXPECT_NEAR(bars.m_TopContainer->AnchoredPosition().y, 70, 2);
    EXPECT_EQ(bars.m_BottomContainer->AnchoredPosition().y, -50);
    bars.LerpIn();
    RunSeconds(1);
    EXPECT_EQ(bars.m_TopContainer->AnchoredPosition(), Vector2{});
    EXPECT_EQ(m_Events, "out hidden barsIn ");
}

TEST_F(FadersTest, APulseSwingsAndGivesTheColourBack)
{
    Image& image = Spawn<Image>();
    image.GetObject().SetActive(false);
    auto& pulse = image.GetObject().AddComponent<ColourPulse>();
    pulse.m_Target = image;
    pulse.m_PulseCycleDuration = 2;
    image.GetObject().SetActive(true);

    pulse.StartPulse();
    RunSeconds(0.5f);
    // A second start must not begin the cycle again. One second after the first start is half of
    // the two-second cycle, hence black; a restart would only have reached grey. At 2.5 seconds
    // the next cycle is a quarter through, which is grey again.
    pulse.StartPulse();
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(image.GetColor(), Color::BLACK));
    RunSeconds(1.5f);
    EXPECT_TRUE(IsNear(image.GetColor(), Color{0.5f, 0.5f, 0.5f}, 0.05f));
    image.GetObject().SetActive(false);
    EXPECT_EQ(image.GetColor(), Color::WHITE);
}

TEST_F(FadersTest, ADelayIsNotExtendedButCanBeCleared)
{
    auto& delay = Spawn<DelayCallback>();
    Note(delay.m_OnCallback, "fired ");
    delay.StartDelayedCallback(1);
    RunSeconds(0.9f);
    // Asking again at 0.9 seconds leaves the first deadline alone, so the callback comes by 1.1
    // seconds and only once.
    delay.StartDelayedCallback(1);
    EXPECT_EQ(m_Events, "");
    RunSeconds(0.2f);
    EXPECT_EQ(m_Events, "fired ");

    delay.StartDelayedCallback(1);
    delay.ClearRoutine();
    RunSeconds(2);
    // A delay of zero fires inside the call, with no frame run. It also shows that a cleared delay
    // can be started again.
    delay.StartDelayedCallback(0);
    EXPECT_EQ(m_Events, "fired fired ");
}

} // namespace

TEST_F(FadersTest, ASkippedTweenEndsAndCompletesInTheCall)
{
    auto& tween = Spawn<UI::UITweenAlpha>();
    tween.GetObject().AddComponent<CanvasGroup>();
    tween.m_TweenDuration = 1;
    tween.m_TweenDelay = 0.5f;
    // Skipping a tween that has not started must do nothing. The later skip, at 0.2 seconds, falls
    // within the start delay and still sets the final alpha and calls back. Neither the two
    // seconds after it nor a third skip may call back again.
    tween.SkipTweenToEnd();
    tween.StartTween([this] { m_Events += "done "; });
    RunSeconds(0.2f);
    tween.SkipTweenToEnd();
    EXPECT_EQ(m_Events, "done ");
    EXPECT_EQ(tween.GetObject().RequireComponent<CanvasGroup>().Alpha(), 0);
    RunSeconds(2);
    tween.SkipTweenToEnd();
    EXPECT_EQ(m_Events, "done ");
}
