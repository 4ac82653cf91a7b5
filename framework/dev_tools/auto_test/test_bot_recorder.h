#pragma once

#include "engine/media/gif_recorder.h"

namespace QNT::AutoTest {

/// Keeps a GIF recorder running on the topmost camera of each scene that becomes active while it lives.
class TestBotRecorder : public engine::Object {
public:
    TestBotRecorder();

    static std::string SaveFolder();

    /// Empty until a file has been saved.
    const std::string& LastFileName() const { return m_LastFile; }
    bool IsSaving() const { return m_IsSaving; }

    /// 0..100.
    float SaveProgress() const { return m_Progress; }

    /// Paused while there is no recorder.
    engine::RecorderState CurrentState() const;

    /// Adds a further recorder and starts it, unless no camera qualifies.
    void SetupRecorder();

    // These are ignored without a recorder, and while a save is running.
    void Save(std::string_view a_fileName);
    void Pause();
    void Record();

    void DeleteRecorders();

    /// The enabled camera of the greatest depth among those that draw to the screen; null when there is none.
    engine::Camera* FindMainActiveCamera();
    engine::GifRecorder& AddRecorderToCamera(engine::Camera& a_camera);
    void UpdateCamList();

    // The recorder's notifications.
    void OnPreProcessingDone() { m_IsSaving = true; }
    void OnFileSaveProgress(int /*a_Id*/, float a_Fraction) { m_Progress = a_Fraction * 100; }
    void OnFileSaved(int a_Id, const std::string& a_Path);
    void OnSaveEnded(int a_Id);

private:
    bool IsReady() const { return m_currentRecorder && !m_IsSaving; }

    float m_Progress = 0;
    std::string m_LastFile;
    bool m_IsSaving = false;
    engine::Ref<engine::Camera> m_currentCamera;
    std::vector<engine::Ref<engine::GifRecorder>> m_gifRecorders;
    engine::Ref<engine::GifRecorder> m_currentRecorder;
    std::vector<engine::Ref<engine::Camera>> m_camerasInScene;
};

} // namespace QNT::AutoTest
