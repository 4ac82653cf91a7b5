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

/// Throws InvalidCastError for a value of another type, and FormatError for one that is nested too deeply.
Bytes WriteObjectGraph(const ObjectGraph& a_Root);

/// Reads up to the message-end record. Throws FormatError for a damaged stream or one that holds other types.
ObjectGraph ReadObjectGraph(ByteSpan a_Bytes);

} // namespace engine
