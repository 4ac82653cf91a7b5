/*
 * Describes an activation as a base record with a kind and the earlier execution state, plus a
 * derived record that adds an address.
 */
#pragma once

#include <string>

namespace QNT::ConsoleManagers {

enum class XboxOneActivationKind {
    Launch,
    Search,
    ShareTarget,
    File,
    Protocol,
    FileOpenPicker,
    FileSavePicker,
    CachedFileUpdater,
    ContactPicker,
    Device,
    PrintTaskSettings,
    CameraSettings,
};

enum class XboxOneApplicationExecutionState { NotRunning, Running, Suspended, Terminated, ClosedByUser };

/// Why the application was brought to the front.
struct ActivatedEventArgs {
    // Makes the type polymorphic, so a receiver of a base reference can use dynamic_cast to reach
    // the URI.
    virtual ~ActivatedEventArgs() = default;

    XboxOneActivationKind Kind = XboxOneActivationKind::Launch;
    XboxOneApplicationExecutionState PreviousExecutionState = XboxOneApplicationExecutionState::NotRunning;
};

// Kind still starts as Launch here; whoever fills the record sets it.
struct ProtocolActivatedEventArgs : ActivatedEventArgs {
    std::string URI;
};

} // namespace QNT::ConsoleManagers
