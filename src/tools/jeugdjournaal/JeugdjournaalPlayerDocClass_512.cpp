/*
 * Asks the data service for the edition that the saved state names, and shows its film or, failing
 * that, a message. setLoadedData fills the three fields, request sends them once, and answered or
 * failed chooses between buildView and showNoEdition. The reply and the arrival on the stage both
 * call buildView, which waits until it has an answer, _app and a stage. dropView removes the view
 * when the tool leaves the stage, but _answered and _stream stay, so coming back needs no second
 * request.
 */
#include "tools/jeugdjournaal/JeugdjournaalPlayerDocClass_512.h"

#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/loaders/LoaderPool.h"
#include "core/log/Logger.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/graphics/BitmapData.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/video/ZdVideoTablet.h"

namespace vistrel {

namespace {

constexpr QRgb OPAQUE_WHITE = 0xFFFFFFFF;

} // namespace

void registerJeugdjournaal()
{
    TabletToolLoader::add<JeugdjournaalPlayerDocClass_512>(512);
}

JeugdjournaalPlayerDocClass_512::JeugdjournaalPlayerDocClass_512()
{
    useMenuBar = false;
}

QString JeugdjournaalPlayerDocClass_512::editionAddress(const QString& base, const QString& locale, const QString& app,
                                                        const QString& type, const QString& date)
{
    // The base goes in as it is and must end in its own slash, since the locale follows directly:
    // "nl" gives base + "nl/tooljeugdjournaal/get?app=...".
    return base + escape(locale) + "/tooljeugdjournaal/get?app=" + escape(app) + "&type=" + escape(type) +
           "&date=" + escape(date);
}

void JeugdjournaalPlayerDocClass_512::appInit()
{
    addEventListener(Event::ADDED_TO_STAGE, {this, &JeugdjournaalPlayerDocClass_512::buildView});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &JeugdjournaalPlayerDocClass_512::dropView});
    // With no state to come there is nothing to ask for, so the message is shown at once.
    if (!stateFollows())
        showNoEdition();
}

void JeugdjournaalPlayerDocClass_512::setLoadedData(const Xml& state)
{
    const Xml edition = state.child("jeugdjournaal");
    // A missing child has an empty name. _stateLoaded then stays false, so nothing is requested
    // and saveState writes an empty state.
    if (edition.name().isEmpty())
        return showNoEdition();
    _programme = unescape(edition.attribute("app"));
    _type = unescape(edition.attribute("type"));
    _date = unescape(edition.attribute("date"));
    _stateLoaded = true;
    request();
}

void JeugdjournaalPlayerDocClass_512::request()
{
    // The order of the tests matters: a call without a state returns before the exchange and does
    // not use up the single request.
    if (!_stateLoaded || std::exchange(_requested, true))
        return;
    LoaderPool::getInstance()->loadData(
        editionAddress(Config::BASEDATAURL, UserConfig::locale, _programme, _type, _date), LoaderPool::JSON,
        {this, &JeugdjournaalPlayerDocClass_512::answered}, {this, &JeugdjournaalPlayerDocClass_512::failed});
}

void JeugdjournaalPlayerDocClass_512::answered(const QJsonValue& reply)
{
    // A reply of another shape turns into empty objects and strings here, and so ends in failed().
    // The success field must be a JSON true; 1 or "true" is refused.
    const QJsonObject answer = reply.toObject();
    const QString stream = answer["result"].toObject()["stream"].toString();
    if (answer["success"] != true || stream.isEmpty())
        return failed();
    // Set before buildView, which does nothing without it.
    _answered = true;
    _stream = stream;
    buildView();
}

/// An edition that cannot be had leaves the tool empty and says nothing, rather than show a poster that plays nothing.
void JeugdjournaalPlayerDocClass_512::failed()
{
    // This asks whether there is an answer, not which one. A late failure cannot replace a film,
    // and a second failure neither logs nor shows anything again.
    if (_answered)
        return;
    _answered = false;
    showNoEdition();
    Logger::logError(Logger::ERROR, QString("tool id:%1 - no edition: ").arg(id) + _type,
                     "JeugdjournaalPlayerDocClass_512::failed");
}

void JeugdjournaalPlayerDocClass_512::buildView()
{
    if (!_answered.value_or(false) || _view || !_app || !stage())
        return;
    // The thumbnail is drawn over opaque white, so any part that it leaves uncovered is white.
    const auto poster = make<BitmapData>(int(SIZE.width()), int(SIZE.height()), false, OPAQUE_WHITE);
    poster->draw(assetLibrary->instanceClip("thumbnail"));
    _view = _app->addChild(make<ZdVideoTablet>(ZdVideoTablet::Options{.toolsBridge = toolBridge,
                                                                      .videoId = _stream,
                                                                      .thumbData = poster,
                                                                      .width = SIZE.width(),
                                                                      .height = SIZE.height(),
                                                                      .type = ZdVideoTablet::Type::Mp4,
                                                                      .overlayPlayButton = false}));
    // A view made now may have missed earlier calls to activateListeners, so it takes over the
    // remembered state.
    _view->activateListeners(_listening);
    if (_noEdition) {
        _noEdition->removeFromParent();
        _noEdition.reset();
    }
}

/// Without an edition the tool is still seen on the page, and can be picked up, locked or deleted there.
void JeugdjournaalPlayerDocClass_512::showNoEdition()
{
    if (_noEdition || _view || !_app)
        return;
    _noEdition = _app->addChild(make<Sprite>());
    _noEdition->setMouseChildren(false);
    DrawRoundedBox::drawContentBox(_noEdition->graphics(), getFixedBounds(),
                                   {.color = BaseStyles::colorBlue_7, .outlineColor = BaseStyles::colorBlue_50});
    constexpr double MARGIN = 40;
    const auto message = _noEdition->addChild(make<TextField>(
        {.text = lang->get("noEdition"),
         .format =
             BaseStyles::uiTextFormat().with({.size = 30, .color = BaseStyles::colorBlue, .align = TextAlign::Center}),
         .width = SIZE.width() - 2 * MARGIN,
         .autoSize = AutoSize::Center,
         .multiline = true,
         .wordWrap = true,
         .mouseEnabled = false}));
    // The height is known only once the text has wrapped within its 920 units; a message 63 high
    // stands at (563 - 63) / 2 = 250.
    message->setPosition(MARGIN, std::floor((SIZE.height() - message->height()) / 2));
}

void JeugdjournaalPlayerDocClass_512::dropView()
{
    if (_view) {
        _view->destroy();
        if (const auto holder = _view->parent())
            holder->removeChild(_view);
        // Emptied so that buildView can make a new view when the tool returns to the stage.
        _view.reset();
    }
}

void JeugdjournaalPlayerDocClass_512::activateListeners(bool state)
{
    _listening = state;
    if (_view)
        _view->activateListeners(state);
}

QString JeugdjournaalPlayerDocClass_512::saveState()
{
    // Read back, this has no edition in it and leads to the message again.
    if (!_stateLoaded)
        return QStringLiteral("<saveState />");
    // The date is written as it was loaded, so a word such as "latest" stays that word and is not
    // fixed to one day.
    return R"(<saveState><jeugdjournaal app=")" + escape(_programme) + R"(" type=")" + escape(_type) + R"(" date=")" +
           escape(_date) + R"(" /></saveState>)";
}

void JeugdjournaalPlayerDocClass_512::destroy()
{
    // The listeners go first, so that leaving the stage during the teardown calls nothing here.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &JeugdjournaalPlayerDocClass_512::buildView});
    removeEventListener(Event::REMOVED_FROM_STAGE, {this, &JeugdjournaalPlayerDocClass_512::dropView});
    dropView();
    _noEdition.reset();
    ToolAppBase::destroy();
}

} // namespace vistrel
