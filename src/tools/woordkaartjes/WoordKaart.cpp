/*
 * Draws one word on a card sized to fit it and carries the card from press to release. A press is
 * first reported to the manager; in edit mode it ends there, otherwise a drag begins and the card
 * listens for the release on the stage. Both the release and a switching off of the listeners
 * finish the drag through endDrag, so the two leave the same state behind.
 */
#include "tools/woordkaartjes/WoordKaart.h"

#include "platform/display/Stage.h"
#include "platform/graphics/Filters.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "tools/woordkaartjes/WoordkaartjesCore.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QJsonObject>

namespace vistrel::woordkaartjes {

namespace {

constexpr Duration BACK_TIME = 300ms;

} // namespace

WoordKaart::WoordKaart(Ref<MovieClip> clip, WoordkaartjesCore& core, const QString& word)
    : WordCardBase(std::move(clip), word), _core(&core)
{
    _text = _clip->find<TextField>("myText");
    if (!_text)
        throw std::runtime_error("the word card clip lacks its text");
    _text->setMouseEnabled(false);
    _text->setAutoSize(AutoSize::Left);
    _text->setWordWrap(false);
    _text->setMultiline(false);
    activateListeners(true);
    render();
}

void WoordKaart::setValue(const QString& word)
{
    _word = word;
    render();
}

void WoordKaart::render()
{
    _text->setText(_word);
    // Text and back are both centred on the card's origin, which makes its position its centre: a
    // text 80 wide starts at -40. The back is measured from the text, so the text must be set
    // first.
    _text->setPosition(-_text->width() / 2, -_text->height() / 2);
    _back->setScaleX(1);
    _back->setWidth(_text->width() + 2 * padding);
    _back->setX(-_back->width() / 2);
    if (const Ref<WoordkaartjesCore> core = _core)
        setScale(core->kaartScale());
}

void WoordKaart::pressed(MouseEvent& event)
{
    // Keeps the press from the stage, where the manager listens for presses that end edit mode.
    event.stopPropagation();
    const Ref<WoordkaartjesCore> core = _core;
    if (!core)
        return;
    core->cardPressed(*this);
    if (core->bewerkActive())
        return;
    itemState = ITEMPICKUP;
    _itemMoved = false;
    _pickedUp = position();
    setFilters({DRAG_SHADOW});
    startDrag();
    _dragging = true;
    core->bringToFront(*this);
    addEventListener(MouseEvent::MOUSE_MOVE, {this, &WoordKaart::moved});
    // Listening on the stage in the capture phase catches the release even when the pointer has
    // left the card.
    if (const auto onStage = stage())
        onStage->addEventListener(MouseEvent::MOUSE_UP, {this, &WoordKaart::released}, {.capture = true});
}

void WoordKaart::released(MouseEvent& event)
{
    // Read before endDrag, which clears the flag.
    const bool wasDragged = _dragging;
    endDrag();
    // Let go off the page, a card would lie under the board's bars or its faded margin, out of reach: it goes back.
    const auto onStage = stage();
    if (const auto page = ZdFlyoutArea::pageOnStage();
        wasDragged && onStage && page && !page->contains(onStage->mousePosition()))
        Tween::to(Ref<WoordKaart>(this), BACK_TIME, {.x = _pickedUp.x(), .y = _pickedUp.y()});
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
    // Must come before the removal: endDrag takes its release listener off through stage(), which
    // a removed card no longer has.
    activateListeners(false);
    removeFromParent();
}

} // namespace vistrel::woordkaartjes
