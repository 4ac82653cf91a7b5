#pragma once

#include "engine/scene/component.h"

// What authoring tools keep in a scene. None of it does anything in the game.
namespace QNT {

class Notes : public engine::Component {
public:
    std::string m_Notes;
};

struct ObjectSaveData {
    engine::Ref<engine::SceneObject> m_Object;
    bool m_Enabled = false;
    bool m_Important = false;
};

class SceneSaveManager : public engine::Component {
public:
    static constexpr const char* DEFAULT_MODE = "Disabled";

    std::string m_Mode;
    bool showSaveManager = false;
    std::vector<ObjectSaveData> m_SceneObjects;

    /// Always empty in the game.
    static engine::Ref<SceneSaveManager> Instance() { return {}; }
};

class ComponentSaveManager : public engine::Component {};

class EditorStorage {};

/// On a field: it is shown, but cannot be edited.
struct ReadOnlyInspectorAttribute {};

} // namespace QNT
