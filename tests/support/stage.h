#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "tests/support/pictures.h"

namespace test {

inline constexpr engine::Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

/// A small black screen, seen by a camera at the origin. At z = 5 the view is 10 units high and 20 wide.
class Stage : public EngineTest {
public:
    Stage()
    {
        m_Options.width = 160;
        m_Options.height = 80;
        Start();
        m_Camera = AddCamera();
    }

    static engine::Camera& AddCamera()
    {
        auto& camera = Spawn<engine::Camera>();
        camera.m_FieldOfView = 90;
        camera.m_BackgroundColor = engine::Color::BLACK;
        return camera;
    }

    /// An unlit square that faces the camera.
    static engine::MeshRenderer& AddCard(engine::Color a_Color, engine::Vector3 a_Position, float a_Size = 2,
                                         engine::RenderState a_State = {})
    {
        auto& card = Spawn<engine::MeshRenderer>(engine::MakeQuadMesh(), engine::Material::Create("unlit", a_State));
        card.SharedMaterial()->SetMainColor(a_Color);
        card.GetTransform().SetPosition(a_Position);
        card.GetTransform().SetLocalScale(engine::Vector3::ONE * a_Size);
        return card;
    }

    void Draw() { m_Picture = DrawPicture(*this); }

    /// What the last picture shows in the direction of a world point.
    engine::Color Seen(engine::Vector3 a_World) const
    {
        return PixelAt(*m_Picture, m_Camera->WorldToViewportPoint(a_World).XY());
    }

    engine::Ref<engine::Camera> m_Camera;
    std::shared_ptr<engine::Texture> m_Picture;
};

} // namespace test
