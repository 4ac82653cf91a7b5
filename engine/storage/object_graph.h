#pragma once

#include "engine/reflection/value.h"
#include "engine/storage/bytes.h"

// One object and everything that it refers to, in the published MS-NRBF format.
//
// A member of the object can be none, a primitive, a Decimal, DateTime, TimeSpan or Guid, a text, or a ValueMap,
// FloatMap or ValueList of these. The reader builds no other type, whatever a stream names.
namespace engine {

struct ObjectGraph {
    std::string className;
    /// The full display name of the code library that holds the class.
    std::string libraryName;
    ValueMap members;
};

/// What a graph may weigh, once every value that it shares is counted wherever it appears: one for each value, and
/// one for each letter of a text or a key. The reader refuses more, so that a small stream cannot stand for a vast
/// value, and the writer refuses what the reader would. A save of a thousand entries weighs some twenty thousand.
constexpr std::size_t MAX_GRAPH_WEIGHT = std::size_t(1) << 20;

/// Throws InvalidCastError for a value of another type, FormatError for one that is nested too deeply, and
/// TooLargeError for a graph that weighs more than MAX_GRAPH_WEIGHT.
Bytes WriteObjectGraph(const ObjectGraph& a_Root);

/// Reads up to the message-end record. Throws FormatError for a damaged stream or one that holds other types.
ObjectGraph ReadObjectGraph(ByteSpan a_Bytes);

} // namespace engine
