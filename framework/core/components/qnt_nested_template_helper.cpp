/*
 * Builds the table of layers from a JSON text resource when the per-run instance is constructed.
 * The table is first reset to a single default, then each layer in the file is added by its GUID,
 * so lookups have an entry to fall back on when the resource is absent or lacks a section.
 */
#include "framework/core/components/qnt_nested_template_helper.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/resources.h"
#include "engine/storage/json_node.h"
#include "framework/core/extensions/value_extensions.h"

namespace QNT {

using namespace engine;

QNTNestedTemplateHelper& QNTNestedTemplateHelper::Instance() { return PerRun<QNTNestedTemplateHelper>(); }

void QNTNestedTemplateHelper::LoadLayers()
{
    // Replaces the whole table, so a repeated load keeps nothing from the previous one, and the
    // early returns below leave just this entry.
    m_Layers = {{Guid(), {.color = {255, 0, 0, 255}}}};
    const TextAsset* file = Resources::Load<TextAsset>(std::string(SAVE_PATH) + LAYERS_FILE_NAME);
    if (!file)
        return;

    const JsonNode root = JsonNode::Parse(file->m_Text);
    if (!root["Version"]) {
        Log::Error("Cannot load QNT Nested Template layers. Version is missing from layer settings file!");
        return;
    }
    if (!root["Layers"]) {
        Log::Error("Cannot load QNT Nested Template layers. Layers are missing in dictionary!");
        return;
    }
    // A GUID that occurs twice keeps the later entry. The colour 16711680 is 0xFF0000 and becomes
    // opaque red; isVisible is not read and stays true.
    for (const JsonNode& layer : root["Layers"].Children())
        m_Layers[Guid::Parse(layer["guid"].AsText())] = {layer["name"].AsText(),
                                                         ColorExtensions::FromHex(layer["color"].AsInt())};
    Log::Message("Finished loading QNT Nested Template Layers file");
}

} // namespace QNT
