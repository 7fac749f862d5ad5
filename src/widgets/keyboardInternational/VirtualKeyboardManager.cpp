#include "widgets/keyboardInternational/VirtualKeyboardManager.h"

#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "core/input/ListenAnywhere.h"
#include "core/interfaces/controls/IInputArea.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/Geometry.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "platform/tween/Tween.h"
#include "widgets/assets/Assets.h"
#include "widgets/keyboardInternational/ScreenKeyboard.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/inputs/ZdInputFieldSelect.h"

#include <limits>
#include <tuple>

namespace vistrel {

namespace {

/// Ahead of the pointer router and of the flyouts' watch for presses outside.
constexpr int PRIORITY = 1000;
/// After the keyboard's own watch for the end of a drag or a repeat, ahead of the pointer router.
constexpr ListenOptions RELEASE_WATCH{.capture = true, .priority = PRIORITY};
constexpr Rgb HOVER_COLOR = 0x1C6BB2;
constexpr double ARROW_SIZE = 6;
constexpr QRectF ICON_AREA(-18, -15, 36, 30);
constexpr double ICON_DISTANCE = 30;
constexpr Duration FADE_TIME = 200ms;

Ref<TextField> inputField(const Event& event)
{
    const auto field = event.targetAs<TextField>();
    return field && field->acceptsText() ? field : nullptr;
}

/// Where the field's text stands, on the stage; none for an empty field.
std::optional<QRectF> typedText(const TextField& field, const Ref<Stage>& stage)
{
    const QRectF box = field.getBounds(stage);
    if (field.length() == 0)
        return {};
    QRectF text;
    double top = TextField::GUTTER;
    for (int line = 0; line < field.numLines(); ++line) {
        const TextLineMetrics metrics = field.getLineMetrics(line);
        text |= QRectF(metrics.x, top, metrics.width, metrics.height);
        top += metrics.height;
    }
    return field.concatenatedMatrix().mapRect(text).intersected(box);
}

/// The drawing of a sprite or shape; none for what draws none.
const Graphics* drawingOf(const Ref<DisplayObject>& object)
{
    const Graphics* drawing = nullptr;
    if (const auto sprite = object.as<Sprite>())
        drawing = &sprite->graphics();
    else if (const auto shape = object.as<Shape>())
        drawing = &shape->graphics();
    return drawing && !drawing->isEmpty() ? drawing : nullptr;
}

} // namespace

bool VirtualKeyboardManager::Obstacle::meets(const QRectF& icon) const
{
    if (!area.intersects(icon))
        return false;
    return !lines || drawingOf(lines)->linesMeet(icon, lines->concatenatedMatrix());
}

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
                                                       .onClose = {this, [this] { _autoOpen = false; }},
                                                       .onFailed = {this, &VirtualKeyboardManager::keyboardFailed}}));
    _keyboard->setVisible(false);
}

// Without layouts the window would open empty, without keys or a close button: neither it nor its icon is offered.
void VirtualKeyboardManager::keyboardFailed()
{
    Tween::killTweensOf(_icon);
    _icon->setVisible(false);
    if (_keyboard->visible())
        _keyboard->enableScreenKeyboard(false);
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
        if (_keyboard->failed())
            return;
        if (_autoOpen) {
            openKeyboard();
        } else {
            showIcon();
            EventLoop::post({this, &VirtualKeyboardManager::placeIconAgain});
        }
    } else if (_keyboard->visible() && event.targetAs<DisplayObject>()->parent() == _stage) {
        _keyboard->raise();
    }
}

void VirtualKeyboardManager::placeIconAgain()
{
    // What the field's own form shows as it gains the focus, such as a hint beside it, is in place now.
    if (_field && _stage->focus() == _field && _icon->visible() && _icon->alpha() == 1 && !_keyboard->visible())
        showIcon();
}

void VirtualKeyboardManager::focusLeft(FocusEvent& event)
{
    event.currentTarget->removeEventListeners(this);
    _outOfView = false;
    if (_icon->visible())
        Tween::to(_icon, FADE_TIME, {.autoAlpha = 0});
    // The window or editor that held the field may be closing, or close once its handlers are done.
    dropWhatIsOutOfSight();
    EventLoop::post({this, &VirtualKeyboardManager::dropWhatIsOutOfSight});
}

// Nothing is to be typed into a field that has gone out of sight, nor is its icon to be pressed.
void VirtualKeyboardManager::dropWhatIsOutOfSight()
{
    if (_icon->visible() && !inSight(_field)) {
        Tween::killTweensOf(_icon);
        _icon->setVisible(false);
    }
    if (_keyboard->visible() && !inSight(_keyboard->targetTextField()))
        _keyboard->enableScreenKeyboard(false);
}

bool VirtualKeyboardManager::inSight(const Ref<DisplayObject>& object) const
{
    for (Ref<DisplayObject> shown = object; shown != _stage; shown = shown->parent()) {
        if (!shown || !shown->visible())
            return false;
    }
    return true;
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
    _icon->addEventListener(Event::ENTER_FRAME, {this, &VirtualKeyboardManager::followField});
    const QRectF field = _field->getBounds(_stage);
    _fieldBounds = field;
    // A field in a column that scrolls keeps its icon in the column's window, and one scrolled out of it has none
    // until it comes back.
    const QRectF window = windowOf(_field);
    _outOfView = !field.intersects(window);
    if (_outOfView)
        return _icon->setVisible(false);
    _icon->raise();
    _icon->setAlpha(1);
    _icon->setVisible(true);

    // A field on the page, such as a tool's, keeps its icon on the page too: beyond it lie the margins and the bars,
    // such as the document tabs.
    const QPointF corner = _field->localToGlobal({});
    QRectF room = window;
    // One that reaches past the page's side into the faded margin, as the last of a long row of cards, may have it
    // over or under its part there.
    const auto page = ZdFlyoutArea::pageOnStage();
    if (page && page->contains(corner))
        room &= QRectF(QPointF(std::min(page->left(), field.left()), page->top()),
                       QPointF(std::max(page->right(), field.right()), page->bottom()));
    // So does a field of a form whose panel ends beside it, before the next panel begins.
    for (Ref<DisplayObject> holder = _field->parent(); holder; holder = holder->parent()) {
        if (const auto area = holder.as<IInputArea>()) {
            if (const QRectF own = holder->concatenatedMatrix().mapRect(area->inputArea()); own.contains(corner))
                room &= own;
            break;
        }
    }
    // So does a field of a dialog or window: past its edges lie the dimmed screen behind it and other windows.
    std::optional<QRectF> dialogArea;
    for (Ref<DisplayObject> holder = _field->parent(); holder; holder = holder->parent()) {
        if (const auto dialog = holder.as<ZdFlyoutArea>()) {
            if (const QRectF own = dialog->back()->getBounds(_stage); own.contains(corner)) {
                room &= own;
                dialogArea = own;
            }
            break;
        }
    }
    // Past a window that lies on the page, such as a tool's, the page; past one over the bars too, the screen.
    const QRectF pastWindow = dialogArea && page && page->contains(*dialogArea) ? window & *page : window;

    // Above the field, pointing down at its corner, or below it where the room ends above.
    const double scale = _icon->scaleY();
    const bool below = corner.y() - ICON_DISTANCE - ICON_AREA.height() * scale / 2 < room.top();
    struct Place {
        QPointF center;
        Arrow arrow;
        /// Its picture lies wholly past the edges of the field's window; its arrow may point across them.
        bool pastWindow = false;
    };
    std::vector<Place> places{{{corner.x(), corner.y() + (below ? ICON_DISTANCE + _field->height() : -ICON_DISTANCE)},
                               below ? Arrow::Up : Arrow::Down}};
    // A field in the head of a window, as the tools' quick search, whose window leaves no room over it, has its icon
    // over it all the same where that lies clear of the window and covers nothing there, as on an empty page: at the
    // usual distance, or else just past the window's edge, with the arrow across it. Under the field lie the window's
    // rows, of tools for one.
    const QSizeF picture = _icons->getIcon("mcIconKeyboardSmall", BaseStyles::colorAmber)->getBounds().size();
    if (below && dialogArea) {
        const double height = (picture.height() + ARROW_SIZE) * scale;
        const double edge =
            std::min(dialogArea->top() + (ARROW_SIZE - picture.height()) * scale / 2, field.top() - height / 2 - 1);
        places.insert(places.begin(), {Place{{corner.x(), corner.y() - ICON_DISTANCE * scale}, Arrow::Down, true},
                                       Place{{corner.x(), edge}, Arrow::Down, true}});
    }

    // Where that covers a text or a control, over the field's right end, on its other side, or beside it.
    const double distance = ICON_DISTANCE * scale;
    const double aside = (ICON_DISTANCE - ICON_AREA.height() / 2 + ICON_AREA.width() / 2) * scale;
    const QPointF above(0, -distance), under(0, distance), inward(-ICON_AREA.width() / 2 * scale, 0);
    const Place overLeft{field.topLeft() + above, Arrow::Down},
        overRight{field.topRight() + inward + above, Arrow::Down};
    const Place underLeft{field.bottomLeft() + under, Arrow::Up},
        underRight{field.bottomRight() + inward + under, Arrow::Up};
    places.insert(places.end(), below ? std::initializer_list<Place>{underRight, overLeft, overRight}
                                      : std::initializer_list<Place>{overRight, underLeft, underRight});
    places.push_back({{field.right() + aside, field.center().y()}, Arrow::Left});
    places.push_back({{field.left() - aside, field.center().y()}, Arrow::Right});
    // Between rows of text and answers, past the field's right end, where the line above ends before the field does.
    // The end of an input's box, round its text, counts.
    const auto box = _field->parent().as<ZdInputField>();
    const double end = box ? std::max(field.right(), box->getBounds(_stage).right()) : field.right();
    const QPointF outward(end - field.right() + (ICON_AREA.width() / 2 + 1) * scale, 0);
    places.push_back(below ? Place{field.bottomRight() + outward + under, Arrow::Up}
                           : Place{field.topRight() + outward + above, Arrow::Down});

    // A field against the edges of a small window has its icon close over or under its left end, within the field's
    // width, where the room ends too soon for the usual distance.
    const QPointF snug(0, (ICON_AREA.height() / 2 + 2) * scale);
    const Place overLeftWithin{field.topLeft() - inward - snug, Arrow::Down},
        underLeftWithin{field.bottomLeft() - inward + snug, Arrow::Up};
    places.insert(places.end(), below ? std::initializer_list<Place>{underLeftWithin, overLeftWithin}
                                      : std::initializer_list<Place>{overLeftWithin, underLeftWithin});

    // Where every place covers something, the first that leaves the field's own dialog and every control clear, then
    // the first that leaves its dialog clear, then of those that cover no control the one that covers the least text.
    // What lies outside the dialog, often dimmed behind it, matters less than the dialog's own title and buttons.
    // What shows of the icon, its picture with the arrow on the side of the field, keeps within the room; the rest of
    // the area that takes its presses may reach past it, where it counts for nothing.
    const auto iconAt = [&](const Place& place) {
        return QRectF(place.center + ICON_AREA.topLeft() * scale, ICON_AREA.size() * scale) &
               (place.pastWindow ? pastWindow : room);
    };
    QRectF reach;
    for (const Place& place : places)
        reach |= iconAt(place);
    const std::vector<Obstacle> obstacles = obstaclesAround(_field, reach);
    const auto fitsAt = [&](const Place& place) {
        const bool across = place.arrow == Arrow::Left || place.arrow == Arrow::Right;
        const QSizeF size = (picture + (across ? QSizeF(ARROW_SIZE, 0) : QSizeF(0, ARROW_SIZE))) * scale;
        const QRectF shown(place.center - QPointF(size.width(), size.height()) / 2, size);
        if (!place.pastWindow)
            return room.contains(shown);
        return pastWindow.contains(shown) && !shown.adjusted(0, 0, 0, -ARROW_SIZE * scale).intersects(*dialogArea);
    };
    using Counts = bool (*)(const Obstacle&);
    constexpr std::array<Counts, 3> rounds{
        [](const Obstacle&) { return true; },
        [](const Obstacle& obstacle) { return obstacle.ownWindow || !obstacle.text; },
        [](const Obstacle& obstacle) { return obstacle.ownWindow; }};
    // A place past the window is taken only where it covers nothing at all, and where nothing of the window, such as
    // its title, lies between it and the field.
    const auto ownBox = _field->parent().as<ZdInputField>();
    const QRectF head(QPointF(field.left(), dialogArea ? dialogArea->top() : field.top()),
                      QPointF(field.right(), ownBox ? ownBox->getBounds(_stage).top() : field.top()));
    const bool inHead = dialogArea && std::ranges::none_of(obstacles, [&](const Obstacle& obstacle) {
                            return obstacle.ownWindow && obstacle.area.intersects(head);
                        });
    auto clear = places.end();
    for (const Counts counts : rounds) {
        clear = std::ranges::find_if(places, [&](const Place& place) {
            const QRectF icon = iconAt(place);
            return (!place.pastWindow || (inHead && counts == rounds.front())) && fitsAt(place) &&
                   std::ranges::none_of(
                       obstacles, [&](const Obstacle& obstacle) { return counts(obstacle) && obstacle.meets(icon); });
        });
        if (clear != places.end())
            break;
    }
    // Where each covers a control too: the one that covers the fewest pictures and controls other than another
    // field's box, then the fewest such boxes and labels, then the least text typed or shown in the boxes, then the
    // fewest drawings' lines.
    if (clear == places.end()) {
        using Cost = std::tuple<int, int, double, int>;
        std::optional<Cost> least;
        for (auto place = places.begin(); place != places.end(); ++place) {
            const QRectF icon = iconAt(*place);
            if (place->pastWindow || !fitsAt(*place))
                continue;
            Cost cost{0, 0, 0.0, 0};
            for (const Obstacle& obstacle : obstacles) {
                if (!obstacle.meets(icon))
                    continue;
                const QRectF overlap = obstacle.area.intersected(icon);
                if (obstacle.lines)
                    ++std::get<3>(cost);
                else if (obstacle.label || obstacle.input)
                    ++std::get<1>(cost);
                else if (obstacle.text)
                    std::get<2>(cost) += overlap.width() * overlap.height();
                else
                    ++std::get<0>(cost);
            }
            if (!least || cost < *least) {
                least = cost;
                clear = place;
            }
        }
    }
    const Place& place = clear != places.end() ? *clear : *std::ranges::find(places, false, &Place::pastWindow);
    _icon->setPosition(place.center);
    _arrow = place.arrow;
    drawIcon(false);
}

QRectF VirtualKeyboardManager::windowOf(const Ref<DisplayObject>& field) const
{
    QRectF window(0, 0, _stage->stageWidth(), _stage->stageHeight());
    for (Ref<DisplayObject> holder = field; holder && holder != _stage; holder = holder->parent()) {
        // What cuts only the field's own box, as a box that scrolls its lines, leaves the room round the box.
        if ((!holder->scrollRect() && !holder->mask()) || !holdsOtherText(holder, field))
            continue;
        if (const auto shown = holder->scrollRect())
            window &= holder->concatenatedMatrix().mapRect(*shown);
        if (const auto mask = holder->mask()) {
            if (mask->parent()) {
                window &= mask->getBounds(_stage);
            } else {
                // A mask without a parent lies in the coordinates of the holder's parent.
                const QRectF open = mask->matrix().mapRect(mask->getBounds());
                window &= holder->parent() ? holder->parent()->concatenatedMatrix().mapRect(open) : open;
            }
        }
    }
    if (const auto view = boardView(field))
        window &= *view;
    return window;
}

bool VirtualKeyboardManager::holdsOtherText(const Ref<DisplayObject>& holder, const Ref<DisplayObject>& field)
{
    if (holder.is<TextField>())
        return holder != field;
    const auto container = holder.as<DisplayObjectContainer>();
    return container && std::ranges::any_of(container->children(), [&](const Ref<DisplayObject>& child) {
               return holdsOtherText(child, field);
           });
}

void VirtualKeyboardManager::followField()
{
    const Ref<TextField> field = _field;
    if ((!_icon->visible() && !_outOfView) || _keyboard->visible() || !_stage) {
        _outOfView = false;
        _icon->removeEventListener(Event::ENTER_FRAME, {this, &VirtualKeyboardManager::followField});
        return;
    }
    if (!field || !inSight(field) || (!_outOfView && coveredSince(field))) {
        Tween::killTweensOf(_icon);
        _icon->setVisible(false);
        _outOfView = false;
        _icon->removeEventListener(Event::ENTER_FRAME, {this, &VirtualKeyboardManager::followField});
        return;
    }
    if (field->getBounds(_stage) == _fieldBounds)
        return;
    // A field that still has the focus takes its icon along; one that is fading out with it lets it go at once.
    if (_stage->focus() == field) {
        showIcon();
    } else {
        Tween::killTweensOf(_icon);
        _icon->setVisible(false);
    }
}

bool VirtualKeyboardManager::coveredSince(const Ref<DisplayObject>& field) const
{
    const QRectF icon = _icon->getBounds(_stage);
    // A flyout, window or question of the page lies over its neighbours while open: over the field too, unless the
    // field lies in it or in one that opened after it.
    for (Ref<DisplayObjectContainer> holder = field->parent(); holder; holder = holder->parent()) {
        if (!holder->holdsLifted())
            continue;
        const std::vector<DisplayObject*> lifted = holder->liftedShown();
        auto above = lifted.begin();
        for (auto each = lifted.begin(); each != lifted.end(); ++each) {
            if (const auto container = Ref<DisplayObject>(*each).as<DisplayObjectContainer>();
                container && container->contains(field))
                above = each + 1;
        }
        if (std::any_of(above, lifted.end(),
                        [&](DisplayObject* over) { return over->getBounds(_stage).intersects(icon); }))
            return true;
    }
    Ref<DisplayObject> root = field;
    while (root->parent() && root->parent() != _stage)
        root = root->parent();
    if (!root->parent())
        return false;
    const QPointF middle = field->getBounds(_stage).center();
    for (int index = _stage->getChildIndex(root) + 1; index < _stage->numChildren(); ++index) {
        const Ref<DisplayObject> above = _stage->getChildAt(index);
        if (above == _icon || above == _keyboard || !above->visible())
            continue;
        // Flyouts and windows lie on the stage itself, and so do panels such as the full-screen text panel, which
        // cover the field they open over; the layers of the program below them do not count, and nor does a panel
        // that is closed, whose hidden parts still count in its bounds.
        const QRectF over = above->getBounds(_stage);
        if ((above.as<ZdFlyoutArea>() && over.intersects(icon)) ||
            (over.contains(middle) && above->hitTestPoint(middle, true)))
            return true;
    }
    return false;
}

/// What the field lies on, such as a window or the veil behind a dialog, is none.
std::vector<VirtualKeyboardManager::Obstacle>
VirtualKeyboardManager::obstaclesAround(const Ref<DisplayObject>& field, const std::optional<QRectF>& linesNear) const
{
    const QRectF fieldArea = field->getBounds(_stage);
    Ref<DisplayObject> window = field->parent();
    while (window && !window.is<ZdFlyoutArea>())
        window = window->parent();
    std::vector<Obstacle> found;
    const auto visit = [&](const auto& self, const Ref<DisplayObject>& object, bool inWindow) -> void {
        if (!object->visible() || object->alpha() == 0 || object == _icon || object == _keyboard || object == field ||
            object == _keyboard->targetTextField())
            return;
        inWindow = inWindow || object == window;
        if (const auto text = object.as<TextField>()) {
            // Another input field is its whole box with the border round its text, where it shows one. One that
            // draws no box, as a row's name in a table, is only its text: the rest of its box looks empty.
            if (const auto box = object->parent().as<ZdInputField>(); box && text->acceptsText())
                found.push_back({.area = box->getBounds(_stage), .ownWindow = inWindow, .input = true});
            else if (text->acceptsText() && text->boxShown())
                found.push_back({.area = text->getBounds(_stage), .ownWindow = inWindow, .input = true});
            if (const auto typed = typedText(*text, _stage))
                found.push_back({.area = *typed, .text = true, .ownWindow = inWindow, .label = !text->acceptsText()});
            return;
        }
        // A choice that opens its list takes presses as a button does, without showing a hand.
        const auto sprite = object.as<Sprite>();
        if (sprite && (sprite->buttonMode() || object.is<ZdInputFieldSelect>())) {
            if (const QRectF bounds = sprite->getBounds(_stage); !bounds.contains(fieldArea))
                found.push_back({bounds, false, inWindow});
            return;
        }
        // The lines of a drawing, as a table's frame or the line from a card to the next, are to be read as well. The
        // field's own box or card, which it lies on, does not count. Only those that come where the icon may stand are
        // read, so that a page full of handwriting beside the field costs no time.
        const auto addLines = [&] {
            const Graphics* drawing = linesNear ? drawingOf(object) : nullptr;
            if (!drawing)
                return;
            const QRectF area = grown(object->getBounds(_stage), 1);
            // What reaches past the screen on every side, as the page's faded margins round it, is the ground that
            // all lies on, whose edges are no lines to read.
            if (!area.intersects(*linesNear) ||
                area.contains(QRectF(0, 0, _stage->stageWidth(), _stage->stageHeight())))
                return;
            const QPointF middle = fieldArea.center();
            if (!area.contains(middle) || !drawing->contains(object->globalToLocal(middle), 1))
                found.push_back({.area = area, .ownWindow = inWindow, .lines = object});
        };
        // A small picture beside the field, such as an answer's shape or a row's colour, tells what the field is for.
        const auto container = object.as<DisplayObjectContainer>();
        const bool drawn = !container || (sprite && sprite->numChildren() == 0 && !sprite->graphics().isEmpty());
        if (drawn) {
            const QRectF bounds = object->getBounds(_stage);
            const double scale = _icon->scaleY();
            const bool small = std::min(bounds.width(), bounds.height()) >= ICON_AREA.height() / 4 * scale &&
                               std::max(bounds.width(), bounds.height()) <= ICON_AREA.width() * 2 * scale;
            if (small && !bounds.intersects(fieldArea))
                found.push_back({.area = bounds, .ownWindow = inWindow, .picture = true});
            else if (!small)
                addLines();
            return;
        }
        addLines();
        if (container) {
            for (const auto& child : container->children())
                self(self, child, inWindow);
        }
    };
    visit(visit, Ref<DisplayObject>(_stage), !window);
    return found;
}

void VirtualKeyboardManager::drawIcon(bool hovered)
{
    const Rgb color = hovered ? HOVER_COLOR : BaseStyles::colorAmber;
    _icon->removeChildren();
    const auto picture = _icon->addChild(_icons->getIcon("mcIconKeyboardSmall", color));
    // The arrow lies on the side of the field, and picture and arrow together are centred on the icon's place.
    const QPointF toField = _arrow == Arrow::Down    ? QPointF(0, 1)
                            : _arrow == Arrow::Up    ? QPointF(0, -1)
                            : _arrow == Arrow::Right ? QPointF(1, 0)
                                                     : QPointF(-1, 0);
    const QPointF across(toField.y(), toField.x());
    const QPointF reach = QPointF(toField.x() * picture->width(), toField.y() * picture->height());
    const QPointF base = (reach - toField * ARROW_SIZE) / 2, tip = base + toField * ARROW_SIZE;
    picture->setPosition(QPointF(-picture->width() / 2, -picture->height() / 2) - toField * ARROW_SIZE / 2);

    Graphics& arrow = _icon->graphics();
    arrow.clear();
    arrow.fillRect(ICON_AREA, color, 0);
    arrow.beginFill(color);
    arrow.moveTo(base - across * ARROW_SIZE / 2);
    arrow.lineTo(base + across * ARROW_SIZE / 2);
    arrow.lineTo(tip);
    arrow.endFill();
}

void VirtualKeyboardManager::openKeyboard()
{
    _keyboard->setTargetTextField(_field);
    // An open keyboard stays where the user has it, unless it hides the field that is to be typed in.
    const bool covers =
        _field && QRectF(_keyboard->position(), _keyboard->windowSize()).intersects(_field->getBounds(_stage));
    if (!_keyboard->visible() || covers)
        placeKeyboard(_field);
    _keyboard->enableScreenKeyboard(true);
    _keyboard->raise();
    Tween::killTweensOf(_icon);
    _icon->setVisible(false);
    _autoOpen = true;
    _field.reset();
}

// Of the places that leave the field in view, the first that hides no other control, or else the first.
void VirtualKeyboardManager::placeKeyboard(const Ref<DisplayObject>& keptClear)
{
    const QSizeF size = _keyboard->windowSize();
    const QRectF room(0, 0, _stage->stageWidth(), _stage->stageHeight());
    const QSizeF free = room.size() - size;
    const double left = 60, top = 70, right = free.width() - 10, middle = room.height() / 2;
    const std::array<QPointF, 5> places{
        {{free.width() / 2, free.height() / 2}, {left, top}, {right, top}, {left, middle}, {right, middle}}};
    if (!keptClear)
        return _keyboard->setPosition(places.front());
    const QRectF field = keptClear->getBounds(_stage);
    const std::vector<Obstacle> obstacles = obstaclesAround(keptClear);
    const auto hidden = [&](QPointF place) {
        const QRectF area(place, size);
        return std::ranges::count_if(obstacles,
                                     [&](const Obstacle& control) {
                                         return !control.text && !control.picture && !control.lines &&
                                                control.area.intersects(area);
                                     }) +
               (room.contains(area) ? 0 : 1);
    };
    // Where each hides some control, the first in the usual order: counting them would send it, for a field low in a
    // form, to the far corner over the form's own button, which the user goes on to press, rather than over the
    // fields that were filled in above.
    const auto missesField = [&](QPointF place) { return !QRectF(place, size).intersects(field); };
    auto best = std::ranges::find_if(places, [&](QPointF place) { return missesField(place) && hidden(place) == 0; });
    if (best == places.end())
        best = std::ranges::find_if(places, missesField);
    if (best != places.end())
        return _keyboard->setPosition(*best);
    // A field across the middle, as a tall box of names, is covered by each of those: under it, else over it, when
    // the keyboard fits there on the screen.
    const double gap = 10;
    for (const QPointF place : {QPointF(free.width() / 2, field.bottom() + gap),
                                QPointF(free.width() / 2, field.top() - gap - size.height())}) {
        if (room.contains(QRectF(place, size)))
            return _keyboard->setPosition(place);
    }
    _keyboard->setPosition(places.front());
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
        placeKeyboard(_keyboard->targetTextField());
}

void VirtualKeyboardManager::destroy()
{
    EventLoop::cancelAll(this);
    EventCentral::removeEventListeners(this);
    if (_stage)
        _stage->removeEventListeners(this);
    _keyboard->activateListeners(false);
}

} // namespace vistrel
