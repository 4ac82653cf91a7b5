#pragma once

#include "engine/scene/component.h"

namespace QNT {

/// The second half of `QNTApplication::LoadLevelThroughBlank`: in the blank scene it has the target prepared,
/// releases unused assets, and loads the target.
class BlankSceneScript : public engine::Component {
public:
    /// The load goes on whether or not the preparation succeeded.
    using Completion = std::function<void(bool a_Success)>;
    using PrepareForSceneLoadHandler = std::function<void(const std::string& a_SceneName, Completion a_OnComplete)>;

    /// Without a handler the target counts as prepared at once.
    static void SetPrepareForSceneLoadHandler(PrepareForSceneLoadHandler a_Handler);

    /// For a progress bar: adds the target's streaming progress to a sum, and 1 to that sum's total.
    static void AddLoadingProgress(float& a_Progress, float& a_Total);

private:
    static constexpr bool LOAD_ASYNC = true;

    void OnFrame() override;
    void PrepareTarget();
    void LoadTarget();

    engine::AsyncOperation m_UnloadUnusedAssetsAsyncOperation;
    engine::AsyncOperation m_SceneLoadAsyncOperation;
    int m_FramesToWait = 1;
    bool m_GettingAssetBundles = false;
    bool m_AssetBundlesLoaded = false;
    bool m_SceneLoaded = false;
};

} // namespace QNT
