/*
 * A small Theora film is encoded in memory, played in a scene and judged by the colours of the
 * drawn picture. The film differs between its upper and lower half and between its first and
 * second half second, so one sampled point tells its orientation, its shape and its time. Show
 * starts a scene with the player, after which the tests run the clock and compare colours. The
 * fixture also counts how often the end and the loop point are reported.
 */
#include "engine/render/camera.h"
#include "game/hub/utilities/switch_video_player.h"
#include "tests/support/pictures.h"

#include <theora/theoraenc.h>

using namespace engine;
using namespace Corvel;
using namespace test;

namespace {

constexpr Color RED{1, 0, 0}, BLUE{0, 0, 1}, BACKGROUND{0, 0.5f, 0};

/// A square of one second: red for its first half and blue for its second, above a black lower half.
std::shared_ptr<VideoClip> EncodeClip()
{
    // Theora needs frame sides that are multiples of 16.
    constexpr int SIDE = 32, PICTURES = 10;
    th_info info;
    th_info_init(&info);
    info.frame_width = info.frame_height = info.pic_width = info.pic_height = SIDE;
    info.fps_numerator = PICTURES;
    info.fps_denominator = 1;
    // Without subsampling the three planes are of one size, which lets the loop below treat them
    // alike.
    info.pixel_fmt = TH_PF_444;
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);

    auto clip = std::make_shared<VideoClip>("Colours");
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet packet;
    // Flushing after each packet closes its page at once, so the headers get pages apart from the
    // pictures and a cut at the end of the file hits the last pictures. The bytes are copied
    // because a page points into memory that the stream uses again.
    const auto write = [&] {
        ogg_stream_packetin(&stream, &packet);
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            clip->bytes.insert(clip->bytes.end(), page.header, page.header + page.header_len);
            clip->bytes.insert(clip->bytes.end(), page.body, page.body + page.body_len);
        }
    };
    th_comment comment;
    th_comment_init(&comment);
    // The encoder hands out its headers one by one, and they must all be taken before the first
    // picture goes in.
    while (th_encode_flushheader(encoder, &comment, &packet) > 0)
        write();

    constexpr std::uint8_t YCBCR_RED[] = {81, 90, 240}, YCBCR_BLUE[] = {41, 240, 110}, YCBCR_BLACK[] = {16, 128, 128};
    for (int picture = 0; picture < PICTURES; ++picture) {
        std::vector<std::uint8_t> samples[3];
        th_ycbcr_buffer planes;
        for (int i = 0; i < 3; ++i) {
            // The first 512 of the 1024 samples get the colour, which is the upper 16 rows; the
            // resize fills the rest with black. Pictures 0 to 4 are red and 5 to 9 blue.
            samples[i].assign(SIDE * SIDE / 2, picture < PICTURES / 2 ? YCBCR_RED[i] : YCBCR_BLUE[i]);
            samples[i].resize(SIDE * SIDE, YCBCR_BLACK[i]);
            planes[i] = {SIDE, SIDE, SIDE, samples[i].data()};
        }
        th_encode_ycbcr_in(encoder, planes);
        // The flag on the last picture marks the end of the stream.
        while (th_encode_packetout(encoder, picture == PICTURES - 1, &packet) > 0)
            write();
    }
    th_comment_clear(&comment);
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return clip;
}

struct VideoTest : EngineTest {
    void Show(std::shared_ptr<VideoClip> a_Clip, bool a_Looping)
    {
        // The picture is twice as wide as high, so a square film fills its middle, from 0.25 to
        // 0.75 across, and leaves the background visible on both sides.
        m_Options.width = 160;
        m_Options.height = 80;
        Start([=, this](SceneBuilder& a_Scene) {
            auto& video = a_Scene.Add<SwitchVideoPlayer>("Video");
            video.m_engineCamera =
                a_Scene.Add("Camera", {3, 4, 5}, Quaternion::Euler(20, 70, 0)).AddComponent<Camera>();
            video.m_engineCamera->m_BackgroundColor = BACKGROUND;
            video.m_engineVideoPlayer = a_Scene.Add("Player");
            video.m_switchVideoCamera = a_Scene.Add("Other camera");
            video.m_engineVideoClip = a_Clip;
            video.m_playOnCreate = video.m_WaitForFirstFrame = true;
            video.m_looping = a_Looping;
            video.m_disableOnFinish = !a_Looping;
            video.m_onEndOfStream.Subscribe([this] { ++m_Ends; });
            video.m_onLoopPointReached.Subscribe([this] { ++m_Loops; });
        });
    }

    // The default point lies in the coloured half of the film, since viewport heights count from
    // the bottom.
    Color Seen(Vector2 a_Viewport = {0.5f, 0.8f}) { return PixelAt(*DrawPicture(*this), a_Viewport); }

    int m_Ends = 0, m_Loops = 0;
};

TEST_F(VideoTest, AFilmPlaysUprightInItsOwnShapeAndTimeAndThenGoes)
{
    Show(EncodeClip(), false);
    EXPECT_FALSE(SceneManager::FindObject("Other camera"));
    EXPECT_TRUE(IsNear(Seen({0.28f, 0.97f}), RED, 0.06f));
    EXPECT_TRUE(IsNear(Seen({0.5f, 0.2f}), Color::BLACK, 0.06f));
    EXPECT_TRUE(IsNear(Seen({0.2f, 0.8f}), BACKGROUND));

    RunSeconds(0.85f);
    EXPECT_TRUE(IsNear(Seen(), BLUE, 0.06f));
    EXPECT_EQ(m_Ends, 0);
    // This comes to 1.05 seconds, just past the end of the film.
    RunSeconds(0.2f);
    EXPECT_TRUE(IsNear(Seen(), BACKGROUND));
    EXPECT_EQ(std::pair(m_Ends, m_Loops), std::pair(1, 0));
}

TEST_F(VideoTest, ALoopStartsOverAndReportsEachRound)
{
    Show(EncodeClip(), true);
    // Two rounds are over and the third is 0.2 seconds old, so it is red again. A loop point does
    // not count as an end.
    RunSeconds(2.2f);
    EXPECT_TRUE(IsNear(Seen(), RED, 0.06f));
    EXPECT_EQ(std::pair(m_Ends, m_Loops), std::pair(0, 2));
}

TEST_F(VideoTest, ADamagedFilmEndsEarlyOrIsReported)
{
    const auto clip = EncodeClip();
    // The cut takes away the end of the stream, so the film is over before 0.95 seconds, sooner
    // than its full second.
    clip->bytes.resize(clip->bytes.size() - 100);
    Show(clip, false);
    RunSeconds(0.95f);
    EXPECT_EQ(m_Ends, 1);

    // The scene shares this clip, so it is stopped before the bytes change again.
    Stop();
    // Theora's headers alone are longer than this, so there is nothing to decode.
    clip->bytes.resize(200);
    Show(clip, false);
    EXPECT_TRUE(IsNear(Seen(), BACKGROUND));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("The video clip \"Colours\" cannot be played."));
}

} // namespace
