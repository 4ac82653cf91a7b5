#include "engine/media/gif_recorder.h"

#include "tests/support/shell.h"
#include "tests/support/stage.h"

using namespace engine;

namespace test {
namespace {

using GifRecorderTest = Stage;

TEST_F(GifRecorderTest, SavesTheLastSecondsUprightAndInOrder)
{
    auto& recorder = m_Camera->GetObject().AddComponent<GifRecorder>();
    recorder.m_MaxWidth = 80;
    recorder.m_BufferSeconds = 0.3f;
    recorder.Record();
    m_FrameTime = 0.1f;
    Material& top = *AddCard(RED, {0, 4, 5}, 4).SharedMaterial();
    for (const Color color : {Color::WHITE, RED, GREEN, BLUE}) {
        top.SetMainColor(color);
        DrawFrame();
    }

    std::string saved;
    recorder.m_OnFileSaved.Subscribe([&](int, const std::string& a_Path) { saved = a_Path; });
    recorder.Save("clips/last");
    recorder.Save("ignored");
    ASSERT_TRUE(RunUntil([&] { return !saved.empty(); }));
    EXPECT_EQ(saved, m_Options.dataFolder / "clips/last.gif");

    const std::string format = "%wx%h %T %[fx:round(p{40,2}.r)]%[fx:round(p{40,2}.g)]%[fx:round(p{40,2}.b)];";
    EXPECT_EQ(RunCommand("identify -format '" + format + "' '" + saved + "'").output,
              "80x40 10 100;80x40 10 010;80x40 10 001;");
}

TEST_F(GifRecorderTest, NamesStayInsideTheDataFolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"../../A Gifs/b", "A Gifs/b.gif"}, {"/etc/b", "etc/b.gif"}, {"a/../../../b", "a/b.gif"}, {"..", "...gif"}};
    for (const auto& [name, inside] : cases)
        EXPECT_EQ(GifRecorder::PathFor(name), m_Options.dataFolder / inside);
}

} // namespace
} // namespace test
