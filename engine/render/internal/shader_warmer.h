#pragma once

#include "engine/host/display.h"
#include "engine/render/internal/render_target.h"
#include "engine/render/material.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

namespace engine {

/// Builds, on threads of its own, the code that a software renderer makes on the first draw of each new kind.
///
/// Each thread has a context that shares the game's objects and draws each kind that it is given once, into a small
/// target of its own. What the renderer builds for a context stays with it, but it also goes into the renderer's
/// cache on disk, where the game's own context then finds it for the same kind: a first draw that took a fifth of a
/// second takes a few milliseconds. The threads share that work, and the game's thread goes on meanwhile. Where the
/// cache is switched off, or no context can be shared, it starts no thread, and the game's thread builds each kind.
class ShaderWarmer {
public:
    /// What decides the code of a draw: the program, the state, the textures on each unit, whether the vertices
    /// carry bone weights, and the kind of target.
    struct Job {
        GLuint program = 0;
        RenderState state;
        std::vector<std::pair<GLint, GLuint>> textures; ///< Unit and texture.
        GLint boneUnit = -1;                            ///< A float texture of the thread's own goes there.
        bool weighted = false;
        RenderTarget::Description target;

    private:
        auto Key() const
        {
            return std::tie(program, state.blend, state.depthTest, state.depthWrite, state.twoSided, state.pullForward,
                            textures, boneUnit, weighted, target.colorFormat, target.depthFormat, target.samples);
        }

    public:
        bool operator<(const Job& a_Other) const { return Key() < a_Other.Key(); }
    };

    /// Starts its threads, each with a shared context; none where that cannot be done. On the game's thread, with
    /// its context current.
    ShaderWarmer();
    ~ShaderWarmer();
    ShaderWarmer(const ShaderWarmer&) = delete;
    ShaderWarmer& operator=(const ShaderWarmer&) = delete;

    bool IsAvailable() const { return !m_Threads.empty(); }

    /// Kept until `Submit`. A kind that it has been given before is passed over.
    void Add(Job a_Job);

    /// Hands the jobs added since the last time to the threads, once the game's context has sent them what they use.
    void Submit();

    /// Jobs given to the threads and not done yet.
    bool IsBusy() const;

private:
    void Work(std::size_t a_Index);
    /// False once the threads are to stop.
    bool NextJob(Job& a_Job);
    void JobDone();

    std::vector<Job> m_Waiting;
    std::set<Job> m_Seen;
    std::vector<Display::SharedContext> m_Contexts;
    std::vector<std::thread> m_Threads;

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<Job> m_Queue;
    std::size_t m_Running = 0;
    bool m_Stopping = false;
};

} // namespace engine
