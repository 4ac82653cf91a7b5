/*
 * Plays the title scene as a player would, by pad, keys, mouse and finger, and checks what is
 * selected, shown and saved. Input is followed by run frames, because the controls answer only as
 * the engine steps, and a change of page often needs a longer wait. Progress is laid down at boot,
 * so the flags given there decide which cards of the remember screen open. Controls are looked up
 * by a name that stays the same when the language changes.
 */
#include "content/ui/gallery.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/localization.h"
#include "framework/persistence/preferences/local_player_prefs.h"
#include "game/hub/audio/audio_volume_mixer.h"
#include "game/shell/progress/save_system.h"
#include "tests/play/shell_test.h"

using namespace engine;
using namespace test;
using namespace Corvel;
using QNT::LocalPlayerPrefs;

namespace {

using TitleTest = ShellTest;

TEST_F(TitleTest, APadThatIsPluggedInLaterReachesEverySetting)
{
    Boot();
    MoveMouse({900, 400});
    RunFrames(2);
    EXPECT_EQ(SelectedName(), "");

    // The pad exists only from here on, after the boot, so the selection must appear without a
    // restart.
    const VirtualPad pad;
    RunFrames(3);
    EXPECT_EQ(SelectedName(), "New game");
    const auto press = [&](std::initializer_list<PadButton> a_Buttons) {
        for (const PadButton button : a_Buttons) {
            PressButton(pad, button);
            RunSeconds(0.6f);
        }
    };
    using enum PadButton;

    // After the mouse, the first input only settles on the first button.
    press({Down, Down, South, Down, Left, Left, Down, Left});
    // Two Lefts on the music leave 0.8 and one Left a row further down leaves 0.9, as steps of 0.1
    // from 1 would.
    EXPECT_NEAR(AudioVolumeMixer::MusicVolume(), 0.8f, 0.001f);
    EXPECT_NEAR(AudioVolumeMixer::SFXVolume(), 0.9f, 0.001f);

    press({Down, South});
    EXPECT_TRUE(IsTextShown("Français"));
    press({East});
    EXPECT_TRUE(IsTextShown("Nouvelle partie"));
    // The label is French by now, yet the name compared here is still the English one.
    EXPECT_EQ(SelectedName(), "New game");
}

TEST_F(TitleTest, ThePagesScrollByKeysAndFingerAndBackLeavesStepByStep)
{
    Boot();
    Use("About");
    Use("Credits");
    // The reference is kept while the page is left and opened again, so it relies on the same
    // object being reused.
    const ScrollRect& page = *SceneManager::FindComponent<ScrollRect>();
    EXPECT_TRUE(IsTextShown("Vollkorn"));

    SetKey(Key::Down, true);
    RunSeconds(2);
    SetKey(Key::Down, false);
    RunSeconds(0.5f);
    EXPECT_EQ(page.VerticalNormalizedPosition(), 0);
    // The keys have reached the bottom, position 0; dragging from y 400 to 300 must bring the page
    // back up.
    FingerDown({800, 400});
    RunFrames();
    MoveFinger({800, 300});
    RunFrames();
    FingerUp({800, 300});
    RunFrames();
    EXPECT_GT(page.VerticalNormalizedPosition(), 0.1f);

    Use("Pellomar");
    Use("Credits");
    // Position 1 is the top: the page starts over although it was left partway down.
    EXPECT_EQ(page.VerticalNormalizedPosition(), 1);

    PressKey(Key::Escape);
    Use("About");
    RunSeconds(1);
    EXPECT_TRUE(CanUse("Music")) << "it opens on the settings";
    Use("Back");
    RunSeconds(1);
    PressKey(Key::Escape);
    EXPECT_TRUE(m_Engine->HasQuit());
}

TEST_F(TitleTest, RememberPulsesOnlyTheFirstTime)
{
    // A pulse shows as a change of colour between two samples 0.3 s apart.
    const auto pulses = [this] {
        const Color before = FindControl("Remember")->m_TargetGraphic->GetColor();
        RunSeconds(0.3f);
        return FindControl("Remember")->m_TargetGraphic->GetColor() != before;
    };
    BootWithProgress(1, 1);
    EXPECT_TRUE(pulses());
    // This boot is given no progress and runs on what the first one left, so Remember stays usable
    // but has already had its pulse.
    Boot();
    EXPECT_FALSE(pulses());
    EXPECT_TRUE(CanUse("Remember"));
}

TEST_F(TitleTest, RememberOffersOnlyWhatIsUnlockedAndCountsOnlyWhatIsPlayed)
{
    // Fetch is unlocked below but has no scene to load, which makes a card that can be chosen and
    // then fails.
    std::erase_if(m_Game.scenes, [](const SceneDefinition& a_Scene) { return a_Scene.name == "Fetch"; });
    BootWithProgress(int(HubFlags::ActTwo), int(MinigameFlags::Fetch | MinigameFlags::Sailors));
    Use("Remember");
    RunSeconds(1);
    const auto look = [](const char* a_Card) { return FindControl(a_Card)->TargetImage(); };
    EXPECT_FALSE(CanUse("Cockles") || CanUse("HubActOne"));
    EXPECT_EQ(look("Cockles")->ShownSprite(), look("Dunes")->ShownSprite()) << "both show the padlock";
    EXPECT_EQ(look("Cockles")->ShownSprite(), look("DunesRoll")->ShownSprite()) << "the tumble shares the dunes' lock";
    EXPECT_NE(look("Cockles")->ShownSprite(), look("Sailors")->ShownSprite());
    // A locked hub is told by its tint, where a locked pastime shows the padlock sprite.
    EXPECT_EQ(look("HubActOne")->GetColor(), content::LOCKED_HUB_TINT);

    Use("Fetch");
    // Taking the error claims it; left in the list, it would fail the test when the fixture is
    // destroyed.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Fetch")));
    Use("Sailors");
    ASSERT_TRUE(Reaches("Sailors"));
    // The value must equal the Sailors flag alone: Fetch was chosen too, but it never ran and so
    // must not count.
    EXPECT_EQ(LocalPlayerPrefs::GetInt(SaveSystem::MINIGAMES_PLAYED_FROM_REMEMBER), int(MinigameFlags::Sailors));

    // Back from a pastime replayed from here, the player is where he chose it, and can leave it for the title's
    // first screen as before.
    Use("Back");
    ASSERT_TRUE(Reaches("Title"));
    EXPECT_TRUE(RunUntil([] { return CanUse("Sailors"); }, 3)) << "the remember screen shows again";
    EXPECT_FALSE(CanUse("Continue") || CanUse("New game"));
    Use("Back");
    EXPECT_TRUE(RunUntil([] { return CanUse("New game"); }, 3));
    Use("Remember");
    Use("HubActTwo");
    EXPECT_TRUE(Reaches("HubActTwo"));
}

// Back from a card, the keys go on from that card, not from the first place.
TEST_F(TitleTest, BackFromACardTheKeysGoOnFromIt)
{
    m_Device = Device::Keyboard;
    BootWithProgress(int(HubFlags::ActTwo), int(MinigameFlags::Fetch | MinigameFlags::Sailors));
    Use("Remember");
    Use("Sailors");
    ASSERT_TRUE(Reaches("Sailors"));
    PressKey(Key::Escape);
    ASSERT_TRUE(Reaches("Title"));
    ASSERT_TRUE(RunUntil([] { return CanUse("Sailors"); }, 3));
    // A card can be usable before the selection has returned to it, so the name is read half a
    // second later.
    RunSeconds(0.5f);
    EXPECT_EQ(SelectedName(), "Sailors");
}

// The tumble has no mark of its own in the save: the dunes' mark opens its card too.
TEST_F(TitleTest, TheTumbleIsRememberedWithTheDunes)
{
    BootWithProgress(int(HubFlags::ActTwo), int(MinigameFlags::Dunes));
    Use("Remember");
    RunSeconds(1);
    EXPECT_TRUE(CanUse("Dunes"));
    Use("DunesRoll");
    EXPECT_TRUE(Reaches("DunesRoll"));
}

TEST_F(TitleTest, EveryTextOfTheShellIsInTheTableAndFitsInBothLanguages)
{
    ForEachText({"Splash", "PreMainMenu", "Title", "MainMenu", "MinigameSelect", "MinigameUI"},
                [](const char*, std::string_view, Text& a_Text) {
                    if (a_Text.m_Fit != TextFit::Shrink)
                        return;
                    // It may shrink a little, but not until it looks out of place.
                    a_Text.m_Fit = TextFit::None;
                    // With shrinking off, the text is measured at 85% of its set size: a size of
                    // 40 must fit its box at 34.
                    a_Text.m_FontSize *= 0.85f;
                    EXPECT_LE(a_Text.TextSize().y, a_Text.GetRectTransform().Size().y) << a_Text.GetText();
                    a_Text.m_FontSize /= 0.85f;
                    a_Text.m_Fit = TextFit::Shrink;
                });
    // A missing key is looked for in the whole log, whatever type of line reports it.
    EXPECT_EQ(CountLogged("There is no text for the key"), 0);
}

} // namespace
