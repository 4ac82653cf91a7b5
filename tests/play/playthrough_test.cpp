/*
 * Plays the story from a new game to the ending on each device, then revisits the minigames and
 * reads the achievements from the saved file. Each stage builds on the progress of the one before,
 * so their order is fixed and a fatal failure must stop the rest. An `ASSERT` leaves just the
 * function it stands in, which is why calls between the helpers are wrapped in
 * `ASSERT_NO_FATAL_FAILURE`. Visits to minigames share one path: enter from the hub, play, go back
 * to the same hub.
 */
#include "content/ui/gallery.h"
#include "engine/storage/files.h"
#include "tests/play/players/flight_players.h"
#include "tests/play/players/hub_player.h"
#include "tests/play/players/sand_player.h"
#include "tests/play/players/swimming_player.h"
#include "tests/play/players/throwing_player.h"

using namespace engine;
using namespace test;

namespace {

/// The whole game from an empty data folder, by input alone.
struct PlaythroughTest : DeviceTest {
    /// Enters a minigame from the hub, plays it, and comes back.
    void Visit(const std::string& a_Scene, const std::function<void(GameTest&)>& a_Play)
    {
        SCOPED_TRACE(a_Scene);
        // Read before entering, since the active scene is another one afterwards.
        const std::string hub = SceneManager::ActiveScene().Name();
        ASSERT_NO_FATAL_FAILURE(EnterHotspot(*this, a_Scene));
        ASSERT_NO_FATAL_FAILURE(a_Play(*this));
        // Needs no wrapping as the last statement: the check around `Visit` also sees a fatal
        // failure from in here.
        GoBackTo(hub);
    }

    void GoBackTo(const std::string& a_Scene)
    {
        Do("Back", Key::Escape, PadButton::Back);
        ASSERT_TRUE(Reaches(a_Scene));
    }

    void WalkOnTo(const std::string& a_Scene)
    {
        ASSERT_NO_FATAL_FAILURE(WalkToEnd(*this));
        // Compares at once without waiting, so `WalkToEnd` must return with the next scene already
        // active.
        ASSERT_EQ(SceneManager::ActiveScene().Name(), a_Scene);
    }

    void PlayTheMorning()
    {
        Use("New game");
        ASSERT_TRUE(Reaches("HubActOne"));
        ASSERT_NO_FATAL_FAILURE(Visit("Cockles", PlayCockles));
        ASSERT_NO_FATAL_FAILURE(Visit("Drawing", PlayDrawing));
        ASSERT_NO_FATAL_FAILURE(Visit("Feeding", PlayFeeding));
        WalkOnTo("HubActTwo");
    }

    void QuitAndContinue()
    {
        Do("Menu", Key::H, PadButton::Start);
        ASSERT_TRUE(RunUntil([] { return CanUse("Quit"); }));
        ASSERT_TRUE(Reaches("HubActTwo"));
        Use("Quit");
        // The engine must be down before `Boot`, so that what "Continue" finds has come through
        // the data folder.
        ASSERT_TRUE(RunUntil([&] { return m_Engine->HasQuit(); }));
        Boot();
        Use("Continue");
        ASSERT_TRUE(Reaches("HubActTwo"));
    }

    void PlayTheNoon()
    {
        const auto ride = [](GameTest& a_Game) { PlayDunes(a_Game); };
        ASSERT_NO_FATAL_FAILURE(Visit("Fetch", PlayFetch));
        ASSERT_NO_FATAL_FAILURE(Visit("Swimming", PlaySwimming));
        ASSERT_NO_FATAL_FAILURE(Visit("Dunes", ride));
        ASSERT_NO_FATAL_FAILURE(Visit("DunesRoll", ride));
        ASSERT_NO_FATAL_FAILURE(Visit("Sanctuary", PlaySanctuary));
        WalkOnTo("HubSailors");
    }

    void PlayToTheEnd()
    {
        ASSERT_NO_FATAL_FAILURE(WalkOnTo("Sailors"));
        ASSERT_NO_FATAL_FAILURE(PlaySailors(*this));
        // The sailors' scene is left with a key of its own, not by going back or walking on.
        Do("Continue", Key::N, PadButton::North);
        ASSERT_TRUE(Reaches("HubHunters"));
        ASSERT_NO_FATAL_FAILURE(WalkOnTo("Eternal"));
        ASSERT_NO_FATAL_FAILURE(PlayEternal(*this));
        ASSERT_TRUE(Reaches("Ending", 15));
        ReadEnding(*this);
    }

    void RememberEveryMinigame()
    {
        // Back from each, the title opens on the remember screen again.
        Use("Remember");
        for (const auto& minigame : content::MINIGAMES) {
            SCOPED_TRACE(minigame.scene);
            // The button goes by the scene's name, so one entry drives both the press and the
            // check of where it leads.
            Use(minigame.scene);
            ASSERT_TRUE(Reaches(minigame.scene));
            RunSeconds(1);
            ASSERT_NO_FATAL_FAILURE(GoBackTo("Title"));
        }
    }
};

TEST_P(PlaythroughTest, FromTheFirstRunToTheLastAchievement)
{
    Boot();
    ASSERT_NO_FATAL_FAILURE(PlayTheMorning());
    ASSERT_NO_FATAL_FAILURE(QuitAndContinue());
    ASSERT_NO_FATAL_FAILURE(PlayTheNoon());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    ASSERT_NO_FATAL_FAILURE(RememberEveryMinigame());
    CloseWindow();
    // Gives the engine frames in which to act on the closed window before the file is read.
    RunFrames();

    const std::string progress = ReadFile(m_Options.dataFolder / "preferences.json");
    // The closing quote in the pattern keeps number 1 from being found in "achievement11".
    for (int number = 1; number <= 11; ++number)
        EXPECT_THAT(progress, testing::HasSubstr(fmt::format("\"achievement{}\": 1", number)));
}

INSTANTIATE_TEST_SUITE_P(, PlaythroughTest, DeviceTest::AllDevices(), testing::PrintToStringParamName());

} // namespace
