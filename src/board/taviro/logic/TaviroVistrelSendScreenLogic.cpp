/*
 * Runs a round of screen sharing from start to stop. Starting takes a new state id and has the
 * picture made; when that comes back, the start message is sent and kept for pupils who join
 * later, who are served from a queue. Pupils' replies enter through onTaviroMessage, which has the
 * view make a card or changes the sender's newest one. The card lists, the ids of the cards and
 * the total count have to change together. Messages go out through sendMessage with the state id
 * of that moment, so a new id is taken before sending.
 */
#include "board/taviro/logic/TaviroVistrelSendScreenLogic.h"

#include "board/taviro/logic/TaviroVistrelSendScreenImage.h"
#include "core/config/Config.h"
#include "core/interfaces/notifications/INotificationController.h"
#include "core/util/text/StringUtils.h"
#include "platform/data/Values.h"
#include "platform/display/DisplayObject.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "toolFramework/taviro/ITaviroToolsBridge.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr int WIDE_CANVAS_HEIGHT = 576, SQUARE_CANVAS_HEIGHT = 768;
constexpr int LIMIT_NOTICE_SECONDS = 10;

/// Numbers separated by blanks; none when one of them is not a finite number, or not whole where `whole` is set.
template <typename Number>
std::optional<std::vector<Number>> numbers(const QJsonValue& value)
{
    // A missing or non-string field gives none, whereas an empty string gives an empty list.
    if (!value.isString())
        return std::nullopt;
    std::vector<Number> list;
    for (const QStringView part : QStringView(value.toString()).split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        if constexpr (std::is_same_v<Number, int>) {
            list.push_back(part.toInt(&ok));
        } else {
            list.push_back(part.toDouble(&ok));
            // Qt also reads "inf" and "nan" as doubles and reports success, so finiteness is asked
            // separately.
            ok = ok && std::isfinite(list.back());
        }
        if (!ok)
            return std::nullopt;
    }
    return list;
}

} // namespace

// Without a host the height counts as 0, which leaves the aspect key empty.
TaviroVistrelSendScreenLogic::TaviroVistrelSendScreenLogic(Options options) : _options(std::move(options))
{
    _tool = make<TaviroToolModel>(TaviroToolIds::SEND_SCREEN, Ref<ITaviroTool>(this));
    if (_options.bridge)
        _options.bridge->registerTool(_tool);
    _canvasAspectRatio = aspectFor(_options.host ? _options.host->getDocumentHeight() : 0);
}

QString TaviroVistrelSendScreenLogic::aspectFor(double canvasHeight)
{
    // Rounded before comparing: 575.6 becomes 576 and gives "169", while 600 gives the empty key.
    const auto height = std::lround(canvasHeight);
    return height == WIDE_CANVAS_HEIGHT ? "169" : height == SQUARE_CANVAS_HEIGHT ? "43" : "";
}

// The order matters: with fast transfer, the default, sendImage reaches imageSendComplete before
// it returns, so the tool has to be activated and the new state id set by then. Each start also
// allows the limit notice once more. The image maker is built on the first start and used again
// afterwards.
void TaviroVistrelSendScreenLogic::onStartSending()
{
    if (_options.bridge)
        _options.bridge->activateTaviro(_tool);
    _limitTold = false;
    updateToolState();
    if (!_image)
        _image = make<TaviroVistrelSendScreenImage>(TaviroVistrelSendScreenImage::Options{
            .host = _options.host, .onComplete = {this, &TaviroVistrelSendScreenLogic::imageSendComplete}});
    _image->sendImage();
}

// An address wins over the Base64 text in the message: with both present, pupils get just "url",
// and the text serves only as the view's background. With neither, nothing is sent.
void TaviroVistrelSendScreenLogic::imageSendComplete(const QJsonObject& result)
{
    QJsonObject start{{"type", "startSendingScreen"}};
    const QString url = toText(result.value("url"));
    const QString bitmap = toText(result.value("bitmap64"));
    if (!url.isEmpty())
        start.insert("url", url);
    else if (!bitmap.isEmpty())
        start.insert("bitmapData", bitmap);
    // Kept for sendToJoiners, which sends this same object again with the state id of that later
    // time.
    _lastStartMessage = start;
    if (!url.isEmpty() || !bitmap.isEmpty())
        sendMessage(*_lastStartMessage);
    if (const auto shown = view(); shown && !bitmap.isEmpty())
        shown->onDataRecieved(ITaviroSendScreenView::BACKGROUND, bitmap, {});
}

// The pupils are told before the tool is deactivated. Forgetting the followed names means that a
// new round starts with nobody live. The start message stays, but sendToJoiners empties its queue
// without sending while the tool is not active.
void TaviroVistrelSendScreenLogic::onStopSending()
{
    _followed.clear();
    updateToolState();
    sendToAll("sendScreenDone");
    if (_options.bridge)
        _options.bridge->deactivateTaviro(_tool);
}

void TaviroVistrelSendScreenLogic::activateWaitScreen(bool active)
{
    updateToolState();
    sendToAll("waitScreen", active);
}

// Following is kept by name, while messages carry a session id that followed() translates. The
// message goes to this pupil alone and takes no new state id: with a new one, the other pupils'
// lastToolStateId would no longer match, and their next update would queue them for the page
// again.
void TaviroVistrelSendScreenLogic::activateLiveSending(bool active, const Ref<TaviroUserModel>& user)
{
    if (!user)
        return;
    if (active)
        _followed.insert(user->name);
    else
        _followed.erase(user->name);
    if (!active) {
        if (const auto card = newestScreenShot(user->sessionID()); card && view())
            view()->toggleLiveSendingItem(false, card);
    }
    QJsonObject message{{"type", "liveMode"}, {"active", active}};
    sendMessage(message, {user});
}

void TaviroVistrelSendScreenLogic::retrieveScreens()
{
    updateToolState();
    sendToAll("retrieveData");
}

// The list is a copy, so a caller can go through it while removeScreenShot changes the stored one.
// A pupil whose cards were all removed still has an entry and gives an empty list, not none.
std::optional<std::vector<Ref<ITaviroScreenShot>>>
TaviroVistrelSendScreenLogic::getUserScreenShots(const QString& sessionID) const
{
    const auto found = _screenShots.find(sessionID);
    if (found == _screenShots.end())
        return std::nullopt;
    return found->second;
}

// An unknown pupil or an index out of range removes nothing, and the view is just told the
// unchanged count.
void TaviroVistrelSendScreenLogic::removeScreenShot(const QString& sessionID, int index)
{
    const auto found = _screenShots.find(sessionID);
    if (found != _screenShots.end() && index >= 0 && index < int(found->second.size())) {
        auto& list = found->second;
        // Held here because the erase drops the list's reference, and the view and destroy() still
        // need the card.
        const Ref<ITaviroScreenShot> card = list.at(index);
        list.erase(list.begin() + index);
        --_receivedCount;
        if (const auto shown = view())
            shown->removeScreenshot(card);
        card->destroy();
        // A card's id is its place in the list, so the ids close up: with 0 to 3 and card 1
        // removed, the former 2 and 3 become 1 and 2.
        for (int place = 0; place < int(list.size()); ++place)
            list.at(place)->setId(place);
    }
    if (const auto shown = view())
        shown->onScreenShotCountUpdated(_receivedCount);
}

void TaviroVistrelSendScreenLogic::clearData()
{
    _screenShots.clear();
    _receivedCount = 0;
}

// Without a current page the count sits under an empty key, which the next call erases, so the
// result is 0 each time.
int TaviroVistrelSendScreenLogic::buttonYOffset()
{
    const Weak<Page> page = _options.currentPage ? _options.currentPage() : Ref<Page>();
    // The pages that are gone, with the lessons that held them, are forgotten.
    std::erase_if(_savesOnPage, [](const auto& saved) { return !saved.first; });
    // Each page keeps its own count, so that results saved again on a page after another lie below the earlier.
    int& saves = _savesOnPage[page];
    // The first call on a page gives 0, the second 32, the thirteenth 384. The count then rests at
    // 13, whose 416 is past 400, so the fourteenth and later calls give 0.
    const int offset = saves * OFFSET_STEP;
    saves = std::min(saves + 1, MAX_OFFSET / OFFSET_STEP + 1);
    return offset > MAX_OFFSET ? 0 : offset;
}

QString TaviroVistrelSendScreenLogic::resultsElement(const QString& savedResults)
{
    return QStringLiteral(R"(<object objectType="externalApplication" locked="true" linkTo="" id="566" domain="own" )"
                          R"(saveStateEnabled="true" x="0" y="0" scaleX="1" scaleY="1" rotation="0" order="0" >)") +
           "<![CDATA[" + escape(savedResults) + "]]></object>";
}

void TaviroVistrelSendScreenLogic::onPostResultsToStage(const QString& savedResults)
{
    if (!_options.host)
        return;
    // The element may yield no object, and then there is nothing to centre. The distance from
    // buttonYOffset is not added here.
    if (const auto placed = _options.host->renderXMLtoCanvas(resultsElement(savedResults)))
        _options.host->centerObjectOnStageFixedSize(placed, RESULTS_WIDTH, RESULTS_HEIGHT);
}

void TaviroVistrelSendScreenLogic::sendMessage(QJsonObject& message, const std::vector<Ref<TaviroUserModel>>& users)
{
    if (_options.bridge)
        _options.bridge->sendToolMessage(TaviroToolIds::SEND_SCREEN, _toolStateId, message, users);
}

void TaviroVistrelSendScreenLogic::onTaviroChanged() {}

// Sorts a pupil's message by "type". "data" asks for a new card, "liveModeData" does so and shows
// it live, and the other two change the newest card. Without a view everything is dropped, since
// the view is what makes the cards.
void TaviroVistrelSendScreenLogic::onTaviroMessage(const TaviroMessageModel& message)
{
    const QJsonObject body = message.body();
    const QString type = toText(body.value("type"));
    const QString sender = message.sessionID.value_or(QString());
    const auto shown = view();
    if (!shown)
        return;
    // Gives null when "value" is empty or createScreenShot refuses, so a caller that goes on with
    // the card has to check it.
    const auto asData = [&] {
        const QString value = toText(body.value("value"));
        return value.isEmpty() ? Ref<ITaviroScreenShot>() : createScreenShot(sender, value);
    };
    if (type == "data") {
        asData();
    } else if (type == "liveModeData") {
        // Only a pupil whom the teacher follows shows live; another's drawing does not take her place.
        if (!followed(sender))
            return;
        if (const auto card = asData())
            shown->toggleLiveSendingItem(true, card);
    } else if (type == "appendData" || type == "drawingData") {
        // With no card yet there is nothing to change, so either type can only start one from its
        // "value". Once a card exists, "appendData" without an action adds another card, while
        // "drawingData" without one is ignored.
        const auto card = newestScreenShot(sender);
        if (!card)
            asData();
        else if (type == "appendData")
            body.contains("action") ? appendData(body, card) : void(asData());
        else if (body.contains("action"))
            drawingData(body, card);
    }
}

// An action that lacks a field it needs is ignored as a whole, so a message without "objectID"
// cannot reach an object by a converted default.
void TaviroVistrelSendScreenLogic::appendData(const QJsonObject& body, const Ref<ITaviroScreenShot>& card)
{
    const QString action = toText(body.value("action"));
    const bool hasID = body.contains("objectID");
    const int objectID = toInt(body.value("objectID"));
    if (action == "newObject" && body.contains("value")) {
        card->newObject(toText(body.value("value")));
    } else if (action == "updateObject" && hasID && body.contains("value")) {
        card->updateObject(objectID, toText(body.value("value")));
    } else if (action == "moveUpdate" && hasID && body.contains("x") && body.contains("y")) {
        // Only the exact text "full" passes false here; a missing "coordinates" passes true.
        card->moveObject(objectID, toText(body.value("coordinates")) != "full", toNumber(body.value("x")),
                         toNumber(body.value("y")));
    } else if (action == "deleteObject" && hasID) {
        card->destroyObject(objectID);
    } else if (action == "deleteAllObjects") {
        card->destroyAllObjects();
    }
}

void TaviroVistrelSendScreenLogic::drawingData(const QJsonObject& body, const Ref<ITaviroScreenShot>& card)
{
    const QString action = toText(body.value("action"));
    if (action == "newObject" && body.contains("value")) {
        card->newObject(toText(body.value("value")));
    } else if (action == "updateObject" && body.contains("objectID")) {
        // Both lists have to parse, or the path stays as it was: "10.5" is fine among the
        // coordinates, but among the commands it drops the whole update.
        const auto commands = numbers<int>(body.value("pathCommands"));
        const auto coords = numbers<double>(body.value("pathCoords"));
        if (commands && coords)
            card->appendToDrawPath(toInt(body.value("objectID")), *commands, *coords);
    }
}

// A pupil whose lastToolStateId differs from the current one has yet to get the page and is queued
// once, however many updates arrive. The delay of 0 ms lets joiners reported in the same turn of
// the event loop share one sending.
void TaviroVistrelSendScreenLogic::onTaviroMemberUpdated(const Ref<TaviroUserModel>& user)
{
    if (!user || !user->connected)
        return;
    if (_lastStartMessage && user->lastToolStateId != _toolStateId) {
        if (std::none_of(_joiners.begin(), _joiners.end(), [&](const auto& joiner) { return joiner == user; }))
            _joiners.emplace_back(user);
        if (!_joinersCall)
            _joinersCall = EventLoop::delayedCall(0ms, {this, &TaviroVistrelSendScreenLogic::sendToJoiners});
    }
    if (const auto shown = view())
        shown->usersUpdated();
}

void TaviroVistrelSendScreenLogic::sendToJoiners()
{
    // Cleared first, since this call has now fired; a nonzero id would keep onTaviroMemberUpdated
    // from scheduling another.
    _joinersCall = 0;
    if (!_lastStartMessage || !_tool->taviroActive || _joiners.empty())
        return _joiners.clear();
    // While an earlier picture is still going out, later joiners gather to share the next one.
    if (_options.bridge && _options.bridge->queuedBytes() > 0) {
        _joinersCall = EventLoop::delayedCall(JOINERS_WAIT, {this, &TaviroVistrelSendScreenLogic::sendToJoiners});
        return;
    }
    const auto users = _options.bridge ? _options.bridge->users() : Ref<ITaviroUserController>();
    std::vector<Ref<TaviroUserModel>> waiting;
    // The queue is emptied before sending, so a pupil who joins from here on starts a new batch.
    // The entries are weak and may be null by now. Comparing with the model listed under the name
    // leaves out an old one whose pupil has come back as another object.
    for (const auto& joiner : std::exchange(_joiners, {})) {
        const Ref<TaviroUserModel> user = joiner.get();
        // One who has gone again, or has the page by now, is sent nothing.
        if (user && user->connected && users && users->getUserByName(user->name) == user &&
            user->lastToolStateId != _toolStateId)
            waiting.push_back(user);
    }
    // An empty list would address every pupil, so the check keeps the page from going to the whole
    // group.
    if (!waiting.empty())
        sendMessage(*_lastStartMessage, waiting);
}

// A session that belongs to no listed pupil counts as not followed.
bool TaviroVistrelSendScreenLogic::followed(const QString& sessionID) const
{
    const auto users = _options.bridge ? _options.bridge->users() : Ref<ITaviroUserController>();
    const auto user = users ? users->getUser(sessionID) : Ref<TaviroUserModel>();
    return user && _followed.contains(user->name);
}

// The pending call is cancelled and the image maker shut down before the base class ends the tool,
// so neither the queue nor a late upload reports back to it.
void TaviroVistrelSendScreenLogic::destroy()
{
    EventLoop::cancel(std::exchange(_joinersCall, 0));
    _joiners.clear();
    if (_image)
        _image->destroy();
    ITaviroTool::destroy();
}

void TaviroVistrelSendScreenLogic::updateToolState()
{
    _toolStateId = TaviroToolModel::newToolStateId(TaviroToolIds::SEND_SCREEN);
}

// "active" is written only when given: "waitScreen" carries true or false, while "sendScreenDone"
// has no such field.
void TaviroVistrelSendScreenLogic::sendToAll(const QString& type, std::optional<bool> active)
{
    QJsonObject message{{"type", type}};
    if (active)
        message.insert("active", *active);
    sendMessage(message);
}

Ref<ITaviroScreenShot> TaviroVistrelSendScreenLogic::createScreenShot(const QString& sessionID, const QString& value)
{
    const auto users = _options.bridge ? _options.bridge->users() : Ref<ITaviroUserController>();
    const auto user = users ? users->getUser(sessionID) : Ref<TaviroUserModel>();
    const auto shown = view();
    if (!user || !shown)
        return {};
    // Checked before the view is asked, so that it builds no card that would not be kept: with 100
    // stored, the next is refused.
    const auto found = _screenShots.find(sessionID);
    if (found != _screenShots.end() && int(found->second.size()) >= MAX_SCREENS_PER_PUPIL) {
        tellLimitReached(user);
        return {};
    }
    auto card = shown->onDataRecieved(ITaviroSendScreenView::USER_DATA, value, user);
    if (!card)
        return {};
    // The list is made only now that a card exists, so a refused screen leaves no empty entry
    // behind.
    auto& list = _screenShots[sessionID];
    list.push_back(card);
    card->setId(int(list.size()) - 1);
    ++_receivedCount;
    shown->onScreenShotCountUpdated(_receivedCount);
    return card;
}

Ref<ITaviroScreenShot> TaviroVistrelSendScreenLogic::newestScreenShot(const QString& sessionID) const
{
    const auto found = _screenShots.find(sessionID);
    return found == _screenShots.end() || found->second.empty() ? Ref<ITaviroScreenShot>() : found->second.back();
}

void TaviroVistrelSendScreenLogic::tellLimitReached(const Ref<TaviroUserModel>& user)
{
    // The flag is set even when there is no host to show the notice, and it holds for all pupils
    // together until the next start.
    if (std::exchange(_limitTold, true) || !_options.host)
        return;
    if (const auto notifications = _options.host->notificationController())
        notifications->showSimpleNotification(
            {.title = Config::text("taviroSendScreen"),
             .text = Config::text("taviroScreensLimit")
                         .arg(StringUtils::isolate(user->name), QString::number(MAX_SCREENS_PER_PUPIL)),
             .autoHide = LIMIT_NOTICE_SECONDS});
}

} // namespace vistrel
