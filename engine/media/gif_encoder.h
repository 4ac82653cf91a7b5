#pragma once

#include "engine/math/color.h"

#include <memory>
#include <string>
#include <vector>

struct GifFileType;

namespace engine {

struct GifFrame {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels; ///< The top row first.
};

/// Builds an animated GIF that loops for ever, in memory. Throws std::runtime_error on any failure.
class GifEncoder {
public:
    GifEncoder(int a_Width, int a_Height);
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    /// Each frame gets the 256 colours that suit it best.
    void AddFrame(const GifFrame& a_Frame, float a_Seconds);

    /// Answers the file's bytes. No frame may follow.
    std::string Finish();

private:
    struct Closer {
        void operator()(GifFileType* a_File) const;
    };

    void Check(int a_Result) const;

    std::string m_Bytes;
    std::unique_ptr<GifFileType, Closer> m_File;
};

} // namespace engine
