#include "app/corvel_game.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/localization.h"
#include "tests/play/game_test.h"
#include "tests/play/story_scenes.h"
#include "tests/support/ui_queries.h"

#include <set>

using namespace engine;

namespace {

struct EverySceneTest : test::GameTest, testing::WithParamInterface<std::string> {};

std::vector<std::string> SceneNames()
{
    std::vector<std::string> names;
    for (const SceneDefinition& scene : app::DefineGame().scenes)
        names.push_back(scene.name);
    return names;
}

TEST_P(EverySceneTest, StartsOnItsOwnAndDraws)
{
    m_Options.startScene = GetParam();
    std::tie(m_Options.width, m_Options.height) = std::pair(320, 180);
    Start();
    DrawFrame();
    RunSeconds(1.5f);
    DrawFrame();

    const auto picture = ScreenCapture::ReadScreen();
    std::set<int> shades;
    int magenta = 0;
    for (int y = 0; y < picture->Height(); ++y) {
        for (int x = 0; x < picture->Width(); ++x) {
            const Color32 pixel = Color32::From(picture->GetPixel(x, y));
            shades.insert(pixel.r / 16 << 8 | pixel.g / 16 << 4 | pixel.b / 16);
            magenta += pixel.r > 230 && pixel.g < 30 && pixel.b > 230;
        }
    }
    EXPECT_EQ(magenta, 0);
    if (std::ranges::count(test::STORY_SCENES, GetParam()) > 0) {
        EXPECT_GT(shades.size(), 40u) << "The picture is nearly blank.";
    }
}

struct StoryShapesTest : test::GameTest, testing::WithParamInterface<const char*> {};

// A window narrower than 16:9, half of a wide screen or a phone held upright, keeps every word on the screen and
// large enough to read, in both languages.
TEST_P(StoryShapesTest, EveryWordStaysInsideATallWindowAndLargeEnoughToRead)
{
    m_Options.startScene = GetParam();
    for (const auto& [width, height] : {std::pair(960, 1080), std::pair(720, 1280)}) {
        std::tie(m_Options.width, m_Options.height) = std::pair(width, height);
        Start();
        RunSeconds(2);
        for (const std::string& language : Localization::Languages()) {
            Localization::SetCurrentLanguage(language);
            RunFrames(2);
            int checked = 0;
            for (const Canvas* canvas : SceneManager::FindComponents<Canvas>()) {
                // In the world, only the story's words belong to the shot; signs and cards may lie beyond it.
                const bool isStory = canvas->GetObject().Name() == "Words";
                if (!canvas->GetObject().IsActiveInHierarchy() || !canvas->IsEnabled() ||
                    (canvas->GetRenderMode() != RenderMode::Overlay && !isStory))
                    continue;
                for (Text* text : canvas->GetObject().GetComponentsInChildren<Text>()) {
                    if (text->GetText().empty() || !text->IsEnabled())
                        continue;
                    SCOPED_TRACE(testing::Message()
                                 << width << "x" << height << " " << language << ": \"" << text->GetText() << "\"");
                    ++checked;
                    const Rect onScreen = text->GetRectTransform().ScreenRect();
                    EXPECT_GE(onScreen.x, -1) << "the words run off the left of the screen";
                    EXPECT_LE(onScreen.x + onScreen.width, float(width) + 1) << "the words run off the right";
                    EXPECT_LE(text->TextSize().x, text->GetRectTransform().Size().x + 1) << "a line spills out";
                    if (canvas->GetRenderMode() == RenderMode::Overlay) {
                        EXPECT_GE(text->m_FontSize * canvas->ScaleFactor(), 11) << "too small to read";
                    }
                }
            }
            EXPECT_GT(checked, 0);
        }
    }
}

// The lines that tell a player he has done what a pastime asks show only after play, so they are measured unseen:
// each fits its paper in both languages, shrinking a little at most. So do the lines that open each pastime.
using MilestonesTest = test::GameTest;

TEST_F(MilestonesTest, EveryPastimesLinesFitTheirPaperInBothLanguages)
{
    int checked = 0;
    ForEachText({"Drawing", "Feeding", "Fetch", "Dunes", "DunesRoll", "Swimming", "Sanctuary"},
                [&](const char* a_Scene, std::string_view a_Canvas, Text& a_Text) {
                    // Every overlay holds every pastime's opening; the tumble's has its own in place of the toboggan's.
                    const std::string_view scene = a_Scene;
                    const bool isOpening =
                        a_Text.Term().ends_with(".opening") && !test::IsUnder(a_Text, "Help page") &&
                        (scene == "DunesRoll" || (scene == "Dunes" && a_Text.Term() == "dunes.opening"));
                    if (a_Canvas != "Milestone" && !isOpening)
                        return;
                    SCOPED_TRACE(testing::Message() << a_Scene << ": \"" << a_Text.GetText() << "\"");
                    ++checked;
                    a_Text.m_Fit = TextFit::None;
                    a_Text.m_FontSize *= 0.9f;
                    EXPECT_LE(a_Text.TextSize().y, a_Text.GetRectTransform().Size().y);
                    EXPECT_LE(a_Text.TextSize().x, a_Text.GetRectTransform().Size().x + 1);
                    a_Text.m_FontSize /= 0.9f;
                    a_Text.m_Fit = TextFit::Shrink;
                });
    EXPECT_EQ(checked, 2 * (10 + 10));
}

// A passage of the story is broken into lines where its words say, and no line of it breaks again: a name left
// alone on a line of its own reads as a slip.
using StoryLinesTest = test::GameTest;

TEST_F(StoryLinesTest, NoLineOfAPassageBreaksAgainInEitherLanguage)
{
    int checked = 0;
    for (const char* scene : test::STORY_SCENES) {
        m_Options.startScene = scene;
        Start();
        RunFrames();
        for (const std::string& language : Localization::Languages()) {
            Localization::SetCurrentLanguage(language);
            for (SceneObject* root : SceneManager::ActiveScene().RootObjects()) {
                for (Text* text : root->GetComponentsInChildren<Text>(true)) {
                    // Every passage waits, hidden, on its own canvas of words in the world.
                    if (!test::IsUnder(*text, "Words") || text->GetText().empty())
                        continue;
                    SCOPED_TRACE(testing::Message() << scene << ": \"" << text->GetText() << "\"");
                    ++checked;
                    const TextFit fit = std::exchange(text->m_Fit, TextFit::None);
                    const float wrapped = text->TextSize().y;
                    text->m_Wrap = false;
                    EXPECT_LE(wrapped, text->TextSize().y + 0.5f);
                    text->m_Wrap = true;
                    text->m_Fit = fit;
                }
            }
        }
    }
    EXPECT_EQ(checked, 2 * 30) << "thirty passages in each language";
}

INSTANTIATE_TEST_SUITE_P(, StoryShapesTest, testing::ValuesIn(test::STORY_SCENES),
                         [](const auto& a_Info) { return std::string(a_Info.param); });

INSTANTIATE_TEST_SUITE_P(, EverySceneTest, testing::ValuesIn(SceneNames()),
                         [](const auto& a_Info) { return a_Info.param; });

} // namespace
