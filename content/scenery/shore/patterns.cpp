/*
 * Paints the textures for sky, sea and light from formulas, with fixed seeds so that they come out
 * alike each time. Lattice supplies smooth noise and a net of cells, both of which repeat over the
 * unit square. The painters mix these into colour channels, and Tile makes the result a repeating
 * texture. The sun and moon are single pictures and do not go through Tile. Patterns holds the
 * whole set, which callers reach through Get.
 */
#include "content/scenery/shore/patterns.h"

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"

using namespace engine;

namespace content {
namespace {

/// A grid of random vectors over the unit square, which repeats.
class Lattice {
public:
    // Needs at least one cell, because At takes remainders by this number.
    Lattice(int a_Cells, std::uint64_t a_Seed) : m_Cells(a_Cells)
    {
        Random random(a_Seed);
        for (int i = 0; i < a_Cells * a_Cells; ++i)
            m_Vectors.push_back(random.InsideUnitCircle());
    }

    /// Smooth, in about -0.5..0.5.
    float Noise(Vector2 a_Place) const
    {
        const auto [x, y, within] = Locate(a_Place);
        const auto corner = [&, x = x, y = y, within = within](int a_X, int a_Y) {
            // A corner's vector is multiplied with the way from that corner to the place, so the
            // noise is 0 at the grid points themselves.
            return Dot(At(x + a_X, y + a_Y), within - Vector2{float(a_X), float(a_Y)});
        };
        const float across = SmoothStep(0, 1, within.x);
        return Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across),
                    SmoothStep(0, 1, within.y));
    }

    /// A net of irregular meshes: 0 on its threads, and up to about 1 between them.
    float Net(Vector2 a_Place) const
    {
        const auto [x, y, within] = Locate(a_Place);
        float nearest = INFINITE, second = INFINITE;
        for (int j = -1; j <= 1; ++j) {
            for (int i = -1; i <= 1; ++i) {
                // Each square holds one point, at most half a square from its middle. The 3 by 3
                // squares around the place are searched for the two nearest.
                const float square = (Vector2{i + 0.5f, j + 0.5f} + At(x + i, y + j) * 0.5f - within).SqrLength();
                // The second must be updated before the nearest. With 0.2 and 0.5 so far, a new
                // 0.1 moves 0.2 into second place; in the other order both would become 0.1 and
                // draw a false thread.
                second = std::min(second, std::max(square, nearest));
                nearest = std::min(nearest, square);
            }
        }
        // On a thread both points are equally far, which gives 0. Squared distances of 0.04 and
        // 0.16 give 0.5, and the point itself gives 1.
        return 1 - std::sqrt(nearest / second);
    }

private:
    /// Places may lie up to one square outside.
    std::tuple<int, int, Vector2> Locate(Vector2 a_Place) const
    {
        // Two whole tiles leave the pattern unchanged but keep the numbers positive, so that the
        // casts round down and Net may look one square back without a negative index.
        const Vector2 scaled = (a_Place + Vector2{2, 2}) * float(m_Cells);
        const int x = int(scaled.x), y = int(scaled.y);
        return {x, y, scaled - Vector2{float(x), float(y)}};
    }

    // Wraps around: with 14 cells, column 14 is column 0 again, so opposite edges of the tile
    // meet.
    Vector2 At(int a_X, int a_Y) const { return m_Vectors[a_Y % m_Cells * m_Cells + a_X % m_Cells]; }

    int m_Cells;
    std::vector<Vector2> m_Vectors;
};

// Sets the texture to repeat, so a_Paint must itself match at opposite edges or seams will show.
template <class Paint>
std::shared_ptr<Texture> Tile(int a_Size, Paint a_Paint, TextureFilter a_Filter = TextureFilter::Linear,
                              TextureFormat a_Format = TextureFormat::Rgba8)
{
    auto texture = Texture::Painted(
        a_Size, a_Size,
        [&](float a_U, float a_V) {
            return a_Paint(Vector2{a_U, a_V});
        },
        a_Format);
    texture->SetWrap(TextureWrap::Repeat);
    texture->SetFilter(a_Filter);
    return texture;
}

Color Grey(float a_Value) { return Color::WHITE.Shaded(a_Value); }

/// In the form that shaders/waves.glsl describes.
std::shared_ptr<Texture> PaintSwell()
{
    struct Wave {
        Vector2 crests; ///< Across the tile.
        float height, phase;
    };
    // Crests must be whole numbers, or the waves would break off at the tile's edge.
    static constexpr Wave WAVES[] = {
        {{1, 4}, 0.5f, 0}, {{-2, 5}, 0.3f, 2}, {{0, 3}, 0.3f, 4}, {{3, 6}, 0.16f, 1}, {{-4, 3}, 0.14f, 5}};
    const auto paint = [](Vector2 a_Place) {
        Color sum = Color::CLEAR;
        for (const Wave& wave : WAVES) {
            const float angle = 2 * PI * Dot(wave.crests, a_Place) + wave.phase;
            // The derivative of the sine below with respect to the place, so that slope and height
            // always belong to the same wave.
            const Vector2 slope = wave.crests * (2 * PI * std::cos(angle));
            sum = sum + Color{slope.x, 0, slope.y, std::sin(angle)} * wave.height;
        }
        return sum;
    };
    // Slopes are signed and go well beyond 1: the first wave alone reaches 2 * PI * 4 * 0.5, about
    // 12.6. Hence the half floats.
    return Tile(64, paint, TextureFilter::Linear, TextureFormat::RgbaHalf);
}

std::shared_ptr<Texture> PaintRipples()
{
    const Lattice across(14, 1), along(16, 2), fine(37, 3), patches(9, 4), lace(30, 5);
    const auto paint = [&](Vector2 a_Place) {
        const float detail = fine.Noise(a_Place), sideways = across.Noise(a_Place);
        // Red and green vary about 0.5 from separate lattices, blue holds broad patches, and alpha
        // is brightest on the threads of a net. The net is bent by noise that repeats too, so it
        // still tiles.
        return Color{0.5f + sideways * 0.7f, 0.5f + along.Noise(a_Place) * 0.62f + detail * 0.4f,
                     0.5f + patches.Noise(a_Place) * 0.9f + detail * 0.3f,
                     1 - lace.Net(a_Place + Vector2{sideways, detail} * 0.02f)};
    };
    return Tile(256, paint, TextureFilter::Mipmapped);
}

std::shared_ptr<Texture> PaintWisps()
{
    const Lattice banks(5, 6), strands(13, 7), fine(31, 8);
    return Tile(128, [&](Vector2 a_Place) {
        return Grey(0.5f + banks.Noise(a_Place) * 0.8f + strands.Noise(a_Place) * 0.4f + fine.Noise(a_Place) * 0.16f);
    });
}

std::shared_ptr<Texture> PaintCloudShadows()
{
    const Lattice banks(4, 9), edges(9, 10);
    return Tile(64, [&](Vector2 a_Place) {
        // Brightness stays 1 up to a noise of 0.07 and drops to 0.7 from 0.22, which leaves clear
        // gaps between soft-edged shadows.
        return Grey(1 - 0.3f * SmoothStep(0.07f, 0.22f, banks.Noise(a_Place) + edges.Noise(a_Place) * 0.4f));
    });
}

std::shared_ptr<Texture> PaintCaustics()
{
    const Lattice net(6, 11), bend(7, 12);
    const auto paint = [&](Vector2 a_Place) {
        // Swapping the coordinates draws a second, different bend from the same lattice.
        const Vector2 bent = a_Place + Vector2{bend.Noise(a_Place), bend.Noise({a_Place.y, a_Place.x})} * 0.06f;
        // The high power leaves thin bright lines: 1 on a thread, about 0.48 where the net is 0.1,
        // and under 0.01 where it is 0.5.
        return Grey(std::pow(1 - net.Net(bent), 7.0f));
    };
    return Tile(128, paint, TextureFilter::Mipmapped);
}

/// A disc a quarter as wide as the picture, in a halo.
std::shared_ptr<Texture> PaintDisc(float a_Halo, float a_Markings)
{
    const Lattice seas(13, 13);
    return Texture::Painted(160, 160, [&](float a_U, float a_V) {
        const float radius = Distance(Vector2{a_U, a_V}, {0.5f, 0.5f}) * 2;
        const float disc = SmoothStep(0.26f, 0.24f, radius);
        // The halo has faded out at a radius of 0.98, just before the middle of each side, so the
        // picture shows no square edge.
        const float halo = a_Halo * std::pow(InverseLerp(0.98f, 0.25f, radius), 2.6f);
        return Grey(1 - a_Markings * disc * SmoothStep(0, 0.15f, seas.Noise({a_U, a_V})))
            .WithAlpha(std::max(disc, halo));
    });
}

} // namespace

// The sun has the stronger halo and no markings; the moon's markings darken its disc by up to a
// tenth.
Patterns::Patterns()
    : swell(PaintSwell()), ripples(PaintRipples()), wisps(PaintWisps()), cloudShadows(PaintCloudShadows()),
      caustics(PaintCaustics()), sun(PaintDisc(0.5f, 0)), moon(PaintDisc(0.22f, 0.1f))
{
}

const Patterns& Patterns::Get() { return PerRun<Patterns>(); }

} // namespace content
