/*
 * Forwards each call to the Display service and keeps no size or mode of its own, so what callers
 * read is whatever Display reports.
 */
#include "engine/host/screen.h"

#include "engine/core/per_run.h"
#include "engine/host/display.h"

namespace engine {

int Screen::Width() { return Service<Display>().Width(); }

int Screen::Height() { return Service<Display>().Height(); }

void Screen::SetResolution(int a_Width, int a_Height, bool a_FullScreen)
{
    Service<Display>().SetResolution(a_Width, a_Height);
    Service<Display>().SetFullScreen(a_FullScreen);
}

bool Screen::IsFullScreen() { return Service<Display>().IsFullScreen(); }

} // namespace engine
