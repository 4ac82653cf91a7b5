#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "framework/console_managers/shims/activated_event_args.h"

namespace QNT::ConsoleManagers {

enum class XboxOneCoreWindowActivationState { CodeActivated, Deactivated, PointerActivated };
enum class XboxOneResourceAvailability { Full, Contrained, FullWithExtendedSystemReserve };

/// Stands in for the console's process-lifetime service: the game always runs at full strength, and no event is ever
/// raised.
class XboxOnePLM {
public:
    struct Events {
        engine::Event<> OnSuspendingEvent;
        /// With the seconds spent suspended.
        engine::Event<double> OnResumingEvent;
        engine::Event<const ActivatedEventArgs&> OnActivationEvent;
        /// With whether the game is constrained.
        engine::Event<bool> OnResourceAvailabilityChangedEvent;
        engine::Event<XboxOneCoreWindowActivationState> OnWindowActivatedChangedEvent;
        engine::Event<XboxOneResourceAvailability> OnGPUAvailabilityChangedEvent;
    };

    static Events& GetEvents() { return engine::PerRun<Events>(); }

    static bool AmConstrained() { return false; }
    static void AmReadyToSuspendNow() {}
    static XboxOneActivationKind GetActivationKind() { return XboxOneActivationKind::Launch; }
    static XboxOneApplicationExecutionState GetPreviousExecutionState()
    {
        return XboxOneApplicationExecutionState::Running;
    }
    static XboxOneResourceAvailability GetResourceAvailability() { return XboxOneResourceAvailability::Full; }
    static void OnActivatedImpl(XboxOneActivationKind, XboxOneApplicationExecutionState /*a_PreviousState*/,
                                const std::string& /*a_TileId*/, const std::string& /*a_Uri*/,
                                const std::string& /*a_Arguments*/)
    {
    }
};

} // namespace QNT::ConsoleManagers
