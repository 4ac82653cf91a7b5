/*
 * Serialises an ObjectGraph into an NRBF byte stream, refusing values that are nested too deeply
 * or weigh too much. GraphWriter checks the members first, then writes the root's layout and its
 * values through PutValue. Nulls, texts and primitives go inline, while maps, lists and Guids
 * become references whose records wait in a queue. A queued record may queue more when it runs,
 * and the message ends once the queue is empty. Ids, known layouts and the queue belong to a
 * single message, and queued work points into the graph, so the graph must stay alive and
 * unchanged until Write returns.
 */
#include <functional>
#include <map>
#include <queue>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/unicode.h"
#include "engine/storage/internal/nrbf_format.h"
#include "engine/storage/object_graph.h"

namespace engine {
namespace {

using namespace nrbf;

constexpr int32_t ROOT_ID = 1;
constexpr int32_t LIBRARY_ID = 2;
constexpr int32_t NO_HEADERS = -1;

// One member as a layout announces it; the value itself is written separately, in the same order
// as the declarations.
struct MemberDeclaration {
    std::string name;
    MemberType type;
};

/// The format names the arguments of a generic class together with the library of its system classes.
std::string GenericName(std::string_view a_Class, std::initializer_list<std::string_view> a_Arguments)
{
    constexpr std::string_view LIBRARY = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    std::vector<std::string> arguments;
    for (const std::string_view argument : a_Arguments) {
        // Each argument gets its own brackets inside the outer pair: class X with arguments A and
        // B becomes X[[A, LIBRARY],[B, LIBRARY]].
        arguments.push_back(fmt::format("[{}, {}]", argument, LIBRARY));
    }
    return fmt::format("{}[{}]", a_Class, fmt::join(arguments, ","));
}

MemberType Primitive(PrimitiveType a_Type) { return {BinaryType::Primitive, a_Type}; }

MemberType SystemClass(std::string a_Name) { return {BinaryType::SystemClass, {}, std::move(a_Name)}; }

MemberType DeclaredTypeOf(const Value& a_Value)
{
    // Only a ValueMap is declared by its class. Numbers, lists, float maps and the rest pass as
    // Object, because the record that PutValue writes for them carries its own type.
    if (a_Value.TryAs<ValueMap>()) {
        return SystemClass(GenericName(MAP_CLASS, {STRING_CLASS, OBJECT_CLASS}));
    }
    return {a_Value.TryAs<std::string>() ? BinaryType::String : BinaryType::Object};
}

/// Counts the maps and lists on the longest way down, looking at a shared one only once.
int CheckedHeight(const Value& a_Value, int a_Depth, std::map<const void*, int>& a_Heights)
{
    const Type* type = a_Value.GetType();
    if (!type || (type->kind != TypeKind::Map && type->kind != TypeKind::List)) {
        return 0;
    }
    // Zero marks a container that is not measured yet, since a finished height is at least 1. The
    // reference stays valid through the recursion because inserting into a std::map moves no
    // element.
    int& height = a_Heights[a_Value.Data()];
    // A container that holds itself finds its height still 0 on the way down, so it descends again
    // until the depth limit ends the recursion and the check below throws.
    if (height == 0 && a_Depth < MAX_VALUE_DEPTH) {
        int inner = 0;
        if (const auto* map = a_Value.TryAs<ValueMap>()) {
            for (const auto& [key, value] : *map) {
                inner = std::max(inner, CheckedHeight(value, a_Depth + 1, a_Heights));
            }
        } else if (const auto* list = a_Value.TryAs<ValueList>()) {
            for (const Value& item : *list) {
                inner = std::max(inner, CheckedHeight(item, a_Depth + 1, a_Heights));
            }
        }
        height = inner + 1;
    }
    // The sum is checked for remembered heights too: a shared list of height 3 may fit at depth 0
    // and still be too deep where it appears again further down. An empty container has height 1,
    // a list holding an empty list has height 2.
    if (height == 0 || a_Depth + height > MAX_VALUE_DEPTH) {
        throw FormatError("The values are nested too deeply.");
    }
    return height;
}

/// The letters of a text as the reader counts them: it reads each sequence that is no UTF-8 as U+FFFD, which may be
/// longer.
size_t LettersOf(const std::string& a_Text) { return ToUtf8(ToUtf16(a_Text)).size(); }

/// What a value weighs as the reader counts it; a shared one is weighed once and counted wherever it appears. Stops
/// counting past the limit.
size_t WeightOf(const Value& a_Value, std::map<const void*, size_t>& a_Weights)
{
    // A text weighs 1 for itself plus its letters, so "abc" weighs 4. Other values that are no map
    // or list weigh 1.
    if (const auto* text = a_Value.TryAs<std::string>()) {
        return 1 + LettersOf(*text);
    }
    const Type* type = a_Value.GetType();
    if (!type || (type->kind != TypeKind::Map && type->kind != TypeKind::List)) {
        return 1;
    }
    const auto known = a_Weights.find(a_Value.Data());
    if (known != a_Weights.end()) {
        return known->second;
    }
    size_t weight = 1;
    // Capping at one past the limit keeps the sum from overflowing when shared containers multiply
    // the count, and still lets the caller see that the limit was passed. A map with the single
    // entry "hp" = 5 weighs 1 + 2 + 1 = 4.
    const auto add = [&](size_t a_More) { weight = std::min(weight + a_More, MAX_GRAPH_WEIGHT + 1); };
    if (const auto* map = a_Value.TryAs<ValueMap>()) {
        for (const auto& [key, value] : *map) {
            add(LettersOf(key) + WeightOf(value, a_Weights));
        }
    } else if (const auto* floats = a_Value.TryAs<FloatMap>()) {
        for (const auto& [key, value] : *floats) {
            add(LettersOf(key) + 1);
        }
    } else if (const auto* list = a_Value.TryAs<ValueList>()) {
        for (const Value& item : *list) {
            add(WeightOf(item, a_Weights));
        }
    }
    return a_Weights[a_Value.Data()] = weight;
}

/// Writes the root, then each object in the order in which it was first referred to.
class GraphWriter {
public:
    Bytes Write(const ObjectGraph& a_Root)
    {
        Put(RecordType::Header, ROOT_ID, NO_HEADERS, MAJOR_VERSION, MINOR_VERSION);
        Put(RecordType::Library, LIBRARY_ID, a_Root.libraryName);

        std::vector<MemberDeclaration> members;
        std::map<const void*, int> heights;
        std::map<const void*, size_t> weights;
        size_t weight = 1;
        // The height check has to come before the weighing for each member: WeightOf has no depth
        // limit and notes a container only when it is done, so a container that holds itself would
        // send it round without end. The two maps are shared by the members, so a value used by
        // several is measured once.
        for (const auto& [name, value] : a_Root.members) {
            CheckedHeight(value, 0, heights);
            weight = std::min(weight + WeightOf(value, weights), MAX_GRAPH_WEIGHT + 1);
            members.push_back({name, DeclaredTypeOf(value)});
        }
        if (weight > MAX_GRAPH_WEIGHT) {
            throw TooLargeError(fmt::format("The values come to more than the {} values and letters that the reader "
                                            "takes, counting each shared one wherever it appears.",
                                            MAX_GRAPH_WEIGHT));
        }
        // The root is the one class with a library id after its layout. Its member values follow
        // at once, in the order in which `members` was filled from the same list.
        PutLayout(RecordType::ClassWithMembersAndTypes, ROOT_ID, a_Root.className, members);
        Put(LIBRARY_ID);
        for (const auto& [name, value] : a_Root.members) {
            PutValue(value);
        }

        // A record is popped only after it has run, because the function has to outlive its own
        // call. Records that it queues meanwhile go to the back, which leaves the front element in
        // place.
        for (; !m_Pending.empty(); m_Pending.pop()) {
            m_Pending.front()();
        }
        Put(RecordType::MessageEnd);
        return std::move(m_Bytes);
    }

private:
    template <class T> void PutOne(const T& a_Item)
    {
        // The order of the branches matters: char16_t is an arithmetic type as well, so it has to
        // be caught first to be written as UTF-8 rather than as a two-byte number.
        if constexpr (std::is_enum_v<T>) {
            m_Bytes.push_back(static_cast<uint8_t>(a_Item));
        } else if constexpr (std::is_same_v<T, char16_t>) {
            std::ranges::copy(ToUtf8({&a_Item, 1}), std::back_inserter(m_Bytes));
        } else if constexpr (std::is_arithmetic_v<T>) {
            std::ranges::copy(ToLittleEndian(a_Item), std::back_inserter(m_Bytes));
        } else if constexpr (std::is_same_v<T, Decimal>) {
            // The digits pass through a Decimal value and back to text, so what is written is that
            // type's own spelling, as a text with its length in front.
            PutOne(Value(a_Item.digits).ConvertTo(TypeOf<Decimal>()).ToString());
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
            PutOne(a_Item.count());
        } else if constexpr (std::is_same_v<T, DateTime>) {
            // The kind sits in the bits from KIND_SHIFT upwards and the ticks below them, together
            // in one 64-bit number.
            PutOne(static_cast<uint64_t>(a_Item.ticks.count()) | static_cast<uint64_t>(a_Item.kind)
                                                                     << DateTime::KIND_SHIFT);
        } else {
            // The length counts bytes and is written seven bits at a time, lowest first, with the
            // top bit set while more follow. A length of 300 gives 0xAC, then 0x02; anything below
            // 0x80 takes one byte.
            size_t length = a_Item.size();
            for (; length >= 0x80; length >>= 7) {
                m_Bytes.push_back(static_cast<uint8_t>(length | 0x80));
            }
            m_Bytes.push_back(static_cast<uint8_t>(length));
            std::ranges::copy(a_Item, std::back_inserter(m_Bytes));
        }
    }

    // Writes the items from left to right. The type of an argument decides how many bytes it
    // takes, which is why callers cast sizes to int32_t first.
    template <class... T> void Put(const T&... a_Items) { (PutOne(a_Items), ...); }

    void PutLayout(RecordType a_Type, int32_t a_Id, const std::string& a_Name,
                   const std::vector<MemberDeclaration>& a_Members)
    {
        Put(a_Type, a_Id, a_Name, static_cast<int32_t>(a_Members.size()));
        // The format wants three separate runs: the names, then the kinds, then the details of
        // those kinds that have any. Merging the loops would change the byte order.
        for (const MemberDeclaration& member : a_Members) {
            Put(member.name);
        }
        for (const MemberDeclaration& member : a_Members) {
            Put(member.type.type);
        }
        for (const MemberDeclaration& member : a_Members) {
            if (member.type.type == BinaryType::Primitive) {
                Put(member.type.primitive);
            } else if (member.type.type == BinaryType::SystemClass) {
                Put(member.type.className);
            }
        }
    }

    /// A later instance of a class with the same members refers to the first one's metadata.
    void PutSystemClass(int32_t a_Id, const std::string& a_Name, const std::vector<MemberDeclaration>& a_Members)
    {
        // The member count is part of the key because a map class has three members when the map
        // is empty and four otherwise, and these need separate layouts. The id stored is that of
        // the first instance, which is the one later instances name.
        const auto [layout, isNew] = m_LayoutIds.try_emplace({a_Name, a_Members.size()}, a_Id);
        if (isNew) {
            PutLayout(RecordType::SystemClassWithMembersAndTypes, a_Id, a_Name, a_Members);
        } else {
            Put(RecordType::ClassWithId, a_Id, layout->second);
        }
    }

    /// Refers to an object, and on the first reference queues the writing of its record.
    void PutReference(int32_t& a_Id, std::function<void(int32_t)> a_WriteRecord)
    {
        // Zero means that no id has been given yet. The caller's variable keeps the new id, so a
        // lasting one, such as an entry of m_ObjectIds, makes later calls write the reference
        // alone, while a local one stands for an object referred to once. The queued function
        // holds a copy of the id and does not depend on that variable.
        if (a_Id == 0) {
            a_Id = ++m_LastId;
            m_Pending.push(std::bind_front(std::move(a_WriteRecord), a_Id));
        }
        Put(RecordType::Reference, a_Id);
    }

    template <class T> void PutPairs(int32_t a_Id, const OrderedMap<T>& a_Map, const std::string& a_PairClass)
    {
        constexpr bool HOLDS_FLOATS = std::is_same_v<T, float>;
        constexpr int32_t RANK = 1;
        const std::vector<MemberDeclaration> members = {
            {"key", {BinaryType::String}}, {"value", HOLDS_FLOATS ? Primitive(PrimitiveType::Single) : MemberType{}}};
        // The array's header gives its length and element class; the pairs then follow directly,
        // without references.
        Put(RecordType::Array, a_Id, ArrayShape::Single, RANK, static_cast<int32_t>(a_Map.size()),
            BinaryType::SystemClass, a_PairClass);
        for (const auto& [key, value] : a_Map) {
            // A structure stands inside its array, and nothing can refer to it: its id is negative.
            PutSystemClass(-++m_LastId, a_PairClass, members);
            // The key takes the next id after its pair: with m_LastId at 7, the pair gets -8 and
            // the key 9.
            Put(RecordType::String, ++m_LastId, key);
            // The layout declares a float member as a primitive Single, so its four bytes stand
            // bare. Other values need a full record that says what they are.
            if constexpr (HOLDS_FLOATS) {
                Put(value);
            } else {
                PutValue(value);
            }
        }
    }

    template <class T> void PutRecord(int32_t a_Id, const OrderedMap<T>& a_Map)
    {
        const std::string_view mapped = std::is_same_v<T, float> ? FLOAT_CLASS : OBJECT_CLASS;
        const std::string comparerClass = GenericName(COMPARER_CLASS, {STRING_CLASS});
        const std::string pairClass = GenericName(PAIR_CLASS, {STRING_CLASS, mapped});
        std::vector<MemberDeclaration> members = {{"Version", Primitive(PrimitiveType::Int32)},
                                                  {"Comparer", SystemClass(comparerClass)},
                                                  {"HashSize", Primitive(PrimitiveType::Int32)}};
        // An empty map has no KeyValuePairs member at all, so the layout here and the reference at
        // the end of this method have to depend on the same condition.
        if (!a_Map.empty()) {
            members.push_back({"KeyValuePairs", SystemClass(pairClass + "[]")});
        }
        PutSystemClass(a_Id, GenericName(MAP_CLASS, {STRING_CLASS, mapped}), members);

        // The size serves as both the count of changes and the number of buckets to begin with.
        const auto size = static_cast<int32_t>(a_Map.size());
        // From here the values follow in the order of `members`: Version, Comparer, HashSize and,
        // if there are entries, KeyValuePairs.
        Put(size);
        // One comparer serves the whole message. The class names are captured by copy because the
        // queued functions run after this method has returned; the map is captured by reference,
        // as it lives in the graph.
        PutReference(m_ComparerId,
                     [=, this](int32_t a_ComparerId) { PutSystemClass(a_ComparerId, comparerClass, {}); });
        Put(size);
        if (int32_t arrayId = 0; !a_Map.empty()) {
            PutReference(arrayId, [=, this, &a_Map](int32_t a_ArrayId) { PutPairs(a_ArrayId, a_Map, pairClass); });
        }
    }

    void PutRecord(int32_t a_Id, const ValueList& a_List)
    {
        PutSystemClass(a_Id, GenericName(LIST_CLASS, {OBJECT_CLASS}),
                       {{"_items", {BinaryType::ObjectArray}},
                        {"_size", Primitive(PrimitiveType::Int32)},
                        {"_version", Primitive(PrimitiveType::Int32)}});
        const auto size = static_cast<int32_t>(a_List.size());
        // The array belongs to this list alone, so its id need not outlast the call. Its record is
        // queued, and the two sizes below still follow the reference directly as the list's own
        // members.
        int32_t arrayId = 0;
        PutReference(arrayId, [=, this, &a_List](int32_t a_ArrayId) {
            Put(RecordType::ObjectArray, a_ArrayId, size);
            for (const Value& item : a_List) {
                PutValue(item);
            }
        });
        Put(size, size);
    }

    void PutRecord(int32_t a_Id, const Guid& a_Guid)
    {
        // Eleven members cover the 16 bytes: one of four bytes, two of two, and the eight single
        // ones from _d to _k.
        std::vector<MemberDeclaration> members = {{"_a", Primitive(PrimitiveType::Int32)},
                                                  {"_b", Primitive(PrimitiveType::Int16)},
                                                  {"_c", Primitive(PrimitiveType::Int16)}};
        for (char letter = 'd'; letter <= 'k'; ++letter) {
            members.push_back({{'_', letter}, Primitive(PrimitiveType::Byte)});
        }
        PutSystemClass(a_Id, std::string(GUID_CLASS), members);
        // The first three groups are little-endian numbers.
        for (const int index : {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15}) {
            Put(a_Guid.bytes[index]);
        }
    }

    template <class T> bool TryPutObject(const Value& a_Value)
    {
        const T* object = a_Value.TryAs<T>();
        if (object) {
            // The address is the object's identity: a map reached by two paths finds its id here
            // the second time, so its record is written once and both places refer to it.
            PutReference(m_ObjectIds[object], [this, object](int32_t a_Id) { PutRecord(a_Id, *object); });
        }
        return object;
    }

    template <class T> bool TryPutPrimitive(const Value& a_Value, PrimitiveType a_Type)
    {
        const T* primitive = a_Value.TryAs<T>();
        if (primitive) {
            Put(RecordType::TypedPrimitive, a_Type, *primitive);
        }
        return primitive;
    }

    bool TryPutPrimitive(const Value& a_Value)
    {
        using P = PrimitiveType;
        // TryAs is asked for one exact type at a time. `long long` and `int64_t` may be different
        // types of the same width, depending on the platform, and `char` is distinct from both
        // int8_t and uint8_t, so these have entries of their own.
        return TryPutPrimitive<bool>(a_Value, P::Boolean) || TryPutPrimitive<uint8_t>(a_Value, P::Byte) ||
               TryPutPrimitive<char16_t>(a_Value, P::Char) || TryPutPrimitive<Decimal>(a_Value, P::Decimal) ||
               TryPutPrimitive<double>(a_Value, P::Double) || TryPutPrimitive<int16_t>(a_Value, P::Int16) ||
               TryPutPrimitive<int32_t>(a_Value, P::Int32) || TryPutPrimitive<int64_t>(a_Value, P::Int64) ||
               TryPutPrimitive<int8_t>(a_Value, P::SByte) || TryPutPrimitive<float>(a_Value, P::Single) ||
               TryPutPrimitive<TimeSpan>(a_Value, P::TimeSpan) || TryPutPrimitive<DateTime>(a_Value, P::DateTime) ||
               TryPutPrimitive<uint16_t>(a_Value, P::UInt16) || TryPutPrimitive<uint32_t>(a_Value, P::UInt32) ||
               TryPutPrimitive<uint64_t>(a_Value, P::UInt64) || TryPutPrimitive<long long>(a_Value, P::Int64) ||
               TryPutPrimitive<unsigned long long>(a_Value, P::UInt64) || TryPutPrimitive<char>(a_Value, P::SByte);
    }

    void PutValue(const Value& a_Value)
    {
        if (a_Value.IsNone()) {
            Put(RecordType::Null);
        } else if (const auto* text = a_Value.TryAs<std::string>()) {
            // Each text gets a new id and is written out in full, even when an equal one came
            // before.
            Put(RecordType::String, ++m_LastId, *text);
        } else if (!TryPutPrimitive(a_Value) && !TryPutObject<ValueMap>(a_Value) && !TryPutObject<FloatMap>(a_Value) &&
                   !TryPutObject<ValueList>(a_Value) && !TryPutObject<Guid>(a_Value)) {
            // Reached by a type that none of the attempts took. The exception leaves Write, so the
            // bytes gathered so far are never returned.
            throw InvalidCastError("A value of type [" + a_Value.GetType()->name + "] cannot be serialised.");
        }
    }

    Bytes m_Bytes;
    // Starts at the library's id, so the first id handed out is 3 and none collides with the root
    // or the library.
    int32_t m_LastId = LIBRARY_ID;
    // Zero until the first map is written, after which the maps refer to the same comparer.
    int32_t m_ComparerId = 0;
    std::map<const void*, int32_t> m_ObjectIds;
    std::map<std::pair<std::string, size_t>, int32_t> m_LayoutIds;
    std::queue<std::function<void()>> m_Pending;
};

} // namespace

// A new writer for each graph: Write moves the bytes out and leaves the ids and layouts behind,
// which would be wrong for a second message.
Bytes WriteObjectGraph(const ObjectGraph& a_Root) { return GraphWriter().Write(a_Root); }

} // namespace engine
