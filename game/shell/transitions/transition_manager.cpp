#include "game/shell/transitions/transition_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/number_text.h"
#include "engine/core/per_run.h"
#include "engine/reflection/reflect_enum.h"
#include "engine/render/rendering.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/spawning/qnt_scene_spawner.h"
#include "game/shell/transitions/loading_screen.h"
#include "game/shell/transitions/routine_hook.h"

#include <optional>
#include <ranges>

namespace Corvel::SceneTransitions {

using namespace engine;

ENGINE_REFLECT_ENUM(TransitionType, Push, PopAndPush, PopAllAndPush)

namespace {

using SceneStackItem = TransitionManager::SceneStackItem;

/// How long each frame behind the loading screen may spend preparing what the new scene draws, so that the
/// loading screen itself goes on moving.
constexpr float PREPARING_SECONDS_PER_FRAME = 1.0f / 30;

struct TransitionState {
    Template m_LoadingScreenTemplate;
    Ref<LoadingScreen> m_loadScreenReference;
    bool m_IsCurrentlyLoadingScene = false;
    Event<> OnCurrentSceneLoadingComplete;
    std::vector<SceneStackItem> m_SceneStack;
    Event<> m_OnTransition;
};

TransitionState& State() { return PerRun<TransitionState>(); }

bool ValidateTransition()
{
    for (const SceneStackItem& item : State().m_SceneStack | std::views::reverse)
        Log::Message(fmt::format("Scene Stack: {} | InstantFadeIn: {} | InstantFaceOut: {}", item.m_SceneName,
                                 BoolText(item.m_DoInstantFadeIn), BoolText(item.m_DoInstantFadeOut)));
    if (State().m_IsCurrentlyLoadingScene)
        Log::Message("Another scene transition is already in progress!");
    return !State().m_IsCurrentlyLoadingScene;
}

/// A name can come from an old save. Loading it would leave the player on the loading screen for ever.
bool CheckSceneExists(const std::string& a_SceneName)
{
    const bool exists = SceneManager::BuildIndexOf(a_SceneName) >= 0;
    if (!exists)
        Log::Error(fmt::format("Unable to transition to scene [{}] - it is not in the build.", a_SceneName));
    return exists;
}

/// The one in the scene, or else a new one there, which must be the active scene. Null when there is no template.
LoadingScreen* FindOrCreateLoadingScreen(const Scene& a_Scene)
{
    for (const SceneObject* root : a_Scene.RootObjects()) {
        if (auto* screen = root->GetComponentInChildren<LoadingScreen>())
            return screen;
    }
    const Template& source = State().m_LoadingScreenTemplate;
    return source ? Instantiate(source).GetComponentInChildren<LoadingScreen>() : nullptr;
}

bool IsPreparing() { return Rendering::IsPreparing() || Audio::IsPreparing(); }

bool FadeHasEnded() { return !State().m_loadScreenReference || State().m_loadScreenReference->CanContinue(); }

void ActivateNewestScene() { SceneManager::SetActiveScene(*SceneManager::LoadedScenes().back()); }

void TriggerCurrentSceneLoadingCompleteEvent()
{
    State().OnCurrentSceneLoadingComplete.InvokeGuarded();
    State().OnCurrentSceneLoadingComplete.Clear();
}

Routine LoadSceneRoutine(SceneStackItem a_Target)
{
    TransitionState& state = State();
    const Ref<Scene> origin = SceneManager::ActiveScene();

    Ref<Scene> curtain = SceneManager::FindScene(TransitionManager::LOADING_SCREEN_SCENE);
    if (!curtain)
        curtain = SceneManager::CreateScene(TransitionManager::LOADING_SCREEN_SCENE);
    SceneManager::SetActiveScene(*curtain);
    state.m_loadScreenReference = FindOrCreateLoadingScreen(*curtain);
    SceneManager::SetActiveScene(*origin);

    if (!a_Target.m_DoInstantFadeIn && state.m_loadScreenReference) {
        state.m_loadScreenReference->FadeIn();
        co_await WaitUntil(FadeHasEnded);
    }

    // The new scene is heard from its start, as it is seen, and not before.
    std::optional<Audio::Hold> heldSounds(std::in_place);
    if (origin)
        SceneManager::UnloadAsync(*origin);
    const AsyncOperation load = SceneManager::LoadAsync(a_Target.m_SceneName, LoadMode::Additive);
    // Before the target starts, or whatever it spawns in its first frame would go away with the loading screen.
    load.WhenDone(&ActivateNewestScene);
    co_await load;
    Resources::UnloadUnusedAssets();

    if (!a_Target.m_DoInstantFadeOut && state.m_loadScreenReference) {
        // The first draw of each new kind is slow, and would freeze the fade; a sound whose clip is still being made
        // would come in late.
        Rendering::Prepare(PREPARING_SECONDS_PER_FRAME);
        state.m_loadScreenReference->FadeOut(&IsPreparing);
        co_await WaitWhile(&IsPreparing);
        heldSounds.reset();
        co_await WaitUntil(FadeHasEnded);
    }
    heldSounds.reset();

    if (!a_Target.m_KeepLoadingScreenScene && curtain)
        co_await SceneManager::UnloadAsync(*curtain);
    state.m_IsCurrentlyLoadingScene = false;
    TriggerCurrentSceneLoadingCompleteEvent();
}

void LoadTopScene()
{
    // Set before the listeners run, so that none of them can begin a second transition.
    State().m_IsCurrentlyLoadingScene = true;
    State().m_OnTransition.InvokeGuarded();
    QNT::Utilities::qntSceneSpawner::GetInstance<Hub::RoutineHook>(true, true)
        .StartRoutine(LoadSceneRoutine(State().m_SceneStack.back()));
}

} // namespace

void TransitionManager::OnApplicationStart()
{
    // Without a loading screen the scenes still change, with no fades.
    State().m_LoadingScreenTemplate = Resources::LoadTemplate(LOADING_SCREEN_RESOURCE);
    if (!State().m_LoadingScreenTemplate)
        Log::Warning(fmt::format("The resource [{}] is missing.", LOADING_SCREEN_RESOURCE));
    if (State().m_SceneStack.empty())
        State().m_SceneStack.push_back({SceneManager::ActiveScene().Name()});
}

bool TransitionManager::Push(const std::string& a_SceneName, bool a_InstantFadeIn, bool a_InstantFadeOut,
                             bool a_KeepLoadingScreenScene)
{
    return Transition(TransitionType::Push, {a_SceneName, a_InstantFadeIn, a_InstantFadeOut, a_KeepLoadingScreenScene});
}

bool TransitionManager::PopAndPush(const std::string& a_SceneName, bool a_InstantFadeIn, bool a_InstantFadeOut,
                                   bool a_KeepLoadingScreenScene)
{
    return Transition(TransitionType::PopAndPush,
                      {a_SceneName, a_InstantFadeIn, a_InstantFadeOut, a_KeepLoadingScreenScene});
}

bool TransitionManager::PopAllAndPush(const std::string& a_SceneName, bool a_InstantFadeIn, bool a_InstantFadeOut,
                                      bool a_KeepLoadingScreenScene)
{
    return Transition(TransitionType::PopAllAndPush,
                      {a_SceneName, a_InstantFadeIn, a_InstantFadeOut, a_KeepLoadingScreenScene});
}

bool TransitionManager::Transition(TransitionType a_Type, SceneStackItem a_Target)
{
    if (a_Type < TransitionType::Push || a_Type > TransitionType::PopAllAndPush)
        return false;
    if (!ValidateTransition()) {
        Log::Warning(fmt::format("Unable to {} scene [{}] - validate failed.", EnumName(a_Type), a_Target.m_SceneName));
        return false;
    }
    if (!CheckSceneExists(a_Target.m_SceneName))
        return false;

    std::vector<SceneStackItem>& stack = State().m_SceneStack;
    if (a_Type == TransitionType::PopAllAndPush)
        stack.clear();
    else if (a_Type == TransitionType::PopAndPush && !stack.empty())
        stack.pop_back();
    stack.push_back(std::move(a_Target));
    LoadTopScene();
    return true;
}

bool TransitionManager::Pop(bool a_InstantFadeIn, bool a_InstantFadeOut, bool a_KeepLoadingScreenScene)
{
    std::vector<SceneStackItem>& stack = State().m_SceneStack;
    if (stack.size() < 2) {
        Log::Error("Can't pop last scene in stack!");
        return false;
    }
    if (!ValidateTransition()) {
        Log::Warning("Unable to Pop scene - validate failed.");
        return false;
    }
    if (!CheckSceneExists(stack[stack.size() - 2].m_SceneName))
        return false;

    stack.pop_back();
    stack.back() = {stack.back().m_SceneName, a_InstantFadeIn, a_InstantFadeOut, a_KeepLoadingScreenScene};
    LoadTopScene();
    return true;
}

bool TransitionManager::IsCurrentlyLoadingScene() { return State().m_IsCurrentlyLoadingScene; }

bool TransitionManager::IsPictureCovered()
{
    const Ref<LoadingScreen>& screen = State().m_loadScreenReference;
    return screen && screen->IsOpaque();
}

std::optional<std::string> TransitionManager::TopStackSceneName()
{
    return SceneStack().empty() ? std::nullopt : std::optional(SceneStack().back().m_SceneName);
}

const std::vector<SceneStackItem>& TransitionManager::SceneStack() { return State().m_SceneStack; }

Event<>& TransitionManager::OnTransition() { return State().m_OnTransition; }

Event<>& TransitionManager::OnCurrentSceneLoadingComplete() { return State().OnCurrentSceneLoadingComplete; }

} // namespace Corvel::SceneTransitions
