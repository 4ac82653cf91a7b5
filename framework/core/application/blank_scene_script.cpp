/*
 * Takes the blank scene through a row of gates in OnFrame: target prepared, short countdown,
 * unused assets released, target loaded. Each gate leaves its result in a member, so a frame that
 * cannot go on returns and the next one resumes there. The target's name is read from
 * QNTApplication at each step.
 */
#include "framework/core/application/blank_scene_script.h"

#include "engine/scene/resources.h"
#include "framework/core/application/qnt_application.h"
#include "framework/core/application/qnt_build_helper.h"
#include "framework/core/singletons/static_behaviour_events.h"

namespace QNT {

using namespace engine;

namespace {

struct Preparation {
    BlankSceneScript::PrepareForSceneLoadHandler m_PrepareForSceneLoadHandler;
};

// The flag is cleared before the callbacks run, because a callback that calls
// LoadLevelThroughBlank sets it again and the reverse order would wipe that out.
void LeaveBlankScene()
{
    QNTApplication::SetIsInBlankScene(false);
    QNTApplication::OnLevelWasLoaded(0);
}

/// Runs on the relay, because the load takes the blank scene and its components away.
Routine LeaveBlankSceneAfter(AsyncOperation a_Load)
{
    co_await a_Load;
    LeaveBlankScene();
}

} // namespace

void BlankSceneScript::SetPrepareForSceneLoadHandler(PrepareForSceneLoadHandler a_Handler)
{
    PerRun<Preparation>().m_PrepareForSceneLoadHandler = std::move(a_Handler);
}

void BlankSceneScript::AddLoadingProgress(float& a_Progress, float& a_Total)
{
    if (qntBuildHelper::HasSceneInBuild(QNTApplication::levelToLoadAfterBlank())) {
        a_Progress += QNTApplication::GetStreamProgressForLevel(QNTApplication::levelToLoadAfterBlank());
        a_Total += 1;
    }
}

void BlankSceneScript::OnFrame()
{
    // Only the first frame calls PrepareTarget. If the completion runs inside that call, the same
    // frame carries on.
    if (!std::exchange(m_GettingAssetBundles, true))
        PrepareTarget();
    if (m_SceneLoaded || !m_AssetBundlesLoaded ||
        !QNTApplication::CanStreamedLevelBeLoaded(QNTApplication::levelToLoadAfterBlank()))
        return;
    // Starting from 1, the count drops to 0 and then to -1, so two frames return here and the
    // third goes on.
    if (m_FramesToWait >= 0) {
        --m_FramesToWait;
        return;
    }

    if (!m_UnloadUnusedAssetsAsyncOperation)
        m_UnloadUnusedAssetsAsyncOperation = Resources::UnloadUnusedAssets();
    if (m_UnloadUnusedAssetsAsyncOperation.IsDone())
        LoadTarget();
    else
        Log::Message(fmt::format("Waiting for unused assets to be unloaded... progress is [{}].",
                                 m_UnloadUnusedAssetsAsyncOperation.Progress()));
}

void BlankSceneScript::PrepareTarget()
{
    // The handler may answer later, so the lambda tests its Ref before it touches the component.
    const Completion onComplete = [self = Ref(this)](bool) {
        if (self)
            self->m_AssetBundlesLoaded = true;
    };
    if (const PrepareForSceneLoadHandler handler = PerRun<Preparation>().m_PrepareForSceneLoadHandler)
        handler(QNTApplication::levelToLoadAfterBlank(), onComplete);
    else
        onComplete(true);
}

void BlankSceneScript::LoadTarget()
{
    // Set before the load starts, so that later frames return early in OnFrame and do not start a
    // second load.
    m_SceneLoaded = true;
    if constexpr (LOAD_ASYNC) {
        m_SceneLoadAsyncOperation = QNTApplication::LoadLevelAsync(QNTApplication::levelToLoadAfterBlank());
        StaticBehaviourEvents::Instance()->StartRoutine(LeaveBlankSceneAfter(m_SceneLoadAsyncOperation));
    } else {
        QNTApplication::LoadLevel(QNTApplication::levelToLoadAfterBlank());
        LeaveBlankScene();
    }
}

} // namespace QNT
