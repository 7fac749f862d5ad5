#include "tools/timers/ColorTimer.h"

#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "tools/timers/WedgeDial.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <QJsonArray>

namespace vistrel {

namespace {

using Self = ColorClockDocClass_501;

constexpr int VERSION = 1;
constexpr QSizeF SIZE{362, 455};
/// Within this distance of the dial's centre, a dragged wedge makes room for itself.
constexpr double CATCH_RADIUS = 100;

} // namespace

ColorClockDocClass_501::ColorClockDocClass_501()
    : TimerTool(SIZE, {.onSecond = {this, &Self::placeHand}, .onFinish = {this, &Self::finished}})
{}

void Self::appInit()
{
    constexpr double TOP_MARGIN = 3;
    const Ref<Sprite> picture = _app->addChild(assetLibrary->instanceSprite("colorTimer_content"));
    picture->setPosition(SIZE.width() / 2, TOP_MARGIN + int(picture->height() / 2));
    const auto hand = picture->find<Sprite>("wijzer");
    hand->setMouseEnabled(false);
    hand->setMouseChildren(false);
    _hand = hand;
    _dial = picture->find<Sprite>("timerRondMC")->addChildAt(make<WedgeDial>(hand), 1);
    buildToolBox();

    _start = addButton("start", {this, &Self::start});
    _pause = addButton("pause", {this, [this] { setRunning(false, true); }});
    _resume = addButton("resume", {this, [this] { setRunning(true); }});
    _reset = addButton("reset", {this, &Self::reset});
    _clear = addButton("clear", {this, &Self::clear});
    updateButtons();
}

void Self::buildToolBox()
{
    constexpr double MARGIN = 15, PITCH = 66, HEIGHT = 150, TIP_Y = 65, SHOWN_WIDTH = 333, GAP_BELOW = 8;
    _toolBox = _app->addChild(make<Sprite>());
    double x = MARGIN;
    for (const WedgeKind& kind : WEDGE_KINDS) {
        _toolBox->addChild(makeSource(kind))->setPosition(x, TIP_Y);
        x += PITCH;
    }
    DrawRoundedBox::drawContentBox(_toolBox->graphics(), {0, 0, x, HEIGHT}, {.rounding = 14});
    const double scale = SHOWN_WIDTH / x;
    _toolBox->setScale(scale);
    _toolBox->setPosition((SIZE.width() - SHOWN_WIDTH) / 2, SIZE.height() - MENU_HEIGHT - GAP_BELOW - HEIGHT * scale);
}

Ref<Sprite> Self::makeSource(const WedgeKind& kind)
{
    auto source = make<Sprite>();
    source->graphics().fillRect({-8, -Wedge::RADIUS, Wedge::RADIUS + 8, 2 * Wedge::RADIUS}, 0, 0);
    source->addChild(make<Wedge>(kind));
    const auto label = source->addChild(
        make<TextField>({.text = numberText(kind.seconds / 60.0),
                         .format = {.font = BaseStyles::defaultFont, .size = 22, .color = BaseStyles::defaultColorBlue},
                         .autoSize = AutoSize::Left}));
    label->setY(Wedge::RADIUS + 2);
    source->setMouseChildren(false);
    source->setButtonMode(true);
    source->addEventListener(MouseEvent::MOUSE_DOWN,
                             {this, [this, kind](MouseEvent& press) { pickUp(press, makeWedge(kind)); }});
    return source;
}

Ref<Wedge> Self::makeWedge(const WedgeKind& kind)
{
    auto wedge = make<Wedge>(kind);
    wedge->setScale(Wedge::FULL_SCALE);
    wedge->addEventListener(MouseEvent::MOUSE_DOWN,
                            {this, [this](MouseEvent& press) { pickUp(press, press.currentTargetAs<Wedge>()); }});
    return wedge;
}

void Self::pickUp(Event& press, const Ref<Wedge>& wedge)
{
    beginDrag(press, {this, [this, wedge] { moveWedge(*wedge); }}, {this, [this, wedge] { drop(wedge); }});
    if (wedge->parent() == _dial) {
        _dial->remove(wedge);
        chainChanged();
    }
    moveWedge(*_app->addChild(wedge));
}

void Self::moveWedge(Wedge& wedge)
{
    wedge.setPosition(_app->mousePosition());
    if (std::hypot(_dial->mouseX(), _dial->mouseY()) < CATCH_RADIUS)
        _dial->makeRoomFor(wedge);
    else
        chainChanged();
}

void Self::drop(const Ref<Wedge>& wedge)
{
    if (!wedge->hitTestObject(_dial) || !_dial->insertAtPointer(wedge))
        wedge->vanish();
    chainChanged();
}

void Self::chainChanged()
{
    _dial->settle();
    _paused = false;
    updateButtons();
}

void Self::start()
{
    _timeSet = WedgeChain::totalSeconds(_dial->chain());
    _timer->setSpan(_timeSet * 1000);
    setRunning(true);
    placeHand();
}

void Self::setRunning(bool running, bool paused)
{
    running ? _timer->startCounting() : _timer->stopCounting();
    _paused = paused;
    _toolBox->setVisible(!running);
    updateButtons();
}

void Self::reset()
{
    _timer->rewind();
    setRunning(false);
    _dial->settle();
}

void Self::clear()
{
    _dial->clear();
    chainChanged();
}

void Self::finished()
{
    playGong();
    placeHand();
    _timer->rewind();
    setRunning(false);
}

void Self::placeHand()
{
    Tween::killTweensOf(_hand);
    _hand->setRotation(-360 * (_timer->currentTime() / 1000.0) / SECONDS_ON_DIAL);
}

void Self::updateButtons()
{
    const bool planned = !_dial->chain().empty();
    _start->setButtonEnabled(planned);
    _clear->setButtonEnabled(planned);
    if (_timer->isCounting())
        showButtons({_pause, _reset});
    else
        showButtons({_paused ? _resume : _start, _clear});
}

QString Self::saveState()
{
    QJsonArray wedges;
    for (const WedgeKind& kind : _dial->chain())
        wedges.append(QJsonArray{double(kind.seconds) / SECONDS_ON_DIAL, Wedge::FULL_SCALE});
    return jsonObjectToXMLstring(QJsonObject{{"version", VERSION},
                                             {"timerSet", _timeSet},
                                             {"toolboxVisible", _toolBox->visible()},
                                             {"timer", _timer->saveState()},
                                             {"paused", _paused},
                                             {"itemValues", wedges}});
}

void Self::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    if (toInt(data["version"]) != VERSION)
        return;
    for (const QJsonValue saved : data["itemValues"].toArray()) {
        const double seconds = std::round(toNumber(saved[0]) * SECONDS_ON_DIAL);
        const auto kind = std::ranges::find(WEDGE_KINDS, seconds, &WedgeKind::seconds);
        if (kind != WEDGE_KINDS.end())
            _dial->append(makeWedge(*kind));
    }
    _dial->settle(0s);

    _timeSet = toInt(data["timerSet"]);
    _timer->loadState(data["timer"].toObject());
    setRunning(_timer->isCounting(), toBool(data["paused"]));
    if (_timer->isCounting() || _paused)
        placeHand();
}

} // namespace vistrel
