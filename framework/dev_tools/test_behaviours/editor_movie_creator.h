#pragma once

#include "engine/scene/component.h"

namespace engine {
class RenderTexture;
}

namespace QNT {

/// Writes every frame as a numbered PNG file into a fresh folder, at a fixed simulated frame rate.
/// What cannot be written is a logged error.
class EditorMovieCreator : public engine::Component {
public:
    /// The frame rate that is simulated while nothing is recorded.
    static constexpr int IDLE_FRAME_RATE = 10;

    /// Relative to the working directory; the first free number from 1 is appended.
    std::string m_OutputFolder = "EditorMovieCreatorOutput_";
    int m_RecordFrameRate = 25;
    int m_HRes = 1920;
    int m_VRes = 1080;
    int m_SizeMultiplier = 1;
    int m_FirstRecordFrame = 0;
    int m_LastRecordFrame = -1; ///< -1 is no end.
    bool m_DoRecording = false;
    bool m_RecordingPaused = false;

    /// Numbers the files by the count of captures rather than by the frame.
    bool m_StartCaptureFileAtZero = false;

    /// Takes the shots from `m_CameraTexture`, if there is one, instead of the screen.
    bool m_CaptureFromTexture = false;
    std::shared_ptr<engine::RenderTexture> m_CameraTexture;

    const std::string& RealFolder() const { return m_RealFolder; }

    /// -1 before the first capture.
    std::int64_t FirstCaptureFrame() const { return m_FirstCaptureFrame; }

private:
    void OnStart() override;
    void OnFrame() override;
    void CreateFolder();

    std::string m_RealFolder;
    std::int64_t m_FirstCaptureFrame = -1;
    std::int64_t m_CaptureFrame = 0;
};

} // namespace QNT
