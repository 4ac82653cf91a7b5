#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A shader's text with its includes put in, and the way back from its lines to the files they came from.
class ShaderSource {
public:
    /// Gives a file's text by its name, such as "lit.glsl".
    using FileReader = std::function<std::optional<std::string_view>(const std::string&)>;

    /// Throws std::runtime_error when the file, or one that it includes, is missing.
    ShaderSource(const std::string& a_File, const FileReader& a_Read);

    /// The text to compile for one stage, with each of `a_Defines` ("NAME" or "NAME value") defined.
    std::string StageText(bool a_VertexStage, const std::vector<std::string>& a_Defines) const;

    /// Whether a preprocessor condition names the word. Keywords that none names make no variant.
    bool Tests(std::string_view a_Keyword) const { return m_TestedWords.contains(a_Keyword); }

    /// The compiler's log with each position rewritten as "file:line".
    std::string ExplainLog(const std::string& a_Log) const;

private:
    struct Origin {
        std::size_t file;
        int line;
    };

    void Include(const std::string& a_File, const FileReader& a_Read);
    void NoteTestedWords(std::string_view a_Condition);

    std::string m_Text;
    std::vector<std::string> m_Files;
    std::vector<Origin> m_Origins;
    std::set<std::string, std::less<>> m_TestedWords;
};

} // namespace engine
