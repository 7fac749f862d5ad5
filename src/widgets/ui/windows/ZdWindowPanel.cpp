/*
 * Draws a window on its body sprite and takes it from opening to closing. openWindow() places it
 * and fades it in; closeWindow() starts the fade-out, and closed() settles the state at its end.
 * _open stays true through that fade, while _closing marks it. Only the body is scaled, so the
 * modal cover keeps the stage's size and is set to the negated window position to stay over the
 * stage. A drag runs from press() to endDrag(), which listens on the stage.
 */
#include "widgets/ui/windows/ZdWindowPanel.h"

#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

ZdWindowPanel::ZdWindowPanel(const Options& options) : _options(options)
{
    if (options.hasCloseButton) {
        _closeButton = _body->addChild(makeCloseButton({this, &ZdWindowPanel::closeWindow}));
        _closeButton->setStyle(options.closeButtonStyle);
    }
    drawBox();
    setVisible(false);
    addEventListener(Event::ENTER_FRAME, {this, &ZdWindowPanel::keepOnPage});
    if (options.actOnResize)
        EventCentral::addEventListener(EventTypes::STAGESCALEDEVENT, {this, &ZdWindowPanel::stageScaled});
}

void ZdWindowPanel::drawBox()
{
    if (_options.showBackground) {
        Graphics& graphics = _body->graphics();
        graphics.clear();
        if (_options.drawBackgroundBorder)
            graphics.lineStyle(1, BaseStyles::colorBlue);
        graphics.beginFill(_options.backgroundColor);
        graphics.drawRoundRect(0, 0, _options.width, _options.height, _options.cornerStyle);
        graphics.endFill();
    }
    if (_closeButton)
        _closeButton->setPosition(_options.width - _closeButton->width() - _options.padding, _options.padding);
}

void ZdWindowPanel::addMC(const Ref<DisplayObject>& content, double offsetX, double offsetY)
{
    _body->addChild(content)->setPosition(_options.padding + offsetX, _options.padding + offsetY);
}

void ZdWindowPanel::openWindow(Place place, bool animate)
{
    setAlpha(0);
    Tween::to(this, animate ? 0.3s : 0s, {.alpha = 1, .overwriteAll = true});
    _place = place;
    if (stage())
        placeOnStage();
    setVisible(true);
    _open = true;
    // Comes after the placing and after _open is set: keepOnPage() does nothing for a closed
    // window, and the keeper takes a newly set position as the owner's place.
    keepOnPage();
    activateListeners(true);
    _closing = false;
    _onOpen();
}

/// What is left of the stage beside and below the scaled window.
QSizeF ZdWindowPanel::freeRoom() const
{
    // A window of 400 by 300 at scale 1.5 on a stage of 1000 by 800 leaves 400 by 350. The room
    // turns negative when the window is larger than the stage.
    return QSizeF(stage()->stageWidth(), stage()->stageHeight()) -
           QSizeF(_options.width, _options.height) * _body->scaleX();
}

void ZdWindowPanel::placeOnStage()
{
    constexpr double MARGIN = 10;
    const QSizeF room = freeRoom();
    const std::array columns{MARGIN, room.width() / 2, room.width() - MARGIN};
    const std::array rows{MARGIN + offsetYTop, room.height() / 2, room.height() - MARGIN - offsetYBottom};
    if (_place != Place::WhereItIs) {
        // Places run row by row, three to a row: 5 gives row 1 and column 2, the middle of the
        // right side.
        const auto [row, column] = std::div(int(_place), 3);
        setPosition(_place == Place::TabletTop ? QPointF(columns[1], 50) : QPointF(columns.at(column), rows.at(row)));
        // Undoes the shift that keepWindowOnScreen() may have given the body.
        _body->setX(0);
    }
    if (_options.modal) {
        _cover->setPosition(-position());
        _cover->graphics().clear();
        _cover->graphics().fillRect(QRectF(0, 0, stage()->stageWidth(), stage()->stageHeight()), _options.modal->color,
                                    _options.modal->alpha);
    }
}

void ZdWindowPanel::keepOnPage()
{
    if (!_open)
        return;
    // The box is mapped through the body's scale and offset, as the keeper wants it in the
    // window's own coordinates.
    _onPage.keep(*this, _body->matrix().mapRect(QRectF(0, 0, _options.width, _options.height)));
    if (_options.modal)
        _cover->setPosition(-position());
}

void ZdWindowPanel::closeWindow()
{
    _closing = true;
    Tween::to(this, 0.1s, {.alpha = 0, .overwriteAll = true, .onComplete = {this, &ZdWindowPanel::closed}});
}

void ZdWindowPanel::closed()
{
    setVisible(false);
    // The state is settled and the listeners are off before _onClose runs, so a callback that
    // opens the window again does not have its work undone here.
    _open = _closing = false;
    _onPage.release(*this);
    activateListeners(false);
    _onClose();
}

void ZdWindowPanel::setWindowWidth(double width)
{
    _options.width = width;
    drawBox();
}

void ZdWindowPanel::setWindowHeight(double height)
{
    // A height animation under way would overwrite the new height at its next step.
    Tween::killTweensOf(_body);
    _options.height = height;
    drawBox();
}

void ZdWindowPanel::setWindowHeightAnimated(double height)
{
    const auto show = [this](double step) {
        _options.height = step;
        drawBox();
    };
    Tween::to(_body, 0.2s,
              {.properties = {{"windowHeight", {this, &ZdWindowPanel::windowHeight}, {this, show}, height}}});
}

void ZdWindowPanel::setWindowScale(double scale)
{
    _body->setScale(scale);
    keepWindowOnScreen();
}

void ZdWindowPanel::keepWindowOnScreen()
{
    if (!stage())
        return;
    // Looks at the right edge alone: a body that ends at 1030 on a stage 1000 wide moves 30 to the
    // left.
    if (const double excess = _body->getBounds(stage()).right() - stage()->stageWidth(); excess > 0)
        _body->setPosition(globalToLocal(localToGlobal(_body->position()) - QPointF(excess, 0)));
}

void ZdWindowPanel::toggleCloseButton(bool shown)
{
    if (_closeButton)
        _closeButton->setVisible(shown);
}

void ZdWindowPanel::stageScaled(StageScaleEvent& event)
{
    // Scaled first, since openWindow() works out the free room from the scale. Reopening also
    // calls _onOpen again.
    _body->setScale(event.stageScale);
    if (visible() && !_closing)
        openWindow(_place, false);
}

void ZdWindowPanel::press(MouseEvent& event)
{
    event.stopPropagation();
    ZdFlyoutArea::hideAll();
    if (!stage())
        return;
    startDrag(false, _options.useDraggableRectangle ? _options.draggableRectangle : QRectF({}, freeRoom()));
    if (_options.raiseWindow)
        raise();
    _dragStage = stage();
    // The body's own handler stops a release from bubbling, so one over the window reaches the
    // stage only in the capture phase.
    for (const bool capture : {true, false})
        _dragStage->addEventListener(MouseEvent::MOUSE_UP, {this, &ZdWindowPanel::endDrag}, {capture});
}

void ZdWindowPanel::endDrag()
{
    // Without a drag nothing happens here, so activateListeners() need not check for one.
    if (const auto dragStage = std::exchange(_dragStage, {})) {
        dragStage->removeEventListeners(this);
        stopDrag();
        _cover->setPosition(-position());
    }
}

void ZdWindowPanel::activateListeners(bool state)
{
    _body->removeEventListeners(this);
    if (!state || !_options.draggable)
        return endDrag();
    _body->addEventListener(MouseEvent::MOUSE_DOWN, {this, &ZdWindowPanel::press});
    _body->addEventListener(MouseEvent::MOUSE_UP, {this, [](MouseEvent& event) { event.stopPropagation(); }});
}

void ZdWindowPanel::destroy()
{
    // Named with its class, so an override in a subclass is not called.
    ZdWindowPanel::activateListeners(false);
    removeEventListener(Event::ENTER_FRAME, {this, &ZdWindowPanel::keepOnPage});
    EventCentral::removeEventListeners(this);
    Tween::killTweensOf(this);
    Tween::killTweensOf(_body);
    _onOpen = _onClose = {};
    destroyAndReset(_closeButton);
    _body->removeChildren();
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
