#include "engine/core/errors.h"
#include "engine/core/unicode.h"
#include "engine/storage/internal/nrbf_records.h"
#include "engine/storage/object_graph.h"

#include <fmt/core.h>

#include <unordered_set>

namespace engine {
namespace {

using namespace nrbf;

/// Whether a class name is a generic class with exactly these arguments, from whichever version of their library.
bool IsGeneric(std::string_view a_Name, std::string_view a_Class, std::initializer_list<std::string_view> a_Arguments)
{
    const auto skip = [&](std::string_view a_Prefix) {
        const bool matches = a_Name.starts_with(a_Prefix);
        a_Name.remove_prefix(matches ? a_Prefix.size() : 0);
        return matches;
    };
    if (!skip(a_Class) || !skip("[")) {
        return false;
    }
    for (const std::string_view argument : a_Arguments) {
        skip(",");
        if (!skip("[") || !skip(argument) || !(a_Name.starts_with(',') || a_Name.starts_with(']'))) {
            return false;
        }
        a_Name.remove_prefix(std::min(a_Name.find(']'), a_Name.size() - 1) + 1);
    }
    return a_Name == "]";
}

/// The second half of reading: gives the records their meaning, starting from the root.
class GraphBuilder {
public:
    explicit GraphBuilder(RecordTable a_Table) : m_Table(std::move(a_Table)) {}

    ObjectGraph BuildRoot()
    {
        const Record& root = Follow({.id = m_Table.rootId});
        if (!root.layout) {
            throw FormatError("The root is not a class instance.");
        }
        ObjectGraph graph{root.layout->name, root.layout->library, {}};
        size_t weight = 1;
        for (size_t i = 0; i < root.slots.size(); ++i) {
            Built member = Build(root.slots[i], 0);
            weight = AddWeight(weight, member.weight);
            graph.members.insert_or_assign(root.layout->memberNames[i], std::move(member.value));
        }
        return graph;
    }

private:
    struct Built {
        Value value;
        /// The maps and lists on the longest way down from the value, itself included.
        int height = 0;
        /// What the value weighs once every record that it shares is counted wherever it appears: one for each
        /// value, and one for each byte of a text.
        size_t weight = 1;
    };

    /// A record may be referred to many times, so a small stream could stand for a vast value, and every walk
    /// over the value (a comparison, the JSON writer) would take as long as the vast one.
    static size_t AddWeight(size_t a_Weight, size_t a_More)
    {
        if (a_More > MAX_GRAPH_WEIGHT - std::min(a_Weight, MAX_GRAPH_WEIGHT)) {
            throw FormatError(fmt::format("The values come to more than {} values and letters, counting each shared "
                                          "one wherever it appears.",
                                          MAX_GRAPH_WEIGHT));
        }
        return a_Weight + a_More;
    }

    const Record& Follow(const Slot& a_Slot) const
    {
        const auto record = a_Slot.id ? m_Table.records.find(*a_Slot.id) : m_Table.records.end();
        if (record == m_Table.records.end()) {
            throw FormatError("A reference leads to no record.");
        }
        return record->second;
    }

    static const Slot* FindMember(const Record& a_Record, std::string_view a_Name)
    {
        for (size_t i = 0; a_Record.layout && i < a_Record.slots.size(); ++i) {
            if (a_Record.layout->memberNames[i] == a_Name) {
                return &a_Record.slots[i];
            }
        }
        return nullptr;
    }

    static const Slot& MemberOf(const Record& a_Record, const std::string& a_Name)
    {
        if (const Slot* slot = FindMember(a_Record, a_Name)) {
            return *slot;
        }
        throw FormatError("A record lacks its member [" + a_Name + "].");
    }

    template <class T> static const T& Expect(const Value& a_Value)
    {
        if (const T* value = a_Value.TryAs<T>()) {
            return *value;
        }
        throw FormatError("A member does not hold the [" + TypeOf<T>().name + "] that belongs there.");
    }

    /// Each array belongs to one container, so that a small stream cannot unfold into a vast value.
    std::span<const Slot> ClaimArray(const Slot& a_Slot)
    {
        const Record& array = Follow(a_Slot);
        if (!array.IsArray() || (!array.slots.empty() && !m_ClaimedArrays.insert(&array).second)) {
            throw FormatError("A container has no array of its own.");
        }
        return array.slots;
    }

    /// Builds a value that lies in a container, and makes the container at least one higher and as much heavier.
    Value BuildInside(const Slot& a_Slot, int a_Depth, int& a_Height, size_t& a_Weight)
    {
        Built inner = Build(a_Slot, a_Depth + 1);
        a_Height = std::max(a_Height, inner.height + 1);
        a_Weight = AddWeight(a_Weight, inner.weight);
        return std::move(inner.value);
    }

    template <class T> Built BuildMap(const Record& a_Record, int a_Depth)
    {
        OrderedMap<T> map;
        int height = 1;
        size_t weight = 1;
        const Slot* pairs = FindMember(a_Record, "KeyValuePairs");
        for (const Slot& slot : pairs && pairs->id ? ClaimArray(*pairs) : std::span<const Slot>()) {
            const Record& pair = Follow(slot);
            const std::string& key = Expect<std::string>(Follow(MemberOf(pair, "key")).text);
            weight = AddWeight(weight, key.size());
            Value value = BuildInside(MemberOf(pair, "value"), a_Depth, height, weight);
            if constexpr (std::is_same_v<T, Value>) {
                map.insert_or_assign(key, std::move(value));
            } else {
                map.insert_or_assign(key, Expect<T>(value));
            }
        }
        return {std::move(map), height, weight};
    }

    Built BuildList(const Record& a_Record, int a_Depth)
    {
        const std::span<const Slot> items = ClaimArray(MemberOf(a_Record, "_items"));
        const int32_t size = Expect<int32_t>(MemberOf(a_Record, "_size").value);
        if (size < 0 || static_cast<size_t>(size) > items.size()) {
            throw FormatError("A list is longer than its array.");
        }
        ValueList list;
        int height = 1;
        size_t weight = 1;
        for (const Slot& item : items.first(size)) {
            list.push_back(BuildInside(item, a_Depth, height, weight));
        }
        return {std::move(list), height, weight};
    }

    static Guid BuildGuid(const Record& a_Record)
    {
        Guid guid;
        auto next = guid.bytes.begin();
        next = std::ranges::reverse_copy(ToLittleEndian(Expect<int32_t>(MemberOf(a_Record, "_a").value)), next).out;
        for (const char* name : {"_b", "_c"}) {
            next = std::ranges::reverse_copy(ToLittleEndian(Expect<int16_t>(MemberOf(a_Record, name).value)), next).out;
        }
        for (char letter = 'd'; letter <= 'k'; ++letter) {
            *next++ = Expect<uint8_t>(MemberOf(a_Record, {'_', letter}).value);
        }
        return guid;
    }

    Built BuildInstance(const Record& a_Record, int a_Depth)
    {
        const std::string_view name = a_Record.layout ? std::string_view(a_Record.layout->name) : "array";
        if (IsGeneric(name, MAP_CLASS, {STRING_CLASS, OBJECT_CLASS})) {
            return BuildMap<Value>(a_Record, a_Depth);
        }
        if (IsGeneric(name, MAP_CLASS, {STRING_CLASS, FLOAT_CLASS})) {
            return BuildMap<float>(a_Record, a_Depth);
        }
        if (IsGeneric(name, LIST_CLASS, {OBJECT_CLASS})) {
            return BuildList(a_Record, a_Depth);
        }
        if (name == GUID_CLASS) {
            return {BuildGuid(a_Record)};
        }
        throw FormatError("The stream holds a [" + Excerpt(name) + "], which cannot be read.");
    }

    /// A record that is referred to twice is built once. One that contains itself ends at the depth limit.
    Built Build(const Slot& a_Slot, int a_Depth)
    {
        if (!a_Slot.id) {
            return {a_Slot.value};
        }
        const Record& record = Follow(a_Slot);
        if (!record.text.IsNone()) {
            return {record.text, 0, 1 + record.text.As<std::string>().size()};
        }
        auto built = m_Built.find(&record);
        if (built == m_Built.end() && a_Depth <= MAX_VALUE_DEPTH) {
            built = m_Built.emplace(&record, BuildInstance(record, a_Depth)).first;
        }
        if (built == m_Built.end() || a_Depth + built->second.height > MAX_VALUE_DEPTH) {
            throw FormatError("The values are nested too deeply.");
        }
        return built->second;
    }

    RecordTable m_Table;
    std::unordered_map<const Record*, Built> m_Built;
    std::unordered_set<const Record*> m_ClaimedArrays;
};

} // namespace

ObjectGraph ReadObjectGraph(ByteSpan a_Bytes) { return GraphBuilder(ParseRecords(a_Bytes)).BuildRoot(); }

} // namespace engine
