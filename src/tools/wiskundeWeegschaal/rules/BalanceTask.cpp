/*
 * Draws equations, judges which boxes may leave the balance, names the steps for the memo and
 * writes out the solution. No task is kept here: callers pass in the task, the boxes on the pans
 * and the memo's text. generate and valid share shaped and solvable, so a drawn task also passes
 * the check, and memoStep relies on the differences that solvable demands.
 */
#include "tools/wiskundeWeegschaal/rules/BalanceTask.h"

#include "platform/time/Clock.h"

#include <QRegularExpression>
#include <cstdlib>

namespace vistrel::BalanceTask {

namespace {

constexpr int BALANCE_MAX_X = 10;
constexpr int BALANCE_MAX_UNITS = 20;

struct Ranges {
    int lowX, highX, lowUnits, highUnits;
};

Ranges ranges(bool balanceMode)
{
    return balanceMode ? Ranges{1, BALANCE_MAX_X, 1, BALANCE_MAX_UNITS}
                       : Ranges{-BALANCE_MAX_X, BALANCE_MAX_X, -BALANCE_MAX_UNITS, BALANCE_MAX_UNITS};
}

bool solvable(const Terms& task)
{
    // solution cuts its quotient, so putting x back exposes a remainder: 5x = 2x + 7 gives 7 / 3 =
    // 2, and 10 is not 11. Equal a and c give 0, which x != 0 refuses.
    const int x = solution(task);
    return x != 0 && task.a * x + task.b == task.c * x + task.d && std::abs(task.a - task.c) >= 2 &&
           std::abs(task.a) >= 2 && task.d != 0;
}

bool shaped(const Terms& task, int kind)
{
    // d >= b lets equal units through in kinds 3 and 4, but those give x = 0, which solvable
    // refuses.
    switch (kind) {
    case 1:
        return task.b == 0 && task.c == 0;
    case 2:
        return task.b == 0 && task.c != 0 && task.a >= task.c;
    case 3:
        return task.c == 0 && task.b != 0 && task.d >= task.b;
    case 4:
        return task.b != 0 && task.c != 0 && task.d != 0 && task.a >= task.c && task.d >= task.b;
    default:
        return false;
    }
}

QString number(int value)
{
    return QString::number(value);
}

} // namespace

int solution(const Terms& task)
{
    return task.a == task.c ? 0 : (task.d - task.b) / (task.a - task.c);
}

bool valid(const Terms& task, int kind, bool balanceMode)
{
    const Ranges r = ranges(balanceMode);
    const auto inX = [&](int v) { return v >= r.lowX && v <= r.highX; };
    const auto inUnits = [&](int v) { return v >= r.lowUnits && v <= r.highUnits; };
    // A term that the kind leaves out is 0, which lies outside the balance mode's ranges.
    return shaped(task, kind) && inX(task.a) && (task.c == 0 || inX(task.c)) && (task.b == 0 || inUnits(task.b)) &&
           inUnits(task.d) && solvable(task);
}

Terms generate(int kind, bool balanceMode)
{
    const Ranges r = ranges(balanceMode);
    // The kind has to be 1 to 4: shaped refuses any other, and the loop would not end.
    for (;;) {
        Terms t{.a = Random::between(r.lowX, r.highX),
                .b = Random::between(r.lowUnits, r.highUnits),
                .c = Random::between(r.lowX, r.highX),
                .d = Random::between(r.lowUnits, r.highUnits)};
        if (kind == 1 || kind == 3)
            t.c = 0;
        if (kind == 1 || kind == 2)
            t.b = 0;
        // std::pair copies both results before std::tie writes them, so the first assignment
        // cannot spoil the second: a = 3, c = 7 becomes a = 7, c = 3.
        if (kind == 2 || kind == 4)
            std::tie(t.a, t.c) = std::pair(std::max(t.a, t.c), std::min(t.a, t.c));
        if (kind == 3 || kind == 4)
            std::tie(t.d, t.b) = std::pair(std::max(t.b, t.d), std::min(t.b, t.d));
        if (shaped(t, kind) && solvable(t))
            return t;
    }
}

QString taskText(const Terms& task)
{
    // A plus is added for positive numbers, as a negative one brings its own minus: b = -4 gives
    // "6x -4".
    QString text = number(task.a) + "x ";
    if (task.b > 0)
        text += "+";
    if (task.b != 0)
        text += number(task.b);
    text += " = ";
    if (task.c != 0) {
        text += number(task.c) + "x ";
        if (task.d > 0)
            text += "+";
    }
    if (task.d != 0)
        text += " " + number(task.d);
    return text;
}

QString balanceText(const Terms& counts)
{
    QString text;
    if (counts.a != 0)
        text += number(counts.a) + "x ";
    if (counts.b != 0)
        text += "+ " + number(counts.b);
    text += " = ";
    if (counts.c != 0)
        text += number(counts.c) + "x";
    if (counts.c != 0 && counts.d != 0)
        text += " + ";
    if (counts.d != 0)
        text += number(counts.d);
    // A single x box reads as x; only a 1 that stands alone, so that 11x stays whole.
    static const QRegularExpression single(QStringLiteral("(^| )1x"));
    text.replace(single, QStringLiteral("\\1 x"));
    return text;
}

// Judges the counts before the box leaves, and does not look whether the pan holds such a box. The
// refusals keep the order: units, then x boxes, then the division, which ends at one x box against
// x units.
bool mayRemove(int kind, const Terms& task, const Terms& counts, Box box, Side side)
{
    const auto [a, b, c, d] = counts;
    const int x = solution(task);
    const bool xBox = box == Box::X;
    const bool left = side == Side::Left;
    const bool xLeft = xBox && left;
    const bool unitRight = !xBox && !left;
    switch (kind) {
    case 1:
        return !(xLeft && a == 1) && !(unitRight && d == x);
    case 2:
        // For 5x = 3x + 4 the left stops at 2 boxes while the right still has x boxes, and the
        // units wait for those. From 2x = 4 one unit may go; at 3 units, 2 * 2 > 3 asks for an x
        // box first.
        if (xLeft && ((c > 0 && a == task.a - task.c) || (c == 0 && a == 1)))
            return false;
        return !(unitRight && (c > 0 || d == x || (c == 0 && a * x > d)));
    case 3:
        // For 3x + 2 = 8 the x boxes wait for the left units. Later, 2 boxes against 6 units give
        // 4 < 6, so the next x box waits until 4 units are left.
        if (xLeft && (b > 0 || a * x < d || a == 1))
            return false;
        return !(unitRight && ((b > 0 && d == task.d - task.b) || (b == 0 && d == x)));
    case 4:
        // For 6x + 4 = 4x + 8 the x boxes of both pans wait until the left has no units and the
        // right at most 4.
        if (xBox && (b > 0 || d > task.d - task.b))
            return false;
        if (unitRight && b > 0 && d == task.d - task.b)
            return false;
        if (b == 0 && c > 0 && ((xLeft && a == task.a - task.c) || (unitRight && d == task.d - task.b)))
            return false;
        return !(b == 0 && c == 0 && ((xLeft && a == 1) || (unitRight && (d == x || a * x > d))));
    default:
        return false;
    }
}

std::optional<MemoStep> memoStep(int kind, const Terms& task, const Terms& counts, const QString& memo)
{
    if (memo.contains(balanceText(counts)))
        return std::nullopt;
    // The caller asks with a level balance. For a balance task a and a - c are at least 2, so a ==
    // 1 cannot be the start or the state after the x step.
    const int difference = task.a - task.c;
    const QString xStep = "-" + number(task.c) + "x";
    const QString unitStep = "-" + number(task.b);
    switch (kind) {
    case 1:
        if (counts.a == 1)
            return MemoStep{.arrow = 0, .operation = ":" + number(task.a)};
        break;
    case 2:
        if (counts.a == 1)
            return MemoStep{.arrow = 1, .operation = ":" + number(difference)};
        // c needs no test: mayRemove holds the units while c > 0, so a level balance with this
        // many x boxes on the left has none on the right.
        if (counts.a == difference)
            return MemoStep{.arrow = 0, .operation = xStep, .shiftDown = true, .lastStepNext = true};
        break;
    case 3:
        if (counts.a == 1)
            return MemoStep{.arrow = 1, .operation = ":" + number(task.a)};
        if (counts.b == 0 && counts.a == task.a)
            return MemoStep{.arrow = 0, .operation = unitStep, .shiftDown = true, .lastStepNext = true};
        break;
    case 4:
        if (counts.a == 1)
            return MemoStep{.arrow = 2, .operation = ":" + number(difference)};
        if (counts.c == 0 && counts.a == difference)
            return MemoStep{.arrow = 1, .operation = xStep, .shiftDown = true, .lastStepNext = true};
        if (counts.b == 0 && counts.a == task.a)
            return MemoStep{.arrow = 0, .operation = unitStep, .shiftDown = true};
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::array<WrittenRow, 3> writtenRows(int kind, const Terms& task)
{
    // For 6x + 4 = 4x + 8, e = 4 and f = 2 give "6x = 4x +4", "2x = 4" and "x = 2". All three rows
    // are built whatever the kind, so the division has to guard against f == 0.
    const int e = task.d - task.b;
    const int f = task.a - task.c;
    // The constant keeps its own sign: "6x = 4x -4" rather than "6x = 4x +-4".
    const QString constant = task.c != 0 && e >= 0 ? "+" + number(e) : number(e);
    const WrittenRow units{.hintKey = task.b < 0 ? "tel_bij_beide_kanten" : "trek_van_beide_kanten",
                           .hintValue = number(std::abs(task.b)),
                           .step = number(task.a) + "x = " + (task.c != 0 ? number(task.c) + "x " : "") + constant,
                           .operation = (task.b < 0 ? "+" : "") + number(-task.b)};
    const WrittenRow xTerms{.hintKey = task.c < 0 ? "tel_bij_beide_kanten" : "trek_van_beide_kanten",
                            .hintValue = number(std::abs(task.c)) + "x",
                            .step = number(f) + "x = " + number(e),
                            .operation = (task.c < 0 ? "+" : "") + number(-task.c) + "x"};
    const WrittenRow division{.hintKey = "deel_beide_kanten_door",
                              .hintValue = number(f),
                              .step = "x = " + number(f == 0 ? 0 : e / f),
                              .operation = ":" + number(f)};
    switch (kind) {
    case 1:
        return {division, {}, {}};
    case 2:
        return {xTerms, division, {}};
    case 3:
        return {units, division, {}};
    default:
        return {units, xTerms, division};
    }
}

QString normalised(const QString& answer)
{
    QString text = answer;
    // White space goes first, so that the pattern finds 1x right behind its sign: "2x = 1x + 4"
    // becomes "2x=x+4". The order of terms still counts.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    static const QRegularExpression single(QStringLiteral("(^|[=+\\-])1x"));
    text.replace(single, QStringLiteral("\\1x"));
    return text;
}

bool answerMatches(const QString& typed, const QString& correct)
{
    return normalised(typed) == normalised(correct);
}

} // namespace vistrel::BalanceTask
