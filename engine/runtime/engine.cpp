/*
 * Runs a game from start-up to shutdown by calling the other systems in a fixed order. The
 * constructor sets up the services and brings the first scene to its start steps; after that each
 * frame polls the window, simulates, draws or skips, and then deals with a request to quit. While
 * the application is paused, a frame only polls and checks for that request. Both ways of quitting
 * announce it first and then tear down, and m_HasQuit keeps that from happening twice.
 */
#include "engine/runtime/engine.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/animation/virtual_camera.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/display.h"
#include "engine/host/internal/event_pump.h"
#include "engine/input/input_mapping.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/rendering.h"
#include "engine/render/shader_values.h"
#include "engine/scene/internal/delayed_calls.h"
#include "engine/scene/internal/lifecycle.h"
#include "engine/scene/internal/routine_scheduler.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/ui/immediate/gui.h"
#include "engine/ui/user_interface.h"

#include <malloc.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int PAUSED_FRAME_RATE = 10;

/// The software renderer frees and takes megabytes every frame; returning them to the system each
/// time would triple its cost.
void KeepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
}

template <class Call> void Broadcast(Call a_Call)
{
    for (SceneObject* object : SceneManager::ActiveObjects())
        object->Notify<Component>(a_Call, SceneObject::Audience::All);
}

} // namespace

Engine::Engine(GameDefinition a_Game, const RunOptions& a_Options)
{
    KeepFreedMemory();
    Time::Reset();
    try {
        // The first service, and so the last to go: others hold things that live in its context.
        Service<Display>().Open(a_Game.productName, a_Options.width, a_Options.height, a_Options.headless);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the store is emptied here.
        RunStore::Clear();
        throw;
    }
    Log::OnLogged().Subscribe(a_Options.onLogged);

    Application::State& application = Application::GetState();
    application.productName = a_Game.productName;
    application.dataPath = Service<DataFolder>().Open(a_Options.dataFolder);
    application.headless = a_Options.headless;

    Random::Shared() = Random(a_Options.seed);
    Preferences::Open(application.dataPath, a_Options.dataFolder);
    InputMapping::Begin(a_Game.inputMap);
    InputMapping::SetPressClaim(&UserInterface::IsControlAt);
    Shader::AddFiles(a_Game.shaders);
    // Only the resources and scenes are moved out of a_Game; the hooks below are still read from
    // it.
    Resources::Begin(std::move(a_Game.resources));
    SceneManager::Begin(std::move(a_Game.scenes));

    for (const auto& hook : a_Game.beforeFirstScene)
        Guarded(nullptr, hook);
    if (a_Options.startScene.empty())
        SceneManager::Load(0);
    else
        SceneManager::Load(a_Options.startScene);
    // Carries out the queued load now instead of in the first Simulate, so that the hooks below
    // find the scene created.
    SceneManager::RunQueue();
    for (const auto& hook : a_Game.afterFirstScene)
        Guarded(nullptr, hook);
    Lifecycle::RunStartSteps();
}

Engine::~Engine()
{
    Quit();
    // Comes after Quit, since the shutdown still uses services.
    RunStore::Clear();
}

void Engine::Run()
{
    auto frameStart = Clock::now();
    // No frame has been measured yet, so the first one stands for one fixed step.
    Seconds lastFrame(Time::FIXED_DELTA);
    while (!m_HasQuit) {
        Frame(float(lastFrame.count()), Drawing::Draw);

        // A little faster than the display, so that where it paces the frames this sleep does not.
        const int target = Application::IsPaused() ? PAUSED_FRAME_RATE : Application::TargetFrameRate();
        // Without a target rate, a 60 Hz display gives 63 frames a second, a wait of about 15.9 ms
        // where the display takes 16.7.
        const double rate = target > 0 ? target : Service<Display>().RefreshRate() * 1.05;
        std::this_thread::sleep_until(frameStart + Seconds(1 / rate));

        const auto now = Clock::now();
        // Measures from wake to wake, so the sleep counts as part of the frame and no time is lost
        // between frames.
        lastFrame = now - std::exchange(frameStart, now);
    }
}

FrameCost Engine::Frame(float a_Seconds, Drawing a_Drawing)
{
    if (m_HasQuit)
        return {};
    const auto start = Clock::now();
    Seconds drawing{};

    PollHost();
    if (!Application::IsPaused()) {
        // What the player cannot see or hear yet must not run on without him: the game waits behind the cover that a
        // preparation needs.
        Time::BeginFrame(a_Seconds, Rendering::IsPreparing() || (Audio::IsHolding() && Audio::IsPreparing()));
        InputMapping::Update();
        Simulate();
        // A waiting screenshot has the frame drawn even when the caller asked to skip it.
        if (a_Drawing == Drawing::Draw || ScreenCapture::IsPending()) {
            const auto drawStart = Clock::now();
            Draw();
            drawing = Clock::now() - drawStart;
        } else {
            // Ends a preparation that undrawn frames could not finish; otherwise BeginFrame would
            // go on being told to wait for it.
            Rendering::SkipFrame();
        }
        RoutineScheduler::Resume(RoutineState::Moment::EndOfFrame);
        Lifecycle::EndFrame();
    }
    // Taken before the quit handling, so the cost of a shutdown is not counted.
    const Seconds total = Clock::now() - start;

    if (Application::State& application = Application::GetState(); application.quitRequested) {
        AnnounceQuit();
        // Listeners have just run with quitting set. If one of them cleared quitRequested, this
        // takes quitting back and the game goes on. Engine::Quit has no such step, so it cannot be
        // refused.
        application.quitting = application.quitRequested;
        if (application.quitting)
            Shutdown();
    }
    return {(total - drawing).count(), total.count()};
}

void Engine::PollHost()
{
    const EventPump::WindowState window = Service<EventPump>().Poll();
    Application::State& application = Application::GetState();
    // Adds to the flag instead of assigning it, so a request made by the game itself is not lost
    // when the window has none.
    application.quitRequested |= window.closeRequested;
    // The exchange stores the new state before the broadcast, so components that ask already see
    // it, and they are told only when it changes.
    if (std::exchange(application.focused, window.focused) != window.focused)
        Broadcast([&](Component& a_Component) { a_Component.OnApplicationFocus(window.focused); });
    const bool paused = window.minimised && !application.runInBackground;
    if (std::exchange(application.paused, paused) != paused)
        Broadcast([&](Component& a_Component) { a_Component.OnApplicationPause(paused); });
}

// The components' fixed step and the physics animators come before Physics::Step, so what they
// change enters this same step. Routines that wait for a fixed step resume after it and see its
// result.
void Engine::FixedStep()
{
    Physics::BeginStep();
    Lifecycle::RunStep(Step::Fixed);
    StepPhysicsAnimators();
    Physics::Step();
    RoutineScheduler::Resume(RoutineState::Moment::FixedStep);
}

void Engine::Simulate()
{
    SceneManager::RunQueue();
    Lifecycle::RunStartSteps();

    // A frame may hold several fixed steps or none, depending on how much time has built up.
    while (Time::NextFixedStep())
        FixedStep();
    Physics::Interpolate();

    UserInterface::Update();
    Physics::SendPointerEvents();
    Lifecycle::RunStep(Step::Frame);

    RoutineScheduler::Resume(RoutineState::Moment::Frame);
    Service<DelayedCalls>().RunDue();
    Tween::StepAll();

    NavMeshAgent::UpdateAll();
    StepFrameAnimators();

    // Late steps follow tweens, agents and animators, so they see where this frame has put things.
    // The camera rigs come later still, and can follow what the late steps moved.
    Lifecycle::RunStep(Step::Late);

    StepCameraRigs();
    ParticleSystem::StepAll();
    Audio::Update();

    Gui::BeginPass();
    // Must stay between BeginPass and EndPass, which frame the components' immediate drawing.
    Lifecycle::RunStep(Step::Gui);
    Gui::EndPass();
}

void Engine::Draw()
{
    std::vector<DrawList> lists;
    UserInterface::Draw(lists);
    // Lists are drawn from first to last, so the immediate GUI lands on top of the user interface.
    Gui::Draw(lists);
    std::vector<DrawList> hidden;
    if (Rendering::IsPreparing())
        UserInterface::DrawHidden(hidden);
    Rendering::DrawFrame(lists, hidden);
    Rendering::Present();
}

void Engine::Quit()
{
    if (m_HasQuit)
        return;
    AnnounceQuit();
    Shutdown();
}

void Engine::AnnounceQuit()
{
    // Set before anyone is told, so listeners find it true. The scene still exists while they run.
    Application::GetState().quitting = true;
    Broadcast([](Component& a_Component) { a_Component.OnApplicationQuit(); });
    Application::OnQuitting().InvokeGuarded();
}

void Engine::Shutdown()
{
    // Set first, so a call to Quit during the teardown returns at once. Preferences are saved
    // last, which keeps what objects write while their scene ends.
    m_HasQuit = true;
    SceneManager::End();
    Resources::End();
    Preferences::Save();
}

} // namespace engine
