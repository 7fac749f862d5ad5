#pragma once

#include "tools/taviroRace/models/RaceClientModel.h"
#include "tools/taviroRace/models/RaceQuestionModel.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel::RaceRules {

/// The marker that stands in a question for the hidden number.
inline const QString STAIN = QStringLiteral("@");

/// Whether a race is over: every responder finished, or from three finishers on more than half of them did. A race
/// also ends once every pupil who confirmed the questions, late or in time, has finished.
bool raceIsOver(int winners, int responders, int confirmed, int confirmedWinners);
/// How many finishers end a race of that many responders, by the first rule alone.
int finishersToEnd(int responders);

/// What one right answer adds, so that a score reaches 1 at the last question and not before.
double correctIncrement(int questions);

/// The math race's template, by the largest number, the operators and which numbers are used.
QString mathTemplate(int max, const QStringList& operators, const std::optional<QString>& polarity);
/// Whether the math race's polarity keeps numbers and answers positive.
bool mathPositive(const std::optional<QString>& polarity);
/// A times table question: a number from 1 to 10 times one of the tables.
QString tablesTemplate(const QStringList& tables);
/// A plus or minus question within the range, each number from its own lower bound.
QString rangeTemplate(int lowFirst, int lowSecond, int max, const QStringList& operators);

/// Raises the later of two equal answers by one, again from the front, until all differ. The right answer's value
/// stays among them, since one of every equal pair keeps it.
void checkForDuplicateAnswers(std::vector<double>& answers);

/// Hides one number of a line of the sum generator ("7 x 5  =") behind the stain: 0 the result, 1 the first number, 2
/// the second, which then becomes the solution. The answers stay four distinct numbers holding the solution.
void stainQuestion(RaceQuestionModel& question, int hidden);

/// The space race's choice for its questions.
struct TablesChoice {
    QStringList tables;
    QStringList operators;
    bool stains = false;
    QString divideSign = QStringLiteral(":");
};
/// One space race question: a multiplication by a table or a whole division by it, with four distinct answers.
Ref<RaceQuestionModel> tablesQuestion(const TablesChoice& choice);

/// The winners in podium order: the higher score first, so that a pupil who reached the finish stands before those
/// that a stop put beside her; equal scores by their ticks, smallest first; equal ticks keep their order.
void sortForPodium(std::vector<Ref<RaceClientModel>>& winners);
/// Best score first; equal scores keep their order.
void sortByScore(std::vector<Ref<RaceClientModel>>& clients);

} // namespace vistrel::RaceRules
