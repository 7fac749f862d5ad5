#pragma once

#include "platform/object/Object.h"

#include <QJsonArray>
#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace vistrel::quiz {

class QuestionManager;

/// One player's answer to one question. The results manager fills in the score.
struct PlayerAnswerModel final : public virtual Object {
    /// The chosen options, counted from 0; none for an answer without a choice.
    std::optional<std::vector<int>> answer;
    /// Milliseconds from the question to the answer; 0 when not timed.
    double time = 0;
    int correct = 0;
    int incorrect = 0;
    double percentageCorrect = 0;
    int weight = 1;
    bool countPercentage = false;
};

/// The players of the quiz as it is played: a pupil's device, a group or the class as one, with their answers.
class PlayerManager final : public virtual Object {
public:
    static constexpr int MOST_PLAYERS = 200;

    struct Player {
        QString id;
        QString name;
        std::map<int, Ref<PlayerAnswerModel>> answers;
    };

    explicit PlayerManager(const Ref<QuestionManager>& questions) : _questions(questions) {}

    int numberOfPlayers() const { return int(_players.size()); }
    const std::vector<Player>& players() const { return _players; }
    /// Adds the player, or gives the one of that id. -1 when there is no room.
    int addPlayer(const QString& id, const QString& name);
    int playerIndex(const QString& id) const;
    /// Keeps the player's last answer to the question and marks the question for scoring.
    void setAnswer(const QString& playerId, int question, std::optional<std::vector<int>> options, double time);

    std::vector<Ref<PlayerAnswerModel>> getQuestionAnswers(int question) const;
    Ref<PlayerAnswerModel> getAnswer(const QString& playerId, int question) const;
    bool getAnswersChanged(int question) const { return _changed.contains(question); }
    void setAnswersChanged(int question, bool changed);

    QJsonArray savePlayers() const;
    void loadPlayers(const QJsonValue& players);
    void clearResults();
    void destroy() override;

private:
    Weak<QuestionManager> _questions;
    std::vector<Player> _players;
    std::set<int> _changed;
};

} // namespace vistrel::quiz
