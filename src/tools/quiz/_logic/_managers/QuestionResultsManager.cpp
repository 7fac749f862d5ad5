/*
 * Scores answers against a copy of the questions taken by setQuestionResults(), which has to run
 * first; until then there is nothing to score. Scoring a question writes the outcome into the
 * players' shared answer records and clears the question's changed mark. The results of a player
 * are then read from those records, after rescoring the questions still marked.
 */
#include "tools/quiz/_logic/_managers/QuestionResultsManager.h"

#include "tools/quiz/_logic/QuizScore.h"
#include "tools/quiz/_logic/_managers/QuestionManager.h"

#include <cmath>

namespace vistrel::quiz {

QuestionResultsManager::QuestionResultsManager(const Ref<QuestionManager>& questions, const Ref<PlayerManager>& players)
    : _questions(questions), _players(players)
{}

// As the questions are copied, later edits in the maker do not reach the scoring until this is
// called again.
void QuestionResultsManager::setQuestionResults()
{
    _results.clear();
    if (const Ref<QuestionManager> questions = _questions)
        _results = questions->questions();
}

QuestionResultsManager::QuestionData QuestionResultsManager::getGeneralQuestionData(int questionID)
{
    const Ref<PlayerManager> players = _players;
    if (!players || questionID < 0 || questionID >= int(_results.size()))
        return {.percentage = 0};
    // Cleared before the category is looked at, so that an open question or sub-page is not taken
    // up again by each getPlayerResults() call.
    players->setAnswersChanged(questionID, false);
    const QuizQuestion& question = _results.at(std::size_t(questionID));
    if (question.category != QuestionCategory::MultipleChoice)
        return {.percentage = 0};

    QuestionData data;
    double sum = 0;
    for (const auto& answer : players->getQuestionAnswers(questionID)) {
        answer->weight = question.weighing;
        // Marks the record as scored; getPlayerResults() leaves records without it out of the
        // total.
        answer->countPercentage = true;
        if (answer->time != 0)
            data.time += answer->time;
        const std::optional<std::vector<int>> chosen = answer->answer;
        if (!chosen)
            continue;
        // The records outlive this call, so the counts start from zero again; otherwise a second
        // scoring would add to the first.
        answer->correct = answer->incorrect = 0;
        answer->percentageCorrect = 0;
        for (const int option : *chosen) {
            // Options count from 0: one past the last is no option of the question.
            if (option < 0 || option >= question.numberOfAnswers())
                continue;
            question.answerCorrect(option) ? ++answer->correct : ++answer->incorrect;
        }
        if (answer->correct > 0)
            answer->percentageCorrect =
                answerScore(question.numberOfCorrectAnswers(), answer->correct, answer->incorrect);
        sum += answer->percentageCorrect;
        ++data.numberOfAnswers;
    }
    // Divided by all players, not by those who answered: scores of 1, 1 and 0 among four players
    // give 0.5. Without players the share stays empty.
    if (players->numberOfPlayers() > 0)
        data.percentage = sum / players->numberOfPlayers();
    return data;
}

// Counts how often each option was chosen and changes no record. A player may choose several
// options, so the shares can add up to more than 1.
QuestionResultsManager::OptionShares QuestionResultsManager::getQuestionPercentages(int questionID) const
{
    const Ref<PlayerManager> players = _players;
    if (!players || questionID < 0 || questionID >= int(_results.size()))
        return {};
    const QuizQuestion& question = _results.at(std::size_t(questionID));
    if (question.category != QuestionCategory::MultipleChoice)
        return {.numberOfAnswers = 1, .percentages = {}};
    // One counter for each possible option, so a question may not have more than MOST_OPTIONS.
    std::array<int, QuizQuestion::MOST_OPTIONS> counts{};
    const auto answers = players->getQuestionAnswers(questionID);
    for (const auto& answer : answers) {
        const std::optional<std::vector<int>> chosen = answer->answer;
        if (!chosen)
            continue;
        for (const int option : *chosen) {
            if (option >= 0 && option < question.numberOfAnswers())
                ++counts.at(std::size_t(option));
        }
    }
    // Counts records without a choice too, unlike the number in getGeneralQuestionData().
    OptionShares shares{.numberOfAnswers = int(answers.size()), .percentages = {}};
    for (int option = 0; option < question.numberOfAnswers(); ++option) {
        const int count = counts.at(std::size_t(option));
        shares.percentages.push_back(
            players->numberOfPlayers() > 0 ? std::optional(double(count) / players->numberOfPlayers()) : std::nullopt);
    }
    return shares;
}

QuestionResultsManager::PlayerResults QuestionResultsManager::getPlayerResults(const QString& playerID)
{
    PlayerResults results;
    const Ref<PlayerManager> players = _players;
    if (!players)
        return results;
    double sum = 0, time = 0;
    int counted = 0;
    for (int question = 0; question < int(_results.size()); ++question) {
        // Only questions with new answers are scored again; the others keep the score in their
        // records.
        if (players->getAnswersChanged(question))
            getGeneralQuestionData(question);
        const auto answer = players->getAnswer(playerID, question);
        if (answer && answer->countPercentage) {
            sum += answer->percentageCorrect;
            results.questionPercentages.push_back(answer->percentageCorrect);
            time += std::round(answer->time);
            ++counted;
        } else {
            // Keeps the list in step with the questions, one entry for each. This 0 does not enter
            // the total.
            results.questionPercentages.push_back(0);
        }
    }
    // The means go over the scored answers only: 1 and 0.5 in a quiz of four questions give 0.75,
    // and times of 4000 and 6000 ms give 5 seconds. Without scored answers both stay empty.
    if (counted > 0) {
        results.totalPercentageCorrect = sum / counted;
        results.time = time / 1000 / counted;
    }
    return results;
}

void QuestionResultsManager::destroy()
{
    _results.clear();
    _questions.reset();
    _players.reset();
}

} // namespace vistrel::quiz
