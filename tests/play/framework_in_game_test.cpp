/*
 * Starts the whole game and checks what must outlast a restart or a change of scene: a stored
 * preference, and the quality chosen from the frame rate.
 */
#include "engine/render/post_process.h"
#include "engine/render/quality_settings.h"
#include "framework/persistence/save_store/qnt_prefs.h"
#include "framework/quality/quality_adaption.h"
#include "tests/play/game_test.h"

using namespace engine;
using namespace test;

namespace {

using FrameworkInGameTest = GameTest;

TEST_F(FrameworkInGameTest, TheSaveIsWrittenAtQuitAndLoadedAtTheNextStart)
{
    Start();
    EXPECT_TRUE(is_empty(m_Options.dataFolder / "Saves"));
    qntPrefs::Set("shells", 3);
    // Nothing was on disk after the first start, so the file and the value found now come from
    // ending that run.
    Start();
    EXPECT_TRUE(exists(m_Options.dataFolder / "Saves/qntSaveFile.qntsf"));
    EXPECT_EQ(qntPrefs::GetValue<int>("shells"), 3);
}

TEST_F(FrameworkInGameTest, ASlowMachineLosesThePostEffectsForTheRestOfTheRun)
{
    for (const float rate : {60.0f, 20.0f}) {
        const bool slow = rate < 30;
        // Set before Boot, as the measuring begins there: 1/60 s a frame must give High, 1/20 s
        // Low.
        m_FrameTime = 1 / rate;
        Boot();
        ASSERT_TRUE(RunUntil([] { return The<QNT::QualityAdaption>().m_finishedTesting; }, 20));
        EXPECT_EQ(QualitySettings::Current().name, slow ? "Low" : "High");
        EXPECT_NE(The<PostProcessVolume>().m_Profile.bloom->active, slow);

        // The choice must hold for the next scene's volume too.
        SceneManager::Load("DevCoast");
        RunFrames();
        EXPECT_NE(The<PostProcessVolume>().m_Profile.bloom->active, slow);
    }
}

} // namespace
