#pragma once

#include "engine/scene/data_asset.h"
#include "engine/ui/canvas.h"

namespace QNT::EventSystem {

class qntEventBase;
class qntEvent_UI_Transition;
class qntEventUI_ScreenCanvas;

/// What a screen does while a child screen is open. All but `REMOVE` are undone when a child closes.
enum class OnChildOpened { STAY, DISABLE, HIDE, REMOVE };

/// What opening a screen does when it is open already.
enum class OnOpenWithChildren { CLOSE_CHILDREN, MOVE_TO_FRONT };

/// The third of the camera's depth in which a camera-space canvas lies.
enum class ScreenSpaceDistance { FRONT, MIDDLE, BACK };

enum class LIST_TYPE { BLACKLIST, WHITELIST };

/// A screen: its canvas template, and how it is layered, shown and hidden. The canvas is made at the
/// first opening in a scene, and stays there, disabled, between openings.
class qntEventUI_Screen : public engine::DataAsset {
public:
    /// Its root carries a canvas and a `qntEventUI_ScreenCanvas`.
    engine::Template m_UIScreen;
    OnChildOpened m_onChildUIOpened = OnChildOpened::DISABLE;
    bool m_destroyChildrenOnClose = false;
    OnOpenWithChildren m_ifOpenedWithChildren = OnOpenWithChildren::CLOSE_CHILDREN;
    engine::RenderMode m_cameraRenderMode = engine::RenderMode::Overlay;
    ScreenSpaceDistance m_screenSpacePosition = ScreenSpaceDistance::FRONT;

    // Optional. The events fire when the transition has ended, with the canvas as runner.
    engine::Ref<qntEvent_UI_Transition> m_transitionType;
    engine::Ref<qntEventBase> m_OpenEvent;
    engine::Ref<qntEventBase> m_CloseEvent;

    bool DestroyChildrenOnClose() const { return m_destroyChildrenOnClose; }
    OnOpenWithChildren OnOpenedWithChildren() const { return m_ifOpenedWithChildren; }
    engine::RenderMode CameraRenderMode() const { return m_cameraRenderMode; }
    ScreenSpaceDistance ScreenSpacePosition() const { return m_screenSpacePosition; }

    /// Opens it as a child of `a_Parent`, or for null as a root screen. An open screen plays its
    /// transition again. Null, after a logged error, when the template is no screen canvas.
    qntEventUI_ScreenCanvas* OpenScreen(qntEventUI_Screen* a_Parent);

    /// The screen counts as open until its transition has ended.
    void CloseScreen();

    // For the screen manager.
    void ChildScreenOpened(const qntEventUI_Screen& a_Child);
    void ChildScreenClosed();
    void SetSortOrder(int a_Order, float a_PlaneDistance);

    void OpenEvent(engine::Component& a_Runner);
    void CloseEvent(engine::Component& a_Runner);

protected:
    qntEventUI_Screen() = default;

private:
    bool SpawnCanvas();
    void NameCanvas(std::string_view a_State);

    engine::Ref<qntEventUI_ScreenCanvas> m_spawnedScreenReference;
};

/// The scenes in which a root screen opens, or does not.
class qntEventUI_ScreenSpawnFilterObject : public engine::DataAsset {
public:
    LIST_TYPE m_listType = LIST_TYPE::BLACKLIST;
    std::vector<std::string> m_sceneNames;

    LIST_TYPE ListType() const { return m_listType; }
    const std::vector<std::string>& SceneNames() const { return m_sceneNames; }

    bool Admits(const std::string& a_SceneName) const;
};

/// The ordinary screen. The manager knows those that are in the resource table.
class qntEventUI_ScreenObject : public qntEventUI_Screen {
public:
    /// Opens by itself whenever the active scene changes to one that the filter, if any, admits.
    bool m_isRootObject = false;
    engine::Ref<qntEventUI_ScreenSpawnFilterObject> m_spawnSceneList;

    bool IsRootObject() const { return m_isRootObject; }
    const qntEventUI_ScreenSpawnFilterObject* SpawnSceneList() const { return m_spawnSceneList.Get(); }

    void Open(qntEventUI_Screen* a_Parent) { OpenScreen(a_Parent); }
    void Close() { CloseScreen(); }
};

} // namespace QNT::EventSystem
