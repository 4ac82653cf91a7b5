#pragma once

#include "engine/render/camera.h"

namespace engine {
class Texture;
}

namespace Corvel {

/// Keeps what is in the drawing's render target when its scene ends, for the rest of the run.
///
/// If its object has both a camera and a renderer that is seen, that camera wipes the target after each of its
/// turns. A camera that draws the lines into the target must therefore have no renderer beside it.
class DrawingCamera : public engine::Component, public engine::IWillRenderObject {
public:
    std::shared_ptr<engine::RenderTexture> m_RenderTexture;

    /// Also writes the drawing to the user's documents, as a picture to make a default drawing from.
    bool m_OverwriteWithNextDrawing = false;

    /// The last finished drawing; null when there is none.
    static std::shared_ptr<engine::Texture> StoredTexture();
    static void ClearStoredTexture();

    /// A file that cannot be written is logged as an error; the drawing is stored all the same.
    void SaveTexture();

private:
    void OnStart() override;
    void OnWillRenderObject(engine::Camera& a_Camera) override;
    void OnComponentDestroyed() override { SaveTexture(); }

    std::shared_ptr<engine::CommandList> m_CommandBuffer;
    bool m_CommandBufferAttached = false;
};

/// Forgets the last drawing as its scene starts.
class DrawingDeleter : public engine::Component {
    void OnStart() override { DrawingCamera::ClearStoredTexture(); }
};

} // namespace Corvel
