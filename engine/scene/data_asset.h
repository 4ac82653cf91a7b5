#pragma once

#include "engine/core/object.h"

#include <string>

namespace engine {

/// Authored data that is not on a scene object, and is kept by `Ref`. It belongs to a scene
/// (`SceneBuilder::AddAsset`) or to the whole run (`Resources`).
class DataAsset : public Object {
public:
    const std::string& Name() const { return m_Name; }
    void SetName(std::string a_Name) { m_Name = std::move(a_Name); }

    /// Called when the asset's scene is unloaded or the run ends, after the objects have gone.
    virtual void OnDisabled() {}

    std::string Describe() const override { return Object::Describe() + " \"" + m_Name + "\""; }

private:
    friend class SceneManager;

    std::string m_Name;
};

class TextAsset : public DataAsset {
public:
    std::string m_Text;
};

} // namespace engine
