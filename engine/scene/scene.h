#pragma once

#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"

#include <functional>

namespace engine {

/// A loaded scene. It owns its root objects and its assets; a `Ref` to it empties when it is unloaded.
class Scene : public Object {
public:
    ~Scene() override;

    const std::string& Name() const { return m_Name; }

    /// The place in the build's scene table; -1 for a scene made at run time.
    int BuildIndex() const { return m_BuildIndex; }

    /// In the order in which they became roots.
    std::vector<SceneObject*> RootObjects() const;

    std::string Describe() const override { return "scene \"" + m_Name + "\""; }

private:
    friend class Lifecycle;
    friend class SceneBuilder;
    friend class SceneManager;

    Scene(std::string a_Name, int a_BuildIndex) : m_Name(std::move(a_Name)), m_BuildIndex(a_BuildIndex) {}

    void AddRoot(SceneObject& a_Object);
    void RemoveRoot(SceneObject& a_Object);

    std::string m_Name;
    int m_BuildIndex;
    std::vector<SceneObject*> m_Roots; ///< With gaps, so that removing one of many roots is cheap.
    std::size_t m_RootGaps = 0;
    std::vector<std::unique_ptr<DataAsset>> m_Assets;
};

/// What a scene's build function fills the scene with. Everything stays dormant until it has returned.
class SceneBuilder {
public:
    explicit SceneBuilder(Scene& a_Scene) : m_Scene(a_Scene) {}

    SceneObject& Add(std::string a_Name, Vector3 a_Position = {}, Quaternion a_Rotation = {});
    SceneObject& Add(const Template& a_Template);

    /// A component on a new root of its own.
    template <class T> T& Add(std::string a_Name) { return Add(std::move(a_Name)).AddComponent<T>(); }

    /// An asset that lives as long as the scene.
    template <class T> T& AddAsset(std::string a_Name = {})
    {
        DataAsset& asset = *m_Scene.m_Assets.emplace_back(std::make_unique<T>());
        asset.SetName(std::move(a_Name));
        return static_cast<T&>(asset);
    }

    Scene& GetScene() const { return m_Scene; }

private:
    friend class SceneManager;

    Scene& m_Scene;
    std::vector<SceneObject*> m_Added;
};

/// One row of the build's scene table.
struct SceneDefinition {
    std::string name;
    std::function<void(SceneBuilder&)> build;
};

} // namespace engine
