/*
 * Settles which material a renderer draws with: its own copy, a shared one, or a plain one that
 * renderers without a material have in common.
 */
#include "engine/render/renderer.h"

#include "engine/render/material.h"

namespace engine {
namespace {

struct PlainLit {
    Material material{"lit"};
};

} // namespace

void Renderer::SetMaterial(std::shared_ptr<Material> a_Material)
{
    m_Material = std::move(a_Material);
    // The new material may be shared, so the next MaterialInstance call has to copy it again.
    m_OwnsMaterial = false;
}

Material& Renderer::MaterialInstance()
{
    if (!m_OwnsMaterial) {
        m_Material = std::make_shared<Material>(DrawnMaterial());
        m_OwnsMaterial = true;
    }
    return *m_Material;
}

const Material& Renderer::DrawnMaterial() const { return m_Material ? *m_Material : PlainMaterial(); }

const Material& Renderer::PlainMaterial() const { return Service<PlainLit>().material; }

} // namespace engine
