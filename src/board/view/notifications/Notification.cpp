/*
 * Builds the panel of one notification and carries it from its first layout to the collapse that
 * ends it. The constructor and changeTo() both leave the content in _content for showContent() to
 * paint, and fitHeight() then works out the panel's height from the wrapped text. The auto-hide
 * timer starts with placed() or an earlier change, and leads to remove() just as a click on the
 * close button does. remove() merely starts the collapse; collapsed() runs at the end of that
 * tween, sets _removed and reports to the owner.
 */
#include "board/view/notifications/Notification.h"

#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "platform/tween/Tween.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/progress/ZdProgressBarSimple.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double INITIAL_WIDTH = 538;
constexpr double RIGHT_MARGIN = 42;
constexpr double LINE_HEIGHT = 18, BOTTOM_MARGIN = 8;
constexpr Rgb STRONG_COLOR = 0x000000, FAINT_COLOR = 0x666666;
constexpr Duration COLLAPSE_TIME = 0.5s;

void showLine(const Ref<TextField>& line, const QString& html, Rgb color)
{
    line->setDefaultTextFormat(BaseStyles::uiTextFormatRegular().with({.color = color}));
    line->setHtmlText(html);
}

// With autoHide at 0, startAutoHide() sets no timer. An unset closeEnabled becomes false here,
// before the base constructor would turn it into true; a caller's explicit choice is kept.
NotificationOptions asProgress(NotificationOptions options)
{
    options.autoHide = 0;
    options.closeEnabled = options.closeEnabled.value_or(false);
    return options;
}

} // namespace

Notification::Notification(const NotificationOptions& options, NotificationStyle style, const Ref<IIconsIntFace>& icons)
    : _document(options.document),
      _icons(icons),
      _global(options.isGlobalNotification),
      _priority(options.priority),
      _content{.title = options.title,
               .text = options.text,
               .style = style,
               .autoHide = options.autoHide,
               .closeEnabled = options.closeEnabled.value_or(true),
               .forceOpen = options.forceOpen,
               .icon = options.icon,
               .iconColor = options.iconColor.value_or(
                   style == NotificationStyle::Error ? BaseStyles::notificationErrorIconColor : BaseStyles::colorBlue)},
      _onClose(options.onClose),
      _titleLine(addChild(make<TextField>({.height = LINE_HEIGHT}))),
      _textLine(addChild(make<TextField>({.height = LINE_HEIGHT, .multiline = true, .wordWrap = true}))),
      _closeButton(addChild(make<ZdButton>({.width = ZdButton::DEFAULT_HEIGHT,
                                            .icon = icons->getIcon(Icons::ICONCLOSE),
                                            .onClick = {this, &Notification::closedByUser}})))
{
    _titleLine->setPosition(TEXT_X, 8);
    _textLine->setPosition(TEXT_X, 22);
    Notification::setWidth(INITIAL_WIDTH);
    showContent();
}

void Notification::closedByUser()
{
    // remove() disables the button and the exchange empties _onClose before calling it, so the
    // callback runs at most once, even if it leads back here.
    remove();
    std::exchange(_onClose, {})();
}

void Notification::setCallbacks(Report onRemoved, Report onChanged)
{
    _onRemoved = std::move(onRemoved);
    _onChanged = std::move(onChanged);
}

bool Notification::belongsTo(const Ref<IDocument>& document) const
{
    return _global || _document == document;
}

void Notification::showContent()
{
    const bool complete = _content.style == NotificationStyle::Complete;
    showLine(_titleLine, _content.title, complete ? FAINT_COLOR : STRONG_COLOR);
    showLine(_textLine, _content.text, complete ? STRONG_COLOR : FAINT_COLOR);
    fitHeight();
    _closeButton->setButtonEnabled(_content.closeEnabled);

    // The default goes into _content itself. It does not outlive a change of style, because
    // changeTo() replaces the whole content.
    if (_content.style == NotificationStyle::Error && _content.icon.isEmpty()) {
        _content.icon = Icons::ICONCLOSE;
        _content.iconColor = BaseStyles::notificationErrorIconColor;
    }
    removeChild(std::exchange(_icon, {}));
    if (_content.icon.isEmpty())
        return;
    _icon = addChild(_icons->getIcon(_content.icon, _content.iconColor));
    // Centred on HEIGHT, not on the grown panel, so the icon keeps its place when the text wraps.
    // An icon of 20 by 20 lands at x 10, y 15, and floor() keeps the position on whole pixels.
    _icon->setPosition(std::floor((TEXT_X - _icon->width()) / 2), std::floor((HEIGHT - _icon->height()) / 2));
    _icon->setAlpha(complete ? 0.5 : 1);
}

void Notification::fitHeight()
{
    // A hidden text counts as one line: 22 + 18 + 8 = 48, which HEIGHT raises to 50. A text that
    // needs 36 gives 22 + 36 + 8 = 66.
    const double lines =
        _textLine->visible() ? std::max(LINE_HEIGHT, _textLine->textHeight() + 2 * TextField::GUTTER) : LINE_HEIGHT;
    _textLine->setHeight(lines);
    const double height = std::max(HEIGHT, std::ceil(_textLine->y() + lines + BOTTOM_MARGIN));
    if (std::exchange(_height, height) == height || _width == 0)
        return;
    graphics().clear();
    graphics().fillRect({0, 0, _width, _height}, 0xFFFFFF);
    // During the collapse the tween owns the shown height; setting it here would make the panel
    // spring open again.
    if (!_collapsing)
        setShownHeight(_height);
}

void Notification::setWidth(double width)
{
    if (_removed || std::exchange(_width, width) == width)
        return;
    _titleLine->setWidth(width - TEXT_X - RIGHT_MARGIN);
    _textLine->setWidth(width - TEXT_X - RIGHT_MARGIN);
    _closeButton->setPosition(width - 37, 11);
    graphics().clear();
    // Zero never equals a fitted height, so fitHeight() repaints the ground at the new width even
    // if the height comes out the same.
    _height = 0;
    fitHeight();
    setShownHeight(_shownHeight);
}

void Notification::setShownHeight(double height)
{
    _shownHeight = height;
    setScrollRect(QRectF(0, 0, _width, height));
}

void Notification::setCloseEnabled(bool enabled)
{
    _content.closeEnabled = enabled;
    if (_closeButton)
        _closeButton->setButtonEnabled(enabled);
}

// Works once at most, as startAutoHide() and remove() both clear the flag. A panel put back in the
// list later does not start its time again.
void Notification::placed()
{
    if (_awaitsPlacement)
        startAutoHide();
}

void Notification::startAutoHide()
{
    _awaitsPlacement = false;
    // Drops the timer of the earlier content, so that a change gives the panel its full time anew.
    EventLoop::cancelAll(this);
    if (_content.autoHide > 0)
        EventLoop::delayedCall(std::chrono::seconds(_content.autoHide), {this, &Notification::remove});
}

void Notification::changeTo(const NotificationChange& change)
{
    if (_removed)
        return;
    // What it told of has moved on, and closing it no longer cancels that.
    _onClose = {};
    _content = change;
    showContent();
    startAutoHide();
    _onChanged(this);
}

void Notification::remove()
{
    // A click and the timer can both ask for removal; the first sets _collapsing and later calls
    // leave the running tween alone.
    if (_removed || std::exchange(_collapsing, true))
        return;
    setCloseEnabled(false);
    _awaitsPlacement = false;
    EventLoop::cancelAll(this);
    Tween::to(
        this, COLLAPSE_TIME,
        {.properties = {{"shownHeight", {this, &Notification::shownHeight}, {this, &Notification::setShownHeight}, 0}},
         .onComplete = {this, &Notification::collapsed}});
}

void Notification::collapsed()
{
    // Set before the report, so that the receiver already finds removed() true.
    _removed = true;
    _onRemoved(this);
}

void Notification::destroy()
{
    // Stopped first, so that collapsed() cannot report a panel that is being taken apart. With
    // _removed set, later calls of changeTo(), remove() and setWidth() do nothing.
    Tween::killTweensOf(this);
    EventLoop::cancelAll(this);
    _removed = true;
    setCallbacks({}, {});
    _onClose = {};
    destroyAndReset(_closeButton);
    removeChildren();
}

NotificationProgress::NotificationProgress(const NotificationOptions& options, const Ref<IIconsIntFace>& icons)
    : Notification(asProgress(options), NotificationStyle::Default, icons),
      _progressFunction(options.progressFunction),
      _bar(addChild(make<ZdProgressBarSimple>()))
{
    _bar->setPosition(TEXT_X, 25);
    setProgressVisible(true);
    // Without a function, the bar moves only when setProgress() is called from outside.
    if (_progressFunction)
        addEventListener(Event::ENTER_FRAME, {this, &NotificationProgress::askProgress});
}

// Takes a share from 0 to 1 and passes on a whole percentage: 0.5 gives 50, 1.7 is cut to 100, and
// a negative number or NaN gives 0.
void NotificationProgress::setProgress(double progress)
{
    // The small addition keeps 0.29, which is a hair less as a binary fraction, from showing as 28.
    if (_bar)
        _bar->setProgress(progress > 0 ? int(std::min(progress, 1.0) * 100 + 1e-9) : 0);
}

void NotificationProgress::setProgressVisible(bool visible)
{
    if (!_bar)
        return;
    _bar->setVisible(visible);
    // Bar and text share one place, so one is hidden whenever the other shows. fitHeight() must
    // follow, since a hidden text no longer adds to the height.
    textLine()->setVisible(!visible);
    fitHeight();
}

void NotificationProgress::changeTo(const NotificationChange& change)
{
    Notification::changeTo(change);
    setProgressVisible(!change.hideProgress);
}

void NotificationProgress::destroy()
{
    removeEventListeners(this);
    Notification::destroy();
    destroyAndReset(_bar);
}

} // namespace vistrel
