#pragma once

#include <QPointF>
#include <vector>

/// How dice are thrown in their tray and where they come to rest, apart from the dice that show it.
namespace vistrel::DiceRules {

/// The tray's walls for the dice' centres, and how near two centres come before the dice collide.
constexpr double X_MIN = 35, X_MAX = 415, Y_MIN = 35, Y_MAX = 210;
constexpr double DIE_WIDTH = 75;
/// The dice nearest to this line are drawn on top.
constexpr double CENTER_LINE = 225;
constexpr int MAX_DICE = 5;
constexpr int RESULTS = 6;

/// The turns in degrees about x, y and z that put a result's face towards the viewer.
struct Rotation {
    double x = 0, y = 0, z = 0;
};
/// A result 0 to 5 and its turns; the faces that they show are 1, 2, 4, 5, 3 and 6.
Rotation rotationFor(int result);
int faceFor(int result);
/// A fair result, each face with a chance of one in six.
int newResult();
/// Where the die at that place in the stacking order starts a throw.
QPointF startPlace(int position);

/// A die in the tray: its centre, and the velocity in pixels a frame that is taken off it each frame.
struct Die {
    QPointF position;
    QPointF velocity;
};
/// A velocity for a throw of that many dice: fewer dice fly faster.
QPointF throwVelocity(int shown);
/// Pushes two overlapping dice apart to touch and exchanges their momentum along the line between them. Dice on the
/// same spot are pushed apart sideways.
void collide(Die& a, Die& b);
/// One frame of motion, walls included.
void move(Die& die);
/// One frame for the dice shown, in stacking order: friction, collisions, then the moves. Whether any still moves.
bool step(std::vector<Die>& dice);

} // namespace vistrel::DiceRules
