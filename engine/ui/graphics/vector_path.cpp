#include "engine/ui/graphics/vector_path.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int LINES_PER_CURVE = 20;
constexpr int LINES_PER_ELLIPSE = 64;

class PathReader {
public:
    explicit PathReader(std::string_view a_Data) : m_Whole(a_Data), m_Rest(a_Data) {}

    bool AtEnd()
    {
        while (!m_Rest.empty() && (m_Rest.front() == ' ' || m_Rest.front() == ',')) {
            m_Rest.remove_prefix(1);
        }
        return m_Rest.empty();
    }

    /// Numbers with no letter before them repeat the command.
    char Command(char a_Previous)
    {
        const char letter = m_Rest.front();
        if (!std::isalpha(static_cast<unsigned char>(letter))) {
            return a_Previous == 'M' ? 'L' : (a_Previous == 'Z' ? '?' : a_Previous);
        }
        m_Rest.remove_prefix(1);
        return letter;
    }

    float Number()
    {
        AtEnd();
        float value = 0;
        const auto [end, error] = std::from_chars(m_Rest.data(), m_Rest.data() + m_Rest.size(), value);
        if (error != std::errc()) {
            Fail();
        }
        m_Rest.remove_prefix(static_cast<std::size_t>(end - m_Rest.data()));
        return value;
    }

    Vector2 Point() { return {Number(), Number()}; }

    [[noreturn]] void Fail() const { throw std::invalid_argument("Bad path data: " + std::string(m_Whole)); }

private:
    std::string_view m_Whole;
    std::string_view m_Rest;
};

/// Appends the Bézier curve with these control points, without its first point.
void AppendCurve(std::vector<Vector2>& a_Points, const std::vector<Vector2>& a_Controls)
{
    for (int step = 1; step <= LINES_PER_CURVE; ++step) {
        const float t = static_cast<float>(step) / LINES_PER_CURVE;
        std::vector<Vector2> points = a_Controls;
        for (std::size_t count = points.size() - 1; count > 0; --count) {
            for (std::size_t i = 0; i < count; ++i) {
                points[i] = points[i] + (points[i + 1] - points[i]) * t;
            }
        }
        a_Points.push_back(points.front());
    }
}

} // namespace

VectorPath::VectorPath(const char* a_PathData)
{
    PathReader reader(a_PathData);
    for (char command = '?'; !reader.AtEnd();) {
        command = reader.Command(command);
        if (command == 'M') {
            m_Contours.push_back({.points = {reader.Point()}});
            continue;
        }
        if (m_Contours.empty()) {
            reader.Fail();
        }
        std::vector<Vector2>& points = m_Contours.back().points;
        const Vector2 pen = points.back();
        switch (command) {
        case 'L': points.push_back(reader.Point()); break;
        case 'H': points.push_back({reader.Number(), pen.y}); break;
        case 'V': points.push_back({pen.x, reader.Number()}); break;
        case 'Q': AppendCurve(points, {pen, reader.Point(), reader.Point()}); break;
        case 'C': AppendCurve(points, {pen, reader.Point(), reader.Point(), reader.Point()}); break;
        case 'Z': m_Contours.back().isClosed = true; break;
        default: reader.Fail();
        }
    }
}

VectorPath VectorPath::Ellipse(Vector2 a_Centre, Vector2 a_Radii)
{
    Contour contour{.points = {}, .isClosed = true};
    for (int i = 0; i < LINES_PER_ELLIPSE; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / LINES_PER_ELLIPSE;
        contour.points.push_back({a_Centre.x + a_Radii.x * std::cos(angle), a_Centre.y + a_Radii.y * std::sin(angle)});
    }
    VectorPath path;
    path.m_Contours.push_back(std::move(contour));
    return path;
}

VectorPath VectorPath::Placed(Vector2 a_Offset, Vector2 a_Scale) const
{
    VectorPath placed = *this;
    for (Contour& contour : placed.m_Contours) {
        for (Vector2& point : contour.points) {
            point = {a_Offset.x + point.x * a_Scale.x, a_Offset.y + point.y * a_Scale.y};
        }
    }
    return placed;
}

} // namespace engine
