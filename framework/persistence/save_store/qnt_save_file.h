#pragma once

#include "engine/reflection/reflect_class.h"
#include "engine/storage/bytes.h"
#include "framework/persistence/json/json_attributes.h"

namespace QNT::SaveSystem {

/// A named record of save values. It stores whatever it is given, unconverted.
class qntSaveFile final {
public:
    static constexpr const char* DefaultFileName = "qntSaveFile";
    static constexpr const char* FileExtension = ".qntsf";

    explicit qntSaveFile(std::string a_name) : m_name(CheckedName(std::move(a_name))) {}

    /// A name becomes a file name. Throws std::invalid_argument when it is empty, or holds a path separator or a NUL.
    static std::string CheckedName(std::string a_name);

    const std::string& Name() const { return m_name; }

    void Set(const std::string& a_key, engine::Value a_value)
    {
        m_saveData.insert_or_assign(a_key, std::move(a_value));
    }
    /// Throws std::out_of_range for a missing key.
    engine::Value Get(const std::string& a_key) const { return m_saveData.at(a_key); }
    std::vector<std::string> GetAllKeys() const;
    bool HasKey(const std::string& a_name) const { return m_saveData.contains(a_name); }
    /// Answers whether the key was there.
    bool DeleteKey(const std::string& a_name) { return m_saveData.erase(a_name); }
    void DeleteAll() { m_saveData = {}; }

    /// The binary form, in MS-NRBF; see engine/storage/object_graph.h for the values it can hold and the errors.
    engine::Bytes ToBinary() const;
    /// A record read from a file takes the file's name, so that it goes back where it came from: the name in the
    /// stream is only a label, which may be none or one that no file could have.
    static qntSaveFile FromBinary(engine::ByteSpan a_Bytes, std::string a_name = DefaultFileName);

    /// The JSON form, an object with the one member "m_saveData"; none when a value cannot be encoded.
    std::optional<std::string> ToJson() const;
    /// Replaces the entries. Answers false and changes nothing when the text is malformed.
    bool FillFromJson(std::string_view a_Text);

    static void Annotate(engine::Annotations<qntSaveFile>& a_Annotations);

private:
    const std::string m_name;
    engine::ValueMap m_saveData;

    ENGINE_REFLECT_CLASS(qntSaveFile, (), (), (), (m_name, m_saveData))
};

} // namespace QNT::SaveSystem
