/*
 * Keeps the notifications in order of priority, glides their panels into place and folds the list
 * under a header. addItem() and removeItem() change _shown and then call update(), which sets the
 * panels' widths, gives new panels a parent and starts the fade and the frame listener.
 * nextFrame() moves the panels and passes a changed list height on to drawFrame(). Opening and
 * closing tween _openness, from which drawFrame() derives the places of the buttons and the link
 * and the size of the frame. Notifications that must wait lie in _heldBack, outside the count and
 * the layout.
 */
#include "board/view/notifications/NotificationCentre.h"

#include "board/view/notifications/Notification.h"
#include "core/config/Config.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/links/ZdBaseTextButton.h"
#include "widgets/ui/scrolling/ThinScrollBar.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double WIDTH = 450, HEADER_HEIGHT = 42;
constexpr double BUTTON_SIZE = 27, BUTTON_MARGIN = 7, TITLE_GAP = 20, LINK_GAP = 15;
constexpr double CLOSE_BUTTON_X = WIDTH - BUTTON_SIZE - BUTTON_MARGIN;
constexpr QSizeF LIST_SIZE{448, 255};
constexpr double NARROW_ITEM_WIDTH = 412;
constexpr double ITEM_GAP = 1;
constexpr std::size_t MAX_UNSCROLLED = 5;
// A lower number is more important: priorities up to and including 1 count as high.
constexpr int LOWEST_HIGH_PRIORITY = 1;
/// The share of the way to its place that a panel goes in each frame.
constexpr double SMOOTHING = 0.7;
constexpr Duration FADE_TIME = 0.3s, FOLD_TIME = 0.5s;

bool isIn(const std::vector<Ref<Notification>>& list, const Ref<Notification>& notification)
{
    return std::ranges::find(list, notification) != list.end();
}

} // namespace

NotificationCentre::NotificationCentre(const Ref<IIconsIntFace>& icons, const QString& title) : _title(title)
{
    setVisible(false);
    setAlpha(0);

    const TextFormat white = BaseStyles::uiTextFormat().with({.color = 0xFFFFFF});
    _titleField = addChild(make<TextField>({.format = white, .autoSize = AutoSize::Left}));
    _titleField->setPosition(8, 10);
    _clearButton = addChild(make<ZdBaseTextButton>(QString(), white.with({.underline = true})));
    _clearButton->setOnClick({this, &NotificationCentre::clearClosable});
    const auto addButton = [&](const char* icon, void (NotificationCentre::*action)()) {
        return addChild(
            make<ZdButton>({.width = BUTTON_SIZE, .icon = icons->getIcon(icon), .onClick = {this, action}}));
    };
    _openButton = addButton(Icons::ICONARROWDOWN, &NotificationCentre::open);
    _closeButton = addButton(Icons::ICONARROWUP, &NotificationCentre::close);
    _closeButton->setVisible(false);

    _scroll = addChild(make<ZdThrowScroll>(
        {.content = _list, .bounds = {{}, LIST_SIZE}, .drawBackground = false, .useScrollBar = true}));
    _scroll->setPosition(1, HEADER_HEIGHT);
    _scrollColumn = addChild(make<Sprite>());
    _scrollColumn->graphics().fillRect({0, 0, 35, 254}, BaseStyles::colorWhite);
    _scrollColumn->setPosition(414, HEADER_HEIGHT);
    // The bar lies in the white column, so hiding the column in update() hides both. Panels
    // narrowed to 412 start at x 1 and end at 413, just short of the column's 414.
    _scrollColumn->addChild(_scroll->scrollBar())->setPosition(4, 4);
    _scroll->scrollBar()->updateLength(246);

    resetLanguage();
    showTitle();
    Config::containsLanguageClasses.emplace_back(this);
}

void NotificationCentre::resetLanguage()
{
    // destroy() resets the link, so a change of language that arrives after it is ignored.
    if (!_clearButton)
        return;
    _clearButton->setText(Config::text("deleteAll"));
    drawFrame();
}

void NotificationCentre::setTitle(const QString& title)
{
    _title = title;
    showTitle();
}

void NotificationCentre::showTitle()
{
    QString title = _title;
    // With three shown, "# Notifications" reads "3 Notifications"; a title without the sign stays
    // as it is. The frame is drawn again because the folded button stands behind the title and
    // moves with its width.
    if (const qsizetype place = title.indexOf('#'); place >= 0)
        title.replace(place, 1, QString::number(_shown.size()));
    _titleField->setText(title);
    drawFrame();
}

// Just a notification of low priority that is no error can be held back, and only while an
// important one is on show. Those already shown stay when an important one arrives.
bool NotificationCentre::holdsBack(const Ref<Notification>& notification) const
{
    const auto isImportant = [](const Ref<Notification>& item) { return item->priority() <= LOWEST_HIGH_PRIORITY; };
    return !isImportant(notification) && notification->style() != NotificationStyle::Error &&
           std::ranges::any_of(_shown, isImportant);
}

void NotificationCentre::addItem(const Ref<Notification>& notification)
{
    if (isIn(_shown, notification))
        return;
    // Taken out before the test, so that a notification offered again is either shown or queued
    // once, never listed twice.
    std::erase(_heldBack, notification);
    if (holdsBack(notification)) {
        _heldBack.push_back(notification);
        return;
    }
    // Over the windows opened since, such as the media browser, which would hide it.
    raise();
    if (notification->forceOpen())
        open();
    // The list runs from the lowest number to the highest, and a newcomer goes above its equals: a
    // 2 added to 1, 2, 2, 3 lands straight after the 1.
    const auto place =
        std::ranges::find_if(_shown, [&](const auto& item) { return item->priority() >= notification->priority(); });
    _shown.insert(place, notification);
    update();
}

void NotificationCentre::forget(const Ref<Notification>& notification)
{
    std::erase(_heldBack, notification);
    std::erase(_shown, notification);
    // Without a parent the panel counts as new to update(), which puts it directly at its place if
    // it comes back.
    _list->removeChild(notification);
}

void NotificationCentre::removeItem(const Ref<Notification>& notification)
{
    forget(notification);
    update();
}

void NotificationCentre::repopulate(const std::vector<Ref<Notification>>& notifications, const Ref<IDocument>& document)
{
    // The other documents' notifications go first, so that they hold nothing back here.
    for (const auto& notification : notifications) {
        if (!notification->belongsTo(document))
            forget(notification);
    }
    for (const auto& notification : notifications) {
        if (notification->belongsTo(document) && !isIn(_heldBack, notification))
            addItem(notification);
    }
    // Needed even when nothing was added, since forgetting alone may have emptied the list and
    // must then start the fade.
    update();
}

void NotificationCentre::clearClosable()
{
    // remove() only starts a collapse, and the owner hears of it when that ends, so _shown does
    // not change under this loop.
    for (const auto& notification : _shown) {
        if (notification->closeEnabled() && !notification->closingCancels())
            notification->remove();
    }
}

bool NotificationCentre::scrolls() const
{
    // Counts full heights, so a collapsing panel does not alter the answer until it has left the
    // list. Five panels of 50 need 5 * 51 - 1 = 254 and fit in 255; if one grows to 68 the total
    // is 272 and the list scrolls.
    double height = 0;
    for (const auto& notification : _shown)
        height += notification->fullHeight() + ITEM_GAP;
    return _shown.size() > MAX_UNSCROLLED || height - ITEM_GAP > LIST_SIZE.height();
}

void NotificationCentre::update()
{
    double y = 0;
    for (const auto& notification : _shown) {
        // scrolls() is asked again for each panel, because a new width can wrap a text differently
        // and so change the total height.
        notification->setWidth(scrolls() ? NARROW_ITEM_WIDTH : LIST_SIZE.width());
        // A new panel starts right below the one above it instead of gliding in from the top. Its
        // auto-hide begins here too, so time spent held back does not count.
        if (!notification->parent()) {
            _list->addChild(notification)->setY(y);
            notification->placed();
        }
        y = notification->y() + notification->shownHeight() + ITEM_GAP;
    }
    _scrollColumn->setVisible(scrolls());
    _scroll->activateListeners(_opened && scrolls());
    _canClear =
        std::ranges::any_of(_shown, [](const auto& item) { return item->closeEnabled() && !item->closingCancels(); });
    showTitle();

    if (!_shown.empty()) {
        setVisible(true);
        addEventListener(Event::ENTER_FRAME, {this, &NotificationCentre::nextFrame});
    }
    // Equal means that the fade already runs, or has ended, in the wanted direction.
    if (_fadedIn == !_shown.empty())
        return;
    _fadedIn = !_fadedIn;
    // A fade-out left running would end in fadedOut() and hide the centre just after a new
    // notification had brought it back.
    if (_fade)
        _fade->kill();
    _fade = _fadedIn ? Tween::to(this, FADE_TIME, {.alpha = 1})
                     : Tween::to(this, FADE_TIME, {.alpha = 0, .onComplete = {this, &NotificationCentre::fadedOut}});
}

void NotificationCentre::fadedOut()
{
    setVisible(false);
    // Folds the list, so that the next notification finds the centre closed unless it forces it
    // open. The frame listener has run until now, letting the frame shrink during the fade.
    close();
    removeEventListeners(this);
}

void NotificationCentre::nextFrame()
{
    double target = 0;
    for (const auto& notification : _shown) {
        // Arriving exactly lets the painting come to rest.
        const double distance = target - notification->y();
        // A panel 100 away has 30 left after one frame, then 9, then 2.7, and takes its exact
        // place once less than 0.1 remains. The next target comes from where this panel now
        // stands, so those below follow it without a gap.
        notification->setY(std::abs(distance) < 0.1 ? target : notification->y() + distance * SMOOTHING);
        target = notification->y() + notification->shownHeight() + ITEM_GAP;
    }
    const double height = std::max(target - ITEM_GAP, 0.0);
    // Once the panels rest the height stays equal, and the scroll and the frame are left alone.
    // For an empty list the target of 0 less the gap is raised to 0.
    if (std::exchange(_listHeight, height) == height)
        return;
    _scroll->update();
    _scroll->setContentY(0);
    drawFrame();
}

void NotificationCentre::open()
{
    raise();
    setOpened(true);
}

void NotificationCentre::keepClearOf(const std::optional<QRectF>& window)
{
    // Back to its own place first, so that the test below starts from there and several windows in
    // turn cannot push the header further and further away.
    if (const auto home = std::exchange(_home, std::nullopt))
        setPosition(*home);
    const Ref<Stage> shownOn = stage();
    if (!window || !shownOn)
        return;
    // Folded, as it stands while nobody opens it; opened, it keeps within the screen (see drawFrame).
    const QRectF header(position(), QSizeF(frameWidth(0), HEADER_HEIGHT) * scaleX());
    if (!header.intersects(*window))
        return;
    // Beside the window, or else in the screen's top right corner, always at its own height below the document tabs.
    const double margin = x(), right = shownOn->stageWidth();
    for (const QPointF place :
         {QPointF(window->right() + margin, y()), QPointF(right - header.width() - margin, y())}) {
        const QRectF moved(place, header.size());
        // With the header at x 10 and 200 wide, and a window that ends at 300, the first place is
        // 310. It fits a stage of 1000, as 510 is within 990. If neither place fits, _home stays
        // empty and the header remains where it is.
        if (moved.left() >= 0 && moved.right() <= right - margin && !moved.intersects(*window)) {
            _home = position();
            setPosition(place);
            // Both _home and _moved must be set before drawFrame(), which takes _moved as the
            // furthest right the header may stand. On a stage of 1000 with home at 10, a frame 450
            // wide at scale 1 is drawn back to x 540.
            _moved = place.x();
            drawFrame();
            return;
        }
    }
}

void NotificationCentre::close()
{
    setOpened(false);
}

void NotificationCentre::setOpened(bool opened)
{
    if (std::exchange(_opened, opened) == opened)
        return;
    _openButton->setVisible(!opened);
    _closeButton->setVisible(opened);
    _scroll->activateListeners(opened && scrolls());
    Tween::to(this, FOLD_TIME,
              {.properties = {{"openness",
                               {this, &NotificationCentre::openness},
                               {this, &NotificationCentre::setOpenness},
                               opened ? 1.0 : 0.0}}});
}

void NotificationCentre::setOpenness(double openness)
{
    _openness = openness;
    drawFrame();
}

void NotificationCentre::drawFrame()
{
    const double buttonX = this->buttonX(_openness);
    _openButton->setPosition(buttonX, BUTTON_MARGIN);
    _closeButton->setPosition(buttonX, BUTTON_MARGIN);
    // The link goes with the arrow as the panel opens, and shows once it has room beside the title, so that neither
    // the arrow nor the panel's edge ever cuts its text, however long it is in the language.
    if (_clearButton) {
        _clearButton->setPosition(buttonX - LINK_GAP - _clearButton->width(), 10);
        _clearButton->setVisible(_canClear && _clearButton->x() >= _titleField->x() + _titleField->width() + TITLE_GAP);
    }

    // Three panels of 50 make a list of 152 and a frame of 42 + 152 + 1 = 195; longer lists stop
    // at 42 + 255 + 1 = 298.
    const double fullHeight = HEADER_HEIGHT + std::min(_listHeight, LIST_SIZE.height()) + 1;
    // _opened is set before the tween starts, so on opening the frame has its full height at once
    // and only widens, while on closing it shrinks both ways.
    const QRectF frame(0, 0, frameWidth(_openness),
                       _opened ? fullHeight : std::lerp(HEADER_HEIGHT, fullHeight, _openness));
    // Beside a window near the screen's right edge, it grows to the left as it opens.
    if (const Ref<Stage> shownOn = stage(); _home && shownOn)
        setX(std::min(_moved, shownOn->stageWidth() - _home->x() - frame.width() * scaleX()));
    graphics().clear();
    graphics().beginFill(BaseStyles::colorBlue);
    graphics().drawRoundRect(0, 0, frame.width(), frame.height(), BaseStyles::cornerStyle2);
    graphics().endFill();
    // The list is never hidden itself: folded, it starts at 42, exactly where this clip ends.
    setScrollRect(frame);
}

double NotificationCentre::buttonX(double openness) const
{
    // With a title 100 wide at x 8, the folded button stands at 128 and the open one at 450 - 27 -
    // 7 = 416; halfway it is at 272. frameWidth() adds 34, which gives 162 folded and 450 open.
    return std::lerp(_titleField->x() + _titleField->width() + TITLE_GAP, CLOSE_BUTTON_X, openness);
}

double NotificationCentre::frameWidth(double openness) const
{
    return buttonX(openness) + BUTTON_SIZE + BUTTON_MARGIN;
}

void NotificationCentre::destroy()
{
    // Tweens and listeners go first, as their callbacks draw with the parts released below. The
    // notifications are let go of here, not destroyed.
    Tween::killTweensOf(this);
    removeEventListeners(this);
    _scroll->destroy();
    _openButton->destroy();
    _closeButton->destroy();
    destroyAndReset(_clearButton);
    _shown.clear();
    _heldBack.clear();
    removeChildren();
}

} // namespace vistrel
