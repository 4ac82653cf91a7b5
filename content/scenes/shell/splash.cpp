#include "content/scenes/shell/shell_scenes.h"
#include "content/ui/lettering.h"
#include "content/ui/widgets.h"
#include "engine/scene/scene.h"
#include "engine/ui/localization.h"
#include "game/hub/utilities/invoke_events.h"
#include "game/shell/boot/pre_main_menu.h"
#include "game/shell/boot/scene_transitioner.h"
#include "game/shell/ui/delay_callback.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

constexpr float SPLASH_SECONDS = 0.8f;

} // namespace

void BuildSplash(SceneBuilder& a_Scene)
{
    SceneObject& canvas = AddScreenCanvas(a_Scene, "Splash", theme::MENU);
    AddBackdrop(canvas, theme::PAPER);
    SceneObject& card = AddRectangle(canvas, "Card");
    AddTitleCard(card);
    AddText(card, "game.tagline", Placement::At(Anchor::CENTRE, {0, -228}, {600, 40}), theme::ASIDE);

    auto& transitioner = canvas.AddComponent<SceneTransitioner>();
    transitioner.m_DestinationScene = canvas.AddComponent<SceneReference>("PreMainMenu");
    transitioner.m_IsPrePreMainMenu = true;
    transitioner.m_TransitionOnButtonPress = true;

    // The whole page is a button, so that a tap or Enter moves on too.
    auto& skip = canvas.AddComponent<Button>();
    skip.m_SelectByDefault = true;
    skip.m_OnClick.Subscribe(transitioner, &SceneTransitioner::DoTransition);

    auto& wait = canvas.AddComponent<DelayCallback>();
    wait.m_OnCallback.Subscribe(transitioner, &SceneTransitioner::DoTransition);

    Event<>& onStart = canvas.AddComponent<InvokeEventOnStart>().m_OnStart;
    onStart.Subscribe(AddFader(card, false, 0.7f), &FadeInOut::FadeIn);
    // Long enough to see the card come in, short enough that the title is ready within three seconds of the
    // launch: the loading screen that follows is the same paper, and the title shows the name again.
    onStart.Subscribe(wait, [&wait] { wait.StartDelayedCallback(SPLASH_SECONDS); });

    // However the splash is left, it is left once.
    SceneTransitions::TransitionManager::OnTransition().Subscribe(wait, [&wait, &skip, &transitioner] {
        wait.ClearRoutine();
        skip.SetInteractable(false);
        transitioner.SetEnabled(false);
    });
}

void BuildPreMainMenu(SceneBuilder& a_Scene)
{
    SceneObject& canvas = AddScreenCanvas(a_Scene, "Sign-in", theme::MENU);
    AddBackdrop(canvas, theme::PAPER);
    SceneObject& card = AddRectangle(canvas, "Card");
    AddTitleCard(card);

    auto& signIn = canvas.AddComponent<PreMainMenu>();
    signIn.m_MainMenuScene = canvas.AddComponent<SceneReference>("Title");
    signIn.m_splashUI = AddFader(card, false, 0.5f);
    signIn.m_PressAnyKeyText = AddText(card, {}, Placement::At(Anchor::CENTRE, {0, -240}, {600, 40}));
    signIn.m_AnyKeyStringConsole = Localization::Translate("boot.press_any_button");
    signIn.m_LoadingString = Localization::Translate("boot.loading");
}

} // namespace content
