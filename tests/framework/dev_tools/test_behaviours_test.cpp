/*
 * Runs the movie recorder and the cube behaviours frame by frame and checks what they leave
 * behind. The recorder is judged by its picture files, read back through the external identify
 * command, the cubes by the number and speed of the rigid bodies in the scene. The behaviours act
 * while frames run, so a test makes its settings before the frames that need them.
 */
#include "engine/host/screen.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/files.h"
#include "framework/dev_tools/test_behaviours/cube_behaviours.h"
#include "framework/dev_tools/test_behaviours/editor_movie_creator.h"
#include "tests/support/shell.h"
#include "tests/support/stage.h"

using namespace engine;
using namespace QNT;
namespace fs = std::filesystem;

namespace test {
namespace {

class MovieCreatorTest : public Stage {
public:
    MovieCreatorTest()
    {
        // The member initialiser has already spawned the recorder, but no frame has run yet.
        // "Take" is a prefix to which the recorder adds a number.
        m_Recorder.m_OutputFolder = m_Options.dataFolder / "Take";
        m_Recorder.m_HRes = 64;
        m_Recorder.m_VRes = 32;
        m_Recorder.m_DoRecording = true;
    }

    /// The name and the size of each picture.
    std::string ShotsIn(const std::string& a_Folder) const
    {
        return RunCommand("identify -format '%f %wx%h;' " + (m_Options.dataFolder / a_Folder / "*").string()).output;
    }

    EditorMovieCreator& m_Recorder = Spawn<EditorMovieCreator>();
};

// Take1 and Take2 are occupied, so the pictures go to Take3. The window from 7 to 8 includes both
// ends, and the multiplier turns 64x32 into 128x64.
TEST_F(MovieCreatorTest, WritesItsWindowOfFramesIntoTheFirstFreeFolder)
{
    fs::create_directory(m_Options.dataFolder / "Take1");
    fs::create_directory(m_Options.dataFolder / "Take2");
    m_Recorder.m_FirstRecordFrame = 7;
    m_Recorder.m_LastRecordFrame = 8;
    m_Recorder.m_SizeMultiplier = 2;
    RunFrames(12);
    EXPECT_EQ(ShotsIn("Take3"), "shot_0007.png 128x64;shot_0008.png 128x64;");
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 25);
}

TEST_F(MovieCreatorTest, CountsCapturesFromATextureAcrossAPause)
{
    m_Recorder.m_StartCaptureFileAtZero = m_Recorder.m_CaptureFromTexture = true;
    m_Recorder.m_CameraTexture = std::make_shared<RenderTexture>(8, 4);
    RunFrames();
    m_Recorder.m_RecordingPaused = true;
    RunFrames(3);
    // The capture rate holds during the pause, yet the paused frames use up no numbers: the next
    // picture is 1, not 4.
    EXPECT_EQ(Time::CaptureRate(), 10);
    m_Recorder.m_RecordingPaused = false;
    RunFrames();
    EXPECT_EQ(ShotsIn("Take1"), "shot_0000.png 8x4;shot_0001.png 8x4;");
}

TEST_F(MovieCreatorTest, ReportsWhatItCannotWrite)
{
    WriteFileAtomically(m_Options.dataFolder / "Take1", "A file in the way");
    RunFrames();
    m_Recorder.m_CaptureFromTexture = true;
    m_Recorder.m_CameraTexture = std::make_shared<RenderTexture>(8, 4);
    RunFrames();
    using ::testing::HasSubstr;
    // Two frames give three errors: the folder is reported once, the pictures one by one.
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(HasSubstr("could not be created"), HasSubstr("shot_0001.png"),
                                                     HasSubstr("shot_0002.png")));
}

using CubesTest = Stage;

TEST_F(CubesTest, CubesDropAtTheIntervalAndDieInTheKiller)
{
    m_FrameTime = 0.1f;
    RunFrames();
    int made = 0;
    // Has no template, so it must add nothing to the count.
    Spawn<CubeSpawner>();
    auto& spawner = Spawn<CubeSpawner>();
    spawner.Interval = 0.25f;
    spawner.CubeTemplate = Template("Cube", [&](SceneObject& a_Root) {
        ++made;
        a_Root.AddComponent<BoxCollider>().m_Size = Vector3::ONE * 0.1f;
        a_Root.AddComponent<RigidBody>();
    });
    auto& volume = Spawn<CubeKiller>().GetObject().AddComponent<BoxCollider>();
    volume.m_IsTrigger = true;
    volume.m_Centre = {0, -3, 0};

    RunFrames(30);
    // With frames of 0.1 seconds the interval of 0.25 is passed at every third one, so 30 frames
    // make 10 cubes. Carrying the surplus over would make 12.
    EXPECT_EQ(made, 10);
    EXPECT_EQ(SceneManager::FindComponents<RigidBody>().size(), 3u);
}

TEST_F(CubesTest, AClickFiresOneCubeFromTheCamera)
{
    m_Camera->GetObject().SetTag(MAIN_CAMERA_TAG);
    m_Camera->GetObject().AddComponent<FPSControllerShoot>();
    Click(Screen::Size() / 2);
    RunFrames();
    const auto cubes = SceneManager::FindComponents<RigidBody>();
    ASSERT_EQ(cubes.size(), 1u);
    EXPECT_TRUE(IsNear(cubes[0]->Velocity(), Vector3::FORWARD * 1000 * Time::FIXED_DELTA, 1));
}

} // namespace
} // namespace test
