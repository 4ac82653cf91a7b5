#include "engine/scene/resources.h"

#include "engine/core/per_run.h"
#include "engine/scene/scene_manager.h"

#include <map>
#include <typeindex>

namespace engine {
namespace {

bool IsInFolder(std::string_view a_Path, std::string_view a_Folder)
{
    return a_Folder.empty() || (a_Path.starts_with(a_Folder) && a_Path.substr(a_Folder.size()).starts_with('/'));
}

} // namespace

struct Resources::State {
    struct Row {
        DataAsset* asset = nullptr;
        bool filled = false;
    };

    ResourceTable table;
    std::vector<Row> rows; ///< One for each asset of the table.
    std::vector<std::unique_ptr<DataAsset>> assets;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> shared;
};

// The state is the game's rather than the engine's: what it holds must die before the services do.

void Resources::Begin(ResourceTable a_Table)
{
    State& state = PerRun<State>();
    state.table = std::move(a_Table);
    state.rows.resize(state.table.m_Assets.size());
}

void Resources::End()
{
    const auto& assets = PerRun<State>().assets;
    for (std::size_t i = 0; i < assets.size(); ++i)
        Guarded(assets[i].get(), [&] { assets[i]->OnDisabled(); });
}

std::vector<DataAsset*> Resources::Find(std::string_view a_Path, Match a_Match, bool (*a_HasType)(const DataAsset*))
{
    State& state = PerRun<State>();
    std::vector<DataAsset*> found;
    for (std::size_t i = 0; i < state.rows.size(); ++i) {
        const ResourceTable::Asset& entry = state.table.m_Assets[i];
        if (a_Match == Match::Path ? entry.path != a_Path : !IsInFolder(entry.path, a_Path))
            continue;
        State::Row& row = state.rows[i];
        if (!row.asset)
            row.asset = &Adopt(entry.create(), entry.path.substr(entry.path.rfind('/') + 1));
        if (!a_HasType(row.asset))
            continue;
        if (!std::exchange(row.filled, true))
            entry.fill(*row.asset);
        found.push_back(row.asset);
    }
    return found;
}

Template Resources::LoadTemplate(std::string_view a_Name)
{
    const auto& templates = PerRun<State>().table.m_Templates;
    const auto found = std::ranges::find(templates, a_Name, &Template::Name);
    return found == templates.end() ? Template{} : *found;
}

DataAsset& Resources::Adopt(std::unique_ptr<DataAsset> a_Asset, std::string a_Name)
{
    a_Asset->SetName(std::move(a_Name));
    return *PerRun<State>().assets.emplace_back(std::move(a_Asset));
}

std::shared_ptr<void> Resources::FindShared(std::string_view a_Key, const std::type_info& a_Type)
{
    const auto& shared = PerRun<State>().shared;
    const auto found = shared.find({a_Type, std::string(a_Key)});
    return found == shared.end() ? nullptr : found->second;
}

void Resources::AddShared(std::string_view a_Key, const std::type_info& a_Type, std::shared_ptr<void> a_Resource)
{
    PerRun<State>().shared[{a_Type, std::string(a_Key)}] = std::move(a_Resource);
}

AsyncOperation Resources::UnloadUnusedAssets()
{
    return SceneManager::Enqueue([] {
        // Dropping a material may leave its texture unused in turn.
        const auto isUnused = [](const auto& a_Entry) { return a_Entry.second.use_count() <= 1; };
        while (std::erase_if(PerRun<State>().shared, isUnused) > 0) {
        }
    });
}

} // namespace engine
