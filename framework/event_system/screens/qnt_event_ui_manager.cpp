/*
 * Opens the root screens of each new scene and keeps the order in which open screens are layered.
 * A screen joins through AddSceen while it opens, and leaves through RemoveScreen once its closing
 * transition has ended. The tree, the list and the camera sit in one ScreenState, which is reset
 * before the screens of the new scene open. A position in the list becomes the sorting order and,
 * in camera space, the plane distance.
 */
#include "framework/event_system/screens/qnt_event_ui_manager.h"

#include "engine/core/per_run.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "framework/event_system/screens/qnt_event_ui_screen.h"

using namespace engine;

namespace QNT::EventSystem {
namespace {

struct ScreenState {
    std::vector<Ref<qntEventUI_ScreenObject>> m_sceneObjectsToSpawn;
    std::shared_ptr<UI> m_rootUI = std::make_shared<UI>();
    std::vector<Ref<qntEventUI_Screen>> m_screenReferenceList;
    Ref<Camera> MainCamera;
};

/// Later screens stand one unit nearer to the camera, within their third of its depth.
float PlaneDistance(const qntEventUI_Screen& a_Screen, int a_Index)
{
    const Camera* camera = qntEventUIManager::MainCamera();
    if (a_Screen.CameraRenderMode() != RenderMode::CameraSpace || !camera)
        return 1;
    const float third = (camera->m_FarClipPlane - camera->m_NearClipPlane) / 3;
    // With planes at 1 and 301 a third is 100, so the first screen in FRONT lies at 1 + 100 - 1 =
    // 100 and the next one at 99; MIDDLE starts at 200.
    return camera->m_NearClipPlane + float(int(a_Screen.ScreenSpacePosition()) + 1) * third - float(a_Index + 1);
}

} // namespace

void qntEventUIManager::InitialiseSceneObjectLoading()
{
    const std::vector<qntEventUI_ScreenObject*> screens = Resources::LoadAll<qntEventUI_ScreenObject>();
    PerRun<ScreenState>().m_sceneObjectsToSpawn.assign(screens.begin(), screens.end());
    FindPopupAssets();
    SceneManager::OnActiveSceneChanged().Subscribe(OnSceneChange);
}

void qntEventUIManager::OnSceneChange(Scene*, Scene& a_Next)
{
    ScreenState& state = PerRun<ScreenState>();
    state.m_rootUI = std::make_shared<UI>();
    state.m_screenReferenceList.clear();
    // Set before the loop, because new canvases are given this camera as they spawn.
    state.MainCamera = Camera::Main();

    for (const Ref<qntEventUI_ScreenObject>& screen : state.m_sceneObjectsToSpawn) {
        const qntEventUI_ScreenSpawnFilterObject* filter = screen->SpawnSceneList();
        if (screen->IsRootObject() && (!filter || filter->Admits(a_Next.Name())))
            screen->OpenScreen(nullptr);
    }
}

void qntEventUIManager::AddSceen(qntEventUI_Screen& a_Screen, const qntEventUI_Screen* a_Parent)
{
    ScreenState& state = PerRun<ScreenState>();
    std::vector<Ref<qntEventUI_Screen>>& list = state.m_screenReferenceList;
    if (a_Screen.CameraRenderMode() == RenderMode::CameraSpace && !state.MainCamera)
        Log::Error(fmt::format("Screen [{}] is in camera space, but the scene has no main camera.", a_Screen.Name()),
                   &a_Screen);

    if (std::ranges::count(list, Ref(a_Screen)) == 0) {
        // The parent reacts inside Attach and may close at once, which takes it off this list
        // before the new screen is added.
        if (const auto parent = state.m_rootUI->Find(a_Parent))
            parent->Attach(a_Screen);
        list.push_back(a_Screen);
    } else if (a_Screen.OnOpenedWithChildren() == OnOpenWithChildren::MOVE_TO_FRONT) {
        std::erase(list, &a_Screen);
        list.push_back(a_Screen);
    } else if (const auto node = state.m_rootUI->Find(&a_Screen)) {
        node->CloseChildren();
    }

    // Empty references go first, since the loop dereferences each entry and the orders must run
    // from 0 without gaps.
    std::erase(list, Ref<qntEventUI_Screen>());
    for (int index = 0; const Ref<qntEventUI_Screen>& screen : list) {
        screen->SetSortOrder(index, PlaneDistance(*screen, index));
        ++index;
    }
}

void qntEventUIManager::RemoveScreen(const qntEventUI_Screen& a_Screen)
{
    ScreenState& state = PerRun<ScreenState>();
    // A screen opened under a parent that was not open has no node, but is still taken off the
    // list.
    if (const auto node = state.m_rootUI->Find(&a_Screen))
        node->Remove();
    std::erase(state.m_screenReferenceList, &a_Screen);
}

Camera* qntEventUIManager::MainCamera() { return PerRun<ScreenState>().MainCamera.Get(); }

const UI& qntEventUIManager::RootUI() { return *PerRun<ScreenState>().m_rootUI; }

const std::vector<Ref<qntEventUI_Screen>>& qntEventUIManager::OpenScreens()
{
    return PerRun<ScreenState>().m_screenReferenceList;
}

} // namespace QNT::EventSystem
