/*
 * Flattens a shader and its includes into one text and remembers the file and line that each kept
 * line came from. The constructor does all the reading. After that `StageText` puts a stage's
 * header before the shared text, and `ExplainLog` turns compiler positions back into file
 * positions. Both rely on `m_Text` and `m_Origins` growing together, one entry a line.
 */
#include "engine/render/internal/shader_source.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

ShaderSource::ShaderSource(const std::string& a_File, const FileReader& a_Read) { Include(a_File, a_Read); }

void ShaderSource::Include(const std::string& a_File, const FileReader& a_Read)
{
    // A file goes in once, where it is first included. Its name is listed before its lines are
    // read, so files that include each other end here instead of recursing for ever.
    if (std::ranges::find(m_Files, a_File) != m_Files.end()) {
        return;
    }
    const std::optional<std::string_view> text = a_Read(a_File);
    if (!text) {
        throw std::runtime_error(fmt::format("there is no file \"{}\"", a_File));
    }
    const std::size_t file = m_Files.size();
    m_Files.push_back(a_File);

    constexpr std::string_view INCLUDE = "#include \"";
    std::istringstream lines{std::string(*text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.starts_with(INCLUDE)) {
            // In `#include "a.glsl"` the name starts at 10 and the last quote is at 16, which
            // leaves 6 characters.
            Include(line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size()), a_Read);
            continue;
        }
        if (line.starts_with("#if") || line.starts_with("#elif")) {
            NoteTestedWords(line);
        }
        m_Text += line + '\n';
        m_Origins.push_back({file, number});
    }
}

void ShaderSource::NoteTestedWords(std::string_view a_Condition)
{
    std::string spaced(a_Condition);
    std::ranges::replace_if(
        spaced, [](unsigned char a_Letter) { return !std::isalnum(a_Letter) && a_Letter != '_'; }, ' ');
    std::istringstream words(spaced);
    for (std::string word; words >> word;) {
        m_TestedWords.insert(word);
    }
}

std::string ShaderSource::StageText(bool a_VertexStage, const std::vector<std::string>& a_Defines) const
{
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    text += a_VertexStage ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n";
    for (const std::string& define : a_Defines) {
        text += fmt::format("#define {}\n", define);
    }
    return text + "#line 1\n" + m_Text;
}

std::string ShaderSource::ExplainLog(const std::string& a_Log) const
{
    std::string explained;
    std::istringstream lines(a_Log);
    for (std::string line; std::getline(lines, line);) {
        // Drivers write a position as "0:12" or "0(12)", some after a word such as "ERROR: ".
        std::size_t number = 0;
        const std::size_t start = std::min(line.find('0'), line.size());
        if (std::sscanf(line.c_str() + start, "0%*1[:(]%zu", &number) == 1 && number >= 1 &&
            number <= m_Origins.size()) {
            const Origin origin = m_Origins[number - 1];
            // Searching from `start` passes over the colon in "ERROR: ", so "ERROR: 0:12: bad"
            // keeps only ": bad".
            const std::size_t message = std::min(line.find(": ", start), line.size());
            line = fmt::format("{}:{}{}", m_Files[origin.file], origin.line, line.substr(message));
        }
        explained += '\n' + line;
    }
    return explained;
}

} // namespace engine
