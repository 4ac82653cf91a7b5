/*
 * Builds two bars just outside the screen and hands their rectangles to the component that moves
 * them. The prompt is a child of the lower bar, so it travels with it.
 */
#include "content/ui/letterbox.h"

#include "content/ui/widgets.h"
#include "game/shell/ui/cinematic_bars.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;

namespace content {

Corvel::CinematicBars& AddCinematicBars(SceneBuilder& a_Scene)
{
    constexpr float HEIGHT = 68;
    SceneObject& canvas = AddScreenCanvas(a_Scene, "Letterbox", theme::BARS);
    // The lower edge rests 1 unit above the screen, as 69 up less 68 of height, so no sliver shows
    // at rest. The -2 widens the bar past both sides.
    Image& top = AddShape(canvas, "Top", Placement::Strip(1, HEIGHT + 1, HEIGHT, -2), theme::INK);
    Image& bottom = AddShape(canvas, "Bottom", Placement::Strip(0, -HEIGHT - 1, HEIGHT, -2), theme::INK);

    SceneObject& prompt =
        AddRectangle(bottom.GetObject(), "Continue", Placement::At(Anchor::RIGHT, {-32, 0}, {300, 40}));
    // The 32 on the right leaves room for the icon of 26.
    AddText(prompt, "common.continue", Placement::Fill(0, 0, 32, 0), theme::LABEL, Anchor::RIGHT)
        .SetColor(theme::PAPER);
    AddIcon(prompt, Icon::Next, Placement::At(Anchor::RIGHT, {}, {26, 26}), theme::CORAL);

    auto& bars = canvas.AddComponent<Corvel::CinematicBars>();
    bars.m_LerpRate = 130;
    bars.m_TopContainer = top.GetRectTransform();
    bars.m_BottomContainer = bottom.GetRectTransform();
    bars.m_ContinuePrompt = AddFader(prompt, false);
    return bars;
}

} // namespace content
