/*
 * Decides when a race ends, what a right answer adds, how questions are built and how pupils are
 * ranked. The functions keep no state between calls and work on what they are given, with random
 * draws for the questions. The template functions write the text from which a sum generator makes
 * its line, and stainQuestion() can then hide a number of that line; tablesQuestion() builds a
 * whole question itself, stain included. Both use checkForDuplicateAnswers() to keep the choices
 * apart. raceIsOver() and finishersToEnd() hold the same finish condition and must change
 * together.
 */
#include "tools/taviroRace/RaceRules.h"

#include "tools/taviroRace/models/RaceSettingsModel.h"

#include "core/util/data/ArrayUtil.h"
#include "platform/data/Values.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace vistrel::RaceRules {

namespace {

// Below three finishers a majority does not end a race: 2 of 3 are more than half, yet the third
// is still waited for.
constexpr int FEWEST_FOR_HALF = 3;
constexpr double INCREMENT_TOTAL = 1.01;
constexpr int STAIN_SPREAD = 3;
// "7 x 5  =" splits at its blanks into "7", "x", "5", "" and "=", which fill 0 to 4, so the result
// goes to 5.
constexpr int RESULT_TOKEN = 5;

/// A line of the generator as its parts: first number, operator, second number, an empty part and "=".
QStringList tokens(const QString& line)
{
    QStringList parts = line.split(' ');
    // Pads to at least six parts, so that the result's place can be written without a check.
    while (parts.size() <= RESULT_TOKEN)
        parts.append(QString());
    return parts;
}

/// A factor or dividend of 0 under "x" or ":" becomes a number from 1 to 9, and the solution follows.
void fixZero(RaceQuestionModel& question, QStringList& parts)
{
    const QString sign = parts.at(1);
    const bool multiply = sign == "x";
    // Sums with any other sign stay as they are, zeros included.
    if (!multiply && sign != ":")
        return;
    int changed = -1;
    if (parts.at(0) == "0")
        changed = 0;
    else if (parts.at(2) == "0")
        changed = 2;
    if (changed < 0)
        return;
    // Left at 0, a line such as "0 x @ = 0" would be solved by every number. With a draw of 4, "0
    // x 5" becomes "4 x 5" and the solution 20. Only the parts change here; the caller joins them
    // into the question again.
    parts[changed] = QString::number(Random::between(1, 9));
    const double first = parseNumber(parts.at(0)), second = parseNumber(parts.at(2));
    question.solution = multiply ? first * second : first / second;
}

} // namespace

bool raceIsOver(int winners, int responders, int confirmed, int confirmedWinners)
{
    // Without this check 0 winners of 0 responders would count as everyone finished.
    if (winners <= 0)
        return false;
    // Of 5 responders 3 are enough (3 > 2.5), of 6 it takes 4, since 3 is not more than 3.0.
    // Dividing by 2.0 keeps the half of an odd number.
    if (winners == responders || (winners >= FEWEST_FOR_HALF && winners > responders / 2.0))
        return true;
    // Late pupils are not among the responders, so they are counted here. With nobody confirmed, 0
    // >= 0 must not end the race.
    return confirmed > 0 && confirmedWinners >= confirmed;
}

int finishersToEnd(int responders)
{
    // Ends for every count: 1, 2 and 3 responders need all of them, 6 need 4 and 10 need 6. For 0
    // responders the half rule stops the loop at 3.
    for (int winners = 1;; ++winners) {
        if (winners == responders || (winners >= FEWEST_FOR_HALF && winners > responders / 2.0))
            return winners;
    }
}

double correctIncrement(int questions)
{
    // The total is a little above 1 because rounded steps of exactly 1 / questions can add up to
    // just under 1. With 20 questions a step is 0.0505: 19 give 0.9595, and 20 give 1.01, which
    // RaceClientModel::score() caps at 1.
    return questions > 0 ? INCREMENT_TOTAL / questions : INCREMENT_TOTAL;
}

bool mathPositive(const std::optional<QString>& polarity)
{
    // A polarity that was not set compares unequal, so it counts as not positive.
    return polarity == RaceSettingsModel::RACERESULTNUMBERPOSITIVE;
}

QString mathTemplate(int max, const QStringList& operators, const std::optional<QString>& polarity)
{
    // A largest number of 20 with "x" and "+" gives "[0..20]{x+}[0..20]" for positive numbers. The
    // last return serves both signs and also a polarity that was not set.
    const QString m = QString::number(max), ops = "{" + operators.join(QString()) + "}";
    if (polarity == RaceSettingsModel::RACERESULTNUMBERPOSITIVE)
        return "[0.." + m + "]" + ops + "[0.." + m + "]";
    if (polarity == RaceSettingsModel::RACERESULTNUMBERNEGATIVE)
        return "[-" + m + "..0]" + ops + "[-" + m + "..0]";
    return "[-" + m + ".." + m + "]" + ops + "[-" + m + ".." + m + "]";
}

QString tablesTemplate(const QStringList& tables)
{
    return "[1..10]{x}[" + tables.join(',') + "]";
}

QString rangeTemplate(int lowFirst, int lowSecond, int max, const QStringList& operators)
{
    const QString m = QString::number(max);
    return "[" + QString::number(lowFirst) + ".." + m + "]{" + operators.join(QString()) + "}[" +
           QString::number(lowSecond) + ".." + m + "]";
}

void checkForDuplicateAnswers(std::vector<double>& answers)
{
    for (std::size_t later = 1; later < answers.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if (answers[earlier] == answers[later]) {
                answers[later] += 1;
                // Starts over, because the raised value may now equal one already passed: {1, 2,
                // 1} becomes {1, 2, 2} and only then {1, 2, 3}. The loop's own step takes 0 back
                // to 1.
                later = 0;
                break;
            }
        }
    }
}

void stainQuestion(RaceQuestionModel& question, int hidden)
{
    QStringList parts = tokens(question.question);
    // A hidden result leaves the solution and the answers as the generator gave them.
    if (hidden == 0) {
        parts[RESULT_TOKEN] = STAIN;
        question.question = parts.join(' ');
        return;
    }
    fixZero(question, parts);
    const int at = hidden == 1 ? 0 : 2;
    // Read after fixZero(), which may have changed the solution. This old solution is shown as the
    // result, while the hidden number takes its place: "7 x 5  =" with the first number hidden
    // becomes "@ x 5  = 35" with the solution 7.
    const double previous = question.solution;
    const double solution = std::trunc(parseNumber(parts.at(at)));
    parts[at] = STAIN;
    parts[RESULT_TOKEN] = numberText(previous);
    question.question = parts.join(' ');
    question.solution = solution;
    // Moves an answer that already equals the new solution away by 1 to 3, since the solution is
    // put into a random slot below and would otherwise stand there twice.
    for (double& answer : question.answers) {
        if (answer != solution)
            continue;
        const int offset = Random::between(1, STAIN_SPREAD) * (Random::between(0, 1) != 0 ? 1 : -1);
        answer = solution + offset;
    }
    if (question.answers.empty())
        question.answers.push_back(solution);
    else
        question.answers.at(std::size_t(Random::between(0, int(question.answers.size()) - 1))) = solution;
    checkForDuplicateAnswers(question.answers);
}

Ref<RaceQuestionModel> tablesQuestion(const TablesChoice& choice)
{
    // True when both signs are chosen and also when neither is; each question then draws its own
    // operation.
    const bool both = choice.operators.contains("x") == choice.operators.contains(":");
    const QStringList tables = choice.tables.isEmpty() ? QStringList{"1"} : choice.tables;
    for (;;) {
        const int table = ArrayUtil::shuffleArray(tables).front().toInt();
        const bool divide = both ? Random::between(0, 1) == 1 : choice.operators.contains(":");
        std::vector<double> answers;
        int first = 0;
        double result = 0;
        if (divide) {
            const std::vector<int> drawn = ArrayUtil::randomArrayItems(ArrayUtil::generateNumberArray(10), 0, 4);
            answers.assign(drawn.begin(), drawn.end());
            result = answers.back();
            // Division is built backwards from a whole result, so it leaves no remainder: 6 with
            // the table 7 asks 42 : 7.
            first = int(result) * table;
            // Only the table 0 gives a dividend of 0, and no division by it is asked.
            if (first == 0)
                continue;
        } else {
            const int factor = int(Random::next() * 9 + 1);
            first = factor;
            result = double(factor) * table;
            std::vector<int> others;
            // Wrong answers are other multiples of the same table: for 4 x 6 = 24 they may be 12,
            // 42 and 54. The table 0 makes all four 0, which checkForDuplicateAnswers() spreads to
            // 0, 1, 2 and 3.
            for (int number = 1; number <= 10; ++number) {
                if (number != factor)
                    others.push_back(number);
            }
            others = ArrayUtil::shuffleArray(others);
            for (int index = 0; index < 3; ++index)
                answers.push_back(double(others.at(std::size_t(index))) * table);
            answers.push_back(result);
        }
        QString firstText = QString::number(first), secondText = QString::number(table), resultText;
        double solution = result;
        if (choice.stains) {
            // With a factor of 0 every number solves a hidden factor, so the result is hidden then.
            const int hidden = (!divide && table == 0) ? 2 : Random::between(0, 2);
            // Here 0 hides the first number, 1 the table and 2 the result, unlike stainQuestion(),
            // where 0 is the result.
            if (hidden == 0) {
                solution = first;
                firstText = STAIN;
                resultText = numberText(result);
            } else if (hidden == 1) {
                solution = table;
                secondText = STAIN;
                resultText = numberText(result);
            } else {
                resultText = STAIN;
            }
            // Both branches above leave the right result in the last slot, which now takes the
            // hidden number. An equal choice is raised first, so the solution does not appear
            // twice.
            const auto same = std::find(answers.begin(), answers.end(), solution);
            if (same != answers.end())
                *same += 1;
            answers.back() = solution;
        }
        answers = ArrayUtil::shuffleArray(ArrayUtil::shuffleArray(answers));
        checkForDuplicateAnswers(answers);
        auto question = make<RaceQuestionModel>();
        // The divide sign is for display alone; the choice of operators is tested against ":".
        question->question = firstText + " " + (divide ? choice.divideSign : QStringLiteral("x")) + " " + secondText +
                             " = " + resultText;
        question->answers = std::move(answers);
        question->solution = solution;
        return question;
    }
}

void sortForPodium(std::vector<Ref<RaceClientModel>>& winners)
{
    std::stable_sort(winners.begin(), winners.end(), [](const auto& a, const auto& b) {
        // Scores are compared after their cap at 1, so pupils who finished tie there and their
        // ticks decide.
        return a->score() != b->score() ? a->score() > b->score() : a->ticks < b->ticks;
    });
}

void sortByScore(std::vector<Ref<RaceClientModel>>& clients)
{
    std::stable_sort(clients.begin(), clients.end(),
                     [](const auto& a, const auto& b) { return a->score() > b->score(); });
}

} // namespace vistrel::RaceRules
