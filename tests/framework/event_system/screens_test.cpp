/*
 * Opens, closes and reopens screens and compares the two orders the manager keeps: the tree of
 * parents and children, and the list from back to front. The state of a canvas is read from its
 * name, which changes as it opens, closes or is hidden. Later tests cover which scenes a root
 * screen opens in, loading screens, the stack of sub-screens within a canvas, and the errors that
 * wrong set-ups log.
 */
#include "engine/render/camera.h"
#include "framework/event_system/screens/qnt_load_scene_method.h"
#include "framework/event_system/screens/screen_buttons.h"
#include "framework/event_system/screens/sub_screens.h"
#include "tests/framework/event_system/screen_test.h"
#include "tests/support/ui_queries.h"

using namespace engine;
using namespace test;
using namespace QNT::EventSystem;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Such as "A(BC)".
std::string Tree(const UI& a_Node = qntEventUIManager::RootUI())
{
    // Children are written in order after their parent. A node without a screen, such as the root,
    // adds neither a name nor brackets, so two top screens give "AC".
    std::string children;
    for (const auto& child : a_Node.Children)
        children += Tree(*child);
    if (!a_Node.ScreenReference)
        return children;
    return a_Node.ScreenReference->Name() + (children.empty() ? "" : "(" + children + ")");
}

// Writes down the runner's name at the moment of firing. As a canvas carries its state in its
// name, this also shows which state the screen had reached.
struct NoteMethod : qntEventScriptableMethod {
    void Run(qntEvent&, Component& a_Runner) override { *m_Notes += a_Runner.Name() + ";"; }

    std::string* m_Notes = nullptr;
};

/// An event that notes its runner's name.
qntEvent& Noting(std::string& a_Notes)
{
    // The method keeps a pointer to the caller's string, which has to outlive the event.
    auto& method = Resources::Create<NoteMethod>();
    method.m_Notes = &a_Notes;
    auto& event = Resources::Create<qntEvent>();
    event.m_methods = {method};
    return event;
}

TEST_F(ScreenTest, AParentReactsToItsChildAndComesBack)
{
    const struct {
        OnChildOpened reaction;
        const char *during, *tree, *after;
        bool usableDuring, usableAfter;
    } cases[] = {
        {OnChildOpened::STAY, "A (OPEN)", "A(B)", "A (OPEN)", true, true},
        {OnChildOpened::DISABLE, "A (DISABLED)", "A(B)", "A (ENABLED)", false, true},
        {OnChildOpened::HIDE, "A (HIDDEN)", "A(B)", "A  (VISIBLE)", false, true},
        {OnChildOpened::REMOVE, "A (CLOSED)", "B", "A (CLOSED)", false, false},
    };
    // No frame runs between opening and the last check, so the canvas can still be read after its
    // screen has closed.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.during);
        Start();
        auto &parent = MakeScreen("A"), &child = MakeScreen("B");
        parent.m_onChildUIOpened = expected.reaction;
        const qntEventUI_ScreenCanvas& canvas = *parent.OpenScreen(nullptr);

        child.Open(&parent);
        EXPECT_EQ(canvas.Name(), expected.during);
        EXPECT_EQ(CanUse("A"), expected.usableDuring);
        EXPECT_EQ(Tree(), expected.tree);
        child.Close();
        EXPECT_EQ(canvas.Name(), expected.after);
        EXPECT_EQ(CanUse("A"), expected.usableAfter);
    }
    // The log adds up over the four rounds. A parent that was removed hears of the opening but not
    // of the closing, hence four and three.
    EXPECT_EQ(CountLogged("Child screen: [B] opened, notifying [A]"), 4);
    EXPECT_EQ(CountLogged("[A] notified that child UI has closed"), 3);
}

TEST_F(ScreenTest, ClosingHandsChildrenUpOrClosesThemDeepestAndLastFirst)
{
    Start();
    std::string closed;
    auto &a = MakeScreen("A"), &b = MakeScreen("B"), &c = MakeScreen("C"), &d = MakeScreen("D"), &e = MakeScreen("E");
    for (auto* screen : {&a, &b, &c, &d, &e})
        screen->m_CloseEvent = Noting(closed);
    // Builds A(B(C(E)D)). The printed depth counts from the root, which makes A 1 and E 4.
    a.Open(nullptr);
    b.Open(&a);
    c.Open(&b);
    d.Open(&b);
    e.Open(&c);
    qntEventUIManager::RootUI().PrintScreenName(0);
    EXPECT_EQ(CountLogged("1: Parent - [root] Screen - [A]") + CountLogged("4: Parent - [C] Screen - [E]"), 2);

    b.Close();
    // C and D move up into the place of B, and C keeps its own child.
    EXPECT_EQ(Tree(), "A(C(E)D)");
    a.m_destroyChildrenOnClose = true;
    a.Close();
    // The B at the front is from the earlier close. A then closes its last child D first, next C
    // with E before it, and itself at the end.
    EXPECT_EQ(closed, "B (CLOSED);D (CLOSED);E (CLOSED);C (CLOSED);A (CLOSED);");
    EXPECT_EQ(Tree() + Listed(), "");

    // With its parent closed, B is opened and listed but has no place in the tree.
    b.Open(&a);
    EXPECT_EQ(Tree(), "") << "its parent is not open";
    EXPECT_EQ(Listed(), "B");
}

TEST_F(ScreenTest, ReopeningMovesToTheFrontOrClosesTheChildren)
{
    Start([](SceneBuilder& a_Scene) { a_Scene.Add<Camera>("Camera").GetObject().SetTag(MAIN_CAMERA_TAG); });
    auto &a = MakeScreen("A"), &b = MakeScreen("B"), &c = MakeScreen("C");
    std::string opened;
    a.m_OpenEvent = Noting(opened);
    a.m_cameraRenderMode = c.m_cameraRenderMode = RenderMode::CameraSpace;
    c.m_screenSpacePosition = ScreenSpaceDistance::BACK;
    const Canvas& first = a.OpenScreen(nullptr)->RequireComponent<Canvas>();
    const Canvas& second = b.OpenScreen(&a)->RequireComponent<Canvas>();
    const Canvas& third = c.OpenScreen(nullptr)->RequireComponent<Canvas>();
    EXPECT_NEAR(first.PlaneDistance(), 332.5333, 0.001);
    // B was not set to camera space, so its distance is not worked out from the camera.
    EXPECT_EQ(second.PlaneDistance(), 1);
    EXPECT_NEAR(third.PlaneDistance(), 997, 0.001);

    a.m_ifOpenedWithChildren = OnOpenWithChildren::MOVE_TO_FRONT;
    a.Open(&c);
    // The list goes from "ABC" to "BCA", but the tree stays as it was: reopening does not move A
    // below C. Sorting orders count from 0, so the front of three has 2.
    EXPECT_EQ(Listed() + " " + Tree(), "BCA A(B)C");
    EXPECT_EQ(first.SortingOrder(), 2);

    a.m_ifOpenedWithChildren = OnOpenWithChildren::CLOSE_CHILDREN;
    a.Open(nullptr);
    // B is closed as the child of A. The tree keeps A before C, although A is in front of C in the
    // list.
    EXPECT_EQ(Listed() + " " + Tree(), "CA AC");
    // Opening a screen that is already open fires its event again.
    EXPECT_EQ(opened, "A (OPEN);A (OPEN);A (OPEN);");
}

TEST_F(ScreenTest, RootScreensOpenWhereTheirFilterAllowsAndALoadWaitsBehindItsScreen)
{
    const auto add = [this](const char* a_Name, std::optional<LIST_TYPE> a_Type, std::vector<std::string> a_Scenes) {
        m_Game.resources.Add<qntEventUI_ScreenObject>(a_Name, [=](qntEventUI_ScreenObject& a_Screen) {
            GiveTemplate(a_Screen);
            a_Screen.m_isRootObject = true;
            if (!a_Type)
                return;
            a_Screen.m_spawnSceneList = Resources::Create<qntEventUI_ScreenSpawnFilterObject>();
            a_Screen.m_spawnSceneList->m_listType = *a_Type;
            a_Screen.m_spawnSceneList->m_sceneNames = a_Scenes;
        });
    };
    // A has no filter and opens everywhere. B names "test", which does not match the scene "Test",
    // so case matters. C is barred from "Next" alone, and the empty whitelist of D lets it open
    // nowhere.
    add("A", {}, {});
    add("B", LIST_TYPE::WHITELIST, {"test", "Next"});
    add("C", LIST_TYPE::BLACKLIST, {"Next"});
    add("D", LIST_TYPE::WHITELIST, {});
    m_Game.scenes = {{"Test", [](SceneBuilder&) {}}, {"Next", [](SceneBuilder&) {}}};
    Start();
    EXPECT_EQ(Listed(), "AC");

    auto& load = Resources::Create<qntLoadSceneMethod>();
    load.m_sceneToLoadName = "Next";
    load.m_loadingScreen = MakeScreen("L");
    load.m_minimumWaitDuration = 2;
    load.Run(Resources::Create<qntEvent>(), Spawn<Component>());
    RunSeconds(1.9f);
    // The load is held back for the two seconds, so the screens of the old scene are still there
    // behind L.
    EXPECT_EQ(Listed(), "ACL");
    RunSeconds(0.2f);
    // A is allowed in both scenes and stays, C goes and B comes. Two canvases mean that A was not
    // built twice and L is gone.
    EXPECT_EQ(Listed(), "AB");
    EXPECT_EQ(SceneManager::FindComponents<Canvas>().size(), 2);

    // A runner that goes away must not leave the load held for ever.
    load.m_sceneToLoadName = "Test";
    Component& runner = Spawn<Component>();
    load.Run(Resources::Create<qntEvent>(), runner);
    Destroy(runner.GetObject());
    RunFrames(3);
    EXPECT_EQ(Listed(), "AC");

    // A scene that cannot be loaded takes its loading screen down again.
    load.m_sceneToLoadName = "Nowhere";
    load.Run(Resources::Create<qntEvent>(), Spawn<Component>());
    RunFrames(3);
    EXPECT_EQ(Listed(), "AC");
    EXPECT_THAT(TakeErrors(), ElementsAre("The scene \"Nowhere\" cannot be loaded: it is not in the build."));
}

TEST_F(ScreenTest, SubScreensStackForEachCanvas)
{
    Start();
    const auto addPages = [](SceneObject& a_Root) {
        for (const char* name : {"a", "b", "c"}) {
            SceneObject& page = AddRectangle<Canvas>(a_Root, name).GetObject();
            page.AddComponent<GraphicRaycaster>();
            // Compares the bare name, as " [OPEN]" is added to it later.
            page.AddComponent<qntEventUI_SubScreenCanvas>().m_startOpen = page.Name() == "a";
        }
    };
    const auto open = [&](const char* a_Name) {
        return MakeScreen(a_Name, addPages)
            .OpenScreen(nullptr)
            ->GetObject()
            .GetComponentsInChildren<qntEventUI_SubScreenCanvas>();
    };
    const auto pages = open("One"), others = open("Two");
    // Joins the pages whose canvas is enabled, so two visible at once would show up as two names.
    const auto shown = [&] {
        std::string names;
        for (const auto* page : pages)
            names += page->RequireComponent<Canvas>().IsEnabled() ? page->Name() : "";
        return names;
    };

    pages[1]->Open();
    pages[2]->Open();
    pages[2]->Open();
    // The stack is a, b, c with only the top visible. Opening c again changes nothing, or its
    // order would be more than 3.
    EXPECT_EQ(shown(), "c [OPEN]");
    EXPECT_EQ(pages[2]->CanvasSortOrder(), 3);
    EXPECT_EQ(others[0]->Name(), "a [OPEN]");

    // b lies below c at this point, so closing it has no effect, and it reappears once c is
    // closed.
    pages[1]->Close();
    pages[2]->Close();
    EXPECT_EQ(shown(), "b [OPEN]") << "one that was closed below the top stays on the stack";

    // Leaves a destroyed page at the bottom of the stack, which closing b brings to light. From
    // here on shown() must not be called, because it would read that page.
    DestroyImmediately(pages[0]->GetObject());
    pages[1]->Close();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("was destroyed while it was on the stack")));
}

TEST_F(ScreenTest, ConfigurationErrorsAreLogged)
{
    Start();
    Spawn<Button>().GetObject().AddComponent<qntEventUI_ScreenTransition_Button>();

    auto& inDepth = MakeScreen("Deep");
    inDepth.m_cameraRenderMode = RenderMode::CameraSpace;
    // This scene has no main camera. That is logged, but the screen opens all the same, unlike the
    // one below.
    inDepth.Open(nullptr);

    auto& bare = MakeScreen("Bare");
    // A template without a screen canvas cannot be opened. Closing the screen afterwards must add
    // no further error.
    bare.m_UIScreen = Template("Bare", [](SceneObject&) {});
    EXPECT_EQ(bare.OpenScreen(nullptr), nullptr);
    bare.Close();

    EXPECT_EQ(Listed(), "Deep");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("must be below a qntEventUI_ScreenCanvas"),
                                          HasSubstr("no main camera"), HasSubstr("[Bare] cannot open")));
}

} // namespace
