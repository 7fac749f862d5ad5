#include "platform/tween/Ease.h"

namespace vistrel::Ease::curve {

using std::numbers::pi;

double sine(double time)
{
    return 1 - std::cos(time * pi / 2);
}

double expo(double time)
{
    return time <= 0 ? 0 : std::exp2(10 * (time - 1));
}

double circ(double time)
{
    return 1 - std::sqrt(1 - time * time);
}

double back(double time)
{
    constexpr double OVERSHOOT = 1.7;
    return time * time * ((OVERSHOOT + 1) * time - OVERSHOOT);
}

double elastic(double time)
{
    constexpr double PERIOD = 0.3;
    return expo(time) * std::cos((time - 1) * 2 * pi / PERIOD);
}

double bounce(double time)
{
    // Arcs of a ball, each half as long and a quarter as high as the one before; the first is half an arc.
    double place = (1 - time) * 2.75 + 1, length = 2;
    for (; place > length && length > 0.25; length /= 2)
        place -= length;
    return place * (length - place);
}

} // namespace vistrel::Ease::curve
