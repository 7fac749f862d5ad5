/*
 * Builds a family of easing functions at compile time. Each curve is written once in its "In"
 * form, and the templates mirror it into "Out" and "InOut", so every easing stays a plain function
 * pointer without state.
 */
#pragma once

namespace vistrel {

/// Turns the share of the time that has passed into the share of the way, both from 0 to 1.
using Easing = double (*)(double);

/// "In" starts slowly, "Out" ends slowly.
namespace Ease {

namespace curve {
// Multiplies by recursion down to power 1. Both branches of the choice are compiled, so the inner
// argument stops at 1; otherwise the template would instantiate itself for 0, -1 and on without
// end.
template <int Power>
double power(double time)
{
    return Power > 1 ? time * power<(Power > 1 ? Power - 1 : 1)>(time) : time;
}
// Back and elastic dip below 0 on the way, so their values can leave the range between start and
// end.
double sine(double time), expo(double time), circ(double time), back(double time), elastic(double time),
    bounce(double time);

// Runs the curve backwards from the far end: quadOut(0.25) is 1 - 0.75 * 0.75 = 0.4375.
template <Easing In>
double out(double time)
{
    return 1 - In(1 - time);
}
// Each half plays the curve at double speed over half the way: quadInOut gives 0.125 at 0.25 and
// 0.875 at 0.75.
template <Easing In>
double inOut(double time)
{
    return time < 0.5 ? In(2 * time) / 2 : 1 - In(2 - 2 * time) / 2;
}
} // namespace curve

inline constexpr Easing linear = curve::power<1>;
inline constexpr Easing quadIn = curve::power<2>, quadOut = curve::out<quadIn>, quadInOut = curve::inOut<quadIn>;
inline constexpr Easing cubicIn = curve::power<3>, cubicOut = curve::out<cubicIn>, cubicInOut = curve::inOut<cubicIn>;
inline constexpr Easing quartIn = curve::power<4>, quartOut = curve::out<quartIn>, quartInOut = curve::inOut<quartIn>;
inline constexpr Easing strongIn = curve::power<5>, strongOut = curve::out<strongIn>,
                        strongInOut = curve::inOut<strongIn>;
inline constexpr Easing sineIn = curve::sine, sineOut = curve::out<sineIn>, sineInOut = curve::inOut<sineIn>;
inline constexpr Easing expoIn = curve::expo, expoOut = curve::out<expoIn>, expoInOut = curve::inOut<expoIn>;
inline constexpr Easing circIn = curve::circ, circOut = curve::out<circIn>, circInOut = curve::inOut<circIn>;
inline constexpr Easing backIn = curve::back, backOut = curve::out<backIn>, backInOut = curve::inOut<backIn>;
inline constexpr Easing elasticIn = curve::elastic, elasticOut = curve::out<elasticIn>,
                        elasticInOut = curve::inOut<elasticIn>;
inline constexpr Easing bounceIn = curve::bounce, bounceOut = curve::out<bounceIn>,
                        bounceInOut = curve::inOut<bounceIn>;

} // namespace Ease
} // namespace vistrel
