#pragma once

#include "tools/quiz/_logic/_managers/PlayerManager.h"
#include "tools/quiz/_models/QuizQuestion.h"

#include <array>

namespace vistrel::quiz {

class QuestionManager;

/// Scores the answers of a played quiz: per question the share of correct answering over all players and how often
/// each option was chosen, per player the score of each question, the overall score and the mean answer time.
/// Shares are fractions from 0 to 1; a share of nobody is none, for the views to show a dash.
class QuestionResultsManager final : public virtual Object {
public:
    struct QuestionData {
        int numberOfAnswers = 0;
        /// Summed answer time in milliseconds.
        double time = 0;
        std::optional<double> percentage;
    };
    struct OptionShares {
        int numberOfAnswers = 0;
        /// In option order; an open or sub-page question has none.
        std::vector<std::optional<double>> percentages;
    };
    struct PlayerResults {
        std::vector<double> questionPercentages;
        std::optional<double> totalPercentageCorrect;
        /// The mean answer time in seconds.
        std::optional<double> time;
    };

    QuestionResultsManager(const Ref<QuestionManager>& questions, const Ref<PlayerManager>& players);

    void clear() { _results.clear(); }
    bool resultsAvailable() const { return !_results.empty(); }
    /// Takes the questions as they are now.
    void setQuestionResults();
    const QuizQuestion& getQuestionResult(int id) const { return _results.at(std::size_t(id)); }

    QuestionData getGeneralQuestionData(int questionID);
    OptionShares getQuestionPercentages(int questionID) const;
    PlayerResults getPlayerResults(const QString& playerID);

    void destroy() override;

private:
    Weak<QuestionManager> _questions;
    Weak<PlayerManager> _players;
    std::vector<QuizQuestion> _results;
};

} // namespace vistrel::quiz
