#pragma once

#include "engine/core/log.h"
#include "engine/scene/data_asset.h"
#include "game/shell/progress/progress_flags.h"

#include <map>
#include <optional>

namespace Corvel {

/// A table from scene names to their progress flags, authored as two lists of the same length.
template <class TFlags> class SceneFlagTable : public engine::DataAsset {
public:
    using Dictionary = std::map<std::string, TFlags>;

    std::vector<std::string> m_sceneAssetNames;
    std::vector<TFlags> m_sceneSaveFlags;

    /// Built on first use; null while the lists have never matched.
    const Dictionary* FlagDictionary()
    {
        if (!m_saveFlagDictionary)
            Validate();
        return m_saveFlagDictionary ? &*m_saveFlagDictionary : nullptr;
    }

    /// Rebuilds the dictionary. Lists that do not match are a logged error and leave it as it was.
    void Validate()
    {
        if (m_sceneAssetNames.size() != m_sceneSaveFlags.size()) {
            engine::Log::Error(MismatchError(), this);
            return;
        }
        m_saveFlagDictionary.emplace();
        for (std::size_t i = 0; i < m_sceneAssetNames.size(); ++i)
            m_saveFlagDictionary->emplace(m_sceneAssetNames[i], m_sceneSaveFlags[i]);
    }

private:
    virtual const char* MismatchError() const = 0;

    std::optional<Dictionary> m_saveFlagDictionary;
};

class SaveSystemHubReference : public SceneFlagTable<HubFlags> {
    const char* MismatchError() const override { return "Error with Hub Save Flag References lists do not match!"; }
};

class SaveSystemMiniGameReference : public SceneFlagTable<MinigameFlags> {
    const char* MismatchError() const override { return "Error with Save Flag References lists do not match!"; }
};

} // namespace Corvel
