/*
 * Holds the tables and arithmetic of a throw, with no display objects. A result is an index into
 * the rotation and face tables; a throw begins at the start places with random velocities, and
 * step then advances all dice by one frame, calling collide and move. The caller keeps the dice
 * between frames and stops when step returns false.
 */
#include "tools/dobbelstenen/DiceRules.h"

#include "platform/time/Clock.h"

#include <QLineF>
#include <array>
#include <cmath>

namespace vistrel::DiceRules {

namespace {

constexpr std::array<Rotation, RESULTS> ROTATIONS{{
    {180, 0, 0},
    {0, 90, 0},
    {90, 0, 0},
    {0, -90, 0},
    {-90, 0, -90},
    {0, 0, 0},
}};
// Shares its index with ROTATIONS, so the two must change together. A result is not the face less
// one: result 2 shows a four and result 4 a three.
constexpr std::array<int, RESULTS> FACES{1, 2, 4, 5, 3, 6};
constexpr std::array<QPointF, MAX_DICE> START_PLACES{{{50, 50}, {175, 50}, {300, 50}, {50, 175}, {175, 175}}};
constexpr double FRICTION = 0.94;
constexpr double BOUNCE = -0.9;
constexpr double SPEED_UP = 1.1;
constexpr double STILL = 0.1;

double component(int low, int high)
{
    const double magnitude = Random::between(low, high);
    return Random::between(-1, 1) >= 0 ? magnitude : -magnitude;
}

// Puts a centre that has reached a wall back on it and turns the speed round with a tenth lost.
// Speeds are subtracted from places, so 10 moves left: at x = 30 the die is set to 35 and its
// speed becomes -9.
void keepInside(double& place, double& speed, double low, double high)
{
    if (place <= low) {
        place = low;
        speed *= BOUNCE;
    } else if (place >= high) {
        place = high;
        speed *= BOUNCE;
    }
}

} // namespace

Rotation rotationFor(int result)
{
    // at() throws for anything outside 0 to 5, so the -1 of a die not yet thrown must be replaced
    // first.
    return ROTATIONS.at(std::size_t(result));
}

int faceFor(int result)
{
    return FACES.at(std::size_t(result));
}

int newResult()
{
    return Random::between(0, RESULTS - 1);
}

QPointF startPlace(int position)
{
    return START_PLACES.at(std::size_t(position));
}

QPointF throwVelocity(int shown)
{
    // One die gets 48 to 60 on each axis, five dice get 16 to 20.
    const int low = 8 * (7 - shown);
    const int high = 10 * (7 - shown);
    return {component(low, high), component(low, high)};
}

void collide(Die& a, Die& b)
{
    QPointF between = b.position - a.position;
    double length = std::hypot(between.x(), between.y());
    if (length <= 0) {
        between = {1, 0};
        length = 1;
    }
    const QPointF unit = between / length;
    const QPointF middle = (a.position + b.position) / 2;
    // Each centre goes 37.5 from the middle, which leaves them exactly 75 apart.
    a.position = middle - unit * (DIE_WIDTH / 2);
    b.position = middle + unit * (DIE_WIDTH / 2);
    const QPointF relative = a.velocity - b.velocity;
    const double along = QPointF::dotProduct(relative, unit);
    // With a at -10 and b at rest along x, the exchange is -9.99: a ends at -0.011 and b at
    // -10.989, after the speeding up.
    const QPointF exchange(along * unit.x() + 0.01, along * unit.y());
    a.velocity = (a.velocity - exchange) * SPEED_UP;
    b.velocity = (b.velocity + exchange) * SPEED_UP;
}

void move(Die& die)
{
    double x = die.position.x() - die.velocity.x();
    double y = die.position.y() - die.velocity.y();
    double vx = die.velocity.x();
    double vy = die.velocity.y();
    keepInside(x, vx, X_MIN, X_MAX);
    keepInside(y, vy, Y_MIN, Y_MAX);
    die = {{x, y}, {vx, vy}};
}

bool step(std::vector<Die>& dice)
{
    int moving = int(dice.size());
    for (std::size_t index = 0; index < dice.size(); ++index) {
        Die& die = dice.at(index);
        // By friction alone, a speed of 48 takes 100 frames to fall below STILL.
        die.velocity *= FRICTION;
        for (std::size_t other = index + 1; other < dice.size(); ++other) {
            if (QLineF(die.position, dice.at(other).position).length() < DIE_WIDTH)
                collide(die, dice.at(other));
        }
        if (std::abs(die.velocity.x()) < STILL)
            --moving;
        // The last change to this die in the frame, since later passes only collide dice further
        // on. A die pushed through a wall by a collision is therefore always brought back.
        move(die);
    }
    return moving > 0;
}

} // namespace vistrel::DiceRules
