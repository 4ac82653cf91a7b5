#include "app/corvel_game.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "tests/play/game_test.h"
#include "tests/play/story_scenes.h"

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

INSTANTIATE_TEST_SUITE_P(, EverySceneTest, testing::ValuesIn(SceneNames()),
                         [](const auto& a_Info) { return a_Info.param; });

} // namespace
