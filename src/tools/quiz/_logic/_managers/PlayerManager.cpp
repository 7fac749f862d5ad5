/*
 * Keeps the players in the order they joined, each with a map from question index to one shared
 * answer record. Answers enter through setAnswer(), from play as well as from loadPlayers(), so
 * both get the same checks and both mark the question as changed. The scorer writes its results
 * into the same records and takes the mark away again. The questions have to be in before players
 * are loaded, as their count decides which answers are accepted.
 */
#include "tools/quiz/_logic/_managers/PlayerManager.h"

#include "platform/data/Values.h"
#include "tools/quiz/_logic/_managers/QuestionManager.h"

#include <QJsonObject>

#include <algorithm>

namespace vistrel::quiz {

namespace {
// Names are cut to this many characters when a player is added.
constexpr int MOST_NAME = 60;
// One hour, the longest answer time that is kept.
constexpr double MOST_TIME_MS = 3'600'000;
} // namespace

// The id is looked up before the room is checked, so a known player is still found when the quiz
// is full. That player keeps the first name; the new one is ignored.
int PlayerManager::addPlayer(const QString& id, const QString& name)
{
    if (const int found = playerIndex(id); found >= 0)
        return found;
    if (numberOfPlayers() >= MOST_PLAYERS)
        return -1;
    _players.push_back({.id = id, .name = name.left(MOST_NAME), .answers = {}});
    return numberOfPlayers() - 1;
}

int PlayerManager::playerIndex(const QString& id) const
{
    const auto found = std::find_if(_players.begin(), _players.end(), [&](const Player& p) { return p.id == id; });
    return found == _players.end() ? -1 : int(found - _players.begin());
}

// Unknown players and questions out of range are dropped silently. The upper limit is checked only
// while the question manager still exists.
void PlayerManager::setAnswer(const QString& playerId, int question, std::optional<std::vector<int>> options,
                              double time)
{
    const int index = playerIndex(playerId);
    const Ref<QuestionManager> questions = _questions;
    if (index < 0 || question < 0 || (questions && question >= questions->questionCount()))
        return;
    auto& answers = _players.at(std::size_t(index)).answers;
    // The map makes an empty entry for a first answer, which is filled at once. A later answer
    // reuses the record, so whoever holds a reference to it sees the new choice.
    auto& record = answers[question];
    if (!record)
        record = make<PlayerAnswerModel>();
    // An option named twice is chosen once: counted twice, one right option of two would score the whole question.
    if (options) {
        std::vector<int> once;
        for (const int option : *options) {
            if (std::find(once.begin(), once.end(), option) == once.end())
                once.push_back(option);
        }
        // The order of first choice is kept: 2, 2, 0 becomes 2, 0. No options at all stays
        // different from an empty list.
        options = std::move(once);
    }
    record->answer = std::move(options);
    record->time = std::clamp(time, 0.0, MOST_TIME_MS);
    setAnswersChanged(question, true);
}

// In player order, with players who gave no answer left out, so a position here is no player
// index. The records are the stored ones, not copies: the results manager scores by writing into
// them.
std::vector<Ref<PlayerAnswerModel>> PlayerManager::getQuestionAnswers(int question) const
{
    std::vector<Ref<PlayerAnswerModel>> found;
    for (const Player& player : _players) {
        if (const auto answer = player.answers.find(question); answer != player.answers.end())
            found.push_back(answer->second);
    }
    return found;
}

// Null for an unknown player as well as for a question that player has not answered.
Ref<PlayerAnswerModel> PlayerManager::getAnswer(const QString& playerId, int question) const
{
    const int index = playerIndex(playerId);
    if (index < 0)
        return {};
    const auto& answers = _players.at(std::size_t(index)).answers;
    const auto found = answers.find(question);
    return found == answers.end() ? Ref<PlayerAnswerModel>() : found->second;
}

void PlayerManager::setAnswersChanged(int question, bool changed)
{
    changed ? void(_changed.insert(question)) : void(_changed.erase(question));
}

// Scores are not written; loading marks each accepted answer's question as changed, and they are
// worked out again from the choices.
QJsonArray PlayerManager::savePlayers() const
{
    QJsonArray list;
    for (const Player& player : _players) {
        QJsonArray answers;
        for (const auto& [question, record] : player.answers) {
            QJsonObject answer{{"question", question}, {"time", record->time}};
            // Without a choice the "answer" key is left out, while an empty choice is written as
            // an empty list. loadPlayers() tells the two apart by this.
            if (const auto& options = record->answer) {
                QJsonArray chosen;
                for (const int option : options.value())
                    chosen.append(option);
                answer.insert("answer", chosen);
            }
            answers.append(answer);
        }
        list.append(QJsonObject{{"id", player.id}, {"name", player.name}, {"answers", answers}});
    }
    return list;
}

void PlayerManager::loadPlayers(const QJsonValue& players)
{
    clearResults();
    const Ref<QuestionManager> questions = _questions;
    // Without a question manager the count is 0: players are still read, but none of their
    // answers.
    const int count = questions ? questions->questionCount() : 0;
    for (const auto& value : players.toArray()) {
        const QJsonObject player = value.toObject();
        const QString id = toText(player["id"]);
        // A second entry with the same id adds its answers to the first one's player.
        if (id.isEmpty() || addPlayer(id, toText(player["name"])) < 0)
            continue;
        for (const auto& entry : player["answers"].toArray()) {
            const QJsonObject answer = entry.toObject();
            // The answers are written with numbers; a record that names its question otherwise is none of the
            // answers, and is not read as one to the first question, where it would replace the answer given.
            if (!answer["question"].isDouble())
                continue;
            const int question = toInt(answer["question"]);
            if (question < 0 || question >= count)
                continue;
            std::optional<std::vector<int>> chosen;
            if (answer["answer"].isArray()) {
                chosen.emplace();
                for (const auto& option : answer["answer"].toArray()) {
                    if (option.isDouble() && chosen->size() < std::size_t(QuizQuestion::MOST_OPTIONS))
                        chosen->push_back(toInt(option));
                }
            }
            setAnswer(id, question, chosen, toNumber(answer["time"]));
        }
    }
}

void PlayerManager::clearResults()
{
    _players.clear();
    _changed.clear();
}

void PlayerManager::destroy()
{
    clearResults();
    _questions.reset();
}

} // namespace vistrel::quiz
