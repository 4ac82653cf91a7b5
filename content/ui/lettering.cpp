/*
 * Puts the title, the emblem, a pale wash and the version text on a menu's canvas. The functions
 * share no state, and each adds its own objects under the given parent, so a wash has to be added
 * before whatever should lie over it.
 */
#include "content/ui/lettering.h"

#include "content/ui/figures.h"
#include "content/ui/widgets.h"
#include "engine/render/texture.h"
#include "game/shell/menus/menu_widgets.h"

using namespace engine;

namespace content {

void AddTitleLettering(SceneObject& a_Parent, const Placement& a_Placement, float a_AlignmentX)
{
    SceneObject& lettering = AddRectangle(a_Parent, "Lettering", a_Placement);
    const Vector2 alignment{a_AlignmentX, 0.5f};
    AddText(lettering, "game.title.first", Placement::Strip(1, 0, 116), {"Vollkorn:semibold", 116, theme::INK, 1},
            alignment);
    // Begins 108 down, 8 before the first line's strip of 116 ends, to draw the two lines
    // together. It ends at 166, within the 170 that the title card allows.
    AddText(lettering, "game.title.second", Placement::Strip(1, -108, 58, 4),
            {"Vollkorn:medium:italic", 54, theme::DEEP_CORAL, 1}, alignment);
}

void AddTitleCard(SceneObject& a_Parent)
{
    AddPicture(a_Parent, EmblemSprite(), Placement::At(Anchor::CENTRE, {0, 136}, {270, 270}));
    AddTitleLettering(a_Parent, Placement::At(Anchor::CENTRE, {0, -100}, {600, 170}));
}

void AddWash(SceneObject& a_Canvas)
{
    const Placement leftSide{Anchor::BOTTOM_LEFT, Anchor::TOP_LEFT, Anchor::LEFT, {}, {680, 2}};
    auto& wash = AddRectangle<RawImage>(a_Canvas, "Wash", leftSide);
    // It covers the left side of the canvas, so it must not catch the pointer.
    wash.m_RaycastTarget = false;
    wash.SetColor(theme::PAPER.WithAlpha(0.62f));
    // The alpha changes only from left to right, so one row of pixels serves any height.
    wash.SetTexture(
        Texture::Painted(64, 1, [](float a_U, float) { return Color::WHITE.WithAlpha(SmoothStep(1, 0.2f, a_U)); }));
}

void AddVersionText(SceneObject& a_Canvas)
{
    Text& text = AddText(a_Canvas, {}, Placement::At(Anchor::BOTTOM_RIGHT, {-theme::SCREEN_MARGIN, 12}, {420, 24}),
                         theme::SMALL_PRINT, Anchor::RIGHT);
    text.GetObject().AddComponent<Corvel::VersionText>().m_TextField = text;
}

} // namespace content
