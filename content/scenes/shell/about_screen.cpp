/*
 * Builds the about screen's panel: a row of tabs above a settings page and pages of text, which
 * all lie in the same rectangle. The pages are made first and stored in the AboutScreen, since
 * each tab hangs its mark on its page and hides that page. From then on a click on a tab calls one
 * of the screen's show methods, while the sliders go to the mixer and the arrows to
 * LanguageSelect.
 */
#include "content/scenes/shell/about_screen.h"

#include "content/ui/figures.h"
#include "content/ui/postcards.h"
#include "content/ui/widgets.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "game/hub/audio/audio_volume_mixer.h"
#include "game/shell/menus/about_screen.h"
#include "game/shell/menus/menu_widgets.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

using theme::TOUCH_SIZE;

constexpr float MARGIN = 30;
constexpr float TAB_WIDTH = 184;
constexpr float TAB_SPACING = 12;
// Leaves room for one touch-sized square before the first tab. Five tabs take 5 * 184 + 4 * 12 =
// 968 of the panel's 1120, so a sixth would not fit at this width.
constexpr float TABS_LEFT = MARGIN + TOUCH_SIZE + 28;
// The 40 is the gap between the tabs and the page, in which the marks lie.
constexpr float PAGES_TOP = MARGIN + TOUCH_SIZE + 40;

/// Adds a tab, and gives its page the mark that shows under the tab while the page is up.
Button& AddTab(SceneObject& a_Panel, int a_Index, const char* a_Name, const char* a_Term, SceneObject& a_Page)
{
    const float left = TABS_LEFT + float(a_Index) * (TAB_WIDTH + TAB_SPACING);
    // The mark is placed from the page's corner, which is MARGIN in from the panel's, hence the
    // subtraction. It is 184 - 84 = 100 wide, centred under the tab by the 42, and sits above the
    // page's top edge.
    const Placement under = Placement::At(Anchor::TOP_LEFT, {left - MARGIN + 42, 32}, {TAB_WIDTH - 84, 6});
    AddShape(a_Page, "Mark", under, theme::INK, 3);
    a_Page.SetActive(false);

    const Placement place = Placement::At(Anchor::TOP_LEFT, {left, -MARGIN}, {TAB_WIDTH, TOUCH_SIZE});
    return AddButton(a_Panel, {.name = a_Name, .term = a_Term, .placement = place, .onPaper = true});
}

// Shared by the settings and the text pages, so that they change places without a jump. AddTab's
// sums rely on its left and top insets.
Placement PagePlacement() { return Placement::Fill(MARGIN, MARGIN, MARGIN, PAGES_TOP); }

RectTransform& AddTextPage(SceneObject& a_Panel, const std::string& a_Term, std::shared_ptr<Sprite> a_Picture,
                           Vector2 a_PictureSize)
{
    constexpr float PICTURE_COLUMN = 340;
    ScrollRect& page = AddScrollView(a_Panel, a_Term, PagePlacement());
    // The text gives up 340 + 36 = 376 on the left to the picture's column. The column hangs on
    // the page and not on the content, so it stays put while the text scrolls.
    page.m_Content->Parent()->SetPlacement(Placement::Fill(PICTURE_COLUMN + 36, 0, 36, 0));
    // A page needs two texts: "about.corvel" serves the tab and the heading, and
    // "about.corvel.body" is the text here.
    AddText(page.m_Content->GetObject(), a_Term + ".body", {}, theme::BODY, Anchor::TOP_LEFT).m_Fit = TextFit::Height;

    // Centres pictures of different heights on one line, 150 + 20 = 170 below the column's top:
    // the round one starts at 30, the wide one at 85. The heading follows 16 below the picture, at
    // 326 or 271.
    const float pictureTop = 150 - a_PictureSize.y / 2;
    SceneObject& column =
        AddRectangle(page.GetObject(), "Column", Placement::At(Anchor::TOP_LEFT, {}, {PICTURE_COLUMN, 400}));
    AddPicture(column, std::move(a_Picture), Placement::At(Anchor::TOP, {0, -pictureTop - 20}, a_PictureSize))
        .m_CornerRadius = 18;
    AddText(column, a_Term, Placement::Strip(1, -pictureTop - a_PictureSize.y - 36, 56), theme::HEADING);
    return page.GetRectTransform();
}

/// Answers the room for the setting's control.
SceneObject& AddSetting(SceneObject& a_Page, int a_Row, Icon a_Icon, const char* a_Term)
{
    // Rows 0, 1 and 2 have their centres at 120, 16 and -88 from the middle of the page.
    const Placement place = Placement::At(Anchor::CENTRE, {0, 120 - float(a_Row) * 104}, {720, TOUCH_SIZE});
    SceneObject& row = AddRectangle(a_Page, "Setting", place);
    AddIcon(row, a_Icon, Placement::At(Anchor::LEFT, {}, {40, 40}), theme::CORAL);
    // Of the row's 720, the label has the stretch from 60 to 240, and the control the one from 260
    // to the end.
    AddText(row, a_Term, Placement::Fill(60, 0, 480, 0), {theme::LABEL.font, 28}, Anchor::LEFT);
    return AddRectangle(row, "Control", Placement::Fill(260, 0, 0, 0));
}

Slider& AddVolume(SceneObject& a_Room, const char* a_Name, float a_Volume)
{
    Slider& slider = AddSlider(a_Room, a_Name, Placement::Fill());
    // Showing the present volume is not a change of it, so no handler may hear of it.
    slider.SetValueWithoutNotify(a_Volume);
    return slider;
}

void AddLanguageSelect(SceneObject& a_Room)
{
    auto& select = a_Room.AddComponent<LanguageSelect>();
    select.m_LanguageText = AddText(a_Room, {}, Placement::Fill(TOUCH_SIZE, 0, TOUCH_SIZE, 0), {theme::BODY.font, 32});
    // The return type is spelled out to keep the reference. A deduced one would drop it, and a
    // handler subscribed to a copy of the event would never hear the button.
    const auto addArrow = [&](const char* a_Name, Icon a_Icon, Vector2 a_Side) -> Event<>& {
        const Placement place = Placement::At(a_Side, {}, {TOUCH_SIZE, TOUCH_SIZE});
        return AddButton(a_Room, {.name = a_Name, .icon = a_Icon, .placement = place, .onPaper = true}).m_OnClick;
    };
    addArrow("Previous language", Icon::Previous, Anchor::LEFT).Subscribe(select, &LanguageSelect::PrevLanguage);
    addArrow("Next language", Icon::Next, Anchor::RIGHT).Subscribe(select, &LanguageSelect::NextLanguage);
}

RectTransform& AddSettingsPage(SceneObject& a_Panel, AudioVolumeMixer& a_Mixer)
{
    SceneObject& page = AddRectangle(a_Panel, "Settings page", PagePlacement());
    Slider& music =
        AddVolume(AddSetting(page, 0, Icon::Music, "settings.music"), "Music", AudioVolumeMixer::MusicVolume());
    Slider& effects =
        AddVolume(AddSetting(page, 1, Icon::Speaker, "settings.effects"), "Sounds", AudioVolumeMixer::SFXVolume());
    music.m_OnValueChanged.Subscribe(a_Mixer, [&a_Mixer](float a_Volume) { a_Mixer.SetMusicVolume(a_Volume); });
    effects.m_OnValueChanged.Subscribe(a_Mixer, [&a_Mixer](float a_Volume) { a_Mixer.SetSFXVolume(a_Volume); });
    AddLanguageSelect(AddSetting(page, 2, Icon::Globe, "settings.language"));
    page.AddComponent<SettingsMenu>().m_FirstSelectedButton = music;
    return RectTransform::Of(page);
}

} // namespace

void FillAboutScreen(AboutScreen& a_Screen, AudioVolumeMixer& a_Mixer)
{
    SceneObject& panel = AddPanel(a_Screen.GetObject(), "Panel", Placement::Sized({1120, 636}));
    ShrinkToFit(panel);
    constexpr Vector2 ROUND{280, 280}, WIDE{340, 170};
    a_Screen.m_ScrollRate = 1.6f;
    a_Screen.m_SettingsRect = AddSettingsPage(panel, a_Mixer);
    a_Screen.m_CorvelScrollRect = AddTextPage(panel, "about.corvel", EmblemSprite(), ROUND);
    a_Screen.m_DorrimundScrollRect = AddTextPage(panel, "about.dorrimund", Postcard(HubFlags::ActOne), WIDE);
    a_Screen.m_PellomarScrollRect = AddTextPage(panel, "about.pellomar", Postcard(MinigameFlags::Sanctuary), WIDE);
    a_Screen.m_CreditsScrollRect = AddTextPage(panel, "about.credits", Postcard(MinigameFlags::Eternal), WIDE);

    // The order here is the order of the tabs from left to right. The entries copy the page
    // references, so the array must come after the pages are stored.
    const struct {
        const char* name;
        const char* term;
        Ref<RectTransform> page;
        void (AboutScreen::*show)();
    } tabs[] = {
        {"Settings", "about.settings", a_Screen.m_SettingsRect, &AboutScreen::ShowSettings},
        {"Corvel", "about.corvel", a_Screen.m_CorvelScrollRect, &AboutScreen::ShowCorvel},
        {"Dorrimund", "about.dorrimund", a_Screen.m_DorrimundScrollRect, &AboutScreen::ShowDorrimund},
        {"Pellomar", "about.pellomar", a_Screen.m_PellomarScrollRect, &AboutScreen::ShowPellomar},
        {"Credits", "about.credits", a_Screen.m_CreditsScrollRect, &AboutScreen::ShowCredits},
    };
    for (int index = 0; const auto& tab : tabs) {
        Button& button = AddTab(panel, index++, tab.name, tab.term, tab.page->GetObject());
        button.m_OnClick.Subscribe(a_Screen, tab.show);
        // Only the first tab finds this empty, which makes Settings the default. A button that the
        // caller had set beforehand is kept, and becomes the default instead.
        if (!a_Screen.m_FirstSelectedButton)
            a_Screen.m_FirstSelectedButton = button;
    }
    a_Screen.m_FirstSelectedButton->m_SelectByDefault = true;
    AddBackButton(panel).m_OnClick.Subscribe(a_Screen, &AboutScreen::Back);
}

} // namespace content
