#include "widgets/keyboardInternational/VirtualKeyboardManager.h"

#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "core/input/ListenAnywhere.h"
#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "widgets/assets/Assets.h"
#include "widgets/keyboardInternational/ScreenKeyboard.h"

namespace vistrel {

namespace {

/// Ahead of the pointer router and of the flyouts' watch for presses outside.
constexpr int PRIORITY = 1000;
/// After the keyboard's own watch for the end of a drag or a repeat, ahead of the pointer router.
constexpr ListenOptions RELEASE_WATCH{.capture = true, .priority = PRIORITY};
constexpr Rgb HOVER_COLOR = 0x1C6BB2;
constexpr double PICTURE_HEIGHT = 24, ARROW_SIZE = 6;
constexpr QRectF ICON_AREA(-18, -15, 36, 30);
constexpr double ICON_DISTANCE = 30;
constexpr Duration FADE_TIME = 200ms;

Ref<TextField> inputField(const Event& event)
{
    const auto field = event.targetAs<TextField>();
    return field && field->acceptsText() ? field : nullptr;
}

} // namespace

VirtualKeyboardManager::VirtualKeyboardManager(const Ref<Stage>& stage, const QString& locale, QString mediaQueryUrl,
                                               const QString& keyboardCode)
    : _stage(stage), _mediaQueryUrl(std::move(mediaQueryUrl)), _icons(make<Assets>()), _icon(make<Sprite>())
{
    createKeyboard(locale, keyboardCode);
    stage->addChild(_icon);
    _icon->setName("_kbIcon");
    _icon->setVisible(false);
    _icon->setMouseChildren(false);
    _icon->setButtonMode(true);
    _icon->addEventListener(MouseEvent::ROLL_OVER, {this, [this] { drawIcon(true); }});
    _icon->addEventListener(MouseEvent::ROLL_OUT, {this, [this] { drawIcon(false); }});

    const ListenOptions first{.capture = true, .priority = PRIORITY};
    stage->addEventListener(FocusEvent::FOCUS_IN, {this, &VirtualKeyboardManager::focusArrived}, first);
    stage->addEventListener(FocusEvent::MOUSE_FOCUS_CHANGE, {this, &VirtualKeyboardManager::keepFocus}, first);
    listenAnywhere(*stage, MouseEvent::MOUSE_DOWN, {this, &VirtualKeyboardManager::pressed}, PRIORITY);
    EventCentral::addEventListener(EventTypes::STAGESCALEDEVENT, {this, &VirtualKeyboardManager::menusScaled});
}

void VirtualKeyboardManager::createKeyboard(const QString& locale, const QString& keyboardCode)
{
    _keyboard = _stage->addChild(make<ScreenKeyboard>({.locale = locale,
                                                       .defaultKeyboard = keyboardCode,
                                                       .mediaQueryUrl = _mediaQueryUrl,
                                                       .icons = _icons,
                                                       .onBuilt = {this, [this] { placeKeyboard(_stage->focus()); }},
                                                       .onClose = {this, [this] { _autoOpen = false; }}}));
    _keyboard->setVisible(false);
}

void VirtualKeyboardManager::reload(const QString& locale, const QString& keyboardCode)
{
    _keyboard->destroy();
    createKeyboard(locale, keyboardCode);
    _keyboard->setScale(_icon->scaleX());
}

void VirtualKeyboardManager::focusArrived(FocusEvent& event)
{
    if (const auto field = inputField(event)) {
        _field = field;
        _keyboard->setTargetTextField(field);
        field->addEventListener(FocusEvent::FOCUS_OUT, {this, &VirtualKeyboardManager::focusLeft});
        _autoOpen ? openKeyboard() : showIcon();
    } else if (_keyboard->visible() && event.targetAs<DisplayObject>()->parent() == _stage) {
        _keyboard->raise();
    }
}

void VirtualKeyboardManager::focusLeft(FocusEvent& event)
{
    event.currentTarget->removeEventListeners(this);
    if (_icon->visible())
        Tween::to(_icon, FADE_TIME, {.autoAlpha = 0});
}

// A field that lost the focus at every key would end its editing, or put its placeholder back.
void VirtualKeyboardManager::keepFocus(FocusEvent& event)
{
    if (event.relatedObject == _icon || _keyboard->contains(event.relatedObject))
        event.preventDefault();
}

void VirtualKeyboardManager::pressed(MouseEvent& event)
{
    _stage->removeEventListener(MouseEvent::MOUSE_UP, {this, &VirtualKeyboardManager::released}, RELEASE_WATCH);
    if (event.target == _icon) {
        event.stopImmediatePropagation();
        event.preventDefault();
        openKeyboard();
        awaitRelease();
    } else if (_keyboard->processMouseDown(event)) {
        awaitRelease();
    } else if (_keyboard->visible() && !inputField(event)) {
        _keyboard->enableScreenKeyboard(false);
    }
}

// The icon hides at its press, and so does the keyboard at ENTER: the release must not press what lay beneath.
void VirtualKeyboardManager::awaitRelease()
{
    _stage->addEventListener(MouseEvent::MOUSE_UP, {this, &VirtualKeyboardManager::released}, RELEASE_WATCH);
}

void VirtualKeyboardManager::released(MouseEvent& event)
{
    _stage->removeEventListener(MouseEvent::MOUSE_UP, {this, &VirtualKeyboardManager::released}, RELEASE_WATCH);
    const auto target = event.targetAs<DisplayObject>();
    if (target != _icon && !_keyboard->contains(target))
        event.stopImmediatePropagation();
}

void VirtualKeyboardManager::showIcon()
{
    if (_keyboard->visible())
        return;
    Tween::killTweensOf(_icon);
    _icon->raise();
    _icon->setAlpha(1);
    _icon->setVisible(true);
    const QPointF corner = _field->localToGlobal({});
    _arrowUp = corner.y() - ICON_DISTANCE - ICON_AREA.height() * _icon->scaleY() / 2 < 0;
    _icon->setPosition(corner.x(), corner.y() + (_arrowUp ? ICON_DISTANCE + _field->height() : -ICON_DISTANCE));
    drawIcon(false);
}

void VirtualKeyboardManager::drawIcon(bool hovered)
{
    const Rgb color = hovered ? HOVER_COLOR : BaseStyles::colorAmber;
    const double direction = _arrowUp ? -1 : 1;
    const double tip = direction * (PICTURE_HEIGHT + ARROW_SIZE) / 2, base = tip - direction * ARROW_SIZE;
    _icon->removeChildren();
    const auto picture = _icon->addChild(_icons->getIcon("mcIconKeyboardSmall", color));
    picture->setPosition(-picture->width() / 2, -picture->height() / 2 - direction * ARROW_SIZE / 2);

    Graphics& arrow = _icon->graphics();
    arrow.clear();
    arrow.fillRect(ICON_AREA, color, 0);
    arrow.beginFill(color);
    arrow.moveTo(-ARROW_SIZE / 2, base);
    arrow.lineTo(ARROW_SIZE / 2, base);
    arrow.lineTo(0, tip);
    arrow.endFill();
}

void VirtualKeyboardManager::openKeyboard()
{
    _keyboard->setTargetTextField(_field);
    if (!_keyboard->visible())
        placeKeyboard(_field);
    _keyboard->enableScreenKeyboard(true);
    _keyboard->raise();
    Tween::killTweensOf(_icon);
    _icon->setVisible(false);
    _autoOpen = true;
    _field.reset();
}

void VirtualKeyboardManager::placeKeyboard(const Ref<DisplayObject>& keptClear)
{
    const QSizeF size = _keyboard->windowSize();
    const QSizeF free = QSizeF(_stage->stageWidth(), _stage->stageHeight()) - size;
    const double left = 60, top = 70, right = free.width() - 10, middle = _stage->stageHeight() / 2.0;
    const std::array<QPointF, 5> places{
        {{free.width() / 2, free.height() / 2}, {left, top}, {right, top}, {left, middle}, {right, middle}}};
    const QRectF field = keptClear ? keptClear->getBounds(_stage) : QRectF();
    const auto clear =
        std::ranges::find_if(places, [&](QPointF place) { return !QRectF(place, size).intersects(field); });
    _keyboard->setPosition(clear == places.end() ? places.front() : *clear);
}

void VirtualKeyboardManager::menusScaled(StageScaleEvent& event)
{
    stageScaled(event.stageScale);
}

void VirtualKeyboardManager::stageScaled(double stageScale)
{
    _icon->setScale(std::max(1.0, stageScale));
    _keyboard->setScale(_icon->scaleX());
    if (_keyboard->visible())
        placeKeyboard({});
}

void VirtualKeyboardManager::destroy()
{
    EventCentral::removeEventListeners(this);
    if (_stage)
        _stage->removeEventListeners(this);
    _keyboard->activateListeners(false);
}

} // namespace vistrel
