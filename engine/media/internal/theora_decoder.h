#pragma once

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Reads the pictures of the first Theora stream of an Ogg file, in order.
class TheoraDecoder {
public:
    /// The bytes must outlive the decoder.
    explicit TheoraDecoder(std::span<const std::uint8_t> a_File);
    TheoraDecoder(const TheoraDecoder&) = delete;
    TheoraDecoder& operator=(const TheoraDecoder&) = delete;
    ~TheoraDecoder();

    /// False when the file has no readable Theora stream. Nothing else may be called then.
    bool IsValid() const { return m_Context != nullptr; }
    int Width() const { return static_cast<int>(m_Info.pic_width); }
    int Height() const { return static_cast<int>(m_Info.pic_height); }
    double FrameDuration() const;

    /// Moves on to the next picture; false at the end of the film.
    bool DecodeNext();
    /// The current picture as RGBA bytes, bottom row first.
    std::vector<std::uint8_t> Picture() const;

private:
    bool NextPage(ogg_page& a_Page);
    bool NextPacket(ogg_packet& a_Packet);
    bool FindStream();
    void ReadHeaders();

    std::span<const std::uint8_t> m_Unread;
    ogg_sync_state m_Sync{};
    ogg_stream_state m_Stream{};
    th_info m_Info{};
    th_comment m_Comment{};
    th_setup_info* m_Setup = nullptr;
    th_dec_ctx* m_Context = nullptr;
};

} // namespace engine
