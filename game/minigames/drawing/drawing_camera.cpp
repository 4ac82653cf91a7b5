/*
 * Prepares a command list that clears the drawing's render target, and reads that target back into
 * a texture kept per run, which outlasts this component and is fetched through static calls. The
 * list is built at the start, but attached from the render callback.
 */
#include "game/minigames/drawing/drawing_camera.h"

#include "engine/core/per_run.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

using namespace engine;

namespace Corvel {
namespace {

struct LastDrawing {
    std::shared_ptr<Texture> m_StoredTexture;
};

} // namespace

std::shared_ptr<Texture> DrawingCamera::StoredTexture() { return PerRun<LastDrawing>().m_StoredTexture; }

void DrawingCamera::ClearStoredTexture() { PerRun<LastDrawing>().m_StoredTexture.reset(); }

void DrawingCamera::OnStart()
{
    m_CommandBuffer = std::make_shared<CommandList>("Clear Sand Drawing Render Target");
    m_CommandBuffer->SetRenderTarget(m_RenderTexture);
    m_CommandBuffer->ClearRenderTarget(true, true, Color::WHITE);
}

void DrawingCamera::OnWillRenderObject(Camera&)
{
    auto* camera = GetComponent<Camera>();
    // The exchange stands last, so the flag is set only when camera and list both exist; a call
    // that finds either missing leaves the attaching to a later one.
    if (camera && m_CommandBuffer && !std::exchange(m_CommandBufferAttached, true))
        camera->AddCommandList(CameraEvent::AfterEverything, m_CommandBuffer);
}

void DrawingCamera::SaveTexture()
{
    ClearStoredTexture();
    PerRun<LastDrawing>().m_StoredTexture = m_RenderTexture->ReadBack();
    if (!m_OverwriteWithNextDrawing)
        return;
    try {
        StoredTexture()->SavePng(UserDocumentsFolder() / "default_drawing_texture.png");
    } catch (const std::runtime_error& error) {
        Log::Error(error.what(), this);
    }
}

} // namespace Corvel
