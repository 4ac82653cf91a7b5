/*
 * Records the running game as a series of numbered images. `OnStart` prepares the frame rate,
 * folder and resolution if recording is already on; `OnFrame` then decides for each frame whether
 * it is captured, names the file and takes the picture from the screen or a texture.
 */
#include "framework/dev_tools/test_behaviours/editor_movie_creator.h"

#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"

using namespace engine;

namespace QNT {

void EditorMovieCreator::OnStart()
{
    if (!m_DoRecording)
        return;
    Time::SetCaptureRate(m_RecordFrameRate);
    CreateFolder();
    Screen::SetResolution(m_HRes, m_VRes, false);
}

void EditorMovieCreator::CreateFolder()
{
    std::error_code error;
    int number = 1;
    // If folders 1 and 2 exist, the loop ends with 3. A query that fails counts as no folder and
    // ends it too.
    do {
        m_RealFolder = m_OutputFolder + std::to_string(number++);
    } while (std::filesystem::is_directory(m_RealFolder, error));
    if (!std::filesystem::create_directories(m_RealFolder, error))
        Log::Error(fmt::format("The folder \"{}\" could not be created: {}", m_RealFolder, error.message()), this);
}

void EditorMovieCreator::OnFrame()
{
    if (!m_DoRecording || m_RecordingPaused)
        return Time::SetCaptureRate(IDLE_FRAME_RATE);
    // Set on each recorded frame, so that resuming after a pause restores the rate.
    Time::SetCaptureRate(m_RecordFrameRate);

    const std::int64_t frame = Time::FrameCount();
    // Both limits are inclusive: 10 and 12 give three shots.
    if (frame < m_FirstRecordFrame || (m_LastRecordFrame != -1 && m_LastRecordFrame < frame))
        return;
    if (m_FirstCaptureFrame < 0)
        m_FirstCaptureFrame = frame;

    // Switched on after the start, it has no folder yet, and would write to the root of the disk.
    if (m_RealFolder.empty())
        CreateFolder();
    // The first capture, at frame 37, becomes `shot_0037.png`, or `shot_0000.png` when counting
    // from zero.
    const std::string file =
        fmt::format("{}/shot_{:04}.png", m_RealFolder, m_StartCaptureFileAtZero ? m_CaptureFrame : frame);
    // Counted before the write, so a failed shot still uses up its number.
    ++m_CaptureFrame;

    if (!m_CaptureFromTexture || !m_CameraTexture)
        return ScreenCapture::CaptureScreenshot(file, m_SizeMultiplier);
    try {
        m_CameraTexture->ReadBack()->SavePng(file);
    } catch (const std::runtime_error& a_Error) {
        Log::Error(a_Error.what(), this);
    }
}

} // namespace QNT
