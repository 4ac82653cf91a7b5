#pragma once

#include "engine/core/event.h"
#include "engine/media/gif_encoder.h"
#include "engine/render/camera.h"

#include <deque>
#include <filesystem>

namespace engine {

enum class RecorderState { Recording, Paused, PreProcessing };

/// Beside a camera: keeps the last seconds of the screen, and saves them as an animated GIF. It starts paused.
///
/// A save is encoded a picture a frame, so that the game goes on. When the recorder is disabled or destroyed
/// in the meantime, the rest is encoded at once.
class GifRecorder : public BuiltInComponent, public IAfterRender {
public:
    /// The pictures are the screen shrunk by a whole factor to at most this width.
    int m_MaxWidth = 480;
    float m_FramesPerSecond = 10;
    float m_BufferSeconds = 4;

    // A save raises the first, then the second with its number and a fraction, and ends with one of the others.
    Event<> m_OnPreProcessingDone;
    Event<int, float> m_OnFileSaveProgress;
    Event<int, const std::string&> m_OnFileSaved;
    Event<int> m_OnFileSaveFailed;

    RecorderState State() const { return m_State; }

    /// Both are ignored while a save is being prepared.
    void Record() { Enter(RecorderState::Recording); }
    void Pause() { Enter(RecorderState::Paused); }

    /// Saves what has been recorded, which leaves the recorder empty and paused. Ignored during another save.
    void Save(std::string_view a_Name);

    /// Where a name is saved: with ".gif" appended, and inside the data folder, since any root and any steps
    /// up are left out.
    static std::filesystem::path PathFor(std::string_view a_Name);

    /// Frees the recorded pictures.
    void FlushMemory() { m_Frames.clear(); }

    void OnAfterRender(Camera&) override;

private:
    struct SaveJob {
        std::filesystem::path path;
        std::deque<GifFrame> frames;
        std::size_t framesDone = 0;
        std::optional<GifEncoder> encoder;
    };

    void OnFrame() override;
    void OnDisabled() override;

    void Enter(RecorderState a_State);
    Routine CaptureAtEndOfFrame();
    void StepSave();

    /// Answers whether the file is complete.
    bool EncodeNextFrame();

    RecorderState m_State = RecorderState::Paused;
    std::deque<GifFrame> m_Frames;
    double m_NextCaptureTime = 0;
    std::unique_ptr<SaveJob> m_Job;
    int m_SaveId = 0;
};

} // namespace engine
