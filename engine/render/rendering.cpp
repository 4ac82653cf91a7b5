/*
 * Drives each frame from drawing to the window and keeps the state around it: waiting screenshots,
 * the drawing clock and a running preparation. DrawFrame renders and advances the preparation;
 * Present then shows the picture and stops the clock that DrawFrame started. Prepare and Settle
 * only leave a request in the shared state, which later DrawFrame calls work through.
 */
#include "engine/render/rendering.h"

#include "engine/host/display.h"
#include "engine/render/internal/frame_renderer.h"

#include <chrono>

namespace engine {
namespace {

struct PendingScreenshots {
    std::vector<std::filesystem::path> paths;
    int sizeMultiplier = 1;
};

/// The whole frames that a preparation waits for once it has finished. The first draws the pictures that cameras
/// make for materials, such as a sea's swell; only the second draws with them.
constexpr int SETTLING_FRAMES = 2;

struct DrawingClock {
    std::chrono::steady_clock::time_point start;
    float seconds = 0;
};

struct PreparationState {
    std::optional<Preparation> preparation;
    int settledFrames = 0;
    bool lastFrameDrawn = false;
};

// Null until a frame renderer exists and holds a picture.
const RenderTarget* LastPicture()
{
    const FrameRenderer* renderer = FindService<FrameRenderer>();
    return renderer && renderer->Picture() ? &*renderer->Picture() : nullptr;
}

} // namespace

void Rendering::DrawFrame(std::span<const DrawList> a_Lists, std::span<const DrawList> a_Hidden)
{
    Service<DrawingClock>().start = std::chrono::steady_clock::now();
    // Takes the requests off the list before drawing, so a frame that fails does not leave them
    // for the next one.
    const PendingScreenshots shots = std::exchange(Service<PendingScreenshots>(), {});
    PreparationState& state = Service<PreparationState>();
    std::optional<Preparation>& preparation = state.preparation;
    // Read before drawing, so the frame in which a preparation finishes does not yet count as a
    // settling frame.
    const bool prepared = preparation && preparation->finished;
    FrameRenderer& renderer = Service<FrameRenderer>();
    bool drawn = false;
    Guarded(nullptr, [&] {
        renderer.Draw(a_Lists, shots.sizeMultiplier, preparation && !prepared ? &*preparation : nullptr, a_Hidden);
        // Set before the screenshots are saved, so a failure to save one does not end the
        // preparation.
        drawn = true;
        for (const std::filesystem::path& path : shots.paths)
            ScreenCapture::ReadScreen()->SavePng(path);
    });
    // A preparation that fails would otherwise hold whatever waits for it.
    if (!drawn || (prepared && ++state.settledFrames == SETTLING_FRAMES))
        state = {};
    // Has to follow the reset above, which clears this flag too.
    state.lastFrameDrawn = drawn;
}

void Rendering::Prepare(float a_SecondsPerFrame)
{
    PreparationState& state = Service<PreparationState>();
    // Does nothing unless the last frame was drawn. Otherwise it replaces any running preparation
    // and starts the settling count at zero.
    if (state.lastFrameDrawn)
        state = {.preparation = Preparation{a_SecondsPerFrame}, .lastFrameDrawn = true};
}

void Rendering::Settle()
{
    PreparationState& state = Service<PreparationState>();
    if (!state.lastFrameDrawn)
        return;
    // A preparation that is still going on settles anyway, at its end.
    if (!state.preparation)
        state.preparation = Preparation{.warmed = true, .drawn = true, .finished = true};
    if (state.preparation->finished)
        state.settledFrames = 0;
}

bool Rendering::IsPreparing() { return Service<PreparationState>().preparation.has_value(); }

bool Rendering::IsWarming()
{
    const std::optional<Preparation>& preparation = Service<PreparationState>().preparation;
    return preparation && !preparation->warmed;
}

// Also clears lastFrameDrawn, so Prepare and Settle have no effect until another frame has been
// drawn.
void Rendering::SkipFrame()
{
    Service<PreparationState>() = {};
    Service<DrawingClock>().seconds = 0;
}

void Rendering::Present()
{
    const RenderTarget* picture = LastPicture();
    if (!picture)
        return;
    Display& display = Service<Display>();
    if (display.IsHeadless()) {
        // No window is there to present to, so this waits for the GPU to finish and the time
        // measured below includes its work.
        glFinish();
    } else {
        picture->CopyToWindow(display.Width(), display.Height());
        display.Present();
    }
    DrawingClock& clock = Service<DrawingClock>();
    clock.seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - clock.start).count();
}

RenderStats Rendering::LastFrameStats() { return LastPicture() ? Service<FrameRenderer>().Stats() : RenderStats{}; }

float Rendering::LastFrameSeconds() { return Service<DrawingClock>().seconds; }

std::shared_ptr<Texture> ScreenCapture::ReadScreen()
{
    const RenderTarget* picture = LastPicture();
    if (!picture)
        return nullptr;
    auto texture = std::make_shared<Texture>(picture->Width(), picture->Height());
    const std::span<std::uint8_t> bytes = texture->Bytes();
    picture->ReadPixels(GL_UNSIGNED_BYTE, bytes.data());
    // Makes the picture opaque: alpha is the last of each pixel's four bytes, at 3, 7, 11 and so
    // on.
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4)
        bytes[alpha] = 255;
    return texture;
}

void ScreenCapture::CaptureScreenshot(std::filesystem::path a_Path, int a_SizeMultiplier)
{
    PendingScreenshots& pending = Service<PendingScreenshots>();
    pending.paths.push_back(std::move(a_Path));
    // All waiting screenshots come from the same frame, so the largest multiplier holds for each
    // of them: requests for 2 and 4 are both saved at 4.
    pending.sizeMultiplier = std::max(pending.sizeMultiplier, a_SizeMultiplier);
}

bool ScreenCapture::IsPending() { return !Service<PendingScreenshots>().paths.empty(); }

std::shared_ptr<Texture> RenderTexture::ReadBack() const
{
    // The cast copies only the Texture part, so the result is a plain texture. Without a graphics
    // device it is returned with the contents it was copied with.
    auto copy = std::make_shared<Texture>(static_cast<const Texture&>(*this));
    if (GraphicsDevice* device = FindService<GraphicsDevice>()) {
        device->Resources().TargetOf(*this).ReadPixels(
            Format() == TextureFormat::RgbaHalf ? GL_FLOAT : GL_UNSIGNED_BYTE, copy->Bytes().data());
    }
    return copy;
}

} // namespace engine
