#pragma once

#include "engine/ui/canvas.h"

#include <optional>
#include <vector>

namespace engine {

class Graphic;

/// A graphic with what it inherits from the objects above it.
struct ShownGraphic {
    Graphic* graphic = nullptr;
    float alpha = 1;
    std::optional<Rect> clip;   ///< In pixels.
    bool passesPointer = false; ///< A canvas group above lets the pointer through.
    bool hasRaycaster = false;
    int sortingOrder = 0;
};

/// The enabled canvases of the run.
struct CanvasRegistry {
    std::vector<Ref<Canvas>> canvases;

    /// The root canvases, back to front.
    std::vector<Canvas*> SortedRoots() const;
};

/// The enabled graphics below a root canvas, back to front.
std::vector<ShownGraphic> CollectGraphics(const Canvas& a_Root);

} // namespace engine
