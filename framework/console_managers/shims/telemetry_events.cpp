/*
 * Builds the telemetry manifest as one XML string from a table of event declarations.
 * WriteManifest starts with a fixed head, formats one element for each table row and closes the
 * elements that the head left open. Data runs this on its first call and hands out the same string
 * from then on, so a change to the table or the templates is all it takes to change the document.
 */
#include "framework/console_managers/shims/telemetry_events.h"

#include <fmt/core.h>

namespace DataPlatform {
namespace {

// One row of the table. The views own nothing, so they must point at text that lives as long as
// the program, as literals do. The text goes into the XML without escaping, so a name or
// description must not contain a bare ampersand, angle bracket or double quote.
struct EventDeclaration {
    std::string_view name;
    std::string_view abbreviation;
    int version;
    std::string_view description;
    /// The event's own fields, beyond those that its kind always has.
    std::string_view customFields = {};
};

// Adjacent literals join into one string, giving two Field elements with nothing between them.
constexpr std::string_view ACHIEVEMENT_FIELDS = R"(<Field Name="AchievementID" Type="Int32" />)"
                                                R"(<Field Name="ProgressCount" Type="Int32" />)";

// Rows are filled by position: name, abbreviation, version, description and, optionally, custom
// fields. Elements appear in the manifest in this order. A row that stops at the description has
// an empty customFields.
constexpr EventDeclaration EVENTS[] = {
    {"AchievementEvent", "IGB", 2, "Sent when the player comes closer to an achievement.", ACHIEVEMENT_FIELDS},
    {"AchievementUpdate", "IGAU", 1, "Sent to set how complete an achievement is."},
    {"EnemyDefeated", "IGED", 2, "Sent when the player overcomes an opponent."},
    {"GameProgress", "IGGP", 2, "Sent when more of the game has been completed."},
    {"ItemAcquired", "IGIA", 2, "Sent when the player gains an item."},
    {"ItemUsed", "IGIU", 2, "Sent when the player uses an item."},
    {"MediaUsage", "MAUMU", 2, "Sent when a film or a piece of music is played."},
    {"MultiplayerRoundEnd", "IGMRE", 2, "Sent when a round with other players is over."},
    {"MultiplayerRoundStart", "IGMRS", 2, "Sent when a round with other players begins."},
    {"ObjectiveEnd", "IGOE", 3, "Sent when a task is finished or given up."},
    {"ObjectiveStart", "IGOS", 2, "Sent when the player is given a task."},
    {"PageAction", "IGPA", 1, "Sent when the player uses a control of a menu."},
    {"PageView", "IGPV", 1, "Sent when a page of a menu is shown."},
    {"PlayerDefeated", "IGPD", 2, "Sent when the player is overcome."},
    {"PlayerSessionEnd", "IGPSE", 2, "Sent when the player stops playing."},
    {"PlayerSessionPause", "IGPSPA", 2, "Sent when play is interrupted."},
    {"PlayerSessionResume", "IGPSR", 2, "Sent when play goes on after an interruption."},
    {"PlayerSessionStart", "IGPSS", 2, "Sent when the player begins to play."},
    {"PlayerSpawned", "IGPSP", 2, "Sent when the player is placed in the world."},
    {"PuzzleSolved", "IGPS", 2, "Sent when the player solves a puzzle."},
    {"SectionEnd", "IGSE", 2, "Sent when the player leaves a part of the game."},
    {"SectionStart", "IGSS", 2, "Sent when the player enters a part of the game."},
    {"ViewOffer", "IGVO", 1, "Sent when an offer from the store is shown."},
};

// The XML declaration has to be the very first text of the document. The line break is an ordinary
// literal because a raw one would keep the backslash and the letter. The declared encoding is
// ASCII, so the table's text must be ASCII too. EtxManifest and Events stay open at the end.
constexpr std::string_view HEAD =
    R"(<?xml version="1.0" encoding="us-ascii"?>)"
    "\n"
    R"(<EtxManifest xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
    R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns="urn:qnt:instrumentation:events" )"
    R"(XmsKey="3f0e8d52-6b1c-4a97-b3d4-58c2e7a90f16" SandboxId="QNTR.0">)"
    R"(<Provider Name="QNTR_3F0E8D52" Guid="a41d7c09-2e85-4f63-9b70-c6d35e18b2fa" />)"
    R"(<DefaultSettings UploadEnabled="OnByDefault" PopulationSampleRate="100" )"
    R"(Latency="RealTime" Priority="Critical" />)"
    R"(<Events>)";

// The numbers refer to the arguments of the format call in WriteManifest, so the two must change
// together. The description, argument 3, is used twice. A literal brace added here would have to
// be doubled.
constexpr std::string_view EVENT =
    R"(<Event Name="{0}" PopulationSampleRate="ProviderDefault" UploadEnabled="ProviderDefault" )"
    R"(Latency="ProviderDefault" Priority="ProviderDefault"><ETW /><Description>{3}</Description>)"
    R"(<PartB Part="B" Abbreviation="{1}" Version="{2}"><Fields /></PartB>)"
    R"(<PartC Part="C" Domain="Custom" Version="{4}"><Fields>{5}</Fields><Description>{3}</Description></PartC>)"
    R"(</Event>)";

std::string WriteManifest()
{
    std::string manifest(HEAD);
    for (const EventDeclaration& event : EVENTS) {
        // Only a row with fields of its own gets custom version 1. AchievementEvent therefore has
        // 2 for Part B and 1 for Part C, while EnemyDefeated has 2 and 0, with an empty Fields
        // element in Part C.
        const int customVersion = event.customFields.empty() ? 0 : 1;
        manifest += fmt::format(EVENT, event.name, event.abbreviation, event.version, event.description, customVersion,
                                event.customFields);
    }
    return manifest + "</Events></EtxManifest>";
}

} // namespace

const std::string& EventsManifest::Data()
{
    // A local static is initialised once, even if several threads make the first call together,
    // and the returned reference stays valid until the program's statics are destroyed.
    static const std::string MANIFEST = WriteManifest();
    return MANIFEST;
}

} // namespace DataPlatform
