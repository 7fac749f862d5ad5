#pragma once

#include <QString>
#include <array>
#include <optional>

namespace vistrel {

/// The equation a·x + b = c·x + d of the balance: how tasks are drawn, which removals keep the solving in order,
/// which level states are steps of the memo, and the written solution with its checks. No stage is needed.
namespace BalanceTask {

/// Four whole numbers: the task as drawn, or the boxes now on the pans (x left, units left, x right, units right).
struct Terms {
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    bool operator==(const Terms&) const = default;
};

/// 1: ax = d, 2: ax = cx + d, 3: ax + b = d, 4: ax + b = cx + d.
constexpr int FIRST_KIND = 1;
constexpr int LAST_KIND = 4;

enum class Box { X, Unit };
enum class Side { Left, Right };

/// (d − b) / (a − c) cut toward zero, 0 when a equals c.
int solution(const Terms& task);
/// Whether the task is one that drawing could give for the kind in that mode (balance or written).
bool valid(const Terms& task, int kind, bool balanceMode);
/// Draws until a task passes.
Terms generate(int kind, bool balanceMode);
/// "6x +4 = 4x + 8".
QString taskText(const Terms& task);
/// The equation of the boxes on the pans: "5x + 2 = 3x + 8", " x  = 4", " = " for empty pans.
QString balanceText(const Terms& counts);
/// Whether a box of that type may leave that pan.
bool mayRemove(int kind, const Terms& task, const Terms& counts, Box box, Side side);

/// What a level balance adds to the memo.
struct MemoStep {
    /// Which of the three gaps between the memo's lines shows the operation.
    int arrow = 0;
    QString operation;
    /// The removed boxes move down a tier at the next pick-up.
    bool shiftDown = false;
    /// What follows is the division, in which boxes may be arranged on their pan.
    bool lastStepNext = false;
};
/// The step that the level state completes, unless the memo holds it already.
std::optional<MemoStep> memoStep(int kind, const Terms& task, const Terms& counts, const QString& memo);

/// One row of the written solution.
struct WrittenRow {
    /// "tel_bij_beide_kanten", "trek_van_beide_kanten" or "deel_beide_kanten_door", or empty for an unused row.
    QString hintKey;
    QString hintValue;
    QString step;
    QString operation;
    bool used() const { return !hintKey.isEmpty(); }
};
std::array<WrittenRow, 3> writtenRows(int kind, const Terms& task);
/// White space out, and a 1 that stands alone before x dropped.
QString normalised(const QString& answer);
bool answerMatches(const QString& typed, const QString& correct);

} // namespace BalanceTask

} // namespace vistrel
