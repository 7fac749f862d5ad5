/*
 * Slides a panel sprite in and out of the slide-out's scroll rectangle, which clips it.
 * openSlide() and closeSlide() set _open at once, slideTo() then tweens the panel, and the end of
 * the tween leads to the owner's callback. From opening until the closing slide ends, the page
 * keeper may shift the whole slide-out on each frame. Once the panel is in, a transparent blocker
 * with a hole over it catches clicks outside. The size in _options determines the drawing, the
 * clipping and the closed position alike.
 */
#include "widgets/ui/windows/ZdSlideout.h"

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

namespace {

constexpr double PADDING = 5;
constexpr double BOTTOM_BAR_HEIGHT = 32;
constexpr double TITLE_ICON_HEIGHT = 22;
/// How far the window area reaches past the panel on each side.
constexpr double WINDOW_MARGIN = 1;

} // namespace

ZdSlideout::ZdSlideout(const Options& options) : _options(options)
{
    _panel->setPosition(closedPosition());
    updateTitleBar(options.title, options.titleIcon, options.useCloseButton, options.closeIcon);
    // Taken after the title bar is made, since its height depends on the title and the close
    // button: a Tool panel with a title gets {5, 35}, one with neither gets {5, 5}. A title bar
    // that appears later does not move the content.
    _contentOffset = {PADDING, PADDING + getTitleHeight()};
    setContent(options.content);
    updateBottomBar(options.toggleEnabled, options.toggleIcon);
    _blocker->setButtonMode(true);
    _blocker->setUseHandCursor(false);
    _blocker->addEventListener(MouseEvent::CLICK, {this, &ZdSlideout::closeSlide});
    // A blocker on the stage must not outlast a tool that is taken off the page.
    addEventListener(Event::REMOVED_FROM_STAGE, {_blocker, &Sprite::removeFromParent});
}

void ZdSlideout::setPanelPosition(QPointF topLeft)
{
    setPosition(topLeft - QPointF(WINDOW_MARGIN, WINDOW_MARGIN));
}

QPointF ZdSlideout::closedPosition() const
{
    // The 2 clears the window margin and leaves one pixel more: a panel 300 wide that opens from
    // the right waits at x 302, while the window area ends at 301. The array follows the order of
    // Side.
    const double across = _options.width + 2, down = _options.height + 2;
    return std::array<QPointF, 4>{{{-across, 0}, {0, -down}, {across, 0}, {0, down}}}.at(
        std::size_t(_options.openFrom));
}

double ZdSlideout::getTitleHeight() const
{
    return !_title && !_closeButton ? 0 : _options.windowStyle == Style::Tool ? 30 : 40;
}

double ZdSlideout::getBottomMenuHeight() const
{
    return _bottomBar ? BOTTOM_BAR_HEIGHT : 0;
}

void ZdSlideout::drawPanel()
{
    const bool isTool = _options.windowStyle == Style::Tool;
    const double titleHeight = getTitleHeight();
    DrawRoundedBox::Content look{.color = isTool ? BaseStyles::colorWhite : BaseStyles::colorBlue_15,
                                 .outlineColor = BaseStyles::colorBlue_50,
                                 .rounding = _options.cornerSize};
    Graphics& graphics = _panel->graphics();
    graphics.clear();
    DrawRoundedBox::drawContentBox(graphics, {0, 0, _options.width, _options.height}, look);
    if (titleHeight > 0 && isTool) {
        look.color = BaseStyles::colorBlue_15;
        look.rounding = 0;
        DrawRoundedBox::drawContentBox(graphics, {0, 0, _options.width, titleHeight}, look);
    } else if (titleHeight > 0) {
        graphics.fillRect({PADDING, titleHeight - 1, _options.width - 2 * PADDING, 1}, BaseStyles::dividerColorFlyout);
    }
    setScrollRect(QRectF(-WINDOW_MARGIN, -WINDOW_MARGIN, _options.width + 2 * WINDOW_MARGIN,
                         _options.height + 2 * WINDOW_MARGIN));
}

void ZdSlideout::updateTitleBar(const QString& title, const Ref<DisplayObject>& titleIcon, bool useCloseButton,
                                const Ref<DisplayObject>& closeIcon)
{
    // The label and the close button are made once and then kept: an empty title later only
    // empties the label, and passing false leaves the button.
    if (!_title && !title.isEmpty())
        _title = _panel->addChild(make<ZdLabelSizeColor>(title, BaseStyles::fontSize12));
    if (useCloseButton && !_closeButton) {
        _closeButton = _panel->addChild(makeCloseButton({this, &ZdSlideout::closeButtonClicked}));
        if (closeIcon)
            _closeButton->addIcon(closeIcon);
        _closeButton->setPosition(_options.width - _closeButton->width() - PADDING, PADDING);
    }

    const double middle = getTitleHeight() / 2;
    double left = 2 * PADDING;
    // The former icon comes off even if the same one is passed again. Without a title bar the
    // middle is 0, and the new icon is not shown.
    _panel->removeChild(std::exchange(_options.titleIcon, titleIcon));
    if (titleIcon && middle > 0) {
        titleIcon->setHeight(TITLE_ICON_HEIGHT);
        titleIcon->setScaleX(titleIcon->scaleY());
        _panel->addChild(titleIcon)->setPosition(left, middle - TITLE_ICON_HEIGHT / 2);
        left += titleIcon->width() + PADDING;
    }
    if (_title) {
        _title->setText(title);
        _title->setPosition(left, middle - _title->height() / 2);
    }
    drawPanel();
}

Ref<Sprite> ZdSlideout::bottomMenuHolder()
{
    if (!_bottomBar) {
        _bottomBar = _panel->addChild(make<Sprite>());
        // Only x is set here; y follows in setContentHeight().
        _bottomBar->setX(PADDING);
    }
    return _bottomBar;
}

void ZdSlideout::updateBottomBar(bool useToggle, const Ref<DisplayObject>& toggleIcon)
{
    if (!useToggle) {
        if (_toggleButton)
            _toggleButton->removeFromParent();
        return destroyAndReset(_toggleButton);
    }
    if (!_toggleButton) {
        _toggleButton = bottomMenuHolder()->addChild(
            make<ZdButton>({.width = ZdButton::DEFAULT_HEIGHT, .onClick = {this, &ZdSlideout::toggleSlide}}));
        _open ? followWithToggle() : _toggleButton->setX(closedPosition().x());
    }
    _options.toggleIcon = toggleIcon;
    _toggleButton->addIcon(toggleIcon);
}

void ZdSlideout::setContent(const Ref<DisplayObject>& content)
{
    if (!content)
        return;
    _panel->removeChild(std::exchange(_options.content, content));
    _panel->addChild(content)->setPosition(_contentOffset);
    if (_bottomBar)
        _bottomBar->raise();
}

void ZdSlideout::setContentHeight(double height)
{
    _options.height = height;
    drawPanel();
    // For a panel that opens from above or below, the closed place depends on the height: when it
    // grows from 200 to 300, a closed Down panel moves from y 202 to 302. During a slide the tween
    // owns the position.
    if (!_open && !Tween::isTweening(_panel))
        _panel->setPosition(closedPosition());
    if (_bottomBar)
        _bottomBar->setY(height - BOTTOM_BAR_HEIGHT);
}

void ZdSlideout::setLinkedButton(const Ref<ZdButton>& button)
{
    _linkedButton = button;
}

void ZdSlideout::setOnCloseAlert(const Ref<ZdAlertOptionsModel>& alert)
{
    _closeAlert = alert;
}

void ZdSlideout::keepOnPage()
{
    _onPage.keep(*this, QRectF(-WINDOW_MARGIN, -WINDOW_MARGIN, _options.width + 2 * WINDOW_MARGIN,
                               _options.height + 2 * WINDOW_MARGIN));
}

void ZdSlideout::openSlide()
{
    _open = true;
    keepOnPage();
    // Only while it shows: a closed panel, which stays visible, would keep a page at rest drawing frames.
    addEventListener(Event::ENTER_FRAME, {this, &ZdSlideout::keepOnPage});
    slideTo({}, {this, &ZdSlideout::opened});
}

void ZdSlideout::closeSlide()
{
    _open = false;
    _blocker->removeFromParent();
    slideTo(closedPosition(), {this, [this] {
                                   removeEventListener(Event::ENTER_FRAME, {this, &ZdSlideout::keepOnPage});
                                   _onPage.release(*this);
                                   _onClosed();
                               }});
}

void ZdSlideout::toggleSlide()
{
    if (const auto& icon = _options.toggleIcon; icon && _toggleButton) {
        icon->setRotation(_open ? 180 : 0);
        // Rotation can shift the icon's middle, so it is centred on the button again. _open still
        // holds the old state here, so closing turns the icon to 180 and opening turns it back to
        // 0.
        icon->setPosition(icon->position() + _toggleButton->getBounds().center() -
                          icon->getBounds(_toggleButton).center());
    }
    _open ? closeSlide() : openSlide();
}

void ZdSlideout::slideTo(QPointF position, const Callback<void()>& onComplete)
{
    Tween::to(_panel, 0.6s,
              {.x = position.x(),
               .y = position.y(),
               .overwriteAll = true,
               .onUpdate = {this, &ZdSlideout::followWithToggle},
               .onComplete = onComplete});
    // Both callers set _open first, so the button shows the state the slide leads to.
    if (_linkedButton)
        _linkedButton->setChecked(_open);
}

void ZdSlideout::followWithToggle()
{
    if (!_toggleButton || closedPosition().x() == 0)
        return;
    const double barLeft = _panel->x() + PADDING;
    // Keeps the button in view while a panel that opens from the right is out. With a width of 300
    // and a button 30 wide, the closed bar starts at 307, so x is 302 - 30 - 307 = -35 and the
    // button begins at 272. When open, the bar starts at 5 and x is capped at 0.
    _toggleButton->setX(std::min(0.0, closedPosition().x() - _toggleButton->width() - barLeft));
}

void ZdSlideout::opened()
{
    if (_options.closeOnClickOutside && stage()) {
        // Taken off first, so that it does not count in the container's own bounds.
        _blocker->removeFromParent();
        const Ref<DisplayObjectContainer> container = _outside ? Ref<DisplayObjectContainer>(_outside) : stage();
        const QRectF area =
            _outside ? _outside->getBounds() : QRectF(0, 0, stage()->stageWidth(), stage()->stageHeight());
        const QRectF panel(0, 0, _options.width, _options.height);
        Graphics& graphics = _blocker->graphics();
        graphics.clear();
        graphics.beginFill(0, 0);
        graphics.drawRect(area);
        // The second rectangle in the same fill leaves a hole over the panel. It is cut to the
        // area, since a part beyond it would be filled instead. The matrices lead from the panel
        // to the stage and from there into the container.
        graphics.drawRect((_panel->concatenatedMatrix() * container->concatenatedMatrix().inverted()).mapRect(panel) &
                          area);
        graphics.endFill();
        container->addChild(_blocker);
    }
    _onOpened();
}

void ZdSlideout::closeButtonClicked()
{
    if (!_open)
        return;
    if (!_closeAlert)
        return closeSlide();
    _closeAlert->stage = stage();
    ZdAlert::show(_closeAlert);
}

void ZdSlideout::destroy()
{
    removeEventListener(Event::ENTER_FRAME, {this, &ZdSlideout::keepOnPage});
    // With the tween gone, a slide under way no longer ends in opened() or in the closing
    // callback.
    Tween::killTweensOf(_panel);
    _options.closeOnClickOutside = false;
    _blocker->removeFromParent();
    destroyAndReset(_linkedButton, _closeButton, _toggleButton, _title);
    _closeAlert.reset();
    _onOpened = _onClosed = {};
    _panel->removeChildren();
    removeChildren();
}

} // namespace vistrel
