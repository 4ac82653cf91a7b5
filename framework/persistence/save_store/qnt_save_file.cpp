/*
 * Converts a named record of values to and from two forms, a binary object graph and JSON. Both
 * readers check the overall shape first: `FromBinary` throws before it builds a record, and
 * `FillFromJson` answers false before it touches the entries.
 */
#include "framework/persistence/save_store/qnt_save_file.h"

#include "engine/core/errors.h"
#include "engine/core/unicode.h"
#include "engine/storage/object_graph.h"
#include "framework/persistence/json/qnt_json.h"

namespace QNT::SaveSystem {

using namespace engine;

namespace {

// Part of the binary format: `FromBinary` compares the class name, so a changed one rejects
// existing saves. The library name is written but not compared.
constexpr const char* CLASS_NAME = "QNT.SaveSystem.qntSaveFile";
constexpr const char* LIBRARY_NAME = "QNT.Framework, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* NAME_MEMBER = "m_name";
// Names the entries in the binary form, in the JSON form and in `Annotate`, so it must stay equal
// to the reflected field's name.
constexpr const char* DATA_MEMBER = "m_saveData";

bool IsValidName(std::string_view a_Name)
{
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL in the set of characters. As a plain C string the set would
    // end before it and hold only the two separators.
    return !a_Name.empty() && a_Name.find_first_of("/\\\0"sv) == a_Name.npos;
}

/// Null unless the map exists and holds a `T` under the key.
template <class T> const T* FindAs(const ValueMap* a_Map, const char* a_Key)
{
    const Value* value = a_Map ? a_Map->Find(a_Key) : nullptr;
    return value ? value->TryAs<T>() : nullptr;
}

} // namespace

std::string qntSaveFile::CheckedName(std::string a_name)
{
    if (!IsValidName(a_name))
        throw std::invalid_argument("[qntSaveParser] A save name cannot be empty, or hold a path separator or a NUL!");
    return a_name;
}

std::vector<std::string> qntSaveFile::GetAllKeys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_saveData)
        keys.push_back(key);
    return keys;
}

Bytes qntSaveFile::ToBinary() const
{
    return WriteObjectGraph({CLASS_NAME, LIBRARY_NAME, {{NAME_MEMBER, m_name}, {DATA_MEMBER, m_saveData}}});
}

qntSaveFile qntSaveFile::FromBinary(ByteSpan a_Bytes, std::string a_name)
{
    const ObjectGraph graph = ReadObjectGraph(a_Bytes);
    if (graph.className != CLASS_NAME)
        throw FormatError("The file holds a [" + Excerpt(graph.className) + "], not a save.");
    const Value* name = graph.members.Find(NAME_MEMBER);
    const auto* entries = FindAs<ValueMap>(&graph.members, DATA_MEMBER);
    // The name member must be present but may be none; only its type is checked, as the record is
    // named by the argument.
    if (!name || !(name->IsNone() || name->TryAs<std::string>()) || !entries)
        throw FormatError("The save lacks its name or its entries.");
    qntSaveFile save(std::move(a_name));
    save.m_saveData = *entries;
    return save;
}

std::optional<std::string> qntSaveFile::ToJson() const { return QNTJson::jsonEncode(*this, true, false); }

bool qntSaveFile::FillFromJson(std::string_view a_Text)
{
    Value decoded;
    try {
        decoded = QNTJson::jsonDecode(a_Text);
    } catch (const FormatError&) {
        return false;
    }
    const auto* members = decoded.TryAs<ValueMap>();
    // The text "[1]" decodes to no map, and {"m_saveData": 3} has no map under the member; both
    // end here with the old entries intact.
    if (!FindAs<ValueMap>(members, DATA_MEMBER))
        return false;
    QNTJson::FromDictionary(members, Value::Borrow(*this));
    return true;
}

void qntSaveFile::Annotate(Annotations<qntSaveFile>& a_Annotations)
{
    a_Annotations.OnClass(QNTSerializableClassAttribute{});
    // Only the entries are marked, so the name stays out of the JSON form.
    a_Annotations.OnMember(DATA_MEMBER, QNTSerializableAttribute{});
}

} // namespace QNT::SaveSystem
