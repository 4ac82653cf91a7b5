/*
 * Forwards reads, writes and deletions to one back end held in `StoreState`, and adds saving on
 * top. A setter writes to the back end and then calls `MarkAsDirty`, which flags the change and,
 * with auto-save on, starts one `SaveRoutine` on the `StaticBehaviourEvents` relay. The routine
 * waits and then calls the public `Save`, which clears the flag and the pending routine before it
 * raises the event.
 */
#include "framework/persistence/preferences/local_player_prefs.h"

#include "framework/core/singletons/static_behaviour_events.h"
#include "framework/persistence/preferences/engine_player_prefs.h"
#include "framework/persistence/serializer/engine_serializer.h"

namespace QNT {

using namespace engine;

namespace {

struct StoreState {
    Event<> OnLocalPlayerPrefsSaved;
    // The functions below reach the back end only through `IPlayerPrefs`, so it is chosen here.
    // The serializer functions in the header do nothing because this store persists by itself;
    // another back end may need them filled in.
    std::unique_ptr<IPlayerPrefs> m_PlayerPrefs = std::make_unique<EnginePlayerPrefs>();
    RoutineHandle m_SaveRoutine;
    float m_AutoSaveInterval = 5;
    bool m_AutoSaveEnabled = false;
    bool m_IsDirty = false;
};

StoreState& State() { return PerRun<StoreState>(); }

IPlayerPrefs& BackEnd() { return *State().m_PlayerPrefs; }

Routine SaveRoutine(float a_WaitTimer)
{
    if (a_WaitTimer > 0)
        co_await WaitForSecondsRealtime{a_WaitTimer};
    LocalPlayerPrefs::Save();
}

void MarkAsDirty()
{
    StoreState& state = State();
    state.m_IsDirty = true;
    // The flag is already set here, so a change made with auto-save off is remembered for
    // `EnableAutoSave`. A pending routine is not restarted: with an interval of 5, changes at 0
    // and at 3 seconds are both written by the save at 5.
    if (!state.m_AutoSaveEnabled || state.m_SaveRoutine)
        return;
    // There is no relay at quit, when the engine saves its store anyway.
    if (const Ref<StaticBehaviourEvents> relay = StaticBehaviourEvents::Instance())
        state.m_SaveRoutine = relay->StartRoutine(SaveRoutine(state.m_AutoSaveInterval));
}

} // namespace

void LocalPlayerPrefs::SetFloat(const std::string& a_Key, float a_Value)
{
    BackEnd()._SetFloat(a_Key, a_Value);
    MarkAsDirty();
}

void LocalPlayerPrefs::SetInt(const std::string& a_Key, int a_Value)
{
    BackEnd()._SetInt(a_Key, a_Value);
    MarkAsDirty();
}

void LocalPlayerPrefs::SetString(const std::string& a_Key, const std::string& a_Value)
{
    BackEnd()._SetString(a_Key, a_Value);
    MarkAsDirty();
}

void LocalPlayerPrefs::SetBytes(const std::string& a_Key, const std::optional<Bytes>& a_Value)
{
    BackEnd()._SetBytes(a_Key, a_Value);
    MarkAsDirty();
}

float LocalPlayerPrefs::GetFloat(const std::string& a_Key, float a_DefaultValue)
{
    return BackEnd()._GetFloat(a_Key, a_DefaultValue);
}

int LocalPlayerPrefs::GetInt(const std::string& a_Key, int a_DefaultValue)
{
    return BackEnd()._GetInt(a_Key, a_DefaultValue);
}

std::string LocalPlayerPrefs::GetString(const std::string& a_Key, const std::string& a_DefaultValue)
{
    return BackEnd()._GetString(a_Key, a_DefaultValue);
}

std::optional<Bytes> LocalPlayerPrefs::GetBytes(const std::string& a_Key) { return BackEnd()._GetBytes(a_Key); }

bool LocalPlayerPrefs::HasKey(const std::string& a_Key) { return BackEnd()._HasKey(a_Key); }

void LocalPlayerPrefs::DeleteKey(const std::string& a_Key) { BackEnd()._DeleteKey(a_Key); }

void LocalPlayerPrefs::DeleteAll() { BackEnd()._DeleteAll(); }

void LocalPlayerPrefs::Save()
{
    BackEnd()._Save();
    State().m_IsDirty = false;
    // Flag and handle are both reset before the event is raised, so a listener that sets a value
    // marks the store dirty again and can schedule a new auto-save.
    if (const RoutineHandle pending = std::exchange(State().m_SaveRoutine, {}))
        StaticBehaviourEvents::Instance()->StopRoutine(pending);
    State().OnLocalPlayerPrefsSaved.Invoke();
}

Event<>& LocalPlayerPrefs::OnLocalPlayerPrefsSaved() { return State().OnLocalPlayerPrefsSaved; }

void LocalPlayerPrefs::EnableAutoSave()
{
    State().m_AutoSaveEnabled = true;
    Log::Message("LocalPlayerPrefs: AUTO SAVE enabled");
    // Changes made while auto-save was off have no save scheduled yet, so one is started for them
    // now.
    if (State().m_IsDirty)
        MarkAsDirty();
}

void LocalPlayerPrefs::DisableAutoSave()
{
    State().m_AutoSaveEnabled = false;
    Log::Message("LocalPlayerPrefs: AUTO SAVE disabled");
}

void LocalPlayerPrefs::SetAutoSaveTime(float a_Time)
{
    // A pending routine was given its wait when it started, so the new time applies from the next
    // one on.
    State().m_AutoSaveInterval = a_Time;
    Log::Message(fmt::format("LocalPlayerPrefs: AUTO SAVE timer set to {} seconds", a_Time));
}

Bytes LocalPlayerPrefs::SerializePlayerPrefsToBytes()
{
    EngineSerializer serializer;
    SerializePlayerPrefs(&serializer);
    return serializer.ByteArray();
}

void LocalPlayerPrefs::DeserializePlayerPrefs(const std::optional<Bytes>& a_ByteData)
{
    // The overload is told of absent data by a null pointer; the empty bytes only let the
    // serializer be constructed.
    EngineSerializer serializer(a_ByteData.value_or(Bytes()), 0);
    DeserializePlayerPrefs(a_ByteData ? &serializer : nullptr);
}

} // namespace QNT
