/*
 * Builds the title scene: a canvas of menus over the picture and sound made by AddTitleView.
 * BuildTitle makes the three screens as siblings, only the main one active, and links them to each
 * other before it fills them. The fill functions then hang buttons on each screen and subscribe
 * the screen's methods to their clicks, so control runs from button to screen. The mixer that
 * comes with the view is passed on to the about screen.
 */
#include "content/scenes/shell/about_screen.h"
#include "content/scenes/shell/shell_scenes.h"
#include "content/scenes/shell/title_view.h"
#include "content/ui/gallery.h"
#include "content/ui/lettering.h"
#include "content/ui/postcards.h"
#include "content/ui/user_profile_panel.h"
#include "engine/scene/scene.h"
#include "game/hub/utilities/invoke_events.h"
#include "game/hub/world/hub_position_manager.h"
#include "game/hub/world/main_menu_spawner.h"
#include "game/shell/menus/about_screen.h"
#include "game/shell/menus/main_menu_screen.h"
#include "game/shell/menus/menu_widgets.h"
#include "game/shell/menus/remember_screen.h"
#include "game/shell/menus/user_profile_set.h"
#include "game/shell/overlay/minigame_origin_info.h"
#include "game/shell/transitions/scene_reference.h"
#include "game/shell/ui/colour_pulse.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

// Shared by the lettering, the sign-out line and the button column, which keeps their left edges
// in one line. It must also leave room for the arrow that AddMenuButton hangs 36 to the left of a
// button.
constexpr float LEFT_MARGIN = 84;

// One flag sets both the fader's starting state and whether the object is active, so the two
// cannot disagree. The active state is set before the component is added, so a later screen's
// component joins an object that is already inactive.
template <class TScreen> TScreen& AddScreen(SceneObject& a_Canvas, std::string a_Name, bool a_IsFirst)
{
    SceneObject& object = AddRectangle(a_Canvas, std::move(a_Name));
    AddFader(object, a_IsFirst, 0.25f);
    object.SetActive(a_IsFirst);
    return object.AddComponent<TScreen>();
}

Button& AddMenuButton(SceneObject& a_Column, const char* a_Name, const char* a_Term, Icon a_Icon)
{
    Button& button = AddButton(a_Column, {.name = a_Name, .term = a_Term, .icon = a_Icon, .focus = Focus::Default});
    SceneObject& arrow =
        AddIcon(button.GetObject(), Icon::Play, Placement::At(Anchor::LEFT, {-36, 0}, {24, 24}), theme::DEEP_CORAL)
            .GetObject();
    // Starts hidden, and is handed to the highlighter as its target.
    arrow.SetActive(false);
    button.GetObject().AddComponent<MenuButtonHighlighter>().m_Target = arrow;
    return button;
}

void FillMainScreen(MainMenuScreen& a_Screen)
{
    SceneObject& root = a_Screen.GetObject();
    AddWash(root);
    AddTitleLettering(root, Placement::At(Anchor::LEFT, {LEFT_MARGIN, 196}, {520, 170}), 0);
    AddText(root, "menu.sign_out", Placement::At(Anchor::BOTTOM_LEFT, {LEFT_MARGIN, 12}, {640, 24}), theme::SMALL_PRINT,
            Anchor::LEFT);
    AddVersionText(root);
    a_Screen.m_userProfile = AddUserProfilePanel(root).GetObject();
    // A new game starts in the first entry of HUBS, so reordering that table changes where the
    // story begins.
    a_Screen.m_NewGameScene = root.AddComponent<SceneReference>(HUBS[0].scene);

    LayoutGroup& stack = AddStack(root, "Buttons", Placement::At(Anchor::LEFT, {LEFT_MARGIN, -86}, {360, 320}),
                                  LayoutDirection::Vertical);
    stack.m_StretchChildren = true;
    SceneObject& column = stack.GetObject();

    // Continuing comes first, so that Enter never starts over by mistake. While it is off the selection falls to the
    // next.
    a_Screen.m_ContinueButton = AddMenuButton(column, "Continue", "common.continue", Icon::Footprints);
    a_Screen.m_ContinueButton->m_OnClick.Subscribe(a_Screen, &MainMenuScreen::Continue);
    a_Screen.m_FirstSelectedButton = a_Screen.m_ContinueButton;
    Button& newGame = AddMenuButton(column, "New game", "menu.new_game", Icon::Wave);
    // Subscribed ahead of NewGame, since the old hub position has to be cleared before the new
    // game acts. Keep the two in this order.
    newGame.m_OnClick.Subscribe(&HubPositionManager::ClearPositionData);
    newGame.m_OnClick.Subscribe(a_Screen, &MainMenuScreen::NewGame);

    a_Screen.m_RememberButton = AddMenuButton(column, "Remember", "menu.remember", Icon::Shell);
    a_Screen.m_RememberButton->m_OnClick.Subscribe(a_Screen, &MainMenuScreen::Remember);
    auto& pulse = a_Screen.m_RememberButton->GetObject().AddComponent<ColourPulse>();
    // The pulse works on the graphic the button itself targets, not on one laid over it.
    pulse.m_Target = a_Screen.m_RememberButton->m_TargetGraphic;
    pulse.m_PulseColour = Color::Hex(0xFFD98A);
    pulse.m_PulseCycleDuration = 1.6f;

    // The screen keeps no hold of this button or of New game, as it does of Continue, Remember and
    // Quit.
    AddMenuButton(column, "About", "menu.about", Icon::Book).m_OnClick.Subscribe(a_Screen, &MainMenuScreen::About);
    a_Screen.m_QuitButton = AddMenuButton(column, "Quit", "menu.quit", Icon::Power);
    a_Screen.m_QuitButton->m_OnClick.Subscribe(a_Screen, &MainMenuScreen::Exit);
}

// Cards and destinations are paired by position alone: the nth hub card gets the nth entry of
// HUBS, and the nth minigame card the nth of PASTIMES. The gallery must therefore hold at least
// one hub card, and as many cards as each table has entries, in the same order.
void FillRememberScreen(RememberScreen& a_Screen)
{
    const Gallery gallery = AddGallery(a_Screen.GetObject(), "menu.remember");
    gallery.back.m_OnClick.Subscribe(a_Screen, &RememberScreen::Back);
    a_Screen.m_FirstSelectedButton = gallery.hubs.front();

    for (auto card = gallery.hubs.begin(); const auto& hub : HUBS) {
        // Reads the present card and steps on to the next: one star is for the iterator, the other
        // for the pointer it holds.
        Button& button = **card++;
        auto& look = button.GetObject().AddComponent<RememberHubButton>();
        look.m_LockedColor = LOCKED_HUB_TINT;
        look.m_UnlockedColor = Color::WHITE;
        a_Screen.m_HubButtons.push_back({hub.flag, button, button.GetObject().AddComponent<SceneReference>(hub.scene)});
        // The capture refers to the button itself, not to the loop's local name, so each card
        // loads its own destination.
        button.m_OnClick.Subscribe(a_Screen, [&a_Screen, &button] { a_Screen.LoadHub(button); });
    }

    const std::shared_ptr<Sprite> locked = LockedPostcard();
    for (auto card = gallery.minigames.begin(); const auto& minigame : PASTIMES) {
        Button& button = **card++;
        auto& look = button.GetObject().AddComponent<RememberMinigameButton>();
        look.m_LockedSprite = locked;
        // Read from the card as the gallery made it, so this has to run before the locked sprite
        // is ever put in its place.
        look.m_UnlockedSprite = button.TargetImage()->GetSprite();
        a_Screen.m_MinigameButtons.push_back(
            {minigame.flag, button, button.GetObject().AddComponent<SceneReference>(minigame.scene)});
        button.m_OnClick.Subscribe(a_Screen, [&a_Screen, &button] { a_Screen.LoadMinigame(button); });
    }
}

} // namespace

void BuildTitle(SceneBuilder& a_Scene)
{
    // Built first because the about screen, filled last, needs the mixer.
    AudioVolumeMixer& mixer = AddTitleView(a_Scene);

    SceneObject& canvas = AddScreenCanvas(a_Scene, "Title", theme::MENU);
    canvas.AddComponent<MinigameOriginInfo>().m_IsMainMenu = true;

    // The player meets one menu at a time: a hub that is entered from here does not bring up its own.
    canvas.AddComponent<InvokeEventOnStart>().m_OnStart.Subscribe([] { MainMenuSpawner::SetLoadMainMenu(false); });

    auto& main = AddScreen<MainMenuScreen>(canvas, "Main screen", true);
    auto& remember = AddScreen<RememberScreen>(canvas, "Remember screen", false);
    auto& about = AddScreen<AboutScreen>(canvas, "About screen", false);
    main.m_RememberScreen = remember;
    main.m_AboutScreen = about;
    // Assigned from right to left, so both screens lead back to the main one.
    remember.m_MainMenuScreen = about.m_MainMenuScreen = main;

    FillMainScreen(main);
    FillRememberScreen(remember);
    FillAboutScreen(about, mixer);
}

} // namespace content
