/*
 * Gathers what the machine offers and keeps the answer for the run. The first `Get` asks the
 * graphics context, SDL and the system's processor file, unless `Pretend` has already put an
 * answer in the same place; both work on the one optional in `KnownDevice`.
 */
#include "engine/render/device_info.h"

#include "engine/core/per_run.h"
#include "engine/render/internal/graphics_device.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>

namespace engine {
namespace {

struct KnownDevice {
    std::optional<DeviceInfo> info;
};

/// 0 where the system does not tell.
int ReadProcessorMhz()
{
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        // A space in the format matches any run of blanks or tabs, and %d stops at the decimal
        // point: 2400.123 reads as 2400. The first processor listed answers for all.
        if (int mhz = 0; std::sscanf(line.c_str(), "cpu MHz : %d", &mhz) == 1)
            return mhz;
    }
    return 0;
}

int ReadGraphicsMemoryMb()
{
    GLint kilobytes = 0;
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info"))
        glGetIntegerv(GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX, &kilobytes);
    return kilobytes / 1024;
}

DeviceInfo AskDevice()
{
    // Called for its effect: the queries below need a current context.
    Service<GraphicsDevice>();
    // Ten times the major version plus the minor: 3.2 is 32.
    const int version = epoxy_gl_version();
    const GraphicsInterface embedded = version >= 30 ? GraphicsInterface::OpenGLES3 : GraphicsInterface::OpenGLES2;

    DeviceInfo info;
    info.graphicsInterface = epoxy_is_desktop_gl() ? GraphicsInterface::OpenGLCore : embedded;
    info.graphicsDeviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const char* name : {"llvmpipe", "softpipe", "Software"})
        info.softwareRenderer |= info.graphicsDeviceName.find(name) != std::string::npos;
    info.graphicsTier = info.softwareRenderer ? "Tier1" : version >= 32 ? "Tier3" : "Tier2";
    info.shaderLevel = version >= 32 ? 50 : version == 31 ? 45 : 35;
    info.systemMemoryMb = SDL_GetSystemRAM();
    info.graphicsMemoryMb = info.softwareRenderer ? info.systemMemoryMb : ReadGraphicsMemoryMb();
    info.processorMhz = ReadProcessorMhz();
    info.processorCount = SDL_GetCPUCount();
    return info;
}

} // namespace

std::string ToString(GraphicsInterface a_Interface)
{
    switch (a_Interface) {
    case GraphicsInterface::OpenGLES2: return "OpenGLES2";
    case GraphicsInterface::OpenGLES3: return "OpenGLES3";
    case GraphicsInterface::Vulkan: return "Vulkan";
    case GraphicsInterface::OpenGLCore: return "OpenGLCore";
    }
    return {};
}

const DeviceInfo& DeviceInfo::Get()
{
    std::optional<DeviceInfo>& known = Service<KnownDevice>().info;
    if (!known)
        known = AskDevice();
    return *known;
}

// Put in before the first `Get`, this keeps the device from being asked at all. References from
// earlier calls show the new values.
void DeviceInfo::Pretend(DeviceInfo a_Device) { Service<KnownDevice>().info = std::move(a_Device); }

} // namespace engine
