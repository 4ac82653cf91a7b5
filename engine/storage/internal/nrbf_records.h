#pragma once

#include <unordered_map>

#include "engine/reflection/value.h"
#include "engine/storage/bytes.h"
#include "engine/storage/internal/nrbf_format.h"

// The first half of reading: a stream becomes a table of records, with no meaning given to their class names.
namespace engine::nrbf {

/// What a member or an element holds: the id of a record, or else a primitive or none.
struct Slot {
    Value value{};
    std::optional<int32_t> id{};
};

struct ClassLayout {
    std::string name;
    /// Empty for a system class.
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

/// A string (with a text), a class instance (with a layout) or an array (with neither).
struct Record {
    Value text{};
    std::shared_ptr<const ClassLayout> layout{};
    std::vector<Slot> slots{};

    bool IsArray() const { return text.IsNone() && !layout; }
};

struct RecordTable {
    int32_t rootId = 0;
    std::unordered_map<int32_t, Record> records;
};

/// Throws FormatError. Memory and time stay in proportion to the stream's size, whatever its counts claim.
RecordTable ParseRecords(ByteSpan a_Bytes);

} // namespace engine::nrbf
