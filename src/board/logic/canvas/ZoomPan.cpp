/*
 * Moves and scales the holder of the board to show a sector, a rectangle, a zoom step or a dragged
 * view. Sector, zoom level and default level are kept here, while the position and scale on screen
 * are the holder's own. Zooming and fitting set the level at once and then glide the holder there;
 * when a glide ends, viewSettled brings the tools on the page up to date. User moves are recorded
 * in the undo queue of the current document, a drag as one command on release.
 */
#include "board/logic/canvas/ZoomPan.h"

#include "board/Vistrel.h"
#include "board/buildingBlocks/IBuildingBlock.h"
#include "board/commands/ViewCommands.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/canvas/WorkAreaOverlayController.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/selection/SelectAndTransform.h"
#include "board/stageObjects/Decorations.h"
#include "board/stageObjects/StageObject.h"
#include "board/view/MainSystemHolder.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/toolbars/DrawToolBar.h"
#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "core/util/time/AsyncUtil.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "widgets/keyboardInternational/VirtualKeyboardManager.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

constexpr Duration PAN_TIME = 0.7s;
constexpr Duration NOTIFY_BUDGET = 10ms;

// Cuts to a whole number, halves it and rounds down, so margins fall on whole pixels: 7.9 gives 3,
// and -3.5 gives -2.
double halvedAsInteger(double value)
{
    return std::floor(std::trunc(value) / 2);
}

/// Between the standing toolbar and a panel kept clear of it.
constexpr double BAR_GAP = 5;

/// The page less the band that the standing toolbar covers where it stands at the page's left or right edge, as on
/// a 4:3 screen that the page fills: a panel kept on the page would lie under the toolbar there. A toolbar that the
/// teacher has put inside the page leaves it whole, as panels can go either side of it.
QRectF clearOfToolbar(QRectF page, const QRectF& bar)
{
    if (!page.intersects(bar))
        return page;
    // On a page from 0 to 1000, a bar from 10 to 60 is nearer to the edge than its own width of
    // 50, so the page starts at 65. A bar from 200 to 250 leaves it whole. The limit of 1 keeps
    // the page from turning inside out under a wide bar.
    if (bar.left() - page.left() <= bar.width())
        page.setLeft(std::min(bar.right() + BAR_GAP, page.right() - 1));
    else if (page.right() - bar.right() <= bar.width())
        page.setRight(std::max(bar.left() - BAR_GAP, page.left() + 1));
    return page;
}

} // namespace

ZoomPan::ZoomPan(Vistrel& mainApp) : _mainApp(mainApp), _notifier(make<AsyncUtil>())
{
    EventCentral::addEventListener(ZoomTypes::ZOOMINCANVAS, {this, &ZoomPan::zoomIn});
    ZdFlyoutArea::pageOnStage = {this, &ZoomPan::pageOnStage};
    VirtualKeyboardManager::boardView = {this, [this](const Ref<const DisplayObject>& object) -> std::optional<QRectF> {
                                             const Ref<MainSystemHolder> holder = _mainApp.mainSystemHolder;
                                             // Objects outside the board get no rectangle.
                                             if (!holder || !holder->stage() || !holder->contains(object))
                                                 return {};
                                             return viewport();
                                         }};
    // A tool scrolled or zoomed away that asks a question holds back the board's keys: the teacher must see it.
    ZdAlert::shownWithin = {this, &ZoomPan::bringIntoView};
}

std::optional<QRectF> ZoomPan::pageOnStage() const
{
    const Ref<MainSystemHolder> holder = _mainApp.mainSystemHolder;
    if (!holder || !holder->stage())
        return {};
    const QRectF sector = currentSectorRectangle();
    // The sector's corners are converted with the holder's present position and scale, so during a
    // glide the answer is the page as it stands at that moment.
    const QPolygonF corners({holder->localToGlobal(sector.topLeft()), holder->localToGlobal(sector.bottomRight())});
    const QRectF page = viewport().intersected(corners.boundingRect());
    const auto bar = standingToolbar();
    return bar ? clearOfToolbar(page, *bar) : page;
}

std::optional<QRectF> ZoomPan::standingToolbar() const
{
    const Ref<DrawToolBar> bar = _mainApp.myDrawToolbar;
    // A toolbar mounted in the menu bar covers nothing of the page, so it counts as none, as does
    // a hidden one.
    if (!bar || !bar->stage() || !bar->visible() || !_mainApp.menubar || _mainApp.menubar->toolbarIsMounted())
        return {};
    return bar->mcBack()->getBounds(bar->stage());
}

int ZoomPan::sectorIndex(const QString& name)
{
    return SECTORINDEXES.contains(name) ? int(SECTORINDEXES.indexOf(name)) : WorkAreas::MIDDLECENTER;
}

QRectF ZoomPan::currentSectorRectangle() const
{
    return _mainApp.myCanvasEngine->getSectorRectangleByIndex(_currentSector);
}

QRectF ZoomPan::viewport() const
{
    const Ref<Stage> stage = Stage::main();
    const double height = stage->stageHeight() - _mainApp.getMenuBarHeight() - Config::topBarMenuSize;
    // The sides are at least 1, so that a tiny window cannot bring the fitted scale to zero or
    // below.
    return {0, double(Config::topBarMenuSize), std::max(1.0, double(stage->stageWidth())), std::max(1.0, height)};
}

// Besides giving the scale, it stores it as the current zoom level, before the holder moves. The
// smaller ratio wins, so the whole sector fits: in a view of 1280 by 720, a sector of 1024 by 768
// gets 0.9375 and is shown at 960 by 720.
double ZoomPan::fitScale()
{
    const QSizeF sector = currentSectorRectangle().size();
    _currentZoomLevel = std::min(viewport().height() / sector.height(), viewport().width() / sector.width());
    _fittedSize = sector * _currentZoomLevel;
    return _currentZoomLevel;
}

void ZoomPan::zoomToBounds(const QString& gridLocation, const Fit& options)
{
    const Ref<MainSystemHolder> holder = _mainApp.mainSystemHolder;
    if (!options.keepSelection)
        _mainApp.mySat->transformToolSetTarget(nullptr);
    const double scale = fitScale();
    // A lesson whose page has another shape, opened or shown again in its tab, is fitted anew: at that fit it is not
    // zoomed out.
    if (const QSizeF sectorSize = currentSectorRectangle().size();
        options.updateDefaultScaleFactor || sectorSize != _defaultSectorSize) {
        // The default level is what the overlay compares with; it must be set before the overlay
        // is updated below.
        _defaultZoomLevel = scale;
        _defaultSectorSize = sectorSize;
    }

    // Read before the sector changes, as undoing has to name the sector being left.
    const QString previousSector = currentSectorName();
    _currentSector = sectorIndex(gridLocation);
    // Dragging leaves the overlay ignored; going to a sector makes it count again.
    holder->workAreaOverlayController()->setIgnoreOverlay(false);
    holder->workAreaOverlayController()->updateOverlayPositions(currentSectorName(), options.zoomTime);
    if (_mainApp.menubar)
        _mainApp.menubar->setActiveWorkarea(_currentSector);

    const QRectF sector = currentSectorRectangle();
    // Puts the middle of the sector in the middle of the view, one pixel to the right. With the
    // view's centre at 640, 400 and a scale of 1.25, the sector centred on 1536, 288 gives -1279,
    // 40.
    const QPointF position = viewport().center() + QPointF(1, 0) - sector.center() * scale;
    if (options.addToCommandQueue) {
        _mainApp.myDocumentManager->currentUndoQueue()->addCommand(
            make<CommandZoomPan>(_mainApp, CommandZoomPan::View{scale, position, currentSectorName()},
                                 CommandZoomPan::View{holder->scaleX(), holder->position(), previousSector}));
    } else {
        zoomAndPan(scale, position, options.zoomTime);
    }
    EventCentral::dispatchEvent(
        NavigatePageEvent(_currentSector, int(sector.width()), int(sector.height()), scale,
                          _mainApp.myDocumentManager->currentPageManager()->currentPageNumber()));
}

void ZoomPan::zoomToBoundsFromRect(const QRectF& rect)
{
    const Ref<MainSystemHolder> holder = _mainApp.mainSystemHolder;
    const double scale = fitScale();
    const QSizeF sector = currentSectorRectangle().size();
    // Replaces the size that fitScale has just stored. With a view of 1280 by 720, sectors of 1024
    // by 576 and a menu bar of 64, it is 1280 by 640.
    _fittedSize =
        QSizeF(sector.width(), sector.height() - _mainApp.getMenuBarHeight()) * (viewport().height() / sector.height());
    // The room is counted from below the bar of tabs, as the page's own fit is: from the window's top the centred
    // rectangle, as tall as a tool's start screen, stood with its top against or under that bar.
    const QPointF margin(halvedAsInteger(_fittedSize.width() - rect.width() * scale) +
                             halvedAsInteger(viewport().width() - _fittedSize.width()),
                         viewport().top() + halvedAsInteger(_fittedSize.height() - rect.height() * scale));
    _mainApp.myDocumentManager->currentUndoQueue()->addCommand(
        make<CommandZoomPan>(_mainApp, CommandZoomPan::View{scale, margin - rect.topLeft() * scale},
                             CommandZoomPan::View{holder->scaleX(), holder->position()}));
    // The view no longer matches a sector, so nothing is dimmed around one.
    holder->workAreaOverlayController()->clearOverlay();
}

void ZoomPan::bringIntoView(const Ref<DisplayObject>& object)
{
    const auto page = _mainApp.currentPage();
    const auto layer = page ? page->smartObjectsLayer() : nullptr;
    const auto stage = Stage::main();
    // Only objects on the current page can be brought into view by moving the board; for others
    // the view stays.
    if (!object || !layer || !stage || !object->stage() || !layer->contains(object))
        return;
    // A question kept against the page's edge may reach past it by a rounding: it shows, and the view stays.
    if (!viewport().adjusted(-1, -1, 1, 1).contains(object->getBounds(stage)))
        zoomToBoundsFromRect(object->getBounds(layer));
}

void ZoomPan::zoomIn()
{
    if (_currentZoomLevel < MAX_ZOOM)
        recordZoom(std::min(ZOOM_STEP, MAX_ZOOM - _currentZoomLevel));
}

void ZoomPan::zoomOut()
{
    if (_currentZoomLevel > MIN_ZOOM)
        recordZoom(std::max(-ZOOM_STEP, MIN_ZOOM - _currentZoomLevel));
}

void ZoomPan::recordZoom(double step)
{
    // The queue only records the command, so the step itself is made below. Steps are relative:
    // 0.1 takes level 2 to 2.2.
    _mainApp.myDocumentManager->currentUndoQueue()->addCommand(make<CommandZoom>(_mainApp, step));
    zoom(step);
}

void ZoomPan::zoom(double zoomStep)
{
    const Ref<MainSystemHolder> holder = _mainApp.mainSystemHolder;
    const QPointF center = QPointF(Stage::main()->stageWidth(), Stage::main()->stageHeight()) / 2;
    _currentZoomLevel *= 1 + zoomStep;
    // Scales the holder's distance from the middle of the stage, so the point shown there stays
    // put. With the middle at 640 and the holder at 140, a step of 0.1 moves the holder to 90.
    zoomAndPan(_currentZoomLevel, center + (holder->position() - center) * (1 + zoomStep), 0s);
    // Runs after the level has changed, so zooming out below the fitted level removes the bands
    // and returning to it draws them again.
    holder->workAreaOverlayController()->updateOverlayPositions(currentSectorName(), 0s, 0s);
}

void ZoomPan::zoomAndPan(double scaleFactor, QPointF position, Duration zoomTime)
{
    // Two glides at once would both set the holder's position and scale, so the old one has to
    // stop first.
    Tween::killTweensOf(_mainApp.mainSystemHolder);
    Tween::to(_mainApp.mainSystemHolder, zoomTime,
              {.x = position.x(),
               .y = position.y(),
               .scale = scaleFactor,
               .ease = Ease::expoOut,
               .onComplete = {this, &ZoomPan::viewSettled}});
}

void ZoomPan::setPanValueTo(QPointF position)
{
    zoomAndPan(_mainApp.mainSystemHolder->scaleX(), position, PAN_TIME);
}

void ZoomPan::panSetOffset(QPointF offset)
{
    // Moves at once, without a glide, an undo command or a call of viewSettled.
    _mainApp.mainSystemHolder->setPosition(_mainApp.mainSystemHolder->position() + offset);
}

void ZoomPan::viewSettled()
{
    _mainApp.mySat->redrawTools();
    const auto pages = _mainApp.myDocumentManager->currentPageManager();
    const auto layer = pages ? pages->currentSmartObjectsLayer() : nullptr;
    if (!layer)
        return;
    // The buttons of building blocks keep their size on the screen.
    for (const auto& object : layer->listObjectsAndMembers()) {
        if (const auto carrier = object.as<IBuildingBlockable>(); carrier && carrier->buildingBlock())
            carrier->buildingBlock()->checkScale();
    }
    // Collected into a list of its own, so that the indexes below stay valid and the objects alive
    // even if the page's children change before all have been told.
    std::vector<Ref<IRespondToTransformComplete>> objects;
    for (const auto& child : layer->children()) {
        if (auto object = child.as<IRespondToTransformComplete>())
            objects.push_back(std::move(object));
    }
    if (objects.empty())
        return;
    // The notices are spread out by a time budget, so that a page full of tools does not hold up
    // the board in one go.
    _notifier->createGreenThread(
        {.process = {this, [objects](int index) { objects[index]->respondToTransformComplete(); }},
         .itemCount = int(objects.size()),
         .budget = NOTIFY_BUDGET});
}

void ZoomPan::setPanningActive(bool active)
{
    _panningActive = active;
    // Listening in the capture phase gets the press before the objects on the board do, and
    // startPan then keeps it from them.
    _mainApp.mainSystemHolder->setEventListener(active, MouseEvent::MOUSE_DOWN, {this, &ZoomPan::startPan},
                                                {.capture = true});
    // A drag still going on when the mode ends is finished here, so its move is recorded and its
    // listeners are removed.
    if (!active)
        endPan();
}

void ZoomPan::startPan(MouseEvent& event)
{
    event.stopPropagation();
    // A glide that went on would pull against the hand.
    Tween::killTweensOf(_mainApp.mainSystemHolder, true);
    // Both starting points are kept: pan works from them, and endPan needs the holder's for the
    // undo command.
    _drag = {event.stagePoint(), _mainApp.mainSystemHolder->position()};
    Stage::main()->addEventListener(MouseEvent::MOUSE_MOVE, {this, &ZoomPan::pan});
    // Registered for both phases, so endPan may be called twice for one release; the second call
    // finds no drag and returns.
    for (const bool capture : {true, false})
        Stage::main()->addEventListener(MouseEvent::MOUSE_UP, {this, &ZoomPan::endPan}, {.capture = capture});
}

void ZoomPan::pan(MouseEvent& event)
{
    const Ref<MainSystemHolder> holder = _mainApp.mainSystemHolder;
    holder->workAreaOverlayController()->clearOverlay();
    // Stays ignored after the drag, so zoom steps draw no bands until a sector is chosen again.
    holder->workAreaOverlayController()->setIgnoreOverlay(true);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): it pans only while dragging
    holder->setPosition(_drag->holder + event.stagePoint() - _drag->pointer);
    if (!Config::tabletVersion)
        event.updateAfterEvent();
}

void ZoomPan::endPan()
{
    if (!_drag)
        return;
    Stage::main()->removeEventListeners(this);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checked above
    const QPointF start = std::exchange(_drag, std::nullopt)->holder, end = _mainApp.mainSystemHolder->position();
    // A press without movement leaves the position as it was and adds nothing to the history.
    if (start != end)
        _mainApp.myDocumentManager->currentUndoQueue()->addCommand(make<CommandPan>(_mainApp, start, end));
}

} // namespace vistrel
