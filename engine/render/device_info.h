#pragma once

#include <string>

namespace engine {

enum class GraphicsInterface { OpenGLES2, OpenGLES3, Vulkan, OpenGLCore };

std::string ToString(GraphicsInterface a_Interface);

/// The machine that the game runs on.
struct DeviceInfo {
    GraphicsInterface graphicsInterface = GraphicsInterface::OpenGLES3;
    std::string graphicsDeviceName;
    bool softwareRenderer = false;
    std::string graphicsTier; ///< "Tier1" to "Tier3".
    int shaderLevel = 0;      ///< 35 for OpenGL ES 3.0, 45 for 3.1 and 50 from 3.2 on.
    int graphicsMemoryMb = 0; ///< The system's where the two are shared, 0 when the driver does not tell.
    int systemMemoryMb = 0;
    int processorMhz = 0;
    int processorCount = 0;

    /// The first call of a run asks the real context, and so creates it.
    static const DeviceInfo& Get();

    /// Makes `Get` answer otherwise for the rest of the run, to try how the game treats another machine.
    static void Pretend(DeviceInfo a_Device);
};

} // namespace engine
