#pragma once

#include <filesystem>
#include <memory>
#include <span>

namespace engine {

class DrawList;
class Texture;

/// What the last drawn frame cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;       ///< Handed to the device for cameras and draw lists, after culling.
    int shadowTriangles = 0; ///< The same for shadow maps.
    int programsBuilt = 0;   ///< Variants of shaders that it met for the first time.
};

/// Draws frames. Nothing needs a graphics context until the first one is drawn.
class Rendering {
public:
    /// Draws the cameras by depth, the post effects and then `a_Lists` from first to last. A preparation also
    /// prepares `a_Hidden`, what the canvases would show if they were all on; no frame shows it.
    static void DrawFrame(std::span<const DrawList> a_Lists, std::span<const DrawList> a_Hidden = {});

    /// Shows the last drawn frame in the window. A headless run waits for the device instead, so that
    /// its frames are timed truly.
    static void Present();

    static RenderStats LastFrameStats();

    /// Of the last frame, from the start of its drawing until `Present` had shown it, or waited for it: what the
    /// quality level trades. 0 when the last frame was not drawn.
    static float LastFrameSeconds();

    /// For while something opaque covers the picture: has the frames drawn from now on prepare, instead of drawing
    /// the cameras, everything that each camera could come to show: every enabled renderer that its mask takes, in
    /// view or not, and every kind of list handed to `DrawFrame` as hidden. A software renderer builds its code for
    /// each new kind of draw on the first one, which can take a good part of a second. Each frame gives it about
    /// `a_SecondsPerFrame`, and at least one new kind of draw, so that whatever moves on the cover goes on moving. In a
    /// run whose frames are not drawn it does nothing.
    static void Prepare(float a_SecondsPerFrame);

    /// From `Prepare` until the cameras have drawn two whole frames after it: the first builds what the post effects
    /// need, and the pictures that cameras make for materials, with which the second draws.
    static bool IsPreparing();

    /// The first part of a preparation, in which threads of the renderer's own build the code for every kind of
    /// draw, and the post effects of every quality level, while the frames draw nothing. The frames then draw each
    /// kind themselves, which is quick by then.
    static bool IsWarming();

    /// For a change made behind the cover, such as of the quality level: has the frames drawn from now on draw the
    /// cameras again as the end of a preparation does, with `IsPreparing` true until two whole frames have been drawn.
    /// Nothing is prepared anew; a preparation that runs goes on. In a run whose frames are not drawn it does nothing.
    static void Settle();

    /// The engine's, for a frame that it does not draw: ends a preparation.
    static void SkipFrame();
};

class ScreenCapture {
public:
    /// The last drawn frame; null before the first.
    static std::shared_ptr<Texture> ReadScreen();

    /// Has this frame drawn at a multiple of the screen's size and written as a PNG file. A failure is logged.
    static void CaptureScreenshot(std::filesystem::path a_Path, int a_SizeMultiplier = 1);

    /// True while a screenshot waits, so that a run that draws only some frames draws this one.
    static bool IsPending();
};

} // namespace engine
