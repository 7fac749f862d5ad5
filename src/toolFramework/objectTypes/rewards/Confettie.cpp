/*
 * Throws a burst of dots from a point, each with its own random colour, size, place and flight. A
 * burst builds its dots in one go, adds them to the layer and gives each a tween, whose end takes
 * the dot off the layer again. Only the colour list is kept between bursts.
 */
#include "toolFramework/objectTypes/rewards/Confettie.h"

#include "platform/display/Shape.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"

namespace vistrel {

namespace {

constexpr double MIN_RADIUS = 5;
constexpr double RADIUS_SPREAD = 14;
constexpr double SPREAD = 30;
constexpr double VELOCITY_SPREAD = 100;

double uniform(double low, double high)
{
    return low + Random::next() * (high - low);
}

} // namespace

confettie::confettie()
{
    setMouseChildren(false);
    setMouseEnabled(false);
}

void confettie::burstConfetti(double x, double y, int particleCount, double life, double baseVelocity)
{
    if (_colors.empty())
        return;
    for (int index = 0; index < particleCount; ++index) {
        const auto dot = make<Shape>();
        // The product is cut to a whole index: with ten colours a draw of 0.57 gives 5. The min
        // keeps a product that rounds up to the size inside the list.
        const auto color =
            _colors.at(std::min(std::size_t(Random::next() * double(_colors.size())), _colors.size() - 1));
        dot->graphics().beginFill(color, 1);
        dot->graphics().drawCircle(0, 0, Random::next() * RADIUS_SPREAD + MIN_RADIUS);
        dot->graphics().endFill();
        dot->setScaleX(uniform(0.5, 1));
        dot->setScaleY(uniform(0.5, 1));
        addChild(dot);
        dot->setPosition(x + uniform(-SPREAD, SPREAD), y + uniform(-SPREAD, SPREAD));
        Tween::to(
            dot, std::chrono::duration<double>(life),
            {.scaleX = scaleX() * uniform(0.1, 0.3),
             .scaleY = scaleY() * uniform(0.1, 0.3),
             .physics2D = Physics2D{.velocity = uniform(baseVelocity - VELOCITY_SPREAD, baseVelocity + VELOCITY_SPREAD),
                                    .angle = uniform(0, 360),
                                    .gravity = GRAVITY},
             .onComplete = {dot, [weak = Weak<Shape>(dot)] {
                                // The weak handle lets the dot be gone before its tween ends.
                                if (weak)
                                    weak->removeFromParent();
                            }}});
    }
}

void confettie::destroy()
{
    // With no colours left, a later burst returns at once.
    _colors.clear();
    Sprite::destroy();
}

} // namespace vistrel
