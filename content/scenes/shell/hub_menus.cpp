/*
 * Builds the main menu and the minigame selection, each on a canvas of its own. The builders only
 * lay out the buttons and connect them; nearly every click is answered by a component on the
 * canvas or on the button itself. Whatever has to wait until the scene runs, such as the fade and
 * the check of which cards can be pressed, hangs on the event of InvokeEventOnStart.
 */
#include "content/scenes/shell/shell_scenes.h"
#include "content/ui/gallery.h"
#include "content/ui/lettering.h"
#include "content/ui/postcards.h"
#include "engine/scene/scene.h"
#include "game/hub/utilities/invoke_events.h"
#include "game/shell/menus/main_menu_manager.h"
#include "game/shell/menus/menu_widgets.h"
#include "game/shell/menus/minigame_select.h"
#include "game/shell/menus/remember_screen.h"
#include "game/shell/overlay/minigame_origin_info.h"
#include "game/shell/transitions/scene_reference.h"
#include "game/shell/transitions/scene_transition_info.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;
using namespace Corvel;
using namespace Corvel::SceneTransitions;

namespace content {

void BuildMainMenu(SceneBuilder& a_Scene)
{
    SceneObject& canvas = AddScreenCanvas(a_Scene, "Main menu", theme::MENU);
    AddFader(canvas, false, 0.4f);
    auto& manager = canvas.AddComponent<MainMenuManager>();
    canvas.AddComponent<MainMenuCheats>();
    canvas.AddComponent<InvokeEventOnStart>().m_OnStart.Subscribe(manager, &MainMenuManager::FadeIn);
    AddBackdrop(canvas, Color::CLEAR);

    SceneObject& panel = AddPanel(canvas, "Panel", Placement::At(Anchor::LEFT, {64, 0}, {420, 536}));
    AddTitleLettering(panel, Placement::Strip(1, -22, 170, 20));
    // Under the 200 kept for the title, the column is 536 - 200 - 28 = 308 high. Four buttons with
    // three gaps of 12 have 68 each; a fifth would leave 52.
    LayoutGroup& column = AddStack(panel, "Buttons", Placement::Fill(30, 28, 30, 200), LayoutDirection::Vertical, 12);
    column.m_StretchChildren = true;
    // The buttons get no placement of their own, because the column arranges them, in the order of
    // these calls.
    const auto addButton = [&](const char* a_Name, const char* a_Term, Icon a_Icon) -> Button& {
        return AddButton(column.GetObject(), {.name = a_Name, .term = a_Term, .icon = a_Icon, .onPaper = true});
    };

    manager.m_StartButton = addButton("Start", "menu.start", Icon::Footprints);
    manager.m_StartButton->m_SelectByDefault = true;
    manager.m_StartButton->GetObject().AddComponent<StartButton>();
    manager.m_StartButton->m_OnClick.Subscribe(manager, &MainMenuManager::StartGame);

    manager.m_MinigameMenubutton = addButton("Minigames", "menu.remember", Icon::Shell);
    // Starts disabled, and nothing in this builder enables it; the manager holds the button.
    manager.m_MinigameMenubutton->SetInteractable(false);
    manager.m_MinigameMenubutton->m_OnClick.Subscribe(manager, &MainMenuManager::LoadMinigameSelect);

    // The title's own first screen, even in a place that the remember screen opened.
    addButton("Title", "menu.title", Icon::Home).m_OnClick.Subscribe([] {
        // The return is forgotten only once the change of scene is accepted. After a refusal the
        // player is still here, and the return must still hold.
        if (TransitionManager::PopAllAndPush("Title"))
            RememberScreen::ForgetReturn();
    });

    manager.m_QuitButton = addButton("Quit", "menu.quit", Icon::Power);
    manager.m_QuitButton->m_OnClick.Subscribe(canvas.AddComponent<QuitApplication>(), &QuitApplication::Quit);
}

void BuildMinigameSelect(SceneBuilder& a_Scene)
{
    SceneObject& canvas = AddScreenCanvas(a_Scene, "Minigame select", theme::MENU);
    canvas.AddComponent<MinigameOriginInfo>().m_IsMainMenu = true;
    // Must be a reference to the component's own event: the fader and every card below subscribe
    // to it, and a copy would never be invoked.
    Event<>& onStart = canvas.AddComponent<InvokeEventOnStart>().m_OnStart;
    onStart.Subscribe(AddFader(canvas, false), &FadeInOut::FadeIn);
    AddBackdrop(canvas, theme::INK.WithAlpha(0.3f));

    const Gallery gallery = AddGallery(canvas, "select.title");
    gallery.back.m_OnClick.Subscribe(canvas.AddComponent<MinigameSelectMenu>(), &MinigameSelectMenu::Back);

    // Cards and hubs are walked in step, so the gallery must hold a card for each entry of HUBS,
    // in the same order. The minigames below follow the same rule with PASTIMES.
    for (auto card = gallery.hubs.begin(); const auto& hub : HUBS) {
        Button& button = **card++;
        button.m_Colors.disabled = LOCKED_HUB_TINT;
        auto& load = button.GetObject().AddComponent<LoadHubButton>();
        load.m_HubFlag = hub.flag;
        load.m_HubScene = button.GetObject().AddComponent<SceneReference>(hub.scene);
        button.m_OnClick.Subscribe(load, &LoadHubButton::LoadHub);
        // Runs when the scene starts and not while it is built, so a card's state is settled only
        // then.
        onStart.Subscribe(load, &LoadHubButton::UpdateInteractable);
    }

    // One sprite is shared by all the minigame cards, which swap their picture while disabled; a
    // hub's card keeps its picture and is tinted.
    const std::shared_ptr<Sprite> locked = LockedPostcard();
    for (auto card = gallery.minigames.begin(); const auto& minigame : PASTIMES) {
        Button& button = **card++;
        button.m_DisabledSprite = locked;
        auto& play = button.GetObject().AddComponent<PlayMinigameButton>();
        play.m_MinigameFlags = minigame.flag;
        // A hub's SceneReference sits on its button, but this is an asset added through the scene
        // builder, one for each minigame.
        play.m_TransitionInfo = a_Scene.AddAsset<SceneTransitionInfo>(minigame.scene);
        play.m_TransitionInfo->m_SceneName = minigame.scene;
        button.m_OnClick.Subscribe(play, &PlayMinigameButton::PlayMinigame);
        onStart.Subscribe(play, &PlayMinigameButton::UpdateInteractable);
    }
}

} // namespace content
