/*
 * Attaches a GIF recorder to the topmost screen camera, now and at each change of the active
 * scene, and makes it the current one. The recorder's notifications drive m_IsSaving: it is set
 * when preprocessing is done and cleared when the save succeeds or fails. In between, Save, Pause
 * and Record are ignored, and afterwards recording starts again by itself.
 */
#include "framework/dev_tools/auto_test/test_bot_recorder.h"

#include "engine/core/application.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/application/qnt_build_info.h"
#include "framework/dev_tools/qnt_debug.h"

using namespace engine;

namespace QNT::AutoTest {

TestBotRecorder::TestBotRecorder()
{
    SceneManager::OnActiveSceneChanged().Subscribe(*this, [this](Scene*, Scene&) { SetupRecorder(); });
    // The event tells only of later changes, so the scene that is active already is set up here.
    SetupRecorder();
}

std::string TestBotRecorder::SaveFolder()
{
    // A relative path that ends in a slash, so that callers can append a file name.
    return "../../" + Application::ProductName() + " Gifs/Version " + qntBuildInfo::Instance().FullBuildVersion() + "/";
}

RecorderState TestBotRecorder::CurrentState() const
{
    return m_currentRecorder ? m_currentRecorder->State() : RecorderState::Paused;
}

void TestBotRecorder::SetupRecorder()
{
    qntDebug::Log("Setting up gif recorder");
    m_currentCamera = FindMainActiveCamera();
    if (!m_currentCamera)
        return;
    GifRecorder& recorder = AddRecorderToCamera(*m_currentCamera);
    recorder.Record();
    recorder.m_OnPreProcessingDone.Subscribe(*this, &TestBotRecorder::OnPreProcessingDone);
    recorder.m_OnFileSaveProgress.Subscribe(*this, &TestBotRecorder::OnFileSaveProgress);
    recorder.m_OnFileSaved.Subscribe(*this, &TestBotRecorder::OnFileSaved);
    // A failure has to end the save too, or m_IsSaving would stay set and block the recorder for
    // good.
    recorder.m_OnFileSaveFailed.Subscribe(*this, &TestBotRecorder::OnSaveEnded);
}

GifRecorder& TestBotRecorder::AddRecorderToCamera(Camera& a_camera)
{
    // The list keeps the recorders of earlier scenes as well, so that DeleteRecorders reaches
    // those still alive.
    m_currentRecorder = m_gifRecorders.emplace_back(a_camera.GetObject().AddComponent<GifRecorder>());
    return *m_currentRecorder;
}

void TestBotRecorder::UpdateCamList()
{
    m_camerasInScene.assign(Camera::AllEnabled().begin(), Camera::AllEnabled().end());
}

Camera* TestBotRecorder::FindMainActiveCamera()
{
    // Always afresh: a new scene often has as many cameras as the last one.
    UpdateCamList();
    Camera* topmost = nullptr;
    for (const Ref<Camera>& camera : m_camerasInScene) {
        // Of cameras with equal depth the first wins: depths 0, 2 and 2 give the second camera.
        if (!camera->m_TargetTexture && (!topmost || camera->m_Depth > topmost->m_Depth))
            topmost = camera.Get();
    }
    return topmost;
}

void TestBotRecorder::Save(std::string_view a_fileName)
{
    if (IsReady())
        m_currentRecorder->Save(a_fileName);
}

void TestBotRecorder::Pause()
{
    if (IsReady())
        m_currentRecorder->Pause();
}

void TestBotRecorder::Record()
{
    if (IsReady())
        m_currentRecorder->Record();
}

void TestBotRecorder::DeleteRecorders()
{
    // The member is emptied before the loop, so a second call finds nothing to delete.
    for (const Ref<GifRecorder>& recorder : std::exchange(m_gifRecorders, {})) {
        // A recorder may have gone together with its camera.
        if (recorder) {
            recorder->FlushMemory();
            Destroy(*recorder);
        }
    }
}

void TestBotRecorder::OnFileSaved(int a_Id, const std::string& a_Path)
{
    m_LastFile = a_Path;
    OnSaveEnded(a_Id);
}

void TestBotRecorder::OnSaveEnded(int)
{
    // Must come before Record, which does nothing while the flag is set.
    m_IsSaving = false;
    Record();
}

} // namespace QNT::AutoTest
