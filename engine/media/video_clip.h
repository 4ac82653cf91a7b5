#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A film held in memory: the bytes of an Ogg file with a Theora stream.
struct VideoClip {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

} // namespace engine
