/*
 * Draws the moving parts of the bus scene: a bus with doors and seated passengers, number labels,
 * and a street of layers that scrolls under the bus. A ride starts with the bus sliding in along
 * x; after that it keeps its place while its wheels turn and its body sways, and the owner of the
 * scene scrolls the layers to match. Both ways of driving shut the doors first, and a hook set on
 * the doors serves one click. Labels are redrawn and layers moved as soon as their value is set.
 */
#include "tools/bussommen2/BusScene.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "tools/bussommen2/BusPeople.h"

#include <cmath>
#include <numbers>

namespace vistrel {

namespace {

constexpr int DOORS_SHUT = 1, DOORS_OPEN = 10;
constexpr double ARRIVED_X = 135, START_X = -500;
// While the wobble runs from 0 to pi, sin(15 * wobble) makes seven and a half waves of height 3
// and comes back to 0, so the body ends at rest.
constexpr double SWAY = 3, SWAYS = 15;
constexpr Rgb OUTLINE = 0xCCCCCC;

persons2::Row busRow(double y)
{
    persons2::Row row;
    for (std::size_t index = 0; index < row.size(); ++index)
        row.at(index) = {24 + 42.0 * double(index), y};
    return row;
}

} // namespace

bus2::bus2(const Ref<AssetLibraryLoader>& library)
{
    _busMC = addChild(library->instanceClip("bussommen2_bus"));
    _front = _busMC->find<MovieClip>("busVoor");
    _rear = _busMC->find<MovieClip>("busAchter");
    _doors = _front->find<MovieClip>("deuren");
    _wheelA = _busMC->find("wiela");
    _wheelB = _busMC->find("wielb");
    _frontY = _front->y();
    _rearY = _rear->y();
    busPersons = _front->find<MovieClip>("persons")->addChild(
        make<persons2>(library, busRow(140), busRow(5), persons2::Kind::BUS, persons2::Hooks{}, true, 10));
    _doors->addEventListener(MouseEvent::CLICK, {this, &bus2::doorsClicked});
}

void bus2::bus10()
{
    _front->gotoAndStop(1);
}

void bus2::bus20()
{
    _front->gotoAndStop(2);
}

void bus2::doorClicked(Callback<void()> hook)
{
    _doorHook = std::move(hook);
    _doors->setButtonMode(bool(_doorHook));
}

void bus2::doorsClicked(MouseEvent& /*event*/)
{
    // The hook leaves its member before it runs, so a hook that arms the doors again through
    // doorClicked() keeps the new one.
    const auto hook = std::exchange(_doorHook, {});
    _doors->setButtonMode(false);
    if (hook)
        hook();
}

void bus2::openDoor()
{
    _doors->gotoAndStop(DOORS_OPEN);
}

void bus2::closeDoor()
{
    _doors->gotoAndStop(DOORS_SHUT);
}

void bus2::driveIn(Duration time)
{
    closeDoor();
    // A tween left from an earlier ride would go on moving the bus or its sway after the reset
    // below.
    Tween::killTweensOf(Ref<bus2>(this));
    setWobble(0);
    setX(START_X);
    Tween::to(Ref<bus2>(this), time, {.x = ARRIVED_X, .ease = Ease::cubicOut});
    for (const auto& wheel : {_wheelA, _wheelB}) {
        Tween::killTweensOf(wheel);
        wheel->setRotation(0);
        // 1800 degrees is five whole turns, so the wheels end as they began.
        Tween::to(wheel, time, {.rotation = 1800, .ease = Ease::cubicOut});
    }
}

void bus2::driveToNextStop(Duration time)
{
    closeDoor();
    for (const auto& wheel : {_wheelA, _wheelB}) {
        Tween::killTweensOf(wheel);
        wheel->setRotation(0);
        Tween::to(wheel, time, {.rotation = 3600, .ease = Ease::cubicInOut});
    }
    _wobble = 0;
    Tween::to(Ref<bus2>(this), time,
              {.properties = {{"wobble", {this, &bus2::wobble}, {this, &bus2::setWobble}, std::numbers::pi}},
               .ease = Ease::cubicInOut});
}

void bus2::setWobble(double wobble)
{
    _wobble = wobble;
    const double lift = std::sin(SWAYS * wobble) * SWAY;
    // The lift counts from the heights read in the constructor, so repeated rides do not shift the
    // body.
    _front->setY(_frontY + lift);
    _rear->setY(_rearY + lift);
}

void bus2::destroy()
{
    Tween::killTweensOf(Ref<bus2>(this));
    for (const auto& wheel : {_wheelA, _wheelB})
        Tween::killTweensOf(wheel);
    _doors->removeEventListener(MouseEvent::CLICK, {this, &bus2::doorsClicked});
    _doorHook = {};
    busPersons->destroy();
    _busMC->removeFromParent();
}

labelBus::labelBus(const QString& kind, const QString& text, double height) : _kind(kind), _text(text), _height(height)
{
    _field = addChild(make<TextField>({.format = {.font = BaseStyles::defaultFont,
                                                  .size = 20,
                                                  .color = BaseStyles::colorBlue,
                                                  .bold = true,
                                                  .align = TextAlign::Center},
                                       .width = height,
                                       .height = height,
                                       .mouseEnabled = false}));
    if (kind != "circle" && kind != "rectangle") {
        _field->setAutoSize(AutoSize::Left);
        _field->setDefaultTextFormat({.align = TextAlign::Left});
    }
    redraw();
}

void labelBus::setText(const QString& value)
{
    _text = value;
    redraw();
}

QString labelBus::shownText() const
{
    bool number = false;
    const int value = _text.toInt(&number);
    // In a box "3" shows as "+3", while "-3", "0" and "?" show as they are.
    return _kind == "rectangle" && number && value > 0 ? "+" + _text : _text;
}

void labelBus::redraw()
{
    // The text goes in first, since the height measured next depends on it.
    _field->setText(shownText());
    const double h = _height;
    _field->setY((h - _field->textHeight()) / 2 - 2);
    _field->setX(_kind == "rectangle" ? 4 : 0);
    auto& pen = graphics();
    pen.clear();
    if (_kind == "circle") {
        pen.lineStyle(3, OUTLINE);
        pen.beginFill(BaseStyles::colorWhite);
        pen.drawCircle(h / 2, h / 2, h / 2);
        pen.endFill();
    } else if (_kind == "rectangle") {
        pen.lineStyle(3, OUTLINE);
        pen.beginFill(BaseStyles::colorWhite);
        pen.drawRect(2, 0, h + 6, h - 5);
        pen.endFill();
        pen.moveTo(0, h + 5);
        pen.lineTo(h + 10, h + 5);
        pen.moveTo(h + 5, h);
        pen.lineTo(h + 10, h + 5);
        pen.lineTo(h + 5, h + 10);
    }
}

void Paralax2::addLayer(const Ref<DisplayObject>& layer, double multiplier, double repeatWidth)
{
    _layers.push_back({layer, multiplier, repeatWidth});
    // Places the new layer at once for the scroll already reached.
    setScrollX(_scroll);
}

void Paralax2::setScrollX(double scroll)
{
    _scroll = std::isfinite(scroll) ? scroll : 0;
    for (const auto& [weak, multiplier, repeatWidth] : _layers) {
        const Ref<DisplayObject> layer = weak;
        // Layers are held weakly: one that is gone is passed over, and so is one without a width
        // to divide by.
        if (!layer || repeatWidth <= 0)
            continue;
        const double p = _scroll * multiplier;
        // The floor keeps the offset between 0 and the width: at a width of 1700, p = 1820 puts
        // the layer at -120 and p = -100 puts it at -1600.
        layer->setX(-(p - std::floor(p / repeatWidth) * repeatWidth));
    }
}

} // namespace vistrel
