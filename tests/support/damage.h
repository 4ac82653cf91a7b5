#pragma once

#include "engine/core/random.h"
#include "engine/storage/bytes.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace test {

/// Every proper prefix of a sample.
inline std::vector<engine::Bytes> Truncations(engine::ByteSpan a_Sample)
{
    std::vector<engine::Bytes> prefixes;
    for (std::size_t length = 0; length < a_Sample.size(); ++length)
        prefixes.emplace_back(a_Sample.begin(), a_Sample.begin() + length);
    return prefixes;
}

/// Copies of a sample with a few bytes replaced, dropped or repeated; the same ones in every run.
inline std::vector<engine::Bytes> Mutations(engine::ByteSpan a_Sample, int a_Count)
{
    constexpr std::uint8_t EXTREMES[] = {0x00, 0x7F, 0x80, 0xFF};
    engine::Random random(a_Sample.size());
    std::vector<engine::Bytes> copies(a_Count, engine::Bytes(a_Sample.begin(), a_Sample.end()));
    for (engine::Bytes& bytes : copies) {
        for (int changes = random.Integer(1, 4); changes > 0; --changes) {
            const auto place = bytes.begin() + random.Index(bytes.size());
            const std::uint8_t borrowed = a_Sample[random.Index(a_Sample.size())];
            switch (random.Index(5)) {
            case 0: *place = std::uint8_t(random.Bits()); break;
            case 1: *place = EXTREMES[random.Index(std::size(EXTREMES))]; break;
            case 2: *place = borrowed; break;
            case 3: bytes.insert(place, borrowed); break;
            default: bytes.erase(place);
            }
        }
    }
    return copies;
}

/// Something in a file's place that cannot be read as one, and what the player is told about it.
struct NoReadableFile {
    std::function<void(const std::filesystem::path&)> make;
    const char* message;
};

inline std::vector<NoReadableFile> NoReadableFiles()
{
    return {
        {[](const auto& a_Path) { mkfifo(a_Path.c_str(), 0666); }, "is not a file"},
        {[](const auto& a_Path) { std::filesystem::create_symlink("/dev/zero", a_Path); }, "is not a file"},
        {[](const auto& a_Path) { std::filesystem::create_directory(a_Path); }, "is not a file"},
        // A file that fails as it is read, whatever the user may read.
        {[](const auto& a_Path) { std::filesystem::create_symlink("/proc/self/mem", a_Path); }, "cannot be read"},
        // Links that lead nowhere, or round in a loop: what they would lead to is not the game's to replace.
        {[](const auto& a_Path) { std::filesystem::create_symlink(a_Path.filename(), a_Path); }, "cannot be read"},
        {[](const auto& a_Path) { std::filesystem::create_symlink("missing", a_Path); }, "cannot be read"},
    };
}

} // namespace test
