/*
 * Registers a set of screen assets that open and close one another, and builds the shore behind
 * them. Setup is nested in callbacks: one fills in an asset's settings, and the template it stores
 * runs another that fills a column with buttons. Buttons find their target screen by path. The
 * menu is the root; it opens four parent screens, each of which opens the one shared child, and it
 * also toggles the sub-screens, shows popups and reloads the scene.
 */
#include "content/scenes/dev/dev_screens.h"

#include "content/scenery/cameras.h"
#include "content/scenery/shore.h"
#include "content/ui/widgets.h"
#include "engine/scene/resources.h"
#include "framework/event_system/events/event_triggers.h"
#include "framework/event_system/popups/qnt_dialog.h"
#include "framework/event_system/screens/qnt_event_ui_screen.h"
#include "framework/event_system/screens/qnt_load_scene_method.h"
#include "framework/event_system/screens/screen_buttons.h"
#include "framework/event_system/screens/sub_screens.h"
#include "framework/event_system/transitions/screen_transitions.h"
#include "game/shell/ui/ui_tweens.h"

using namespace engine;
using namespace QNT::EventSystem;
using namespace Corvel::UI;

namespace content {
namespace {

// One length for every fade, slide, scale and tween made here, so the transitions can be compared
// side by side.
constexpr float SECONDS = 0.35f;
// Both the whitelist of the root screen and the reload button use this name, so the two have to
// stay the same.
constexpr const char* SCENE = "DevScreens";

using ScreenAsset = qntEventUI_ScreenObject;

// Registration and lookup both build their key here; a screen added under a path made in another
// way would not be found by `Find`.
std::string PathOf(const std::string& a_Screen) { return "DevScreens/" + a_Screen; }

// Reached only from the callbacks that fill columns, never directly from `AddDevScreens`. That
// lets the menu name screens that are registered after it, and lets a screen's close button name
// the screen itself.
ScreenAsset* Find(const std::string& a_Screen) { return Resources::Load<ScreenAsset>(PathOf(a_Screen)); }

/// Gives a screen a template with a panel, whose column of buttons `a_Fill` fills.
void SetTemplate(ScreenAsset& a_Screen, Vector2 a_Position, Vector2 a_Size, std::function<void(SceneObject&)> a_Fill)
{
    // The builder is stored in the asset, so it holds copies of the position, size and filler. The
    // screen goes in as a `Ref`, because naming `a_Screen` under `[=]` would copy the asset
    // itself.
    a_Screen.m_UIScreen = Template(a_Screen.Name(), [=, screen = Ref(a_Screen)](SceneObject& a_Root) {
        MakeScreenCanvas(a_Root, theme::HUD).AddComponent<qntEventUI_ScreenCanvas>().m_screenObject = screen;
        SceneObject& panel =
            AddPanel(AddRectangle(a_Root, "Page"), "Panel", Placement::At(Anchor::CENTRE, a_Position, a_Size));
        // The heading goes in before the column because `AddTweens` searches the panel for a text
        // and means this one. It ends 16 + 56 = 72 below the top edge, and the column starts at
        // 80.
        AddText(panel, {}, Placement::Strip(1, -16, 56, 20), theme::HEADING).SetText(screen->Name());
        LayoutGroup& column = AddStack(panel, "Column", Placement::Fill(24, 24, 24, 80), LayoutDirection::Vertical, 8);
        column.m_StretchChildren = true;
        a_Fill(column.GetObject());
    });
}

/// These words are for developers, and so not in the text table.
Button& AddRow(SceneObject& a_Column, const std::string& a_Words)
{
    Button& button =
        AddButton(a_Column, {a_Words, a_Words, Icon::None, Placement::Sized({0, 52}), Focus::Default, true});
    button.GetObject().GetComponentInChildren<Text>()->SetText(a_Words);
    return button;
}

// The caption follows from the action: `OPEN` with "Child" gives "Open Child", and any other
// action reads as "Close".
void AddScreenButton(SceneObject& a_Column, SCREEN_TRANSITION a_Action, const std::string& a_Screen)
{
    const std::string words = (a_Action == SCREEN_TRANSITION::OPEN ? "Open " : "Close ") + a_Screen;
    auto& button = AddRow(a_Column, words).GetObject().AddComponent<qntEventUI_ScreenTransition_Button>();
    button.m_screenToUpdate = Find(a_Screen);
    button.m_transition = a_Action;
}

// The role ties the tween to opening or to closing. The target value has another type and name in
// each tween class, so the caller sets it on the returned reference.
template <class TTween> TTween& AddTween(SceneObject& a_Target, SCREEN_TRANSITION a_Role, Ease a_Ease = Ease::OutCubic)
{
    auto& tween = a_Target.AddComponent<TTween>();
    tween.m_transitionType = a_Role;
    tween.m_TweenDuration = SECONDS;
    tween.m_TweenEase = a_Ease;
    return tween;
}

// Gives the panel three tweens and its heading one for each role, eight in all. Each holds only an
// end value, so the closing set has to name the state that the opening set leaves behind it.
void AddTweens(SceneObject& a_Panel)
{
    a_Panel.AddComponent<CanvasGroup>();
    SceneObject& heading = a_Panel.GetComponentInChildren<Text>()->GetObject();
    for (const SCREEN_TRANSITION role : {SCREEN_TRANSITION::OPEN, SCREEN_TRANSITION::CLOSE}) {
        const bool opens = role == SCREEN_TRANSITION::OPEN;
        AddTween<UITweenAlpha>(a_Panel, role).m_TweenTargetAlpha = opens ? 1 : 0;
        // `OutBack` runs past its target before it settles, so an opening panel swells a little
        // beyond full size.
        AddTween<UITweenScale>(a_Panel, role, Ease::OutBack).m_TweenTargetScale = Vector3::ONE * (opens ? 1 : 0.6f);
        AddTween<UITweenColor>(heading, role).m_TweenTargetColor = opens ? theme::DEEP_CORAL : theme::INK;
        auto& rise = AddTween<UITweenPosition>(a_Panel, role);
        rise.m_LocalPosition = true;
        // Zero is the panel's resting place because `FillParent` puts it in the centre without an
        // offset. A panel placed elsewhere would be drawn to the centre on opening.
        rise.m_TweenTargetPosition = {0, opens ? 0.0f : -160.0f, 0};
    }
}

// Makes a new transition on each call, so no two screens share one. `REMOVE` leaves the switch and
// gets the tween list, which needs the tweens that `FillParent` adds for that same reaction; a
// change to one has to be made in the other.
Ref<qntEvent_UI_Transition> MakeTransition(OnChildOpened a_Reaction)
{
    switch (a_Reaction) {
    case OnChildOpened::STAY: {
        auto& fade = Resources::Create<CanvasFadeTransition>();
        fade.m_fadeDuration = SECONDS;
        return fade;
    }
    case OnChildOpened::DISABLE: {
        auto& slide = Resources::Create<SimpleMoveTweenTransition>();
        slide.m_Duration = SECONDS;
        slide.m_normalisedClosePosition = {0, -1};
        return slide;
    }
    case OnChildOpened::HIDE: {
        auto& grow = Resources::Create<SimpleScaleTweenTransition>();
        grow.m_Duration = SECONDS;
        return grow;
    }
    case OnChildOpened::REMOVE: break;
    }
    return Resources::Create<TweenListTransition>();
}

/// Each reaction is shown with another transition.
constexpr std::pair<const char*, OnChildOpened> PARENTS[] = {{"Stay", OnChildOpened::STAY},
                                                             {"Disable", OnChildOpened::DISABLE},
                                                             {"Hide", OnChildOpened::HIDE},
                                                             {"Remove", OnChildOpened::REMOVE}};

void FillParent(ScreenAsset& a_Screen, OnChildOpened a_Reaction)
{
    a_Screen.m_onChildUIOpened = a_Reaction;
    a_Screen.m_transitionType = MakeTransition(a_Reaction);
    // The name is copied out for the close button. `AddTweens` needs the panel, which is the
    // column's direct parent in `SetTemplate`; another object between them would receive the
    // tweens instead.
    SetTemplate(a_Screen, {}, {340, 240}, [a_Reaction, name = a_Screen.Name()](SceneObject& a_Column) {
        AddScreenButton(a_Column, SCREEN_TRANSITION::OPEN, "Child");
        AddScreenButton(a_Column, SCREEN_TRANSITION::CLOSE, name);
        if (a_Reaction == OnChildOpened::REMOVE)
            AddTweens(a_Column.GetTransform().Parent()->GetObject());
    });
}

/// Three pages, each of which opens the next on top of itself.
void AddSubScreens(SceneObject& a_Column)
{
    constexpr int PAGES = 3;
    // The height holds two rows and the gap between them, 2 * 52 + 8 = 112. Page 2 needs that
    // much, as it has both an open and a close button; the other pages have one.
    SceneObject& room = AddRectangle(a_Column, "Pages", Placement::Sized({0, 112}));
    std::vector<qntEventUI_SubScreenCanvas*> pages;
    for (int page = 1; page <= PAGES; ++page) {
        LayoutGroup& column =
            AddStack(room, fmt::format("Page {}", page), Placement::Fill(), LayoutDirection::Vertical, 8);
        column.m_StretchChildren = true;
        // The canvas sits on the column's own object, so a row added to the page is also laid out
        // by its stack.
        pages.push_back(&MakeScreenCanvas(column.GetObject(), theme::HUD).AddComponent<qntEventUI_SubScreenCanvas>());
    }
    // The pages all fill the same space, so only the first starts open.
    pages.front()->m_startOpen = true;

    // Both page arguments count from zero and the caption from one: `addButton(0, OPEN, 1)` puts
    // "Open page 2" on the first page.
    const auto addButton = [&](int a_OnPage, SCREEN_TRANSITION a_Action, int a_Page) {
        const std::string words =
            fmt::format("{} page {}", a_Action == SCREEN_TRANSITION::OPEN ? "Open" : "Close", a_Page + 1);
        auto& button = AddRow(pages[a_OnPage]->GetObject(), words)
                           .GetObject()
                           .AddComponent<qntEventUI_SubScreenTransition_Button>();
        button.m_screenToUpdate = pages[a_Page];
        button.m_transition = a_Action;
    };
    // Both loops start at 1, so the first page gets no close button and the last no open button.
    // Running the opening loop first puts "Open page 3" above "Close page 2" on the middle page.
    for (int page = 1; page < PAGES; ++page)
        addButton(page - 1, SCREEN_TRANSITION::OPEN, page);
    for (int page = 1; page < PAGES; ++page)
        addButton(page, SCREEN_TRANSITION::CLOSE, page);
}

// The nine rows take 9 * 52 + 8 * 8 = 532 of the 546 that the menu's panel leaves below its
// heading (650 - 80 - 24). A tenth row needs a taller panel.
void FillMenu(SceneObject& a_Column)
{
    for (const auto& [name, reaction] : PARENTS)
        AddScreenButton(a_Column, SCREEN_TRANSITION::OPEN, name);
    AddRow(a_Column, "Toggle Sub-screens")
        .GetObject()
        .AddComponent<qntEventUI_ScreenTransition_ToggleButton>()
        .m_screenToUpdate = Find("Sub-screens");

    AddRow(a_Column, "Button popup").m_OnClick.Subscribe([] {
        qntDialog::DisplayDialog(
            "A question", "Is the tide coming in?", "Yes", [] { Log::Message("The answer was yes."); }, "No",
            [] { Log::Message("The answer was no."); });
    });
    AddRow(a_Column, "Wait popup").m_OnClick.Subscribe([] { qntDialog::DisplayWaitDialog(1.5f); });
    AddRow(a_Column, "Message popup").m_OnClick.Subscribe([] {
        qntDialog::DisplayWaitDialog("Counting the boats...", 1.5f);
    });

    // The reload is a chain of objects: the button's trigger holds an event, the event holds this
    // method, and the method names the scene and the screen to show meanwhile.
    auto& load = Resources::Create<qntLoadSceneMethod>("Load again");
    load.m_sceneToLoadName = SCENE;
    load.m_loadingScreen = Find("Loading");
    load.m_minimumWaitDuration = 1;
    auto& event = Resources::Create<qntEvent>("Reload");
    event.m_methods = {load};
    AddRow(a_Column, "Reload").GetObject().AddComponent<qntEvent_ButtonTrigger>().m_eventObject = event;
}

} // namespace

void BuildDevScreens(SceneBuilder& a_Scene)
{
    AddShore(a_Scene, CLEAR_MORNING, {.clearings = {{-3, -8, 6, 14}}});
    AddMainCamera(a_Scene, {.position = {0, 2.6f, -3}});
}

void AddDevScreens(ResourceTable& a_Table)
{
    a_Table.Add<ScreenAsset>(PathOf("Screens"), [](ScreenAsset& a_Screen) {
        a_Screen.m_isRootObject = true;
        a_Screen.m_spawnSceneList = Resources::Create<qntEventUI_ScreenSpawnFilterObject>();
        a_Screen.m_spawnSceneList->m_listType = LIST_TYPE::WHITELIST;
        // The whitelist ties this root screen to the one scene, so the other scenes do not spawn
        // it.
        a_Screen.m_spawnSceneList->m_sceneNames = {SCENE};
        a_Screen.m_onChildUIOpened = OnChildOpened::STAY;
        SetTemplate(a_Screen, {-400, 0}, {340, 650}, FillMenu);
    });
    // The init capture copies the reaction into each callback, which keeps its own value after the
    // loop has moved on.
    for (const auto& [name, reaction] : PARENTS)
        a_Table.Add<ScreenAsset>(PathOf(name),
                                 [reaction = reaction](ScreenAsset& a_Screen) { FillParent(a_Screen, reaction); });

    // All four parents open this one asset. At x = 400 its left edge lies at 230, clear of a
    // centred parent, whose right edge is at 170.
    a_Table.Add<ScreenAsset>(PathOf("Child"), [](ScreenAsset& a_Screen) {
        SetTemplate(a_Screen, {400, 0}, {340, 180},
                    [](SceneObject& a_Column) { AddScreenButton(a_Column, SCREEN_TRANSITION::CLOSE, "Child"); });
    });
    a_Table.Add<ScreenAsset>(PathOf("Sub-screens"), [](ScreenAsset& a_Screen) {
        // This panel reaches from -335 to -115 in height and the child from -90 to 90, so both can
        // be open in the same column of the screen.
        SetTemplate(a_Screen, {400, -225}, {340, 220}, AddSubScreens);
    });
    a_Table.Add<ScreenAsset>(PathOf("Loading"), [](ScreenAsset& a_Screen) {
        // The empty filler leaves only the heading, which ends at 72 of the panel's 88.
        SetTemplate(a_Screen, {0, 270}, {340, 88}, [](SceneObject&) {});
    });
}

} // namespace content
