/*
 * Puts two kinds of progress report on the HUD, a line of text and a bar, each on its own canvas
 * with a step that asks the caller's functions how the pastime stands. What must be remembered
 * between frames lives in the step's own lambda. A milestone only moves forward, from waiting to
 * said to gone, and is said at most once; the bar follows its share down as well as up. The
 * callers' functions are kept by these steps, so whatever they refer to must live as long as the
 * canvas.
 */
#include "content/scenes/minigames/milestone.h"

#include "content/kit/late_step.h"
#include "content/sound/soundscape.h"
#include "content/ui/widgets.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/shell/overlay/minigame_ui.h"
#include "game/shell/ui/delay_callback.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;
using Corvel::FadeInOut;

namespace content {
namespace {

/// It has the same place on the screen. The overlay is loaded after the scene is built, so it is looked for once it is
/// needed.
bool IsOpeningTextShown(Ref<Corvel::MinigameUI>& a_Overlay)
{
    // The caller keeps the reference, so the search stops once it succeeds. Until then no text
    // counts as shown.
    if (!a_Overlay)
        a_Overlay = SceneManager::FindComponent<Corvel::MinigameUI>();
    // A text that is still fading out counts as shown until its alpha reaches 0.
    return a_Overlay && std::ranges::any_of(a_Overlay->m_MinigameInitialTextObjects, [](const auto& a_Text) {
               return a_Text->GetObject().IsActiveInHierarchy() &&
                      a_Text->template RequireComponent<CanvasGroup>().Alpha() > 0;
           });
}

} // namespace

void AddMilestone(SceneBuilder& a_Scene, const std::string& a_Term, std::function<bool()> a_IsReached,
                  std::function<bool()> a_IsOver, float a_ShownSeconds, std::vector<Vector3> a_KeepInView)
{
    SceneObject& canvas = AddScreenCanvas(a_Scene, "Milestone", theme::HUD);
    SceneObject& paper =
        AddPanel(canvas, "Milestone", Placement::At(Anchor::TOP, {0, -theme::SCREEN_MARGIN}, {760, MILESTONE_HEIGHT}));
    theme::TextStyle story = theme::STORY;
    story.size = 28;
    AddText(paper, a_Term, Placement::Fill(24, 8, 24, 8), story);
    if (!a_KeepInView.empty()) {
        auto& veil = paper.AddComponent<CanvasGroup>();
        paper.AddComponent<LateStep>([&veil, &place = RectTransform::Of(paper), points = std::move(a_KeepInView)] {
            constexpr float FAINT = 0.25f, RATE = 3, ROOM = 4;
            const Camera* camera = Camera::Main();
            Rect around = place.ScreenRect();
            around = {around.x - ROOM, around.y - ROOM, around.width + 2 * ROOM, around.height + 2 * ROOM};
            // A point behind the camera can still project into the rectangle, so only those with a
            // positive depth count.
            const bool isHidden = camera && std::ranges::any_of(points, [&](Vector3 a_Point) {
                                      const Vector3 onScreen = camera->WorldToScreenPoint(a_Point);
                                      return onScreen.z > 0 && around.Contains(onScreen.XY());
                                  });
            // At 3 a second, the way from 1 down to 0.25 takes a quarter of a second. Unscaled
            // time keeps it moving when game time is slowed.
            const float step = RATE * Time::UnscaledDelta();
            veil.SetAlpha(Clamp(veil.Alpha() + (isHidden ? -step : step), FAINT, 1));
        });
    }

    FadeInOut& fader = AddFader(canvas, false, 0.5f);
    auto& delay = canvas.AddComponent<Corvel::DelayCallback>();
    delay.m_OnCallback.Subscribe(fader, &FadeInOut::FadeOut);
    canvas.AddComponent<LateStep>([&fader, &delay, isReached = std::move(a_IsReached), isOver = std::move(a_IsOver),
                                   a_ShownSeconds, isSaid = false, isGone = false,
                                   overlay = Ref<Corvel::MinigameUI>()]() mutable {
        // This stands before the early return below, which is taken in every frame once the line
        // is said. An empty `a_IsOver` is never called, as that would throw.
        if (isSaid && !isGone && isOver && isOver()) {
            isGone = true;
            delay.ClearRoutine();
            fader.FadeOut();
        }
        // `a_IsReached` is asked before the overlay, so a condition that remembers earlier frames
        // keeps up while the opening text shows. It must still answer true when that text has
        // gone, or the line waits.
        if (isSaid || !isReached() || IsOpeningTextShown(overlay))
            return;
        isSaid = true;
        fader.FadeIn();
        // With an infinite time no countdown starts, and only `a_IsOver` can take the line away.
        if (std::isfinite(a_ShownSeconds))
            delay.StartDelayedCallback(a_ShownSeconds);
        PlayEffect(Effect::Chime, 0.6f);
    });
}

SceneObject& AddProgressTrack(SceneBuilder& a_Scene, Icon a_Goal, std::function<float()> a_Share, int a_Steps)
{
    constexpr float HEIGHT = theme::TOUCH_SIZE, LENGTH = 200, THICKNESS = 14, NOTCH = 4, RATE = 2;
    SceneObject& canvas = AddScreenCanvas(a_Scene, "Progress", theme::HUD);
    SceneObject& paper = AddPanel(
        canvas, "Progress",
        Placement::At(Anchor::BOTTOM_LEFT, {theme::SCREEN_MARGIN, theme::SCREEN_MARGIN}, {LENGTH + 96, HEIGHT}),
        HEIGHT / 2);
    const Placement along = Placement::At(Anchor::LEFT, {26, 0}, {LENGTH, THICKNESS});
    SceneObject& track = AddShape(paper, "Track", along, theme::SHADED_PAPER, THICKNESS / 2).GetObject();
    Image& fill = AddShape(track, "Fill", Placement::At(Anchor::LEFT, {}, {0, THICKNESS}), theme::CORAL, THICKNESS / 2);
    // Starts at 1, so a single step has no notch. With 4 steps they are centred on 50, 100 and 150
    // of the 200 units.
    for (int step = 1; step < a_Steps; ++step)
        AddShape(track, "Notch",
                 Placement::At(Anchor::LEFT, {LENGTH * step / a_Steps - NOTCH / 2, 0}, {NOTCH, THICKNESS}),
                 theme::PAPER);
    Image& goal = AddIcon(paper, a_Goal, Placement::At(Anchor::RIGHT, {-18, 0}, {38, 38}), theme::FAINT_INK);
    // It grows at a pace the eye can follow, and the goal takes the bar's colour once it is reached.
    canvas.AddComponent<LateStep>([&fill, &goal, share = std::move(a_Share), shown = 0.0f]() mutable {
        // Shares may run past either end, as when a count goes on beyond its goal.
        const float wanted = Clamp(share(), 0, 1);
        // A fall shows at once, while a rise from empty to full takes half a second. The `min`
        // lands exactly on `wanted`, so a full share does reach the 1 that colours the goal.
        shown = wanted < shown ? wanted : std::min(wanted, shown + RATE * Time::UnscaledDelta());
        // Never narrower than its rounded ends.
        fill.GetObject().SetActive(shown > 0);
        // A share of 0.03 would be 6 units wide and is drawn as 14. `float{THICKNESS}` makes a
        // temporary, since `std::max` takes references and the lambda does not capture the
        // constant.
        RectTransform::Of(fill.GetObject()).SetSize({std::max(LENGTH * shown, float{THICKNESS}), THICKNESS});
        goal.SetColor(shown >= 1 ? theme::CORAL : theme::FAINT_INK);
    });
    return canvas;
}

} // namespace content
