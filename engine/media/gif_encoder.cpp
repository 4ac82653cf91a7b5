/*
 * Feeds giflib with pictures and gathers the bytes it writes in a string instead of a file. The
 * constructor writes the header and the loop block, each AddFrame appends a timed picture with its
 * own palette, and Finish closes the file and hands the string over. Results of the writing calls
 * go through Check, which turns giflib's error codes into exceptions.
 */
#include "engine/media/gif_encoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr int PALETTE_BITS = 8;
constexpr int PALETTE_SIZE = 1 << PALETTE_BITS;

/// The application block by which viewers know to repeat the animation; its count of 0 means for ever.
constexpr std::string_view LOOP_BLOCK_NAME = "NETSCAPE2.0";
constexpr std::array<GifByteType, 3> LOOP_FOR_EVER{1, 0, 0};

int AppendBytes(GifFileType* a_File, const GifByteType* a_Bytes, int a_Count)
{
    static_cast<std::string*>(a_File->UserData)->append(a_Bytes, a_Bytes + a_Count);
    return a_Count;
}

std::vector<GifByteType> Channel(const GifFrame& a_Frame, std::uint8_t Color32::*a_Channel)
{
    std::vector<GifByteType> values(a_Frame.pixels.size());
    std::ranges::transform(a_Frame.pixels, values.begin(), a_Channel);
    return values;
}

} // namespace

void GifEncoder::Closer::operator()(GifFileType* a_File) const { EGifCloseFile(a_File, nullptr); }

// giflib keeps the address of m_Bytes, so the string must exist before m_File and outlive it,
// which the order of the members ensures. If a Check below throws, m_File is still closed.
GifEncoder::GifEncoder(int a_Width, int a_Height) : m_File(EGifOpen(&m_Bytes, AppendBytes, nullptr))
{
    if (!m_File)
        throw std::runtime_error("A GIF could not be started.");
    GifFileType* file = m_File.get();
    EGifSetGifVersion(file, true);
    Check(EGifPutScreenDesc(file, a_Width, a_Height, PALETTE_BITS, 0, nullptr));
    Check(EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE));
    Check(EGifPutExtensionBlock(file, LOOP_BLOCK_NAME.size(), LOOP_BLOCK_NAME.data()));
    Check(EGifPutExtensionBlock(file, LOOP_FOR_EVER.size(), LOOP_FOR_EVER.data()));
    Check(EGifPutExtensionTrailer(file));
}

void GifEncoder::AddFrame(const GifFrame& a_Frame, float a_Seconds)
{
    std::array<GifColorType, PALETTE_SIZE> colors{};
    std::vector<GifByteType> indices(a_Frame.pixels.size());
    int colorCount = PALETTE_SIZE;
    Check(GifQuantizeBuffer(a_Frame.width, a_Frame.height, &colorCount, Channel(a_Frame, &Color32::r).data(),
                            Channel(a_Frame, &Color32::g).data(), Channel(a_Frame, &Color32::b).data(), indices.data(),
                            colors.data()));

    // GIF counts time in hundredths of a second: 0.1 s becomes 10, and a thirtieth of a second is
    // rounded to 3. The block has to precede the picture that it times.
    const GraphicsControlBlock timing{DISPOSE_DO_NOT, false, int(std::lround(a_Seconds * 100)), NO_TRANSPARENT_COLOR};
    std::array<GifByteType, 4> extension{};
    const int length = int(EGifGCBToExtension(&timing, extension.data()));
    Check(EGifPutExtension(m_File.get(), GRAPHICS_EXT_FUNC_CODE, length, extension.data()));

    const ColorMapObject palette{PALETTE_SIZE, PALETTE_BITS, false, colors.data()};
    Check(EGifPutImageDesc(m_File.get(), 0, 0, a_Frame.width, a_Frame.height, false, &palette));
    // One call takes the whole picture, as giflib counts pixels and not rows. There must be
    // exactly width * height of them.
    Check(EGifPutLine(m_File.get(), indices.data(), int(indices.size())));
}

std::string GifEncoder::Finish()
{
    // Closing writes the GIF's last byte through AppendBytes, so it has to come before the string
    // is moved out.
    m_File.reset();
    return std::move(m_Bytes);
}

void GifEncoder::Check(int a_Result) const
{
    if (a_Result == GIF_ERROR) {
        const char* reason = GifErrorString(m_File->Error);
        throw std::runtime_error(reason ? reason : "A GIF could not be encoded.");
    }
}

} // namespace engine
