#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

#include <memory>

namespace engine {

class Material;
class Painter;

/// Something that a canvas draws in a rectangle. An object has at most one.
class Graphic : public UiComponent {
public:
    /// Whether the pointer can hit it.
    bool m_RaycastTarget = true;

    Color GetColor() const { return m_Color; }
    void SetColor(Color a_Color) { m_Color = a_Color; }

    /// Blends the drawn colour towards another without changing `GetColor`; controls show their state so.
    void SetTint(Color a_Tint, float a_Weight)
    {
        m_Tint = a_Tint;
        m_TintWeight = a_Weight;
    }
    Color ShownColor() const { return Lerp(m_Color, m_Tint, m_TintWeight); }

    /// Takes the place of the plain shader. In the world its vertices are in the root canvas's units.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> a_Material) { m_Material = std::move(a_Material); }

    virtual void Paint(Painter& a_Painter) = 0;

private:
    Color m_Color = Color::WHITE;
    Color m_Tint;
    float m_TintWeight = 0;
    std::shared_ptr<Material> m_Material;
};

} // namespace engine
