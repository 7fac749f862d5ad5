#pragma once

#include <QString>

#include <optional>

namespace vistrel::CupWater {

/// The level of a cup, in its overlay's pixels: full at the top, empty at the bottom.
inline constexpr double FULL = -218, EMPTY = 1;
/// The body of water in the flat look; the rounded look adds its surface's depth.
inline constexpr double BODY = 223, ROUNDED_EXTRA = 15;
inline constexpr int MARKS = 10, DIVISIONS = 3;

double clampLevel(double level);

/// Where every part of the water stands for a level.
struct Drawing {
    double waterMaskHeight;
    double streamMaskHeight;
    double surfaceY, surfaceScaleX, surfaceX;
};
Drawing draw(double level, double extra);

/// A pour from the bottom of the cup up to a target amount, a step every frame.
struct Pour {
    double target = 0;
    double step = 2.5;
    double poured = 0;

    /// The target lies from 0 up to, not including, 217.
    static Pour towards(double target);
    /// One frame further; true once the target is reached.
    bool advance();
    /// The level that the poured amount reaches.
    double level() const { return -poured; }
};

/// The text of mark 1 (the full cup) to 10 for a unit, with the decimal sign of the locale (the signed-in user's when
/// empty): litres write "1", "0,9" … "0,1" in Dutch, "1", "0.9" … "0.1" in English.
QString markText(int mark, double multiplier, const QString& locale = {});
/// The multiplier of a unit button's name, without or with the right row's "R"; none for an unknown name.
std::optional<double> unitMultiplier(const QString& button);
/// The division of the markings that a stored frame names; none unless it is 1 to 3.
std::optional<int> division(double frame);

} // namespace vistrel::CupWater
