/*
 * Captures the screen at a steady rate into a bounded queue, and turns that queue into a GIF file
 * over many frames. OnAfterRender decides when a picture is due and leaves the capture to a
 * routine at the end of the frame. Save moves the queue into a job, which OnFrame then advances by
 * one StepSave at a time. As the job owns its pictures, recording can go on into the emptied queue
 * while the file is encoded.
 */
#include "engine/media/gif_recorder.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// Each pixel is the mean of a square of the screen's.
GifFrame Shrink(const Texture& a_Screen, int a_MaxWidth)
{
    // The width divided by the maximum, rounded up: 1920 at most 480 wide gives 1919 / 480 + 1 =
    // 4, and 1921 gives 5, so 384 columns with one left over that is dropped. The height as upper
    // limit leaves at least one row.
    const int factor = std::clamp((a_Screen.Width() - 1) / std::max(a_MaxWidth, 1) + 1, 1, a_Screen.Height());
    GifFrame frame{a_Screen.Width() / factor, a_Screen.Height() / factor};
    frame.pixels.reserve(frame.width * frame.height);
    const std::span<const std::uint8_t> bytes = a_Screen.Bytes();
    // The screen's bytes start with the bottom row and a GifFrame with the top one, hence the
    // backward loop.
    for (int y = frame.height - 1; y >= 0; --y) {
        for (int x = 0; x < frame.width; ++x) {
            int red = 0, green = 0, blue = 0;
            for (int row = y * factor; row < (y + 1) * factor; ++row) {
                const std::uint8_t* pixel = &bytes[4 * (row * a_Screen.Width() + x * factor)];
                for (int column = 0; column < factor; ++column, pixel += 4) {
                    red += pixel[0];
                    green += pixel[1];
                    blue += pixel[2];
                }
            }
            const auto mean = [&](int a_Sum) { return std::uint8_t(a_Sum / (factor * factor)); };
            frame.pixels.push_back({mean(red), mean(green), mean(blue), 255});
        }
    }
    return frame;
}

} // namespace

void GifRecorder::Enter(RecorderState a_State)
{
    if (m_State != RecorderState::PreProcessing)
        m_State = a_State;
}

void GifRecorder::OnAfterRender(Camera&)
{
    const double now = Time::PreciseUnscaledNow(), interval = 1.0 / m_FramesPerSecond;
    if (m_State != RecorderState::Recording || now < m_NextCaptureTime)
        return;
    // Counting from the due time keeps the rate even: at 10 pictures a second, one due at 5.00 and
    // taken at 5.03 is followed by one at 5.10. After a long gap the second term wins, so missed
    // pictures are not made up for in a burst.
    m_NextCaptureTime = std::max(m_NextCaptureTime + interval, now + interval / 2);
    StartRoutine(CaptureAtEndOfFrame());
}

Routine GifRecorder::CaptureAtEndOfFrame()
{
    // By then the canvases and the windows are in the picture too.
    co_await WaitForEndOfFrame{};
    GifFrame frame = Shrink(*ScreenCapture::ReadScreen(), m_MaxWidth);

    // One file has one size, so a resized window starts the recording afresh.
    if (!m_Frames.empty() && (m_Frames.back().width != frame.width || m_Frames.back().height != frame.height))
        m_Frames.clear();
    m_Frames.push_back(std::move(frame));
    // With 4 seconds at 10 pictures a second, the oldest goes once there are 41. The newest stays
    // even if the settings come to less than one picture.
    while (float(m_Frames.size()) > std::max(m_BufferSeconds * m_FramesPerSecond, 1.0f))
        m_Frames.pop_front();
}

std::filesystem::path GifRecorder::PathFor(std::string_view a_Name)
{
    std::filesystem::path path = Application::PersistentDataPath();
    // "../shots/run" ends up as "shots/run.gif" below the data folder.
    for (const std::filesystem::path& step : std::filesystem::path(std::string(a_Name) + ".gif").relative_path()) {
        if (step != "..")
            path /= step;
    }
    return path;
}

void GifRecorder::Save(std::string_view a_Name)
{
    if (m_Job)
        return;
    if (m_Frames.empty())
        return Log::Warning("The GIF recorder has nothing to save yet.", this);
    m_Job = std::make_unique<SaveJob>(PathFor(a_Name), std::exchange(m_Frames, {}));
    m_State = RecorderState::PreProcessing;
    ++m_SaveId;
}

void GifRecorder::OnFrame()
{
    if (m_Job)
        StepSave();
}

void GifRecorder::OnDisabled()
{
    // The first step may only announce the save, and each later one encodes a picture, so 40
    // pictures take at most 41 steps.
    while (m_Job)
        StepSave();
}

void GifRecorder::StepSave()
{
    if (m_State == RecorderState::PreProcessing) {
        // The state changes before the event is raised, so that a handler's call of Record takes
        // effect.
        m_State = RecorderState::Paused;
        return m_OnPreProcessingDone.InvokeGuarded();
    }

    const std::string path = m_Job->path;
    bool complete = false;
    try {
        complete = EncodeNextFrame();
    } catch (const std::runtime_error& a_Error) {
        // The path was copied above because it goes with the job. Dropping the job first lets a
        // handler of the failure start another save.
        m_Job.reset();
        Log::Error(fmt::format("The GIF \"{}\" could not be saved: {}", path, a_Error.what()), this);
        return m_OnFileSaveFailed.InvokeGuarded(m_SaveId);
    }

    const float fraction = float(m_Job->framesDone) / float(m_Job->frames.size());
    if (complete)
        m_Job.reset();
    m_OnFileSaveProgress.InvokeGuarded(m_SaveId, fraction);
    if (complete)
        m_OnFileSaved.InvokeGuarded(m_SaveId, path);
}

bool GifRecorder::EncodeNextFrame()
{
    SaveJob& job = *m_Job;
    // The count rises before the encoding, so the progress after the first of 40 pictures is 1/40,
    // and after the last it is 1.
    const GifFrame& frame = job.frames[job.framesDone++];
    // The first picture sets the size of the file, which fits the others because a capture of
    // another size empties the queue.
    if (!job.encoder)
        job.encoder.emplace(frame.width, frame.height);
    job.encoder->AddFrame(frame, 1 / m_FramesPerSecond);
    if (job.framesDone < job.frames.size())
        return false;
    std::filesystem::create_directories(job.path.parent_path());
    WriteFileAtomically(job.path, job.encoder->Finish());
    return true;
}

} // namespace engine
