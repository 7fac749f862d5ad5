#include "tools/klikklak/KlikklakWoordKaart.h"

#include "platform/display/Stage.h"
#include "platform/graphics/Filters.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "tools/klikklak/KlikklakWoordKaartCore.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"

#include <QJsonObject>

namespace vistrel::klikklak {

namespace {

const GlowFilter EDIT_GLOW_FILTER{.color = KlikklakWoordKaart::EDIT_GLOW, .blurX = 10, .blurY = 10};
constexpr Duration BACK_TIME = 300ms;

} // namespace

KlikklakWoordKaart::KlikklakWoordKaart(Ref<MovieClip> clip, KlikklakWoordKaartCore& core, bool tablet,
                                       const QString& word)
    : WordCardBase(std::move(clip), word), _core(&core), _tablet(tablet)
{
    _text = addChild(make<ZdInputField>(word, QString(), 60));
    const TextFormat style{.font = QStringLiteral("RidaveRA_New"), .size = 30, .color = 0x1F2A36};
    _text->setInputTextStyle(style);
    _text->setText(word);
    // The line of text, not the field round it, is centred on the card, whose origin lies at half its height; it is
    // measured on a sample so that an empty card has it too.
    const double line =
        make<TextField>(TextField::Options{.text = QStringLiteral("Ag"), .format = style})->textHeight();
    _text->setInputHeight(std::ceil(line) + 10);
    _text->setShowBackground(false);
    _text->setShowBorder(false);
    _text->setY(std::floor(-line / 2 - _text->textField()->y() - TextField::GUTTER));
    _text->setEnabled(false);
    _text->setMouseEnabled(false);
    _text->setMouseChildren(false);
    render();
}

void KlikklakWoordKaart::setValue(const QString& word)
{
    _word = word;
    _text->setText(word);
    render();
}

void KlikklakWoordKaart::render()
{
    const auto field = _text->textField();
    field->setAutoSize(AutoSize::Left);
    _text->setInputWidth(std::max(field->textWidth() + 8, 24.0));
    _text->setX(padding / 2);
    _back->setScaleX(1);
    _back->setWidth(_text->width() + 2 * padding);
    _back->setX(0);
    if (const Ref<KlikklakWoordKaartCore> core = _core)
        setScale(core->kaartScale());
}

void KlikklakWoordKaart::pressed(MouseEvent& event)
{
    event.stopPropagation();
    const Ref<KlikklakWoordKaartCore> core = _core;
    if (!core)
        return;
    addEventListener(MouseEvent::MOUSE_UP, {this, &KlikklakWoordKaart::releasedOver});
    core->cardPressed(*this);
    itemState = ITEMPICKUP;
    _itemMoved = false;
    setFilters(_editing ? std::vector<Filter>{DRAG_SHADOW, EDIT_GLOW_FILTER} : std::vector<Filter>{DRAG_SHADOW});
    startDrag();
    _dragging = true;
    addEventListener(MouseEvent::MOUSE_MOVE, {this, &KlikklakWoordKaart::moved});
    if (const auto parentLayer = parent())
        parentLayer->addChild(Ref<KlikklakWoordKaart>(this));
    _startMove = QPointF(std::trunc(x()), std::trunc(y()));
    _pickedUp = position();
    // Heard on its way down past the stage, and at the stage itself when that is where it was let go: outside the
    // window there is no capture phase.
    if (const auto onStage = stage())
        for (const bool capture : {true, false})
            onStage->addEventListener(MouseEvent::MOUSE_UP, {this, &KlikklakWoordKaart::releasedAnywhere},
                                      {.capture = capture});
}

void KlikklakWoordKaart::endDrag()
{
    itemState = ITEMDROPPED;
    if (_dragging)
        stopDrag();
    _dragging = false;
    setFilters(_editing ? std::vector<Filter>{EDIT_GLOW_FILTER} : std::vector<Filter>{});
    removeEventListener(MouseEvent::MOUSE_MOVE, {this, &KlikklakWoordKaart::moved});
    removeEventListener(MouseEvent::MOUSE_UP, {this, &KlikklakWoordKaart::releasedOver});
    if (const auto onStage = stage())
        for (const bool capture : {true, false})
            onStage->removeEventListener(MouseEvent::MOUSE_UP, {this, &KlikklakWoordKaart::releasedAnywhere},
                                         {.capture = capture});
}

void KlikklakWoordKaart::releasedOver(MouseEvent& event)
{
    const bool wasDragged = _dragging;
    endDrag();
    if (_itemMoved)
        event.stopPropagation();
    const QPointF moved = position() - _startMove;
    const bool tapped = std::trunc(std::hypot(moved.x(), moved.y())) < TAP_DISTANCE;
    if (wasDragged)
        keepOnPage();
    if (tapped)
        startEditing();
}

void KlikklakWoordKaart::releasedAnywhere(MouseEvent& event)
{
    // Heard on its way down, so that a bar over the page that takes the release cannot keep the card on the pointer;
    // a release over the card itself is the card's own.
    for (Ref<DisplayObject> above = event.targetAs<DisplayObject>(); above; above = above->parent())
        if (above == this)
            return;
    if (!_dragging)
        return;
    endDrag();
    keepOnPage();
    if (_itemMoved)
        event.stopPropagation();
}

void KlikklakWoordKaart::keepOnPage()
{
    // Let go off the page, a card would lie under the board's bars or its faded margin, out of reach: it goes back.
    const auto onStage = stage();
    if (const auto page = ZdFlyoutArea::pageOnStage(); onStage && page && !page->contains(onStage->mousePosition()))
        Tween::to(Ref<KlikklakWoordKaart>(this), BACK_TIME, {.x = _pickedUp.x(), .y = _pickedUp.y()});
}

void KlikklakWoordKaart::startEditing()
{
    const Ref<KlikklakWoordKaartCore> core = _core;
    if (core)
        core->showSettings();
    if (_editing)
        return;
    _editing = true;
    _text->setEnabled(true);
    _text->setMouseEnabled(true);
    _text->setMouseChildren(true);
    _text->setOnChange({this, &KlikklakWoordKaart::textChanged});
    _text->setUseDelayedChangeCall(false);
    setFilters({EDIT_GLOW_FILTER});
    const auto onStage = stage();
    if (!onStage)
        return;
    onStage->addEventListener(MouseEvent::MOUSE_DOWN, {this, &KlikklakWoordKaart::stagePressed});
    // On a tablet the focus also asks the device for its on-screen keyboard.
    _text->activateVirtualKeyboard(_tablet);
    onStage->setFocus(_text->textField());
    const int end = _text->textField()->length();
    _text->textField()->setSelection(end, end);
}

void KlikklakWoordKaart::textChanged()
{
    _word = _text->text();
    render();
}

void KlikklakWoordKaart::stagePressed(MouseEvent& event)
{
    // Presses on cards, the flyout, buttons and check boxes stop before they reach the stage.
    for (Ref<DisplayObject> above = event.targetAs<DisplayObject>(); above; above = above->parent())
        if (above == this)
            return;
    endEditing();
}

void KlikklakWoordKaart::endEditing()
{
    if (!_editing)
        return;
    _editing = false;
    if (const auto onStage = stage()) {
        onStage->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &KlikklakWoordKaart::stagePressed});
        if (_text->textField()->hasFocus())
            onStage->setFocus({});
    }
    if (const Ref<KlikklakWoordKaartCore> core = _core)
        core->hideSettings();
    _text->setEnabled(false);
    _text->setMouseEnabled(false);
    _text->setMouseChildren(false);
    setFilters({});
    _word = _text->text();
    if (_word.trimmed().isEmpty()) {
        destroy();
        return;
    }
    render();
}

void KlikklakWoordKaart::activateListeners(bool on)
{
    _back->setButtonMode(true);
    if (on) {
        _back->addEventListener(MouseEvent::MOUSE_DOWN, {this, &KlikklakWoordKaart::pressed});
        return;
    }
    if (_dragging)
        endDrag();
    if (_editing)
        endEditing();
}

void KlikklakWoordKaart::destroy()
{
    if (_dragging)
        endDrag();
    if (const auto onStage = stage())
        onStage->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &KlikklakWoordKaart::stagePressed});
    _editing = false;
    _back->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &KlikklakWoordKaart::pressed});
    setFilters({});
    removeFromParent();
}

} // namespace vistrel::klikklak
