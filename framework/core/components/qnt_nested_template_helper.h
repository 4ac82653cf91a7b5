#pragma once

#include "engine/core/guid.h"
#include "engine/math/color.h"

#include <map>

namespace QNT {

/// The named, coloured layers that nested templates are sorted into, read from a text resource of the form
/// {"Version": 1, "Layers": [{"guid": "...", "name": "...", "color": 16711680}]}.
class QNTNestedTemplateHelper {
public:
    static constexpr const char* SAVE_PATH = "QNTNestedTemplate/Settings/";
    static constexpr const char* LAYERS_FILE_NAME = "Layers";
    static constexpr int LAYER_FILE_VERSION = 1;

    struct QNTNestedTemplateLayer {
        std::string name = "Default";
        engine::Color32 color;
        bool isVisible = true;
    };

    using Layers = std::map<engine::Guid, QNTNestedTemplateLayer>;

    QNTNestedTemplateHelper() { LoadLayers(); }

    /// Loaded on first use. A malformed file or GUID throws engine::FormatError, and the next use tries again.
    static QNTNestedTemplateHelper& Instance();

    /// Without the resource there is only the red default layer, under the all-zero GUID.
    void LoadLayers();
    const Layers& GetLayers() const { return m_Layers; }

private:
    Layers m_Layers;
};

} // namespace QNT
