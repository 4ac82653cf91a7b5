#pragma once

#include "engine/scene/async_operation.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/template.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// The assets and templates that code asks for by path, such as "Folder/Name".
class ResourceTable {
public:
    /// The asset is made on first use, named after the end of its path, and filled in by `a_Fill`.
    template <class T> void Add(std::string a_Path, std::type_identity_t<std::function<void(T&)>> a_Fill)
    {
        m_Assets.push_back({std::move(a_Path), [] { return std::make_unique<T>(); },
                            [fill = std::move(a_Fill)](DataAsset& a_Asset) { fill(static_cast<T&>(a_Asset)); }});
    }

    /// Under the template's own name.
    void Add(Template a_Template) { m_Templates.push_back(std::move(a_Template)); }

private:
    friend class Resources;

    struct Asset {
        std::string path;
        std::function<std::unique_ptr<DataAsset>()> create;
        std::function<void(DataAsset&)> fill;
    };

    std::vector<Asset> m_Assets;
    std::vector<Template> m_Templates;
};

/// Assets that belong to the whole run.
class Resources {
public:
    /// Null when there is no such asset, or it is no `T`. Assets may load each other as they are filled in.
    template <class T> static T* Load(std::string_view a_Path)
    {
        const auto matches = Find(a_Path, Match::Path, IsA<T>);
        return matches.empty() ? nullptr : static_cast<T*>(matches.front());
    }

    /// Every `T` in a folder and below it, in the table's order.
    template <class T> static std::vector<T*> LoadAll(std::string_view a_Folder = {})
    {
        std::vector<T*> assets;
        for (DataAsset* asset : Find(a_Folder, Match::Folder, IsA<T>))
            assets.push_back(static_cast<T*>(asset));
        return assets;
    }

    /// No template when there is none of that name.
    static Template LoadTemplate(std::string_view a_Name);

    /// A fresh asset with its defaults, under no path.
    template <class T> static T& Create(std::string a_Name = {})
    {
        return static_cast<T&>(Adopt(std::make_unique<T>(), std::move(a_Name)));
    }

    /// Shares something costly to make, such as a mesh or a clip. `a_Make` answers a std::shared_ptr,
    /// and is called only when nothing of its type is cached under the key.
    template <class Make> static auto Shared(std::string_view a_Key, Make&& a_Make)
    {
        using Pointer = std::invoke_result_t<Make>;
        using T = typename Pointer::element_type;
        if (const auto cached = FindShared(a_Key, typeid(T)))
            return std::static_pointer_cast<T>(cached);
        Pointer made = a_Make();
        AddShared(a_Key, typeid(T), std::const_pointer_cast<std::remove_const_t<T>>(made));
        return made;
    }

    /// In the next frame, drops what only the cache of `Shared` still holds.
    static AsyncOperation UnloadUnusedAssets();

private:
    friend class Engine;

    enum class Match { Path, Folder };

    template <class T> static bool IsA(const DataAsset* a_Asset) { return dynamic_cast<const T*>(a_Asset); }

    static void Begin(ResourceTable a_Table);
    static void End();
    static std::vector<DataAsset*> Find(std::string_view a_Path, Match a_Match, bool (*a_HasType)(const DataAsset*));
    static DataAsset& Adopt(std::unique_ptr<DataAsset> a_Asset, std::string a_Name);
    static std::shared_ptr<void> FindShared(std::string_view a_Key, const std::type_info& a_Type);
    static void AddShared(std::string_view a_Key, const std::type_info& a_Type, std::shared_ptr<void> a_Resource);

    struct State;
};

} // namespace engine
