/*
 * Works out the physics of the balance, finds the fewest weights that make a given moment, and
 * draws exercises. Weights travel as grams in one list per knob, and positionOf() turns a knob's
 * index into its distance from the middle. MomentModel::calculate() fills the records and totals
 * behind the labels and the tilt, while virtualMoment() does the whole-number sums for checking.
 * leastWeights() runs an exhaustive table search beside the taught greedy rule and prefers the
 * taught answer when both need equally many weights.
 */
#include "tools/moment/Models/MomentRules.h"

#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Values.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace vistrel::moment {

namespace {

constexpr int PLACES = 4;
constexpr int MAX_MOMENT = 200;
constexpr std::array<int, 3> KINDS{5, 2, 1};

double trim(double number)
{
    return UtilsController::trimNumber(number, PLACES);
}

int kindOf(int grams)
{
    return grams / 1000;
}

/// The right knob at a position.
int rightKnob(int position)
{
    return HALF - 1 + position;
}

} // namespace

double UtilsController::trimNumber(double number, int places)
{
    if (places < 0)
        return number;
    const double factor = std::pow(10.0, places);
    return std::floor(number * factor + 0.5) / factor;
}

// Both ends are included, hence the + 1: for 1 to 6 a draw of 0.5 gives floor(3.0) + 1 = 4.
int UtilsController::randomRange(int min, int max)
{
    return int(std::floor(Random::next() * double(max - min + 1))) + min;
}

// Counts outwards from the middle on both halves: knobs 7 and 8 are position 1, knobs 0 and 15 are
// position 8.
int positionOf(int knob)
{
    return knob < HALF ? HALF - knob : knob - HALF + 1;
}

// Knobs are 30 apart, but the right half is shifted by 45 more, so knobs 7 and 8 lie 75 apart
// around the middle. Subtracting half the width puts zero at the arm's centre.
double knobX(int knob, double armWidth)
{
    return knob < HALF ? 30 + 30.0 * knob - armWidth / 2 : 75 + 30.0 * knob - armWidth / 2;
}

double MomentModel::kiloGramToNewton(double kilograms)
{
    return trim(kilograms * GRAVITY);
}

double MomentModel::poundsToKiloGram(double pounds)
{
    return trim(pounds / 2.2);
}

// Only the sum on a knob matters for the moments, so a stack is reduced to its total grams first.
MomentModel MomentModel::calculate(const KnobLists& lists)
{
    std::array<int, KNOBS> grams{};
    for (int knob = 0; knob < KNOBS; ++knob) {
        for (const int mass : lists.at(std::size_t(knob)))
            grams.at(std::size_t(knob)) += mass;
    }
    return calculate(grams);
}

MomentModel MomentModel::calculate(const std::array<int, KNOBS>& grams)
{
    MomentModel model;
    double moments[2]{}, pounds[2]{}, virtuals[2]{};
    int totals[2]{};
    for (int knob = 0; knob < KNOBS; ++knob) {
        const int mass = grams.at(std::size_t(knob));
        const double kilograms = trim(mass / 1000.0);
        // The same number is read once as kilograms and once as pounds: 2000 is 2 kg or 2 lb, and
        // the latter becomes 0.9091 kg.
        const double poundKilograms = trim(poundsToKiloGram(mass / 1000.0));
        const double force = kiloGramToNewton(kilograms);
        const double forceFromPounds = kiloGramToNewton(poundKilograms);
        const int position = positionOf(knob);
        // Positions are a quarter of a metre apart, so position 3 is 0.75 m.
        const double meters = trim(position * 25 / 100.0);
        const double moment = trim(force * meters);
        const double momentFromPounds = trim(forceFromPounds * meters);
        const double virtualForce = mass * 0.001;
        const double virtualMoment = virtualForce * position;
        const int side = knob < HALF ? EnumModel::LEFT : EnumModel::RIGHT;
        // The order of these values has to match the EnumModel indices by which
        // WeightController::showInfo() reads the record.
        model.knobData.at(std::size_t(knob)) = {double(side),  moment,          momentFromPounds,
                                                force,         forceFromPounds, meters,
                                                virtualMoment, virtualForce,    double(position)};
        // The side doubles as an array index, so LEFT has to be 0 and RIGHT 1, as the totals below
        // assume.
        moments[side] += moment;
        pounds[side] += momentFromPounds;
        virtuals[side] += virtualMoment;
        totals[side] += mass;
    }
    model.leftTotalMoment = trim(moments[0]);
    model.rightTotalMoment = trim(moments[1]);
    model.leftTotalMomentFromPounds = trim(pounds[0]);
    model.rightTotalMomentFromPounds = trim(pounds[1]);
    model.leftTotalVirtualMoment = virtuals[0];
    model.rightTotalVirtualMoment = virtuals[1];
    model.leftTotalGrams = totals[0];
    model.rightTotalGrams = totals[1];
    // The position moments decide the direction, not the rounded newton metres. On a tie neither
    // branch runs, and angle and direction keep the model's initial values.
    const double left = virtuals[0], right = virtuals[1];
    if (left > right) {
        model.finalMoment = trim(model.leftTotalMoment - model.rightTotalMoment);
        model.finalVirtualMoment = trim(left - right);
        model.momentDirection = EnumModel::LEFT;
        // The tilt grows with the heavier side's share: 6 against 2 gives 6 / 8 of MAX_ANGLE, and
        // an empty other side gives all of it. The divisor cannot be zero here, as one side
        // exceeds the other and masses are not negative.
        model.angle = -MAX_ANGLE * left / (left + right);
    } else if (right > left) {
        model.finalMoment = trim(model.rightTotalMoment - model.leftTotalMoment);
        model.finalVirtualMoment = trim(right - left);
        model.momentDirection = EnumModel::RIGHT;
        model.angle = MAX_ANGLE * right / (left + right);
    }
    return model;
}

QString sideReading(const MomentModel& model, int side, Reading reading)
{
    const bool left = side == EnumModel::LEFT;
    double total = 0;
    switch (reading) {
    case Reading::Kilograms:
        total = left ? model.leftTotalMoment : model.rightTotalMoment;
        break;
    case Reading::Pounds:
        total = left ? model.leftTotalMomentFromPounds : model.rightTotalMomentFromPounds;
        break;
    case Reading::Virtual:
        total = left ? model.leftTotalVirtualMoment : model.rightTotalVirtualMoment;
        break;
    }
    return LocaleNumbers::format(UtilsController::trimNumber(total, 2));
}

int ForceArrowModel::forceToPixels(double force, double maximum)
{
    // No force means no arrow at all, whereas the smallest positive force already starts from
    // SHORTEST.
    if (force <= 0 || maximum <= 0)
        return 0;
    const double share = std::min(force / maximum, 1.0);
    return int(std::lround(SHORTEST + (LONGEST - SHORTEST) * share));
}

KnobLists readKnobLists(const QJsonValue& value)
{
    KnobLists lists;
    const QJsonArray knobs = value.toArray();
    for (int knob = 0; knob < std::min<int>(KNOBS, int(knobs.size())); ++knob) {
        for (const auto& mass : knobs.at(knob).toArray()) {
            auto& stack = lists.at(std::size_t(knob));
            const double grams = toNumber(mass);
            // The mass is matched as a double before the cast, so a fraction is rejected and not
            // cut down to a valid mass. Rejected entries leave no gap in the stack.
            if (stack.size() < std::size_t(WEIGHTS_PER_KNOB) && std::ranges::find(MASSES, grams) != MASSES.end())
                stack.push_back(int(grams));
        }
    }
    return lists;
}

QJsonArray writeKnobLists(const KnobLists& lists)
{
    QJsonArray knobs;
    // Empty knobs are written as empty arrays, because the reader takes an entry's index as its
    // knob.
    for (const auto& stack : lists) {
        QJsonArray masses;
        for (const int mass : stack)
            masses.append(mass);
        knobs.append(masses);
    }
    return knobs;
}

// The range excludes toKnob, so HALF to KNOBS counts the right half.
int weightCount(const KnobLists& lists, int fromKnob, int toKnob)
{
    int count = 0;
    for (int knob = fromKnob; knob < toKnob; ++knob)
        count += int(lists.at(std::size_t(knob)).size());
    return count;
}

// Works in whole thousands of grams so that two sides can be compared exactly: 5000 at knob 5 and
// 1000 at knob 7 give 5 * 3 + 1 * 1 = 16.
int virtualMoment(const KnobLists& lists, int side)
{
    int moment = 0;
    for (int knob = side == EnumModel::LEFT ? 0 : HALF; knob < (side == EnumModel::LEFT ? HALF : KNOBS); ++knob) {
        for (const int mass : lists.at(std::size_t(knob)))
            moment += kindOf(mass) * positionOf(knob);
    }
    return moment;
}

namespace {

/// The rule that pupils are taught: the heaviest candidate that still fits, from the far end inwards.
std::optional<LeastWeights> greedy(int moment)
{
    LeastWeights answer;
    // Each mass has its own position, which only moves inwards. For a moment of 16 the 5 steps in
    // from 40 to 15, then 2 * 8 = 16 is the largest candidate, fits, and ends the search with one
    // weight.
    std::array<int, 3> positions{HALF, HALF, HALF};
    while (moment > 0 && std::ranges::any_of(positions, [](int position) { return position > 0; })) {
        std::size_t best = 0;
        for (std::size_t kind = 1; kind < KINDS.size(); ++kind) {
            // On equal products the heavier mass is kept, as KINDS runs from heavy to light.
            if (KINDS.at(kind) * positions.at(kind) > KINDS.at(best) * positions.at(best))
                best = kind;
        }
        const int candidate = KINDS.at(best) * positions.at(best);
        auto& stack = answer.solution.at(std::size_t(rightKnob(std::max(positions.at(best), 1))));
        // After a hit the position stays, so the same spot is tried again until its stack is full
        // or the rest is too small.
        if (positions.at(best) > 0 && candidate <= moment && stack.size() < std::size_t(WEIGHTS_PER_KNOB)) {
            stack.push_back(KINDS.at(best) * 1000);
            moment -= candidate;
            ++answer.count;
        } else {
            --positions.at(best);
        }
    }
    return moment == 0 ? std::optional(answer) : std::nullopt;
}

/// Every stack that one knob can carry, as its masses from the knob down.
std::vector<std::vector<int>> stacks()
{
    std::vector<std::vector<int>> all{{}};
    for (std::size_t a = 0; a < KINDS.size(); ++a) {
        all.push_back({KINDS.at(a)});
        // Starting at the previous index yields each combination once, heaviest first: 1 empty, 3
        // single, 6 double and 10 triple stacks, 20 in all.
        for (std::size_t b = a; b < KINDS.size(); ++b) {
            all.push_back({KINDS.at(a), KINDS.at(b)});
            for (std::size_t c = b; c < KINDS.size(); ++c)
                all.push_back({KINDS.at(a), KINDS.at(b), KINDS.at(c)});
        }
    }
    return all;
}

/// The true least number of weights, by a search over the eight positions.
std::optional<LeastWeights> search(int moment)
{
    // Larger than any real count, since eight knobs of three weights hold 24.
    constexpr int NONE = 1000;
    const auto options = stacks();
    // best[p][m]: the fewest weights on the positions 1 to p that make m, and the stack at p that does it.
    std::vector<std::array<int, MAX_MOMENT + 1>> best(HALF + 1);
    std::vector<std::array<int, MAX_MOMENT + 1>> choice(HALF + 1);
    best.at(0).fill(NONE);
    best.at(0).at(0) = 0;
    for (int position = 1; position <= HALF; ++position) {
        auto& row = best.at(std::size_t(position));
        row.fill(NONE);
        for (int made = 0; made <= MAX_MOMENT; ++made) {
            for (std::size_t option = 0; option < options.size(); ++option) {
                int sum = 0;
                for (const int kind : options.at(option))
                    sum += kind;
                // The remainder must come from the positions further in, so each position
                // contributes exactly one stack, possibly the empty one.
                const int rest = made - sum * position;
                if (rest < 0 || best.at(std::size_t(position - 1)).at(std::size_t(rest)) >= NONE)
                    continue;
                const int count =
                    best.at(std::size_t(position - 1)).at(std::size_t(rest)) + int(options.at(option).size());
                if (count < row.at(std::size_t(made))) {
                    row.at(std::size_t(made)) = count;
                    choice.at(std::size_t(position)).at(std::size_t(made)) = int(option);
                }
            }
        }
    }
    if (moment < 0 || moment > MAX_MOMENT || best.at(HALF).at(std::size_t(moment)) >= NONE)
        return std::nullopt;
    LeastWeights answer;
    answer.count = best.at(HALF).at(std::size_t(moment));
    int rest = moment;
    // Walks back from the outermost position. The choice is looked up with the rest before this
    // stack is subtracted; what remains is then the key for the next position inwards.
    for (int position = HALF; position >= 1; --position) {
        const auto& stack = options.at(std::size_t(choice.at(std::size_t(position)).at(std::size_t(rest))));
        for (const int kind : stack) {
            answer.solution.at(std::size_t(rightKnob(position))).push_back(kind * 1000);
            rest -= kind * position;
        }
    }
    return answer;
}

} // namespace

std::optional<LeastWeights> leastWeights(int moment)
{
    // Zero needs no weights and gets an empty solution, while moments beyond the table's end get
    // no answer.
    if (moment <= 0 || moment > MAX_MOMENT)
        return moment == 0 ? std::optional(LeastWeights{}) : std::nullopt;
    auto least = search(moment);
    auto taught = greedy(moment);
    // The taught rule's answer is shown wherever it is one of the least.
    if (least && taught && taught->count == least->count)
        return taught;
    return least;
}

// The left half overwrites the right at equal distance, knob 0 going to knob 15, so the result
// balances.
KnobLists mirrored(const KnobLists& lists)
{
    KnobLists both = lists;
    for (int knob = 0; knob < HALF; ++knob)
        both.at(std::size_t(KNOBS - 1 - knob)) = lists.at(std::size_t(knob));
    return both;
}

// Fills only the left half. The draw function must include both bounds and stay within them, as
// the picks of count and mass are not clamped.
KnobLists drawExercise(const ExerciseChoice& choice, int (*draw)(int, int))
{
    KnobLists lists;
    if (choice.counts.empty() || choice.masses.empty())
        return lists;
    const int count = choice.counts.at(std::size_t(draw(0, int(choice.counts.size()) - 1)));
    // The cap at 24 guarantees a knob with room for every weight; without it the redraw loop below
    // could run forever.
    for (int weight = 0; weight < std::min(count, HALF * WEIGHTS_PER_KNOB); ++weight) {
        const int mass = choice.masses.at(std::size_t(draw(0, int(choice.masses.size()) - 1)));
        for (;;) {
            auto& stack = lists.at(std::size_t(std::clamp(draw(0, HALF - 1), 0, HALF - 1)));
            if (stack.size() < std::size_t(WEIGHTS_PER_KNOB)) {
                stack.push_back(mass);
                break;
            }
        }
    }
    return lists;
}

} // namespace vistrel::moment
