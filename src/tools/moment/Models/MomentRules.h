#pragma once

#include <QJsonArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vistrel::moment {

inline constexpr int KNOBS = 16;
inline constexpr int HALF = KNOBS / 2;
inline constexpr int WEIGHTS_PER_KNOB = 3;
/// The three kinds of weight, by their stored mass in grams.
inline constexpr std::array<int, 3> MASSES{1000, 2000, 5000};

/// The masses of each knob's stack in grams, from the knob down; knob 0 is the far left.
using KnobLists = std::array<std::vector<int>, KNOBS>;

/// The indices of a knob's record and the sides of the arm.
struct EnumModel {
    static constexpr int SIDE = 0, MOMENT = 1, MOMENTFROMPOUNDS = 2, FORCE = 3, FORCEFROMPOUNDS = 4, METERS = 5,
                         VIRTUALMOMENT = 6, VIRTUALFORCE = 7, VIRTUALDISTANCE = 8;
    static constexpr int LEFT = 0, RIGHT = 1, BALANCED = 3;
};

/// The roundings and random numbers of the balance.
struct UtilsController {
    /// Halves go up; negative places leave the number as it is.
    static double trimNumber(double number, int places);
    /// A whole number from min to max, both included.
    static int randomRange(int min, int max);
};

/// The position number of a knob: 8 at the far left down to 1 beside the pivot, and 1 up to 8 on the right.
int positionOf(int knob);
/// The knob's x on an arm of the given width, the pivot at 0.
double knobX(int knob, double armWidth = 555);

/// The forces and moments of every knob and of both sides.
struct MomentModel {
    static constexpr double GRAVITY = 9.806;
    static constexpr double MAX_ANGLE = 10;

    std::array<std::array<double, 9>, KNOBS> knobData{};
    double leftTotalMoment = 0, rightTotalMoment = 0;
    double leftTotalMomentFromPounds = 0, rightTotalMomentFromPounds = 0;
    double leftTotalVirtualMoment = 0, rightTotalVirtualMoment = 0;
    int leftTotalGrams = 0, rightTotalGrams = 0;
    double finalMoment = 0, finalVirtualMoment = 0;
    int momentDirection = EnumModel::BALANCED;
    double angle = 0;

    /// From the total mass of each knob's stack in grams.
    static MomentModel calculate(const std::array<int, KNOBS>& grams);
    static MomentModel calculate(const KnobLists& lists);
    static double kiloGramToNewton(double kilograms);
    static double poundsToKiloGram(double pounds);
};

/// Which number the readouts and the knob labels show.
enum class Reading { Kilograms, Pounds, Virtual };
/// The readout's number for one side: its moment rounded to two places, shortest form.
QString sideReading(const MomentModel& model, int side, Reading reading);

/// The length of a knob's force arrow: it grows with the force, and is longest for three 5s.
struct ForceArrowModel {
    static constexpr double SHORTEST = 12, LONGEST = 56;
    /// The force of 15 kg, in newtons, and the virtual force of three 5s.
    static constexpr double MAXIMUM_FORCE = 147.09, MAXIMUM_VIRTUAL_FORCE = 15;
    static int forceToPixels(double force, double maximum);
};

/// Saved knob lists, as far as they can hang: only the three masses, stacks of at most three, at most 16 knobs.
KnobLists readKnobLists(const QJsonValue& value);
QJsonArray writeKnobLists(const KnobLists& lists);
int weightCount(const KnobLists& lists, int fromKnob, int toKnob);
/// The virtual moment of one half: mass number times position number.
int virtualMoment(const KnobLists& lists, int side);

/// The least number of weights that give a virtual moment on one half, with one way to hang them; none when the
/// moment cannot be made.
struct LeastWeights {
    int count = 0;
    /// Knob lists with only the right half filled.
    KnobLists solution;
};
std::optional<LeastWeights> leastWeights(int moment);
/// The same answer, for the left half: the right half's knobs mirrored.
KnobLists mirrored(const KnobLists& lists);

/// One exercise: weights on the left half. `draw` takes a whole number from min to max.
struct ExerciseChoice {
    std::vector<int> counts{1, 2, 3, 4};
    std::vector<int> masses{1000, 2000};
};
KnobLists drawExercise(const ExerciseChoice& choice, int (*draw)(int, int) = &UtilsController::randomRange);

} // namespace vistrel::moment
