/*
 * Shows a curtain whose sheet follows its handle. A press on the handle starts a drag and adds
 * move and release listeners to the stage; each move resizes the sheet from the handle's position,
 * and endDrag() undoes all of this however the drag ends. The stage held for the drag doubles as
 * the flag that one is running. Loading restores handle and sheet separately, so a saved sheet may
 * differ from what the handle gives until the next drag.
 */
#include "tools/afdekgordijn/AfdekgordijnDocClass_409.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/afdekgordijn/CurtainState.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

/// A reopened document cuts the handle's position to whole pixels, so the handle only ever stands on them: where the
/// drawing puts it, which may come out a hair off, and wherever the pointer leaves it.
QPointF whole(QPointF point)
{
    return {std::round(point.x()), std::round(point.y())};
}

} // namespace

void registerAfdekgordijn()
{
    // Both ids use the same class; the picture named in each tool's configuration tells them
    // apart.
    for (const int id : {409, 410})
        TabletToolLoader::add<AfdekgordijnDocClass_409>(id);
}

AfdekgordijnDocClass_409::AfdekgordijnDocClass_409()
{
    _loadLanguage = false;
    useMenuBar = false;
    _useFixedBounds = false;
}

void AfdekgordijnDocClass_409::appInit()
{
    _curtain = _app->addChild(assetLibrary->instanceClip(toText(config["afdekGordijn"])));
    // A picture without a handle is still shown, but it cannot be dragged and loading leaves it
    // alone.
    if (const auto handlePicture = handle())
        handlePicture->setPosition(whole(handlePicture->position()));
    onLoaded();
}

Ref<DisplayObject> AfdekgordijnDocClass_409::sheet() const
{
    return _curtain ? _curtain->getChildByName("gordijn") : Ref<DisplayObject>();
}

Ref<Sprite> AfdekgordijnDocClass_409::handle() const
{
    return _curtain ? _curtain->getChildByName("moveIcon").as<Sprite>() : Ref<Sprite>();
}

// A 4:3 page is taller than a wide one: the sheet must reach its bottom too.
QRectF AfdekgordijnDocClass_409::handleRange() const
{
    const auto lesson = document();
    const bool sized = lesson && lesson->sectorWidth() > 0 && lesson->sectorHeight() > 0;
    // Until the document has a real size, the wide page serves as the range.
    return CurtainState::handleRange(sized ? QSizeF(lesson->sectorWidth(), lesson->sectorHeight())
                                           : CurtainState::WIDE_PAGE);
}

// A handle dragged under the bar at the foot, or past the page's edge, could not be taken again: while dragged it
// stays whole on the page as it shows, within its own range. Where it already stands stays in reach, so that a press
// never makes it jump.
QRectF AfdekgordijnDocClass_409::dragRange() const
{
    const QRectF range = handleRange();
    // The handle must exist here; the call comes from a press on it.
    const auto picture = handle();
    const auto page = ZdFlyoutArea::pageOnStage();
    if (!page || !picture->parent())
        return range;
    const auto parent = picture->parent();
    const QRectF shown = QRectF(parent->globalToLocal(page->topLeft()), parent->globalToLocal(page->bottomRight()));
    const QPointF at = picture->position();
    const QRectF drawn = picture->getBounds(parent);
    // On whole pixels, where the handle comes to stand.
    const double left = std::max(range.left(), std::ceil(shown.left() + at.x() - drawn.left()));
    const double top = std::max(range.top(), std::ceil(shown.top() + at.y() - drawn.top()));
    const double right = std::min(range.right(), std::floor(shown.right() - (drawn.right() - at.x())));
    const double bottom = std::min(range.bottom(), std::floor(shown.bottom() - (drawn.bottom() - at.y())));
    // The visible page is too small to hold the handle, so no limit would fit and the full range
    // applies.
    if (left > right || top > bottom)
        return range;
    return QRectF(QPointF(std::min(left, at.x()), std::min(top, at.y())),
                  QPointF(std::max(right, at.x()), std::max(bottom, at.y())));
}

void AfdekgordijnDocClass_409::updateSheet()
{
    const auto sheetPicture = sheet();
    const auto handlePicture = handle();
    if (!sheetPicture || !handlePicture)
        return;
    // Rounded before the sheet is measured, so that sheet and handle agree on the same whole
    // pixels.
    handlePicture->setPosition(whole(handlePicture->position()));
    const QSizeF size = CurtainState::sheetFor(handlePicture->position());
    sheetPicture->setWidth(size.width());
    sheetPicture->setHeight(size.height());
}

void AfdekgordijnDocClass_409::handlePressed(MouseEvent& event)
{
    event.stopPropagation();
    const auto stage = this->stage();
    // A second press during a drag is ignored, which keeps the listeners to one set.
    if (!stage || dragging())
        return;
    _dragStage = stage;
    handle()->startDrag(false, dragRange());
    stage->addEventListener(MouseEvent::MOUSE_MOVE, {this, &AfdekgordijnDocClass_409::pointerMoved});
    // Capturing lets the stage see the release before the objects under the pointer do.
    stage->addEventListener(MouseEvent::MOUSE_UP, {this, &AfdekgordijnDocClass_409::released}, {.capture = true});
    // A loaded sheet may have its own size; from the press on it follows the handle again.
    updateSheet();
}

void AfdekgordijnDocClass_409::pointerMoved(MouseEvent& event)
{
    const Ref<Stage> stage = _dragStage;
    // A release outside the stage might not arrive, so leaving it ends the drag. endDrag() has
    // then already fitted the sheet.
    if (stage && !QRectF(0, 0, stage->stageWidth(), stage->stageHeight()).contains(event.stagePoint())) {
        endDrag();
        return;
    }
    updateSheet();
}

void AfdekgordijnDocClass_409::released(MouseEvent& event)
{
    // The release ends the drag and nothing else: the page and its objects under the pointer never see it.
    event.stopPropagation();
    event.preventDefault();
    endDrag();
}

void AfdekgordijnDocClass_409::pointerLeft(MouseEvent& event)
{
    const Ref<Stage> stage = _listenedStage;
    if (!dragging() || !stage)
        return;
    const QPointF at = event.stagePoint();
    // A mouse-out also reaches the stage when the pointer merely passes from one object to
    // another. Only a point on or beyond the edge counts as leaving.
    if (at.x() <= 0 || at.y() <= 0 || at.x() >= stage->stageWidth() || at.y() >= stage->stageHeight())
        endDrag();
}

void AfdekgordijnDocClass_409::endDrag()
{
    const Ref<Stage> stage = _dragStage;
    // Cleared first, so a repeated call returns early. The local reference keeps the stage for the
    // clean-up below.
    _dragStage = {};
    if (!stage)
        return;
    handle()->stopDrag();
    updateSheet();
    stage->removeEventListener(MouseEvent::MOUSE_MOVE, {this, &AfdekgordijnDocClass_409::pointerMoved});
    // The capture option must match the one used for adding, or the listener would stay.
    stage->removeEventListener(MouseEvent::MOUSE_UP, {this, &AfdekgordijnDocClass_409::released}, {.capture = true});
}

void AfdekgordijnDocClass_409::activateListeners(bool state)
{
    const auto handlePicture = handle();
    if (!handlePicture)
        return;
    handlePicture->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &AfdekgordijnDocClass_409::handlePressed});
    if (!state)
        endDrag();
    // Listeners come off the stage they were put on, which is remembered because the tool may no
    // longer be on a stage by then.
    if (const auto stage = state ? this->stage() : Ref<Stage>(_listenedStage)) {
        stage->setEventListener(state, MouseEvent::MOUSE_OUT, {this, &AfdekgordijnDocClass_409::pointerLeft});
        _listenedStage = state ? Weak<Stage>(stage) : Weak<Stage>();
    }
}

void AfdekgordijnDocClass_409::setLoadedData(const Xml& state)
{
    const auto sheetPicture = sheet();
    const auto handlePicture = handle();
    if (!handlePicture)
        return;
    const auto drawnSheet =
        sheetPicture ? std::optional(QSizeF(sheetPicture->width(), sheetPicture->height())) : std::optional<QSizeF>();
    // The picture as it stands now supplies the values that the saved state lacks or has
    // unreadable.
    const auto curtain =
        CurtainState::read(state, {.handle = handlePicture->position(), .sheet = drawnSheet}, handleRange());
    if (curtain.handle)
        handlePicture->setPosition(*curtain.handle);
    if (curtain.sheet && sheetPicture) {
        sheetPicture->setWidth(curtain.sheet->width());
        sheetPicture->setHeight(curtain.sheet->height());
    } else {
        // Without a saved size the sheet is derived: a handle at 300, 200 gives a sheet of 350 by
        // 250.
        updateSheet();
    }
}

QString AfdekgordijnDocClass_409::saveState()
{
    const auto sheetPicture = sheet();
    const auto handlePicture = handle();
    if (!sheetPicture || !handlePicture)
        return "<saveState></saveState>";
    return CurtainState::stateText(handlePicture->position(), {sheetPicture->width(), sheetPicture->height()});
}

void AfdekgordijnDocClass_409::destroy()
{
    // Comes first because ending a drag still needs the handle, which is looked up inside the
    // curtain.
    activateListeners(false);
    if (_curtain) {
        DestroyUtil::deepDestroyContainer(_curtain);
        _curtain->removeFromParent();
    }
    ToolAppBase::destroy();
}

} // namespace vistrel
