#pragma once

#include "engine/math/color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderTexture;

/// When in a camera's turn a command list runs.
enum class CameraEvent { BeforeEverything, AfterEverything };

/// Work for the graphics device that a camera repeats each time it draws.
class CommandList {
public:
    struct Clear {
        std::shared_ptr<RenderTexture> target;
        bool depth = true;
        bool color = true;
        Color clearColor;
    };

    explicit CommandList(std::string a_Name) : m_Name(std::move(a_Name)) {}

    const std::string& Name() const { return m_Name; }

    /// The target of the commands that follow; none is the camera's own.
    void SetRenderTarget(std::shared_ptr<RenderTexture> a_Target) { m_Target = std::move(a_Target); }

    void ClearRenderTarget(bool a_Depth, bool a_Color, Color a_ClearColor)
    {
        m_Commands.push_back({m_Target, a_Depth, a_Color, a_ClearColor});
    }

    const std::vector<Clear>& Commands() const { return m_Commands; }

private:
    std::string m_Name;
    std::shared_ptr<RenderTexture> m_Target;
    std::vector<Clear> m_Commands;
};

} // namespace engine
