#pragma once

#include "engine/render/camera.h"
#include "framework/quality/qnt_quality.h"

#include <typeindex>

namespace Corvel {

/// Switches its object off when the game runs below a quality level.
class ObjectDisabler : public engine::Component {
public:
    QNT::QNTQualityLevel m_QualityThisIsEnabled = QNT::QNTQualityLevel::Low;

private:
    void OnStart() override;
};

/// Strips its object of a mesh that is only there for whoever lays the scene out.
class DebugMesh : public engine::Component {
private:
    void OnComponentCreated() override;
};

/// Keeps an element of an overlay canvas over a point of the world.
class WorldToScreenUI : public engine::Component {
public:
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Transform> m_Root;

    /// In world units.
    engine::Vector3 m_Offset;

private:
    void OnFixedStep() override;
};

class UnloadScene : public engine::Component {
public:
    void Unload(const std::string& a_Name);
};

/// Marks the button that opens the help.
class HelpButton : public engine::Component {};

/// Marks a layout that belongs to one kind of input.
class InputLayoutSwitcher : public engine::Component {};

/// Tells an editing tool that a field is a bit mask of an enumeration.
struct BitMaskAttribute {
    explicit BitMaskAttribute(std::type_index a_Type) : propType(a_Type) {}

    std::type_index propType;
};

} // namespace Corvel
