/*
 * Checks in which frame each kind of wait resumes a coroutine, and how routines end when they are
 * stopped, deactivated, orphaned or hit by an exception. Runner's routines write the frame number
 * at each mark, so the lists show both the timing and the number of resumptions. StartRoutine runs
 * a routine up to its first wait at once, which puts the earliest marks in frame 0.
 */
#include "tests/support/engine_test.h"

using namespace engine;
using testing::ElementsAre, testing::HasSubstr;

namespace {

struct Runner : Component {
    std::vector<std::int64_t> m_Frames;
    RoutineHandle m_Handle;

    void Mark() { m_Frames.push_back(Time::FrameCount()); }

    Routine Forever()
    {
        for (;;) {
            Mark();
            co_await NextFrame{};
        }
    }

    template <class Wait> Routine After(Wait a_Wait)
    {
        co_await a_Wait;
        Mark();
    }

    // The wait comes first so that the action runs after StartRoutine has returned and the caller
    // has stored the handle.
    Routine InSecondStep(std::function<void()> a_Action)
    {
        co_await NextFrame{};
        a_Action();
        Mark();
        co_await Forever();
    }

    Routine Restarting()
    {
        co_await WaitForFrames{2};
        Mark();
        // Stops this routine too, though its current step still runs on to the next wait. The
        // replacement has to be started after this call, or it would be stopped as well.
        StopAllRoutines();
        StartRoutine(Restarting());
        co_await NextFrame{};
        ADD_FAILURE() << "A stopped routine was resumed.";
    }

    Routine Nesting()
    {
        co_await After(WaitForFrames{2});
        co_await After(WaitForFrames{0});
        // Awaiting a started routine differs from awaiting it directly: its mark falls in frame 5
        // and the caller goes on in frame 6, whereas the two direct calls above both mark frame 2
        // without a frame between.
        co_await StartRoutine(After(WaitForFrames{3}));
        Mark();
        co_await InSecondStep([] { throw std::runtime_error("from below"); });
        ADD_FAILURE() << "The exception did not reach the caller.";
    }
};

struct RoutineTest : test::EngineTest {
    void SetUp() override
    {
        Start();
        m_Runner = Spawn<Runner>();
    }

    Ref<Runner> m_Runner;
};

TEST_F(RoutineTest, EachWaitEndsInItsOwnFrame)
{
    Time::SetScale(0.5f);
    bool open = false;
    const auto resumesIn = [&](auto a_Wait) {
        Runner& runner = Spawn<Runner>();
        runner.StartRoutine(runner.After(a_Wait));
        return &runner.m_Frames;
    };
    // At half speed, 0.095 s of game time last 0.19 s, or 11.4 frames at 60 a second, so the wait
    // ends in frame 12. In real time it is 5.7 frames, so 6. A fixed step comes every second
    // frame. WaitUntil sees the flag in frame 5, after four frames with it unset, while WaitWhile
    // has nothing to wait for and goes on in frame 0.
    const std::pair<const std::vector<std::int64_t>*, int> cases[] = {
        {resumesIn(NextFrame{}), 1},
        {resumesIn(WaitForEndOfFrame{}), 1},
        {resumesIn(WaitForFixedStep{}), 2},
        {resumesIn(WaitForFrames{3}), 3},
        {resumesIn(WaitForSeconds{0}), 1},
        {resumesIn(WaitForSeconds{0.095f}), 12},
        {resumesIn(WaitForSecondsRealtime{0.095f}), 6},
        {resumesIn(WaitUntil([&] { return open; })), 5},
        {resumesIn(WaitWhile([&] { return open; })), 0},
        {resumesIn(Resources::UnloadUnusedAssets()), 1},
    };
    RunFrames(4);
    open = true;
    RunFrames(20);
    for (const auto& [frames, expected] : cases)
        EXPECT_THAT(*frames, ElementsAre(expected));
}

TEST_F(RoutineTest, OneThatStopsItselfFinishesItsStepAndNoMore)
{
    m_Runner->m_Handle =
        m_Runner->StartRoutine(m_Runner->InSecondStep([&] { m_Runner->StopRoutine(m_Runner->m_Handle); }));
    EXPECT_TRUE(m_Runner->m_Handle);
    RunFrames(4);
    // Both marks belong to the step that called StopRoutine: one follows the action, the other
    // opens Forever. The next wait is never resumed.
    EXPECT_THAT(m_Runner->m_Frames, ElementsAre(1, 1));
    EXPECT_FALSE(m_Runner->m_Handle);
}

TEST_F(RoutineTest, OneThatRestartsItselfStopsItsSiblingsBeforeTheirTurn)
{
    m_Runner->StartRoutine(m_Runner->Restarting());
    m_Runner->StartRoutine(m_Runner->Forever());
    RunFrames(6);
    // Forever marks 0 and 1. In frame 2 the first routine marks and stops it before its turn, so
    // there is only one 2. The restarted routine then marks every second frame.
    EXPECT_THAT(m_Runner->m_Frames, ElementsAre(0, 1, 2, 4, 6));
}

TEST_F(RoutineTest, DisablingLetsItRunButDeactivatingEndsItForGood)
{
    m_Runner->StartRoutine(m_Runner->Forever());
    m_Runner->SetEnabled(false);
    RunFrames();
    m_Runner->GetObject().SetActive(false);
    EXPECT_FALSE(m_Runner->StartRoutine(m_Runner->Forever()));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inactive")));
    m_Runner->GetObject().SetActive(true);
    RunFrames();
    // The refused routine doesn't run even its first step, and activating the object again doesn't
    // revive the old one.
    EXPECT_THAT(m_Runner->m_Frames, ElementsAre(0, 1));
}

TEST_F(RoutineTest, OneThatOutlivesItsOwnerOrItsTargetTouchesNoFreedMemory)
{
    const auto local = std::make_shared<int>();
    // The captured pointer tells whether the routine's state was freed. After the action the
    // routine still marks on its destroyed owner, so that memory must last until the step ends.
    m_Runner->StartRoutine(m_Runner->InSecondStep([this, local] { DestroyImmediately(m_Runner->GetObject()); }));
    Runner& follower = Spawn<Runner>();
    // Started second, so it finds the target already destroyed in the same frame. Using the empty
    // reference throws, which ends this routine.
    const RoutineHandle following = follower.StartRoutine(follower.InSecondStep([&] { m_Runner->Mark(); }));
    RunFrames(2);
    EXPECT_EQ(local.use_count(), 1);
    EXPECT_FALSE(following);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("destroyed")));
}

TEST_F(RoutineTest, AwaitedRoutinesRunAsPartOfTheirCallerAndPassOnExceptions)
{
    const RoutineHandle handle = m_Runner->StartRoutine(m_Runner->Nesting());
    RunFrames(10);
    EXPECT_THAT(m_Runner->m_Frames, ElementsAre(2, 2, 5, 6));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("from below")));
    EXPECT_FALSE(handle);
}

} // namespace
