#pragma once

#include "platform/object/Callback.h"

#include <QJsonObject>

namespace vistrel {
class VistrelLoadSaveSettingsModel;
}

namespace vistrel::quiz {

class PlayerManager;
class QuestionManager;
class QuestionResultsManager;
class QuizConfig;

/// Turns the quiz in memory into the quiz object that quiz files, results files and the tool's state hold, and back.
/// The object has the questions ("questionAmount", "questions"), the header "quiz" {"image", "title",
/// "description", "time", "remark"} and, for results, "player".
class LoadSaveQuiz final : public virtual Object {
public:
    LoadSaveQuiz(const Ref<QuizConfig>& config, const Ref<QuestionManager>& questions,
                 const Ref<PlayerManager>& players, const Ref<QuestionResultsManager>& results = {});

    bool quizLoaded() const { return _quizLoaded; }
    const QString& quizUrl() const { return _quizUrl; }

    void clearQuiz();
    QJsonObject saveQuiz() const;
    QJsonObject saveQuizResults() const;
    /// Whether the value is a quiz object that can be read.
    static bool isQuiz(const QJsonValue& data);
    /// Whether a quiz object holds anything the teacher made: questions, header texts or answers.
    static bool holdsSomething(const QJsonObject& quiz);
    /// Whether a stored quiz object says it has no questions, which has it not read at all.
    static bool countsNoQuestions(const QJsonObject& quiz);
    /// Fetches a quiz file; `onFailed` hears of a failed fetch or of a file that holds no quiz, which leaves the open
    /// quiz as it is.
    void loadQuizUrl(const QString& url, const Ref<VistrelLoadSaveSettingsModel>& request,
                     const Callback<void()>& onFailed);
    /// Reads a quiz object, from a file (with its request) or a state. Gives false, and changes nothing, for one
    /// that is no quiz.
    bool loadedQuizData(const QJsonValue& data, const Ref<VistrelLoadSaveSettingsModel>& request = {});

    void destroy() override;

private:
    void questionsIn();
    void imageIn();
    void completeWhenIn();

    Weak<QuizConfig> _config;
    Weak<QuestionManager> _questions;
    Weak<PlayerManager> _players;
    Weak<QuestionResultsManager> _results;
    bool _quizLoaded = false;
    QString _quizUrl;
    bool _questionsIn = false, _imageIn = false;
    /// Counts the reads, so that an answer for a quiz read before is not taken for the present one.
    int _read = 0;
};

} // namespace vistrel::quiz
