/*
 * Runs the engine without a window for one test, in a temporary folder that lasts as long as the
 * fixture. Start builds the engine from the game and options, the input helpers change device
 * state, and frames run by hand make it take effect. Log entries flow back through a callback into
 * the full log and, if they are failures, into the unclaimed list that the destructor checks.
 */
#include "tests/support/engine_test.h"

#include <cstdlib>

using namespace engine;

namespace test {

EngineTest::EngineTest()
{
    std::string folder = std::filesystem::temp_directory_path() / "corvel-test-XXXXXX";
    // mkdtemp writes the real name over the X's in place, so the path is stored only after it
    // returns.
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("Cannot make a temporary folder.");
    m_TemporaryFolder = folder;
    m_Options = {.dataFolder = folder, .seed = 1, .headless = true, .onLogged = [this](const LogEntry& a_Entry) {
                     m_Log.push_back(a_Entry);
                     if (a_Entry.IsFailure())
                         m_UnclaimedErrors.push_back(a_Entry.text);
                 }};
}

EngineTest::~EngineTest()
{
    // The engine goes first, so that errors logged while it quits are still checked and its files
    // are closed before the folder is removed.
    Stop();
    EXPECT_THAT(m_UnclaimedErrors, ::testing::IsEmpty()) << "The log holds errors that the test did not expect.";
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_TemporaryFolder, ignored);
}

void EngineTest::Start()
{
    if (m_Game.scenes.empty())
        m_Game.scenes.push_back({"Test", [](SceneBuilder&) {}});
    // emplace destroys a running engine before it builds the next, so two never share the data
    // folder.
    m_Engine.emplace(m_Game, m_Options);
}

void EngineTest::Start(std::function<void(SceneBuilder&)> a_Build)
{
    // An earlier "Test" scene is dropped, so a second call replaces it instead of adding a
    // duplicate name.
    std::erase_if(m_Game.scenes, [](const SceneDefinition& a_Scene) { return a_Scene.name == "Test"; });
    m_Game.scenes.push_back({"Test", std::move(a_Build)});
    m_Options.startScene = "Test";
    Start();
}

void EngineTest::Stop() { m_Engine.reset(); }

void EngineTest::RunFrames(int a_Count)
{
    for (int frame = 0; frame < a_Count; ++frame)
        m_Engine.value().Frame(m_FrameTime, Engine::Drawing::Skip);
}

// Rounding keeps a quotient such as 14.9999 from losing a frame: 0.3 s at 0.02 s a frame gives 15.
void EngineTest::RunSeconds(float a_Seconds) { RunFrames(int(std::lround(a_Seconds / m_FrameTime))); }

bool EngineTest::RunUntil(const std::function<bool()>& a_Condition, float a_TimeLimit)
{
    // The condition is tested once more after the last frame, so a limit of 3 frames allows 4
    // tests, and a limit of 0 still allows one.
    for (long framesLeft = std::lround(a_TimeLimit / m_FrameTime); !a_Condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        RunFrames();
    }
    return true;
}

FrameCost EngineTest::DrawFrame() { return m_Engine.value().Frame(m_FrameTime, Engine::Drawing::Draw); }

void EngineTest::PressKey(Key a_Key)
{
    SetKey(a_Key, true);
    SetKey(a_Key, false);
    RunFrames(2);
}

void EngineTest::PressButton(const VirtualPad& a_Pad, PadButton a_Button)
{
    // Unlike the keys, the button gets a frame run after each change.
    for (const bool down : {true, false}) {
        a_Pad.SetButton(a_Button, down);
        RunFrames();
    }
}

void EngineTest::Click(Vector2 a_Position)
{
    SetMouseButton(a_Position, true);
    SetMouseButton(a_Position, false);
    RunFrames(2);
}

void EngineTest::Tap(Vector2 a_Position)
{
    FingerDown(a_Position);
    FingerUp(a_Position);
    RunFrames(2);
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(m_UnclaimedErrors, {}); }

int EngineTest::CountLogged(std::string_view a_Text) const
{
    return int(std::ranges::count_if(
        m_Log, [&](const LogEntry& a_Entry) { return a_Entry.text.find(a_Text) != a_Text.npos; }));
}

::testing::AssertionResult IsNear(Vector3 a_Actual, Vector3 a_Expected, float a_Tolerance)
{
    if (Distance(a_Actual, a_Expected) <= a_Tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(a_Actual) << " is not within " << a_Tolerance
                                         << " of " << ::testing::PrintToString(a_Expected);
}

} // namespace test

namespace engine {

// GoogleTest finds these by argument-dependent lookup, so they must stay in the namespace of the
// vectors.
void PrintTo(Vector2 a_Vector, std::ostream* a_Stream) { *a_Stream << fmt::format("({}, {})", a_Vector.x, a_Vector.y); }

void PrintTo(Vector3 a_Vector, std::ostream* a_Stream)
{
    *a_Stream << fmt::format("({}, {}, {})", a_Vector.x, a_Vector.y, a_Vector.z);
}

} // namespace engine
