/*
 * Reads and writes the one `State` record behind the static interface. Nothing here acts on a
 * value: a setter just stores it, and quitting, pausing and pacing are left to code that looks at
 * the record, as `Engine` can through its friendship.
 */
#include "engine/core/application.h"

#include "engine/core/per_run.h"

namespace engine {

Application::State& Application::GetState() { return Service<State>(); }

const std::string& Application::ProductName() { return GetState().productName; }

const std::filesystem::path& Application::PersistentDataPath() { return GetState().dataPath; }

bool Application::IsHeadless() { return GetState().headless; }

void Application::Quit() { GetState().quitRequested = true; }

// Withdraws just the request; `quitting` keeps its value.
void Application::CancelQuit() { GetState().quitRequested = false; }

bool Application::IsQuitting() { return GetState().quitting; }

Event<>& Application::OnQuitting() { return GetState().onQuitting; }

bool Application::IsPaused() { return GetState().paused; }

bool Application::RunInBackground() { return GetState().runInBackground; }

void Application::SetRunInBackground(bool a_Run) { GetState().runInBackground = a_Run; }

int Application::TargetFrameRate() { return GetState().targetFrameRate; }

void Application::SetTargetFrameRate(int a_Rate) { GetState().targetFrameRate = a_Rate; }

} // namespace engine
