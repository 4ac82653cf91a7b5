/*
 * Takes an Ogg file apart in memory and decodes its Theora pictures one by one. Bytes pass from
 * m_Unread through m_Sync, which finds the pages, to m_Stream, which joins them into packets for
 * the decoder. The constructor looks for the stream and reads its headers, and m_Context stays
 * null if either fails. After that, DecodeNext has to succeed once before Picture has anything to
 * convert. The path runs forward only, so starting again takes a new decoder.
 */
#include "engine/media/internal/theora_decoder.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr std::size_t READ_SIZE = 4096;
/// The headers after the first: the comments and the codec's tables.
constexpr int LATER_HEADERS = 2;

float Sample(const th_img_plane& a_Plane, int a_X, int a_Y)
{
    // The signed type keeps the offset right for a negative stride as well.
    return a_Plane.data[static_cast<std::ptrdiff_t>(a_Y) * a_Plane.stride + a_X];
}

// Adding a half rounds to the nearest number. The clamp comes before the cast because a float
// outside a byte's range has no defined conversion.
std::uint8_t ToByte(float a_Value) { return static_cast<std::uint8_t>(std::clamp(a_Value + 0.5f, 0.0f, 255.0f)); }

} // namespace

TheoraDecoder::TheoraDecoder(std::span<const std::uint8_t> a_File) : m_Unread(a_File)
{
    ogg_sync_init(&m_Sync);
    th_info_init(&m_Info);
    th_comment_init(&m_Comment);
    if (FindStream()) {
        ReadHeaders();
    }
}

TheoraDecoder::~TheoraDecoder()
{
    // Freeing null or zeroed state does nothing here, so this also serves a decoder whose
    // constructor stopped early.
    th_decode_free(m_Context);
    th_setup_free(m_Setup);
    th_comment_clear(&m_Comment);
    th_info_clear(&m_Info);
    ogg_stream_clear(&m_Stream);
    ogg_sync_clear(&m_Sync);
}

double TheoraDecoder::FrameDuration() const
{
    // A rate of 30000 / 1001 pictures a second gives about 0.0334 s.
    return static_cast<double>(m_Info.fps_denominator) / m_Info.fps_numerator;
}

bool TheoraDecoder::DecodeNext()
{
    ogg_packet packet;
    if (!NextPacket(packet)) {
        return false;
    }
    // A damaged packet leaves the last picture standing for its time.
    th_decode_packetin(m_Context, &packet, nullptr);
    return true;
}

std::vector<std::uint8_t> TheoraDecoder::Picture() const
{
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(m_Context, planes);
    // Colour planes may be coarser than the luma plane: 4:2:0 halves both directions, 4:2:2 only
    // the width. In 4:2:0 the pixel at (5, 3) takes its colour from (2, 1).
    const int shiftX = m_Info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int shiftY = m_Info.pixel_fmt == TH_PF_420 ? 1 : 0;

    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()) * 4);
    for (int row = Height() - 1; row >= 0; --row) {
        // The planes hold the whole coded frame, of which the visible picture is a part that
        // starts at pic_x and pic_y.
        const int y = row + static_cast<int>(m_Info.pic_y);
        for (int column = 0; column < Width(); ++column) {
            const int x = column + static_cast<int>(m_Info.pic_x);
            // Rec. 601, with luma running from 16 to 235.
            const float luma = 1.164f * (Sample(planes[0], x, y) - 16);
            const float blue = Sample(planes[1], x >> shiftX, y >> shiftY) - 128;
            const float red = Sample(planes[2], x >> shiftX, y >> shiftY) - 128;
            pixels.insert(pixels.end(), {ToByte(luma + 1.596f * red), ToByte(luma - 0.392f * blue - 0.813f * red),
                                         ToByte(luma + 2.017f * blue), 255});
        }
    }
    return pixels;
}

bool TheoraDecoder::NextPage(ogg_page& a_Page)
{
    // Feeds the file in pieces until a page is complete; 10000 bytes go in as 4096, 4096 and 1808.
    // The page points into m_Sync's buffer, so it has to be used before the next call.
    while (ogg_sync_pageout(&m_Sync, &a_Page) != 1) {
        if (m_Unread.empty()) {
            return false;
        }
        const std::size_t size = std::min(READ_SIZE, m_Unread.size());
        std::memcpy(ogg_sync_buffer(&m_Sync, static_cast<long>(size)), m_Unread.data(), size);
        ogg_sync_wrote(&m_Sync, static_cast<long>(size));
        m_Unread = m_Unread.subspan(size);
    }
    return true;
}

bool TheoraDecoder::NextPacket(ogg_packet& a_Packet)
{
    while (ogg_stream_packetout(&m_Stream, &a_Packet) != 1) {
        ogg_page page;
        if (!NextPage(page)) {
            return false;
        }
        // The stream turns down the pages of the file's other streams.
        ogg_stream_pagein(&m_Stream, &page);
    }
    return true;
}

bool TheoraDecoder::FindStream()
{
    ogg_page page;
    // An Ogg file opens with the first pages of its streams, so the search ends at the first page
    // of another kind. A stream that is not Theora is cleared to make room for the next candidate.
    while (NextPage(page) && ogg_page_bos(&page)) {
        ogg_stream_init(&m_Stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&m_Stream, &page);
        ogg_packet packet;
        if (ogg_stream_packetout(&m_Stream, &packet) == 1 &&
            th_decode_headerin(&m_Info, &m_Comment, &m_Setup, &packet) > 0) {
            return true;
        }
        ogg_stream_clear(&m_Stream);
    }
    return false;
}

void TheoraDecoder::ReadHeaders()
{
    for (int header = 0; header < LATER_HEADERS; ++header) {
        ogg_packet packet;
        if (!NextPacket(packet) || th_decode_headerin(&m_Info, &m_Comment, &m_Setup, &packet) <= 0) {
            return;
        }
    }
    m_Context = th_decode_alloc(&m_Info, m_Setup);
}

} // namespace engine
