#include "tools/woordkaartjes/WoordKaart.h"

#include "platform/display/Stage.h"
#include "platform/graphics/Filters.h"
#include "platform/text/TextField.h"
#include "tools/woordkaartjes/WoordkaartjesCore.h"

#include <QJsonObject>

namespace vistrel::woordkaartjes {

namespace {

const DropShadowFilter DRAG_SHADOW{.distance = 10,
                                   .angle = 45,
                                   .color = 0x333333,
                                   .alpha = 1,
                                   .blurX = 4,
                                   .blurY = 4,
                                   .strength = 0.25,
                                   .quality = 15};

} // namespace

WoordKaart::WoordKaart(Ref<MovieClip> clip, WoordkaartjesCore& core, const QString& word)
    : _clip(std::move(clip)), _core(&core), _word(word)
{
    addChild(_clip);
    _back = _clip->find<MovieClip>("back");
    _text = _clip->find<TextField>("myText");
    if (!_back || !_text)
        throw std::runtime_error("the word card clip lacks a part");
    _text->setMouseEnabled(false);
    _text->setAutoSize(AutoSize::Left);
    _text->setWordWrap(false);
    _text->setMultiline(false);
    _back->gotoAndStop(_currentFrame);
    activateListeners(true);
    render();
}

void WoordKaart::setValue(const QString& word)
{
    _word = word;
    render();
}

void WoordKaart::setFrame(int frame)
{
    _currentFrame = std::clamp(frame, 1, FRAMES);
    _back->gotoAndStop(_currentFrame);
}

void WoordKaart::render()
{
    _text->setText(_word);
    _text->setPosition(-_text->width() / 2, -_text->height() / 2);
    _back->setScaleX(1);
    _back->setWidth(_text->width() + 2 * padding);
    _back->setX(-_back->width() / 2);
    if (const Ref<WoordkaartjesCore> core = _core)
        setScale(core->kaartScale());
}

QJsonObject WoordKaart::saveMe() const
{
    return {{"x", x()}, {"y", y()}, {"frame", _currentFrame}, {"text", _word}};
}

void WoordKaart::pressed(MouseEvent& event)
{
    event.stopPropagation();
    const Ref<WoordkaartjesCore> core = _core;
    if (!core)
        return;
    core->cardPressed(*this);
    if (core->bewerkActive())
        return;
    itemState = ITEMPICKUP;
    _itemMoved = false;
    setFilters({DRAG_SHADOW});
    startDrag();
    _dragging = true;
    core->bringToFront(*this);
    addEventListener(MouseEvent::MOUSE_MOVE, {this, &WoordKaart::moved});
    if (const auto onStage = stage())
        onStage->addEventListener(MouseEvent::MOUSE_UP, {this, &WoordKaart::released}, {.capture = true});
}

void WoordKaart::moved(MouseEvent& /*event*/)
{
    itemState = ITEMMOVING;
    _itemMoved = true;
}

void WoordKaart::released(MouseEvent& event)
{
    endDrag();
    if (_itemMoved)
        event.stopPropagation();
}

void WoordKaart::endDrag()
{
    itemState = ITEMDROPPED;
    if (_dragging)
        stopDrag();
    _dragging = false;
    setFilters({});
    removeEventListener(MouseEvent::MOUSE_MOVE, {this, &WoordKaart::moved});
    if (const auto onStage = stage())
        onStage->removeEventListener(MouseEvent::MOUSE_UP, {this, &WoordKaart::released}, {.capture = true});
}

void WoordKaart::activateListeners(bool on)
{
    _back->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &WoordKaart::pressed});
    _back->setButtonMode(on);
    if (!on && _dragging)
        endDrag();
}

void WoordKaart::destroy()
{
    activateListeners(false);
    removeFromParent();
}

} // namespace vistrel::woordkaartjes
