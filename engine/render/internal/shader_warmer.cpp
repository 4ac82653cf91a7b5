#include "engine/render/internal/shader_warmer.h"

#include "engine/core/per_run.h"
#include "engine/render/internal/gpu_resources.h"
#include "engine/render/internal/graphics_device.h"
#include "engine/render/mesh.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>

namespace engine {
namespace {

/// Enough to share out the first visit of a scene, few enough to leave the game's thread and the renderer's own
/// threads cores of their own. Building code is the slow part of a loading screen, and threads that wait cost
/// nothing.
unsigned ThreadCount() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 6u); }

/// The side of the targets that the threads draw into.
constexpr int SKETCH_SIZE = 8;

Mesh StandInTriangle(bool a_Weighted)
{
    Mesh mesh;
    mesh.name = "stand-in triangle";
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.indices = {0, 1, 2};
    if (a_Weighted)
        mesh.boneWeights.resize(3, BoneWeight{.weights = {1, 0, 0, 0}});
    return mesh;
}

} // namespace

namespace {

/// The threads' work reaches the game's context only through the renderer's cache on disk, which a setting can turn
/// off; then they would only make the loading longer.
bool IsDiskCacheOff()
{
    for (const char* name : {"MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE"}) {
        const char* value = std::getenv(name);
        if (value &&
            (std::string_view(value) == "1" || std::string_view(value) == "true" || std::string_view(value) == "yes"))
            return true;
    }
    return false;
}

} // namespace

ShaderWarmer::ShaderWarmer()
{
    Display& display = Service<Display>();
    for (unsigned i = 0; i < (IsDiskCacheOff() ? 0 : ThreadCount()); ++i) {
        if (std::optional<Display::SharedContext> shared = display.CreateSharedContext())
            m_Contexts.push_back(*shared);
    }
    for (std::size_t i = 0; i < m_Contexts.size(); ++i)
        m_Threads.emplace_back(&ShaderWarmer::Work, this, i);
}

ShaderWarmer::~ShaderWarmer()
{
    {
        const std::scoped_lock lock(m_Mutex);
        m_Stopping = true;
        m_Queue.clear();
    }
    m_Wake.notify_all();
    for (std::thread& thread : m_Threads)
        thread.join();
    for (const Display::SharedContext& shared : m_Contexts)
        Display::Destroy(shared);
}

void ShaderWarmer::Add(Job a_Job)
{
    if (IsAvailable() && m_Seen.insert(a_Job).second)
        m_Waiting.push_back(std::move(a_Job));
}

void ShaderWarmer::Submit()
{
    if (m_Waiting.empty())
        return;
    // The programs and textures that the jobs name must be complete before another context uses them.
    glFinish();
    {
        const std::scoped_lock lock(m_Mutex);
        std::ranges::move(m_Waiting, std::back_inserter(m_Queue));
    }
    m_Waiting.clear();
    m_Wake.notify_all();
}

bool ShaderWarmer::IsBusy() const
{
    const std::scoped_lock lock(m_Mutex);
    return !m_Queue.empty() || m_Running > 0;
}

bool ShaderWarmer::NextJob(Job& a_Job)
{
    std::unique_lock lock(m_Mutex);
    m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
    if (m_Stopping)
        return false;
    a_Job = std::move(m_Queue.front());
    m_Queue.pop_front();
    ++m_Running;
    return true;
}

void ShaderWarmer::JobDone()
{
    const std::scoped_lock lock(m_Mutex);
    --m_Running;
}

void ShaderWarmer::Work(std::size_t a_Index)
{
    Job job;
    if (!Display::MakeCurrent(m_Contexts[a_Index])) {
        // The game's thread builds these kinds itself; this one only keeps the queue from waiting for ever.
        while (NextJob(job))
            JobDone();
        Display::LeaveThread();
        return;
    }
    {
        // The objects of this context, made and deleted while it is current.
        GpuResources resources;
        const Mesh plain = StandInTriangle(false), weighted = StandInTriangle(true);
        std::map<std::tuple<GLenum, GLenum, int>, RenderTarget> targets;
        GlTexture bones;
        glBindTexture(GL_TEXTURE_2D, bones);
        const float row[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 3, 1, 0, GL_RGBA, GL_FLOAT, row);
        SetSampling(GL_NEAREST, GL_CLAMP_TO_EDGE);
        PrepareContextState();

        while (NextJob(job)) {
            try {
                RenderTarget::Description description = job.target;
                description.width = description.height = SKETCH_SIZE;
                const auto key = std::tuple(description.colorFormat, description.depthFormat, description.samples);
                targets.try_emplace(key, description).first->second.Bind();
                glUseProgram(job.program);
                ApplyRenderState(job.state);
                for (const auto& [unit, texture] : job.textures) {
                    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
                    glBindTexture(GL_TEXTURE_2D, texture);
                }
                if (job.boneUnit >= 0) {
                    glActiveTexture(GL_TEXTURE0 + GLenum(job.boneUnit));
                    glBindTexture(GL_TEXTURE_2D, bones);
                }
                if (resources.BindMesh(job.weighted ? weighted : plain))
                    glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
                glFinish();
            } catch (const std::exception&) {
                // A target that this device cannot draw into: the game's thread builds that kind itself.
            }
            JobDone();
        }
        glUseProgram(0);
    }
    Display::LeaveThread();
}

} // namespace engine
