#pragma once

#include "engine/core/time.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/virtual_input.h"

#include <gmock/gmock.h>

#include <optional>

namespace test {

/// The one fixture: a headless run of the engine in a data folder of its own.
///
/// Fill in `m_Game` and `m_Options` as needed, then `Start`. A test fails if an error or an exception
/// is logged that it does not claim with `TakeErrors`. Everything is public so that helpers can drive it.
class EngineTest : public ::testing::Test {
public:
    EngineTest();
    ~EngineTest() override;

    /// Starts `m_Game`, with an empty scene "Test" if it has none. A run that is going is quit first,
    /// so a second call is a restart on the same data folder.
    void Start();

    /// Starts in a scene "Test" that the function builds.
    void Start(std::function<void(engine::SceneBuilder&)> a_Build);

    /// Quits the run and frees all of its state.
    void Stop();

    /// Frames of `m_FrameTime`, not drawn.
    void RunFrames(int a_Count = 1);
    void RunSeconds(float a_Seconds);

    /// Tests before each frame; false when so many seconds pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& a_Condition, float a_TimeLimit = 10);

    /// One frame that is drawn as well.
    engine::FrameCost DrawFrame();

    // Each of these holds for a frame and then runs the frame of the release.
    void PressKey(engine::Key a_Key);
    void PressButton(const VirtualPad& a_Pad, engine::PadButton a_Button);
    void Click(engine::Vector2 a_Position);
    void Tap(engine::Vector2 a_Position);

    /// The texts of the errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();

    /// How many lines of any type so far contain the text.
    int CountLogged(std::string_view a_Text) const;

    /// A new active object with a `T` on it.
    template <class T, class... Args> static T& Spawn(Args&&... a_Args)
    {
        return engine::SceneObject::Create().AddComponent<T>(std::forward<Args>(a_Args)...);
    }

    engine::GameDefinition m_Game{.productName = "Test"};
    engine::RunOptions m_Options;
    float m_FrameTime = engine::Time::FIXED_DELTA;
    std::vector<engine::LogEntry> m_Log;
    std::optional<engine::Engine> m_Engine;

private:
    std::filesystem::path m_TemporaryFolder;
    std::vector<std::string> m_UnclaimedErrors;
};

/// `EXPECT_TRUE(IsNear(a, b))`.
::testing::AssertionResult IsNear(engine::Vector3 a_Actual, engine::Vector3 a_Expected, float a_Tolerance = 0.001f);

} // namespace test

namespace engine {

void PrintTo(Vector2 a_Vector, std::ostream* a_Stream);
void PrintTo(Vector3 a_Vector, std::ostream* a_Stream);

} // namespace engine
