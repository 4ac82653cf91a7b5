#pragma once

#include <functional>

namespace engine {

/// Holds all static state for one run of the engine, so that a test can quit and start again in one
/// process and nothing depends on the order of static destruction.
class RunStore {
public:
    /// Game state dies first, so it may hold resources of the engine's services.
    enum class Tier { Game, Engine };

    template <class T, Tier TIER> static T& Get()
    {
        if (!s_Instance<T>) [[unlikely]] {
            s_Instance<T> = new T();
            AtEndOfRun(TIER, [] {
                delete s_Instance<T>;
                s_Instance<T> = nullptr;
            });
        }
        return *s_Instance<T>;
    }

    template <class T> static T* Find() { return s_Instance<T>; }

    /// Ends the run: destroys each tier's state, the youngest first.
    static void Clear();

private:
    static void AtEndOfRun(Tier a_Tier, std::function<void()> a_Destroy);

    template <class T> static inline T* s_Instance = nullptr;
};

/// The run's one `T`, made on first use. For the static state of the framework, the game and the content.
template <class T> T& PerRun() { return RunStore::Get<T, RunStore::Tier::Game>(); }

/// The same for the state of an engine module.
template <class T> T& Service() { return RunStore::Get<T, RunStore::Tier::Engine>(); }

/// Null while nothing has used the service, so that a frame can skip it.
template <class T> T* FindService() { return RunStore::Find<T>(); }

} // namespace engine
