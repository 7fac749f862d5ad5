/*
 * Writes the quiz held by the config and the managers into one JSON object and reads such an
 * object back. A read checks the object, clears the open quiz, fills the header, and then hands
 * questions and players to their managers. Questions and picture may come in at different times,
 * so two flags hold back the loaded event until both are there. A read counter, shared by fetches
 * and pictures, turns away answers that belong to an earlier read.
 */
#include "tools/quiz/_logic/LoadSaveQuiz.h"

#include "core/interfaces/media/IMediaController.h"
#include "core/models/VistrelLoadSaveSettingsModel.h"
#include "platform/data/Values.h"
#include "toolFramework/IToolsIntface.h"
#include "tools/quiz/_config/QuizConfig.h"
#include "tools/quiz/_events/QuizEvents.h"
#include "tools/quiz/_logic/_managers/PlayerManager.h"
#include "tools/quiz/_logic/_managers/QuestionManager.h"
#include "tools/quiz/_logic/_managers/QuestionResultsManager.h"
#include "tools/quiz/_models/QuizQuestion.h"

#include <QJsonArray>

#include <algorithm>

namespace vistrel::quiz {

namespace {
// Title, description and remark are each cut to this length when read: of a title of 2500
// characters the first 2000 stay.
constexpr int MOST_HEADER_TEXT = 2000;
}

LoadSaveQuiz::LoadSaveQuiz(const Ref<QuizConfig>& config, const Ref<QuestionManager>& questions,
                           const Ref<PlayerManager>& players, const Ref<QuestionResultsManager>& results)
    : _config(config), _questions(questions), _players(players), _results(results)
{}

void LoadSaveQuiz::clearQuiz()
{
    // The config is used without a check, so it must still be alive here. The managers are
    // optional and are skipped when gone.
    const Ref<QuizConfig> config = _config;
    _quizLoaded = false;
    config->quizTitle.clear();
    config->quizDescription.clear();
    config->quizTime = 0;
    config->quizModel.reset();
    config->quizID = 0;
    config->quizUserID = 0;
    // The title is emptied before the event goes out, so a listener finds the same empty title in
    // the event and in the config.
    config->event()->dispatchEvent(quizTitleUpdateEvent(quizEventTypes::QUIZMODULETITLEUPDATEEVENT, config->quizTitle,
                                                        quizTitleUpdateEvent::POSITIONLEFT));
    if (const Ref<QuestionManager> questions = _questions)
        questions->clearAndRemoveQuestions();
    if (const Ref<QuestionResultsManager> results = _results)
        results->clear();
    if (const Ref<PlayerManager> players = _players)
        players->clearResults();
    config->setQuizImageKey({});
}

QJsonObject LoadSaveQuiz::saveQuiz() const
{
    const Ref<QuizConfig> config = _config;
    const Ref<QuestionManager> questions = _questions;
    // The questions' object is the base, and the header is added to it. Without a question manager
    // the object counts 0 questions, which `countsNoQuestions` recognises.
    QJsonObject quiz = questions ? questions->saveState() : QJsonObject{{"questionAmount", 0}};
    const auto media = config->toolBridge ? config->toolBridge->mediaController() : nullptr;
    // The stored key is the one `getKey` gives for the held key. Without a media controller it
    // stays empty, which reads back as no picture.
    const QString image =
        media && !config->quizImageKey().isEmpty() ? media->getKey(config->quizImageKey()) : QString();
    quiz.insert("quiz", QJsonObject{{"image", image},
                                    {"title", config->quizTitle},
                                    {"description", config->quizDescription},
                                    {"time", config->quizTime},
                                    {"remark", config->quizRemark}});
    return quiz;
}

QJsonObject LoadSaveQuiz::saveQuizResults() const
{
    QJsonObject quiz = saveQuiz();
    const Ref<PlayerManager> players = _players;
    // "player" is written even when there is no player manager, as an empty array, so a results
    // object has the key in either case.
    quiz.insert("player", players ? players->savePlayers() : QJsonArray());
    return quiz;
}

bool LoadSaveQuiz::isQuiz(const QJsonValue& data)
{
    // A missing key gives an undefined value, which is no object. So {"quiz": {}} passes, while
    // {"questions": []} does not.
    return data.isObject() && data.toObject()["quiz"].isObject();
}

bool LoadSaveQuiz::holdsSomething(const QJsonObject& quiz)
{
    if (!quiz["questions"].toArray().isEmpty())
        return true;
    const QJsonObject header = quiz["quiz"].toObject();
    return std::ranges::any_of(header,
                               [](const QJsonValue& value) {
                                   // Header values that are not strings count by their number:
                                   // "time" 30 counts as content, 0 does not. Null and true also
                                   // convert to 0 and count as nothing.
                                   return value.isString() ? !value.toString().isEmpty() : value.toDouble() != 0;
                               }) ||
           !quiz["player"].toArray().isEmpty();
}

bool LoadSaveQuiz::countsNoQuestions(const QJsonObject& quiz)
{
    // The count must be present and be the number 0; an object without a count, or with the text
    // "0", gives false.
    return quiz.contains("questionAmount") && quiz["questionAmount"] == 0;
}

void LoadSaveQuiz::loadQuizUrl(const QString& url, const Ref<VistrelLoadSaveSettingsModel>& request,
                               const Callback<void()>& onFailed)
{
    const Ref<QuizConfig> config = _config;
    _quizUrl = url;
    // Each fetch takes a new number. If fetch 1 answers after fetch 2 has started, it finds 1
    // against 2 and is dropped, without a load and without `onFailed`.
    const int read = ++_read;
    config->toolBridge->loadJSON(url,
                                 {this,
                                  [this, request, onFailed, read](const QJsonValue& data) {
                                      if (read != _read)
                                          return;
                                      // The number has to be compared before this call, since a
                                      // successful read raises `_read` itself.
                                      if (!loadedQuizData(data, request))
                                          onFailed();
                                  }},
                                 {this, [this, onFailed, read] {
                                      if (read == _read)
                                          onFailed();
                                  }});
}

bool LoadSaveQuiz::loadedQuizData(const QJsonValue& value, const Ref<VistrelLoadSaveSettingsModel>& request)
{
    // What holds no quiz leaves the quiz being made alone.
    if (!isQuiz(value))
        return false;
    const QJsonObject data = value.toObject();
    const Ref<QuizConfig> config = _config;
    // Clearing comes before filling, because it empties the header, the ids and the questions and
    // sets `_quizLoaded` to false.
    clearQuiz();
    ++_read;
    _quizLoaded = true;
    // A quiz read from a state has no request and keeps the id and owner 0 that `clearQuiz` set.
    if (request) {
        config->quizID = request->fileDataModel ? toInt(request->fileDataModel->dbID) : 0;
        config->quizUserID = request->fileDataModel ? toInt(request->fileDataModel->owner) : 0;
        config->quizModel = request;
    }
    // Both flags are lowered before anything is asked for, since an answer may come within the
    // call and must not be wiped afterwards.
    _questionsIn = _imageIn = false;
    const QJsonObject header = data["quiz"].toObject();
    config->quizTitle = toText(header["title"]).left(MOST_HEADER_TEXT);
    config->quizDescription = toText(header["description"]).left(MOST_HEADER_TEXT);
    // Bounded as the maker bounds what is typed: a larger time would count down for hours in the player.
    config->quizTime = int(std::clamp(toNumber(header["time"]), 0.0, double(QuizQuestion::MOST_TIME)));
    config->quizRemark = toText(header["remark"]).left(MOST_HEADER_TEXT);
    if (const Ref<QuestionManager> questions = _questions)
        questions->loadQuestions(data, {this, &LoadSaveQuiz::questionsIn});
    else
        questionsIn();
    // The questions came first, so that the players' answers have their questions to belong to.
    if (const Ref<PlayerManager> players = _players; players && data.contains("player"))
        players->loadPlayers(data["player"]);
    const QString image = toText(header["image"]);
    // The text "null" is taken as no picture, like an empty one.
    if (!image.isEmpty() && image != QLatin1String("null")) {
        config->setQuizImageKey(image);
        // The bitmap is not looked at: a picture that failed to load still counts as in, so the
        // quiz completes without it. The key must be set before this call, which loads the held
        // key.
        config->getQuizImageBitmapData({this, [this, read = _read](const Ref<BitmapData>&) {
                                            if (read == _read)
                                                imageIn();
                                        }});
    } else {
        imageIn();
    }
    // True means that the object was accepted. The loaded event may already have gone out, or may
    // follow when the picture arrives.
    return true;
}

void LoadSaveQuiz::questionsIn()
{
    _questionsIn = true;
    completeWhenIn();
}

void LoadSaveQuiz::imageIn()
{
    _imageIn = true;
    completeWhenIn();
}

void LoadSaveQuiz::completeWhenIn()
{
    if (!_questionsIn || !_imageIn)
        return;
    // Lowering the flags keeps a further arrival from completing the same read twice. The results
    // are set before the event, so its listeners find them ready.
    _questionsIn = _imageIn = false;
    if (const Ref<QuestionResultsManager> results = _results)
        results->setQuestionResults();
    const Ref<QuizConfig> config = _config;
    config->event()->dispatchEvent(quizLoadCompleteEvent(quizEventTypes::QUIZLOADEDEVENT, config->quizID));
}

void LoadSaveQuiz::destroy()
{
    // Raising the counter makes fetch and picture answers still under way return before they touch
    // the emptied references.
    ++_read;
    _config.reset();
    _questions.reset();
    _players.reset();
    _results.reset();
}

} // namespace vistrel::quiz
