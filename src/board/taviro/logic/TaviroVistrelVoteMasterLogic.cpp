#include "board/taviro/logic/TaviroVistrelVoteMasterLogic.h"

#include "board/Vistrel.h"
#include "board/logic/Document.h"
#include "board/logic/pageManager/PageManager.h"
#include "core/util/data/ObjectUtils.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "platform/display/DisplayObject.h"
#include "toolFramework/ToolAppBase.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "toolFramework/taviro/ITaviroToolsBridge.h"
#include "toolFramework/taviro/vote/QuizTypes.h"

namespace vistrel {

TaviroVistrelVoteMasterLogic::TaviroVistrelVoteMasterLogic(Vistrel& mainApp, const Ref<IPluginInterface>& plugins,
                                                           const Ref<ITaviroToolsBridge>& bridge)
    : _mainApp(mainApp), _plugins(plugins), _bridge(bridge)
{
    _model = make<TaviroToolModel>(TaviroToolIds::VOTE, Ref<ITaviroTool>(this));
    bridge->registerTool(_model);
}

int TaviroVistrelVoteMasterLogic::pupilCount() const
{
    const Ref<ITaviroToolsBridge> bridge = _bridge;
    return bridge && bridge->users() ? bridge->users()->getNROfActiveUsers() : 0;
}

void TaviroVistrelVoteMasterLogic::votingChanged(bool voting)
{
    _voting = voting;
    onVotingChanged(voting);
}

void TaviroVistrelVoteMasterLogic::onStartVote(int voteTypeIndex, const QString& quizType, const QString& quizTypeData)
{
    votingChanged(true);
    if (const Ref<ITaviroToolsBridge> bridge = _bridge)
        bridge->activateTaviro(_model);
    onClientCountUpdated(pupilCount());
    _answers.clear();
    QJsonObject vote{{"type", "voteReady"}};
    if (voteTypeIndex != -1) {
        vote["quizType"] = QuizTypes::quizTypes().value(voteTypeIndex);
        _answerSlots = int(QuizTypes::labelsAt(voteTypeIndex).size());
    } else {
        vote["quizType"] = quizType;
        vote["quizTypeData"] = quizTypeData;
        _answerSlots = int(
            quizTypeData.split(quizType == QuizTypes::MULTIPLE_CHOICE_COLOR ? '_' : ',', Qt::SkipEmptyParts).size());
    }
    _lastVote = vote;
    _withdrawn = false;
    _toolStateId = TaviroToolModel::newToolStateId(TaviroToolIds::VOTE);
    sendMessage(vote);
}

void TaviroVistrelVoteMasterLogic::resendLastVote(const std::vector<Ref<TaviroUserModel>>& users, bool newToolState)
{
    if (users.empty() && newToolState)
        _voting = true;
    if (!_lastVote)
        return;
    if (users.empty() && newToolState && !_model->taviroActive) {
        // Its activity ended, with its group or when another tool took over: asked again, the vote becomes the
        // group's activity once more, as a start makes it, or no answer would count. The answers of the ended one
        // go, since they were given in a group that may be gone.
        if (const Ref<ITaviroToolsBridge> bridge = _bridge)
            bridge->activateTaviro(_model);
        _answers.clear();
        setData(answers());
        onClientCountUpdated(pupilCount());
    }
    if (newToolState)
        _toolStateId = TaviroToolModel::newToolStateId(TaviroToolIds::VOTE);
    if (users.empty())
        _withdrawn = false;
    sendMessage(*_lastVote, users);
}

void TaviroVistrelVoteMasterLogic::onStopVote()
{
    sendMessage({{"type", "voteDone"}});
    votingChanged(false);
}

void TaviroVistrelVoteMasterLogic::clear()
{
    _answers.clear();
}

void TaviroVistrelVoteMasterLogic::sendMessage(QJsonObject message, const std::vector<Ref<TaviroUserModel>>& users)
{
    if (const Ref<ITaviroToolsBridge> bridge = _bridge)
        bridge->sendToolMessage(TaviroToolIds::VOTE, _toolStateId, message, users);
}

void TaviroVistrelVoteMasterLogic::setData(const std::vector<VoteAnswer>& answers)
{
    onDataReceived(answers);
}

std::vector<VoteAnswer> TaviroVistrelVoteMasterLogic::answers() const
{
    std::vector<VoteAnswer> list;
    list.reserve(_answers.size());
    for (const auto& [name, answer] : _answers)
        list.push_back(answer);
    return list;
}

void TaviroVistrelVoteMasterLogic::onTaviroChanged()
{
    if (!_model->taviroActive)
        votingChanged(false);
}

void TaviroVistrelVoteMasterLogic::onTaviroMessage(const TaviroMessageModel& message)
{
    // Answers count while the vote is the active activity: a pupil who answers just after the stop, or after the
    // window closed, still counts.
    if (!_model->taviroActive || !message.messageObject.isObject())
        return;
    const QJsonObject body = message.body();
    if (!ObjectUtils::objectHasPropertys(body, {"type", "voteIndex"}) || body.value("type").isNull() ||
        body.value("voteIndex").isNull() || body.value("type") != QJsonValue("quizAnswer"))
        return;
    const Ref<ITaviroToolsBridge> bridge = _bridge;
    if (!bridge || !bridge->users() || !message.sessionID)
        return;
    const Ref<TaviroUserModel> user = bridge->users()->getUser(*message.sessionID);
    if (!user)
        return;
    // An answer that is none of this vote's leaves no trace: not even the pupil's name in the list.
    const VoteAnswer answer{.clientName = user->name, .voteIndex = body.value("voteIndex")};
    if (answer.indexWithin(_answerSlots) < 0)
        return;
    _answers[user->name] = answer;
    setData(answers());
}

void TaviroVistrelVoteMasterLogic::onTaviroMemberUpdated(const Ref<TaviroUserModel>& user)
{
    // An update about a pupil whose link has gone changes neither her answer nor her place in the count, until she has
    // left the list: then the count goes down.
    if (!user)
        return;
    if (!user->connected) {
        const Ref<ITaviroToolsBridge> bridge = _bridge;
        if (bridge && bridge->users() && bridge->users()->getUserByName(user->name) != user)
            onClientCountUpdated(pupilCount());
        return;
    }
    // A pupil who comes in late, also after the stop, is shown the last vote; her answer is still taken. Once its
    // window has closed, she waits for the next one as her classmates do.
    if (user->lastToolStateId != _toolStateId && !_withdrawn)
        resendLastVote({user}, false);
    onClientCountUpdated(pupilCount());
}

QString TaviroVistrelVoteMasterLogic::savedVoteElement(const QJsonObject& results)
{
    const QString state = ToolAppBase::jsonObjectToXMLstring(results);
    return QString(R"(<object objectType="externalApplication" locked="false" linkTo="" id="%1" domain="own" )"
                   R"(saveStateEnabled="true" x="345" y="88" scaleX="1" scaleY="1" rotation="0" order="0">)"
                   "<![CDATA[%2]]></object>")
        .arg(SAVED_VOTE_TOOL)
        .arg(escape(state));
}

double TaviroVistrelVoteMasterLogic::nextOffset()
{
    const Ref<Document> document = _mainApp.currentDocument();
    const Weak<Page> page = document ? document->pageManager()->currentPage() : Ref<Page>();
    // The pages that are gone, with the lessons that held them, are forgotten.
    std::erase_if(_placementsOnPage, [](const auto& placed) { return !placed.first; });
    // Each page keeps its own count, so that results saved again on a page after another lie below the earlier.
    const auto [placements, first] = _placementsOnPage.try_emplace(page, 0);
    if (first)
        return 0;
    const double offset = PLACEMENT_STEP * ++placements->second;
    return offset > PLACEMENT_LIMIT ? 0 : offset;
}

void TaviroVistrelVoteMasterLogic::onPostResultsToStage(const QJsonObject& results)
{
    const Ref<IPluginInterface> plugins = _plugins;
    if (!plugins)
        return;
    _lastOffset = nextOffset();
    const Ref<DisplayObject> object = plugins->renderXMLtoCanvas(savedVoteElement(results));
    if (!object)
        return;
    plugins->centerObjectOnStageFixedSize(object, SAVED_VOTE_SIZE.width(), SAVED_VOTE_SIZE.height());
    object->setPosition(object->position() + PLACEMENT_SHIFT + QPointF(0, _lastOffset));
}

} // namespace vistrel
