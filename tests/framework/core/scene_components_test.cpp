/*
 * Tests components and spawners that act by themselves when a scene starts, an object is enabled
 * or time passes. Most tests describe a scene or a resource first, call Start, run frames and then
 * look at what is left: object names, active states, received messages or logged errors.
 * References held across a destruction turn empty, which is how the tests notice that an object
 * has gone. The order matters, because settings made in a scene builder are there before the
 * components begin to work.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/errors.h"
#include "framework/core/components/animator_parameter_overrides_helper.h"
#include "framework/core/components/persistent_script.h"
#include "framework/core/components/platform_switches.h"
#include "framework/core/components/qnt_nested_template.h"
#include "framework/core/components/qnt_nested_template_helper.h"
#include "framework/core/components/send_message_helper.h"
#include "framework/core/spawning/qnt_scene_spawner.h"
#include "framework/core/spawning/qnt_scene_spawner_list.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace test;
using namespace QNT;
using namespace QNT::Utilities;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

namespace {

struct Inbox : Component {
    // Each name is stored with a space after it, so one string shows both the order and the number
    // of messages. The comma expression then reports the message as handled.
    bool OnMessage(const Message& a_Message) override { return m_Messages.append(a_Message.name).append(" "), true; }
    std::string m_Messages;
};
// Adds nothing, and exists so that an instance can be asked for by its base type.
struct BigInbox : Inbox {};

struct SceneComponentsTest : EngineTest {
    // Replaces all resources before starting, so it can be called several times in a test without
    // an earlier layer file remaining. The text is captured by value because the resource may be
    // filled after this method has returned.
    void StartWithLayers(std::string a_Text)
    {
        m_Game.resources = {};
        m_Game.resources.Add<TextAsset>("QNTNestedTemplate/Settings/Layers",
                                        [=](TextAsset& a_File) { a_File.m_Text = a_Text; });
        Start();
    }

    static std::vector<std::string> ObjectNames()
    {
        std::vector<std::string> names;
        // Objects that share a name are listed separately, so duplicates show up in the
        // comparisons.
        for (const SceneObject* object : SceneManager::ActiveObjects())
            names.push_back(object->Name());
        return names;
    }
};

TEST_F(SceneComponentsTest, TheSpawnListFillsEverySceneThatBecomesActiveThroughItsFilters)
{
    m_Game.scenes = {{"Beach", [](SceneBuilder&) {}}, {"Dunes", [](SceneBuilder&) {}}};
    // The spawner is hooked in before the first scene, otherwise Beach would not be filled.
    m_Game.beforeFirstScene = {qntSceneSpawner::InitialiseSceneSpawning};
    m_Game.resources.Add<qntSceneSpawnerList>("qntResourceList", [](qntSceneSpawnerList& a_List) {
        const auto empty = [](SceneObject&) {};
        const auto keep = [](SceneObject& a_Root) { a_Root.AddComponent<PersistentScript>(); };
        // Both filters get the same names but decide in opposite ways. Names are compared with
        // case, so "dunes" does not match Dunes and only Beach is really listed: Shell appears
        // there, and Grass appears everywhere else.
        auto &only = Resources::Create<SceneFilter>(), &except = Resources::Create<SceneFilter>();
        only.SpawnType = SceneFilter::SceneListType::WHITELIST;
        only.m_SceneNames = except.m_SceneNames = {"dunes", "Beach"};
        // The first entry is empty and must be passed over without stopping the rest.
        a_List.m_ResourcesToSpawn = {{},
                                     {{"Always", empty}},
                                     {{"Shell", empty}, only},
                                     {{"Grass", empty}, except},
                                     {{"Once", keep, "Unique"}, Resources::Create<TagFilter>()}};
    });
    Start();
    EXPECT_THAT(ObjectNames(), UnorderedElementsAre("Always", "Shell", "Once"));
    EXPECT_TRUE(Application::RunInBackground());
    SceneManager::Load("Dunes");
    RunFrames();
    // Once is carried over by its persistent component, and its tag filter keeps the new scene
    // from getting a second one.
    EXPECT_THAT(ObjectNames(), UnorderedElementsAre("Always", "Grass", "Once"));
}

TEST_F(SceneComponentsTest, ASpawnedInstanceServesItsBaseTypesAndKeepsItsFirstFlags)
{
    Start();
    // The first request creates the object, and its flags count. The later request by the base
    // type finds the same object after a scene change and does not alter the flags.
    const Ref<Inbox> first = qntSceneSpawner::GetInstance<BigInbox>(true, true);
    SceneManager::Load("Test");
    RunFrames();
    EXPECT_EQ(first, &qntSceneSpawner::GetInstance<Inbox>(false, false));
    EXPECT_EQ(first->GetObject().GetHideFlags(), HideFlags::HideAndDontSave);
}

TEST_F(SceneComponentsTest, ANestedTemplatePlacesOneChildAndRemovesTheRest)
{
    Start([](SceneBuilder& a_Scene) {
        // A chance of 1 surely spawns and a chance of 0 surely does not, so the outcome does not
        // depend on luck. The second nest ends up without a child.
        for (const float chance : {1.0f, 0.0f}) {
            auto& nest = a_Scene.Add("Nest", {5, 0, 0}).AddComponent<QNTNestedTemplate>();
            nest.m_SpawnChance = chance;
            nest.m_Templates = {{"Egg", [](SceneObject& a_Egg) {
                                     // This position is expected to be lost: the spawned child
                                     // ends up exactly at the nest, at 5, 0, 0.
                                     a_Egg.GetTransform().SetLocalPosition({1, 2, 3});
                                     a_Egg.SetActive(false);
                                 }}};
            // A child that is already there is reported and removed before the template takes its
            // place.
            if (chance > 0)
                nest.GetObject().AddChild("Cuckoo");
        }
    });
    RunFrames();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("NestedTemplate [ Nest ] has been serialized with a child object [ Cuckoo ]!"));
    ASSERT_THAT(ObjectNames(), ElementsAre("Nest", "Egg(Clone)", "Nest"));
    EXPECT_TRUE(IsNear(SceneManager::FindObject("Egg(Clone)")->GetTransform().Position(), {5, 0, 0}));
}

TEST_F(SceneComponentsTest, LaterLayersReplaceEarlierOnesAndABadFileLeavesTheDefault)
{
    const std::string id = "01020304-0506-0708-090a-0b0c0d0e0f10";
    // Doubled braces are literal for the formatter, and {0} puts the same id into both layers, so
    // Reeds replaces Old. The colour 4278255360 is 0xFF00FF00, which gives full green and full
    // alpha.
    StartWithLayers(fmt::format(R"({{"Version": 0, "Layers": [{{"guid": "{0}", "name": "Old", "color": 1}},
                                    {{"guid": "{0}", "name": "Reeds", "color": 4278255360}}]}})",
                                id));
    const auto layers = [] { return QNTNestedTemplateHelper::Instance().GetLayers(); };
    // The default layer remains available beside the layers of the file.
    EXPECT_EQ(layers().at(Guid()).color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(layers().at(Guid::Parse(id)).name, "Reeds");
    EXPECT_EQ(layers().at(Guid::Parse(id)).color, (Color32{0, 255, 0, 255}));

    // If either part is missing, the error is logged and the default layer alone is left.
    for (const auto& [text, error] :
         {std::pair(R"({"Layers": []})", "Version is missing"), {R"({"Version": 1})", "Layers are missing"}}) {
        StartWithLayers(text);
        EXPECT_EQ(layers().size(), 1u);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }

    StartWithLayers(R"({"Version": 1, "Layers": [{"name": "No id"}]})");
    // Starting does not fail, only asking for the layers does. The second call throws as well, so
    // the failure is not remembered as a finished load.
    EXPECT_THROW(layers(), FormatError);
    EXPECT_THROW(layers(), FormatError);
}

TEST_F(SceneComponentsTest, AnObjectSwitchLeavesTheSideThatThePlatformWants)
{
    // The outcome names the state of the object itself first and that of its alternate second.
    struct Case {
        bool hideOnPhone, hideOnSplitScreen, disable, destroy;
        std::string outcome;
    };
    const auto describe = [](Ref<SceneObject> a_Object) {
        // Whether the object still exists has to be asked first, since the other question needs a
        // live object.
        return std::string(!a_Object ? "gone" : a_Object->IsActiveSelf() ? "on" : "off");
    };
    // When the object is to be hidden, it is switched off or destroyed and the alternate is
    // switched on; destroying wins if both are chosen. With neither chosen, both end up on. When
    // it is not to be hidden, the same choice falls on the alternate instead.
    for (const Case& test : {Case{true, false, true, false, "off on"}, Case{false, true, true, true, "gone on"},
                             Case{true, false, false, false, "on on"}, Case{false, false, true, false, "on off"},
                             Case{false, false, true, true, "on gone"}}) {
        Ref<SceneObject> own, alternate;
        Start([&](SceneBuilder& a_Scene) {
            // The query is shared by all switches and is set before the component is added, so it
            // is ready for the first decision.
            DisableObject::IsInSplitScreenMode() = [] { return true; };
            auto& hider = a_Scene.Add<DisableObject>("Own");
            own = hider.GetObject();
            alternate = hider.m_AlternateObject = a_Scene.Add("Alternate");
            alternate->SetActive(false);
            // This stays set in all the cases, yet the last two keep the object: the setting has
            // no effect on the platform of the test.
            hider.m_HideOnPC = true;
            hider.m_HideOnAndroid = test.hideOnPhone;
            hider.m_HideOnSplitScreen = test.hideOnSplitScreen;
            hider.m_Disable = test.disable;
            hider.m_Destroy = test.destroy;
        });
        RunFrames();
        EXPECT_EQ(describe(own) + " " + describe(alternate), test.outcome);
    }
}

TEST_F(SceneComponentsTest, AComponentSwitchNeedsBothThePlatformAndAWorkingSplitScreenQuery)
{
    Start();
    const Ref<Component> primary = Spawn<Inbox>(), alternate = Spawn<Inbox>();
    auto& handler = Spawn<PlatformComponentStateHandler>();
    // The empty entry in front must not keep the handler from reaching the component behind it.
    handler.m_PrimaryBehaviours = {nullptr, primary};
    handler.m_AlternateBehaviours = {alternate};
    handler.m_HideOnAndroid = handler.m_HideOnSplitScreen = true;
    // The handler decides when it is enabled. It is already enabled after spawning, so it must be
    // switched off first for the new query and settings to be applied.
    const auto enableWith = [&](PlatformSwitch::SplitScreenQuery a_Query) {
        PlatformComponentStateHandler::IsInSplitScreenMode() = a_Query;
        handler.SetEnabled(false);
        handler.SetEnabled(true);
        return std::pair(primary->IsEnabled(), alternate->IsEnabled());
    };
    // Being on the phone is not enough here: without a query the primary stays on. A query that
    // throws counts the same.
    EXPECT_EQ(enableWith({}), std::pair(true, false));
    EXPECT_EQ(enableWith([]() -> bool { throw std::runtime_error("No screen."); }), std::pair(true, false));
    handler.m_Destroy = true;
    // The primary is disabled at once but can still be read, because it is destroyed only when
    // frames run.
    EXPECT_EQ(enableWith([] { return true; }), std::pair(false, true));
    RunFrames();
    EXPECT_TRUE(!primary && alternate);
    EXPECT_EQ(handler.m_PrimaryBehaviours.size(), 1u);
}

TEST_F(SceneComponentsTest, MessagesAreSentAtTheChosenMoments)
{
    using Helper = SendMessageHelper;
    Ref<Inbox> inbox;
    Start([&](SceneBuilder& a_Scene) {
        inbox = a_Scene.Add<Inbox>("Inbox");
        SceneObject& sender = a_Scene.Add("Sender");
        // Each row sets a single flag through a member pointer, so every helper sends at one
        // moment. The row with an empty name must send nothing, not even a blank entry.
        for (const auto& [name, moment] : {std::pair("awake", &Helper::m_SendOnAwake),
                                           {"enable", &Helper::m_SendOnEnable},
                                           {"", &Helper::m_SendOnEnable},
                                           {"start", &Helper::m_SendOnStart},
                                           {"disable", &Helper::m_SendOnDisable},
                                           {"destroy", &Helper::m_SendOnDestroy}}) {
            auto& helper = sender.AddComponent<Helper>();
            helper.m_TargetObject = inbox->GetObject();
            helper.m_MethodToCall = name;
            // All helpers get the delay, but it only holds back the start message: it is absent
            // after 0.9 seconds and present after 1.1.
            helper.m_SendOnStartDelay = 1;
            helper.*moment = true;
        }
    });
    RunSeconds(0.9f);
    EXPECT_EQ(inbox->m_Messages, "awake enable ");
    RunSeconds(0.2f);
    // Immediate destruction sends disable and then destroy without another frame.
    DestroyImmediately(*SceneManager::FindObject("Sender"));
    EXPECT_EQ(inbox->m_Messages, "awake enable start disable destroy ");
}

TEST_F(SceneComponentsTest, OverridesReachAnAnimatorThatWasAddedAfterThem)
{
    using enum AnimatorParameterOverride::Type;
    const auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("Speed");
    controller->AddInt("Count");
    controller->AddBool("Wet");
    controller->AddTrigger("Go");
    controller->AddTrigger("Stop");
    // No transition is added, so nothing can use up the Go trigger before it is checked.
    controller->BaseLayer().AddState("Idle");
    Ref<Animator> animator;
    Start([&](SceneBuilder& a_Scene) {
        auto& helper = a_Scene.Add<AnimatorParameterOverridesHelper>("Bird");
        // Rows are applied in order: the second row for Stop clears the trigger that the first one
        // set. The last row has no type and changes nothing.
        helper.m_Parameters = {{.name = "Speed", .type = Float, .floatValue = 2.5f},
                               {.name = "Count", .type = Int, .intValue = 3},
                               {"Wet", Bool, true},
                               {"Go", Trigger, false, true},
                               {"Stop", Trigger, false, true},
                               {"Stop", Trigger, false, false},
                               {"Of no type"}};
        // The animator arrives after the helper and its parameters, so the helper cannot apply
        // them at the moment it is added.
        animator = helper.GetObject().AddComponent<Animator>();
        animator->SetController(controller);
        // With no animator to write to, this helper must simply do nothing.
        a_Scene.Add<AnimatorParameterOverridesHelper>("No animator").m_Parameters = helper.m_Parameters;
    });
    EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator->GetInteger("Count"), 3);
    EXPECT_TRUE(animator->GetBool("Wet") && animator->GetBool("Go"));
    EXPECT_FALSE(animator->GetBool("Stop"));
}

} // namespace
