#include "game/shell/overlay/minigame_ui.h"

#include "content/kit/late_step.h"
#include "content/scenes/shell/shell_scenes.h"
#include "content/ui/gallery.h"
#include "engine/scene/scene.h"
#include "game/hub/utilities/invoke_events.h"
#include "game/minigames/pointer_steering.h"
#include "game/minigames/swimming/swimming_ui.h"
#include "game/shell/transitions/transition_manager.h"
#include "game/shell/ui/delay_callback.h"
#include "game/shell/ui/fade_in_out.h"
#include "game/shell/ui/modal_pause.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

constexpr float OPENING_SECONDS = 8;

/// An inactive piece for one minigame, whose mobile version, the only one, fills it.
ConsoleDependentUI& AddPiece(SceneObject& a_Parent, const Destination<MinigameFlags>& a_Minigame,
                             const Placement& a_Placement)
{
    auto& piece = AddRectangle<ConsoleDependentUI>(a_Parent, a_Minigame.scene, a_Placement);
    piece.m_Minigame = a_Minigame.flag;
    piece.m_Mobile = AddRectangle(piece.GetObject(), "Mobile");
    piece.GetObject().SetActive(false);
    return piece;
}

ConsoleDependentUI& AddOpeningText(SceneObject& a_Canvas, const Destination<MinigameFlags>& a_Minigame)
{
    ConsoleDependentUI& piece =
        AddPiece(a_Canvas, a_Minigame, Placement::At(Anchor::TOP, {0, -theme::SCREEN_MARGIN}, {700, 136}));
    SceneObject& panel = AddPanel(*piece.m_Mobile, "Panel", Placement::Fill());
    AddText(panel, std::string(a_Minigame.term) + ".opening", Placement::Fill(30, 38, 30, 10), theme::BODY);
    // What it is for comes first; how it is played, by each kind of input, is one press away.
    theme::TextStyle aside = theme::CAPTION;
    aside.size = 19;
    AddText(panel, "minigame.how_to_play", Placement::Strip(0, 10, 26, 30), aside);

    FadeInOut& fader = AddFader(piece.GetObject(), false, 0.7f);
    auto& delay = piece.GetObject().AddComponent<DelayCallback>();
    delay.m_OnCallback.Subscribe(fader, &FadeInOut::FadeOut);
    Event<>& whenShown = piece.GetObject().AddComponent<InvokeEventWhenEnabled>().m_WhenEnabled;
    whenShown.Subscribe(fader, &FadeInOut::FadeIn);

    // Its time to be read starts once the loading screen has gone, which can take a few seconds of the game's time.
    auto isArmed = std::make_shared<bool>(false);
    whenShown.Subscribe([isArmed] { *isArmed = true; });
    piece.GetObject().AddComponent<LateStep>([&delay, isArmed] {
        if (*isArmed && !SceneTransitions::TransitionManager::IsCurrentlyLoadingScene()) {
            *isArmed = false;
            delay.StartDelayedCallback(OPENING_SECONDS);
        }
    });
    return piece;
}

/// One row for each kind of input.
SceneObject& AddInstructions(SceneObject& a_Panel, const std::string& a_TermPrefix)
{
    constexpr float ROW_HEIGHT = 64;
    SceneObject& rows = AddRectangle(a_Panel, "Instructions");
    const std::pair<Icon, const char*> ways[] = {
        {Icon::Pointer, ".help.pointer"}, {Icon::Keys, ".help.keys"}, {Icon::Pad, ".help.pad"}};
    for (float top = 160; const auto& [icon, suffix] : ways) {
        SceneObject& row = AddRectangle(rows, "Row", Placement::Strip(1, -top, ROW_HEIGHT, 44));
        AddIcon(row, icon, Placement::At(Anchor::LEFT, {}, {40, 40}), theme::CORAL);
        AddText(row, a_TermPrefix + suffix, Placement::Fill(62, 0, 0, 0), theme::INSTRUCTION, Anchor::LEFT);
        top += ROW_HEIGHT;
    }
    return rows;
}

ConsoleDependentUI& AddHelpPanel(SceneObject& a_Dialog, const Destination<MinigameFlags>& a_Minigame)
{
    const std::string prefix = a_Minigame.term;
    ConsoleDependentUI& piece = AddPiece(a_Dialog, a_Minigame, Placement::Fill());
    AddText(*piece.m_Mobile, prefix + ".name", Placement::Strip(1, -22, 60, 80), theme::HEADING);
    // What the opening words asked, for one who was still finding his way when they went.
    theme::TextStyle aim = theme::ASIDE;
    aim.color = theme::INK;
    aim.size = 22;
    aim.lineSpacing = 1.25f;
    AddText(*piece.m_Mobile, prefix + ".opening", Placement::Strip(1, -86, 64, 56), aim);
    SceneObject& instructions = AddInstructions(*piece.m_Mobile, prefix);
    if (a_Minigame.flag == MinigameFlags::Swimming) {
        auto& switcher = piece.GetObject().AddComponent<SwimmingHelpUISwitcher>();
        switcher.m_swimmingUIObjects = {instructions};
        switcher.m_sailingUIObjects = {AddInstructions(*piece.m_Mobile, prefix + ".sailing")};
    }
    return piece;
}

struct HelpDialog {
    SceneObject& dialog;
    SceneObject& page;
};

/// While it shows, the game waits, so it stays until a tap anywhere, or a key that opens help, goes back or
/// presses, closes it.
HelpDialog AddHelpDialog(SceneObject& a_Canvas)
{
    SceneObject& dialog = AddRectangle(a_Canvas, "Help dialog", Placement::Fill());
    dialog.AddComponent<Image>().SetColor(theme::INK.WithAlpha(0.3f));
    SceneObject& page = AddPanel(dialog, "Help page", Placement::Sized({780, 410}));
    AddIcon(page, Icon::Close, Placement::At(Anchor::TOP_RIGHT, {-26, -26}, {28, 28}), theme::FAINT_INK);
    // Behind the panel nothing moves, which a player who sees only the panel cannot tell.
    theme::TextStyle aside = theme::CAPTION;
    aside.size = 19;
    AddText(page, "minigame.help_waits", Placement::Strip(0, 18, 26, 30), aside);

    FadeInOut& fader = AddFader(dialog, false, 0.2f);
    auto& delay = dialog.AddComponent<DelayCallback>();
    delay.m_OnCallback.Subscribe(fader, &FadeInOut::FadeOut);
    auto& pause = dialog.AddComponent<ModalPause>();
    pause.m_CloseActions = {"Help", "Back", "ExitMinigame", "UISubmit", "UICancel"};
    auto& close = dialog.AddComponent<Button>();
    close.m_Navigable = false;
    for (Event<>* closing : {&close.m_OnClick, &pause.m_OnClose}) {
        closing->Subscribe(fader, &FadeInOut::FadeOut);
        closing->Subscribe(delay, &DelayCallback::ClearRoutine);
    }
    // The pointer that tapped help away rests where it tapped, which in a pastime steered by pointer would push at
    // once, perhaps hard to a side.
    close.m_OnClick.Subscribe(&PointerSteering::Park);
    return {dialog, page};
}

} // namespace

void BuildMinigameUI(SceneBuilder& a_Scene)
{
    SceneObject& canvas = AddScreenCanvas(a_Scene, "Minigame overlay", theme::OVERLAY);
    AddFader(canvas, true);
    auto& overlay = canvas.AddComponent<MinigameUI>();

    // The story replaces the hub by these two, so there is nothing to go back to.
    overlay.m_MinigamesToDisableMenuButton = {MinigameFlags::Sailors, MinigameFlags::Eternal};
    overlay.m_BackButton = AddCornerButton(canvas, "Back", Icon::Back, Anchor::TOP_LEFT);
    overlay.m_BackButton->m_OnClick.Subscribe(overlay, &MinigameUI::ReturnToPreviousScene);
    // Where help is not to be had, as over the rescue's result, the overlay hides its button.
    overlay.m_HelpButton = AddCornerButton(canvas, "Help", Icon::Help, Anchor::TOP_RIGHT);
    overlay.m_HelpButton->m_OnClick.Subscribe(overlay, &MinigameUI::Help);

    const HelpDialog help = AddHelpDialog(canvas);
    overlay.m_HelpDialog = help.dialog;
    for (const auto& minigame : MINIGAMES) {
        overlay.m_MinigameInitialTextObjects.push_back(AddOpeningText(canvas, minigame));
        overlay.m_MinigameHelpObjects.push_back(AddHelpPanel(help.page, minigame));
    }
}

} // namespace content
