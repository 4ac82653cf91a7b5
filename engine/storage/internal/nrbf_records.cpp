/*
 * Reads a byte stream once from front to back and turns it into a flat table of records under
 * their ids. The header comes first, then objects up to the message end; what follows is left
 * unread. An object nested in another's slot gets its own table entry and leaves its id in the
 * slot, so nested objects and references look alike afterwards. Class layouts and libraries are
 * remembered by id as they go by, because later records name them instead of repeating them.
 */
#include "engine/storage/internal/nrbf_records.h"

#include "engine/core/errors.h"
#include "engine/core/unicode.h"

namespace engine::nrbf {
namespace {

/// A map inside a map can take three records: the map, its array and a pair.
constexpr int MAX_RECORD_DEPTH = 3 * MAX_VALUE_DEPTH + 8;
/// A run of nulls fills many slots with few bytes, so a stream may hold this many slots more than it has bytes.
constexpr size_t NULL_RUN_ALLOWANCE = 1 << 16;

void Require(bool a_Condition, const char* a_Problem)
{
    if (!a_Condition) {
        throw FormatError(a_Problem);
    }
}

class Parser {
public:
    // The budget covers the whole parse, not one array: a stream of 100 bytes may fill 100 + 65536
    // = 65636 slots in total.
    explicit Parser(ByteSpan a_Bytes) : m_Rest(a_Bytes), m_SlotsLeft(a_Bytes.size() + NULL_RUN_ALLOWANCE) {}

    RecordTable Parse()
    {
        Require(Read<RecordType>() == RecordType::Header, "The stream does not begin with a header.");
        m_Table.rootId = Read<int32_t>();
        Read<int32_t>();
        Require(Read<int32_t>() == MAJOR_VERSION && Read<int32_t>() == MINOR_VERSION, "Unknown format version.");
        for (RecordType type = NextRecordType(); type != RecordType::MessageEnd; type = NextRecordType()) {
            ReadObject(type, 0);
        }
        return std::move(m_Table);
    }

private:
    ByteSpan Take(size_t a_Count)
    {
        Require(a_Count <= m_Rest.size(), "The stream ends before its last record.");
        const ByteSpan taken = m_Rest.first(a_Count);
        m_Rest = m_Rest.subspan(a_Count);
        return taken;
    }

    template <class T> T Read()
    {
        // Enums take one byte, and the cast accepts a value with no enumerator, so whoever uses
        // the result has to test it.
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(Read<uint8_t>());
        } else {
            return FromLittleEndian<T>(Take(sizeof(T)), 0);
        }
    }

    size_t ReadCount()
    {
        const auto count = Read<int32_t>();
        Require(count >= 0, "A count is negative.");
        return static_cast<size_t>(count);
    }

    std::string ReadText()
    {
        constexpr int MAX_SHIFT = 28;
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            Require(shift <= MAX_SHIFT, "A text's length is malformed.");
            const auto group = Read<uint8_t>();
            // Each byte gives seven bits, lowest group first, and a set top bit announces another:
            // 0xAC 0x02 is 44 + (2 << 7) = 300. A sixth byte would need a shift of 35 and is
            // refused.
            length |= static_cast<size_t>(group & 0x7F) << shift;
            if (group < 0x80) {
                // Bytes that are no UTF-8 read as replacement characters, as in the format's own readers, so that
                // nothing passes them on to whatever shows or writes the text.
                return ToUtf8(ToUtf16(AsText(Take(length))));
            }
        }
    }

    char16_t ReadCharacter()
    {
        // The leading one bits of the first UTF-8 byte tell the length: 0x41 has none and takes
        // one byte, 0xE2 takes three. At the end of the stream the lead counts as 0, so Take(1)
        // reports the missing byte.
        const uint8_t lead = m_Rest.empty() ? 0 : m_Rest.front();
        const std::u16string units = ToUtf16(AsText(Take(std::max(1, std::countl_one(lead)))));
        Require(units.size() == 1, "A character is malformed.");
        return units.front();
    }

    DateTime ReadDateTime()
    {
        // Unlike the binary form of a date, a local time is stored as the clock showed it.
        const auto bits = Read<uint64_t>();
        // The low bits hold the ticks and the bits from KIND_SHIFT up the kind; a kind above Local
        // is lowered to Local.
        const TimeSpan ticks(bits & DateTime::TICKS_MASK);
        Require(ticks <= DateTime::MAX_TICKS, "A date is outside the calendar.");
        return {ticks, std::min(static_cast<DateTimeKind>(bits >> DateTime::KIND_SHIFT), DateTimeKind::Local)};
    }

    Value ReadPrimitive(PrimitiveType a_Type)
    {
        switch (a_Type) {
        case PrimitiveType::Boolean: return Read<bool>();
        case PrimitiveType::Byte: return Read<uint8_t>();
        case PrimitiveType::Char: return ReadCharacter();
        case PrimitiveType::Decimal: return Value(ReadText()).ConvertTo(TypeOf<Decimal>());
        case PrimitiveType::Double: return Read<double>();
        case PrimitiveType::Int16: return Read<int16_t>();
        case PrimitiveType::Int32: return Read<int32_t>();
        case PrimitiveType::Int64: return Read<int64_t>();
        case PrimitiveType::SByte: return Read<int8_t>();
        case PrimitiveType::Single: return Read<float>();
        case PrimitiveType::TimeSpan: return TimeSpan(Read<int64_t>());
        case PrimitiveType::DateTime: return ReadDateTime();
        case PrimitiveType::UInt16: return Read<uint16_t>();
        case PrimitiveType::UInt32: return Read<uint32_t>();
        case PrimitiveType::UInt64: return Read<uint64_t>();
        }
        // Reached by a byte that matches no enumerator, such as 4.
        throw FormatError("Unknown primitive type.");
    }

    // What follows a type byte differs by type, and a read too many or too few would shift
    // everything after it. An unknown primitive type passes here; ReadPrimitive refuses it once a
    // value is read.
    void ReadTypeDetail(MemberType& a_Type)
    {
        Require(a_Type.type <= BinaryType::PrimitiveArray, "Unknown member type.");
        if (a_Type.type == BinaryType::Primitive || a_Type.type == BinaryType::PrimitiveArray) {
            a_Type.primitive = Read<PrimitiveType>();
        } else if (a_Type.type == BinaryType::SystemClass || a_Type.type == BinaryType::Class) {
            a_Type.className = ReadText();
        }
        if (a_Type.type == BinaryType::Class) {
            Read<int32_t>();
        }
    }

    /// A library record may stand in front of any other record.
    RecordType NextRecordType()
    {
        auto type = Read<RecordType>();
        for (; type == RecordType::Library; type = Read<RecordType>()) {
            const auto id = Read<int32_t>();
            m_Libraries[id] = ReadText();
        }
        return type;
    }

    std::shared_ptr<const ClassLayout> ReadLayout(RecordType a_Type)
    {
        if (a_Type == RecordType::ClassWithId) {
            const auto earlier = m_Layouts.find(Read<int32_t>());
            Require(earlier != m_Layouts.end(), "A class refers to metadata that has not been given.");
            return earlier->second;
        }
        auto layout = std::make_shared<ClassLayout>();
        layout->name = ReadText();
        // No space is reserved for the claimed count: a false one runs into the end of the stream
        // instead of causing a large allocation.
        for (size_t count = ReadCount(); count > 0; --count) {
            layout->memberNames.push_back(ReadText());
        }
        layout->memberTypes.resize(layout->memberNames.size());
        if (a_Type == RecordType::SystemClassWithMembersAndTypes || a_Type == RecordType::ClassWithMembersAndTypes) {
            // The type bytes of the members come together first and their details follow as a
            // second run, so one loop cannot do both.
            for (MemberType& member : layout->memberTypes) {
                member.type = Read<BinaryType>();
            }
            for (MemberType& member : layout->memberTypes) {
                ReadTypeDetail(member);
            }
        } else {
            SupplyKnownTypes(*layout);
        }
        if (a_Type == RecordType::ClassWithMembers || a_Type == RecordType::ClassWithMembersAndTypes) {
            const auto library = m_Libraries.find(Read<int32_t>());
            Require(library != m_Libraries.end(), "A class refers to a library that has not been given.");
            layout->library = library->second;
        }
        return layout;
    }

    /// A class record without member types leaves it to the reader to know which members are bare primitives.
    static void SupplyKnownTypes(ClassLayout& a_Layout)
    {
        const bool isFloatPair =
            a_Layout.name.starts_with(PAIR_CLASS) && a_Layout.name.find(FLOAT_CLASS) != std::string::npos;
        // Members that match no case keep the default Object and are read as records. A bare
        // primitive taken for a record, or the reverse, would misplace the reads after it.
        for (size_t i = 0; i < a_Layout.memberNames.size(); ++i) {
            const std::string& name = a_Layout.memberNames[i];
            MemberType& member = a_Layout.memberTypes[i];
            // The sizes add up to a Guid's 16 bytes: 4 for _a, 2 each for _b and _c, and 1 for
            // each of eight others.
            if (a_Layout.name == GUID_CLASS) {
                member = {BinaryType::Primitive, name == "_a"                   ? PrimitiveType::Int32
                                                 : name == "_b" || name == "_c" ? PrimitiveType::Int16
                                                                                : PrimitiveType::Byte};
            } else if (isFloatPair && name == "value") {
                member = {BinaryType::Primitive, PrimitiveType::Single};
            } else if (a_Layout.name.starts_with(LIST_CLASS) && name != "_items") {
                member = {BinaryType::Primitive, PrimitiveType::Int32};
            }
        }
    }

    /// The element type and the length of a one-dimensional array.
    std::pair<MemberType, size_t> ReadArrayHead(RecordType a_Type)
    {
        MemberType element;
        // The short array records give their length first, and only a primitive one adds a type.
        // Object and string arrays keep the default Object, so their elements are read as records.
        if (a_Type != RecordType::Array) {
            const size_t length = ReadCount();
            if (a_Type == RecordType::PrimitiveArray) {
                element = {BinaryType::Primitive, Read<PrimitiveType>()};
            }
            return {element, length};
        }
        const auto shape = Read<ArrayShape>();
        Require(shape <= ArrayShape::RectangularOffset && ReadCount() == 1, "An array has more than one dimension.");
        const size_t length = ReadCount();
        // The last three shapes carry a lower bound, which is passed over: slots are counted from
        // 0.
        if (shape >= ArrayShape::SingleOffset) {
            Read<int32_t>();
        }
        element.type = Read<BinaryType>();
        ReadTypeDetail(element);
        return {element, length};
    }

    /// `a_TypeAt` gives the declared type of each slot.
    template <class TTypeAt> std::vector<Slot> ReadSlots(size_t a_Count, TTypeAt a_TypeAt, int a_Depth)
    {
        // The count is charged before a slot is made, and nested calls draw on the same budget, so
        // many arrays cannot each claim the full amount.
        Require(a_Count <= m_SlotsLeft, "A count is larger than the stream could hold.");
        m_SlotsLeft -= a_Count;
        std::vector<Slot> slots;
        while (slots.size() < a_Count) {
            const MemberType& declared = a_TypeAt(slots.size());
            // A declared primitive has no record type in front of it; any other slot starts with
            // one.
            if (declared.type == BinaryType::Primitive) {
                slots.push_back({ReadPrimitive(declared.primitive)});
                continue;
            }
            switch (const RecordType type = NextRecordType()) {
            case RecordType::Null: slots.emplace_back(); break;
            case RecordType::ShortNullRun:
            case RecordType::LongNullRun: {
                const size_t run = type == RecordType::ShortNullRun ? Read<uint8_t>() : ReadCount();
                // The loop condition keeps the difference above zero. With 10 slots and 4 filled,
                // a run of 6 fits and one of 7 is refused.
                Require(run <= a_Count - slots.size(), "A run of nulls is longer than its array.");
                slots.resize(slots.size() + run);
                break;
            }
            case RecordType::TypedPrimitive: slots.push_back({ReadPrimitive(Read<PrimitiveType>())}); break;
            // The id is not looked up, because the record it names may come later in the stream.
            case RecordType::Reference: slots.push_back({.id = Read<int32_t>()}); break;
            default: slots.push_back({.id = ReadObject(type, a_Depth + 1)});
            }
        }
        return slots;
    }

    /// Reads a string, an array or a class instance into the table and answers its id.
    int32_t ReadObject(RecordType a_Type, int a_Depth)
    {
        // ReadObject and ReadSlots call each other, so without a limit a deeply nested stream
        // could use up the stack.
        Require(a_Depth <= MAX_RECORD_DEPTH, "The records are nested too deeply.");
        const auto id = Read<int32_t>();
        Record record;
        if (a_Type == RecordType::String) {
            record.text = ReadText();
        } else if (a_Type >= RecordType::ClassWithId && a_Type <= RecordType::ClassWithMembersAndTypes) {
            // ReadLayout runs before m_Layouts[id] makes its entry, so a record cannot find itself
            // as earlier metadata. The layout is stored before the slots are read, since objects
            // nested in them may already refer to it.
            record.layout = m_Layouts[id] = ReadLayout(a_Type);
            const std::vector<MemberType>& types = record.layout->memberTypes;
            record.slots = ReadSlots(
                types.size(), [&](size_t a_Index) -> auto& { return types[a_Index]; }, a_Depth);
        } else {
            Require(a_Type == RecordType::Array ||
                        (a_Type >= RecordType::PrimitiveArray && a_Type <= RecordType::StringArray),
                    "Unexpected record type.");
            const auto head = ReadArrayHead(a_Type);
            record.slots = ReadSlots(
                head.second, [&](size_t) -> auto& { return head.first; }, a_Depth);
        }
        // A record enters after the ones nested in it, and emplace leaves an existing entry alone,
        // which shows a repeated id.
        Require(m_Table.records.emplace(id, std::move(record)).second, "Two records have the same id.");
        return id;
    }

    ByteSpan m_Rest;
    size_t m_SlotsLeft;
    RecordTable m_Table;
    std::unordered_map<int32_t, std::string> m_Libraries;
    std::unordered_map<int32_t, std::shared_ptr<const ClassLayout>> m_Layouts;
};

} // namespace

RecordTable ParseRecords(ByteSpan a_Bytes) { return Parser(a_Bytes).Parse(); }

} // namespace engine::nrbf
