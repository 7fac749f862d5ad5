#include "services/conversion/Geometry.h"

#include "services/util/Text.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace vistrel::services {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

Matrix stepOf(const std::string& name, std::vector<double> v)
{
    const bool single = v.size() == 1;
    v.resize(6);
    if (name.ends_with("translate"))
        return Matrix::translation(v[0], v[1]);
    if (name.ends_with("scale"))
        return Matrix::scaling(v[0], single ? v[0] : v[1]);
    if (name.ends_with("rotate"))
        return Matrix::translation(v[1], v[2]) * Matrix::rotation(v[0]) * Matrix::translation(-v[1], -v[2]);
    return name.ends_with("matrix") ? Matrix{v[0], v[1], v[2], v[3], v[4], v[5]} : Matrix{};
}

} // namespace

Matrix Matrix::rotation(double degrees)
{
    const double sine = std::sin(degrees * radiansPerDegree), cosine = std::cos(degrees * radiansPerDegree);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::parse(std::string_view text)
{
    Matrix result;
    for (const auto& step : split(text, ')'))
        if (const auto open = step.find('('); open != step.npos)
            result = result * stepOf(trimmed(step.substr(0, open)), numbersIn(step.substr(open)));
    return result;
}

Matrix Matrix::operator*(const Matrix& m) const
{
    const auto origin = *this * Point{m.e, m.f};
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d, origin.x, origin.y};
}

double Matrix::scaleX() const
{
    return std::hypot(a, b);
}

double Matrix::scaleY() const
{
    return std::copysign(std::hypot(c, d), a * d - b * c);
}

double Matrix::degrees() const
{
    return std::atan2(b, a) / radiansPerDegree;
}

std::vector<double> numbersIn(std::string_view text)
{
    std::vector<double> numbers;
    for (const char *next = text.data(), *end = next + text.size(); next != end;) {
        double number = 0;
        const auto read = std::from_chars(next, end, number);
        if (read.ec == std::errc{})
            numbers.push_back(std::isfinite(number) ? number : 0);
        next = read.ptr == next ? next + 1 : read.ptr;
    }
    return numbers;
}

std::string numberText(double value)
{
    char text[32];
    const double rounded = std::abs(value) < 1e9 ? std::round(value * 1e5) / 1e5 + 0.0 : 0;
    return {text, std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed).ptr};
}

} // namespace vistrel::services
