/*
 * Places finished strokes on the page and remembers them until the pen is put away. Then
 * assignGroups() numbers the strokes that belong together, and each number with objects still on
 * the page becomes one command in the undo queue.
 */
#include "board/logic/drawing/DrawGroupRecorder.h"

#include "board/Vistrel.h"
#include "board/commands/objects/GroupCommands.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/drawing/StrokePlacement.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/Decorations.h"
#include "board/stageObjects/StageObject.h"
#include "board/view/MainSystemHolder.h"
#include "platform/time/Clock.h"

namespace vistrel {

namespace {

// Release times are cut to whole units of 1.024 seconds, so the window is coarse: 4096 and 7100 ms
// become 4 and 6, which is close enough, while 5000 and 7200 ms become 4 and 7, which is not.
constexpr int TIME_UNIT_MILLIS = 1024;
constexpr int TIME_WINDOW = 3;
constexpr double MAX_GAP_ACROSS = 150, MAX_GAP_DOWN = 100;

/// An overlap counts as a gap of its size.
double gap(double start, double length, double laterStart, double laterLength)
{
    // From 0 to 100 against a later start of 130 gives 30; against a later start of 60 it gives
    // 40, the overlap.
    return std::abs(start > laterStart ? start - (laterStart + laterLength) : laterStart - (start + length));
}

bool areClose(const QRectF& earlier, const QRectF& later)
{
    return gap(earlier.x(), earlier.width(), later.x(), later.width()) < MAX_GAP_ACROSS &&
           gap(earlier.y(), earlier.height(), later.y(), later.height()) < MAX_GAP_DOWN;
}

/// Each stroke passes its group on to the first close one after it. Gives the number of groups.
int assignGroups(const std::vector<Ref<DrawingModel>>& strokes)
{
    int count = 0;
    for (auto earlier = strokes.begin(); earlier != strokes.end(); ++earlier) {
        DrawingModel& stroke = **earlier;
        // Stopping at the first stroke outside the window relies on the recording being in order
        // of release.
        for (auto later = earlier + 1; later != strokes.end() && (*later)->timeUp - stroke.timeUp < TIME_WINDOW;
             ++later) {
            if (!areClose(stroke.bounds, (*later)->bounds))
                continue;
            // Groups grow as chains: if A is close to B and B to C, all three get number 0, even
            // when A and C are far apart.
            if (!stroke.hasGroup())
                stroke.groupID = count++;
            (*later)->groupID = stroke.groupID;
            break;
        }
    }
    return count;
}

} // namespace

void DrawGroupRecorder::placeAndRecord(const Ref<DrawingModel>& stroke)
{
    StrokePlacement::moveOriginToPage(_mainApp, *stroke);
    const Ref<StageObject> object = StrokePlacement::addToPage(_mainApp, stroke);
    // Undoes the scale of the holder, since the stroke was drawn in stage pixels: at a scale of 2
    // the object gets 0.5. The bounds below are measured after this, so they include it.
    object->setScale(1 / _mainApp.mainSystemHolder->scaleY());
    stroke->timeUp = int(Clock::millis() / TIME_UNIT_MILLIS);
    stroke->bounds = object->getBounds(object->parent());
    stroke->stageObject = object;
    recordDrawing(stroke);
}

void DrawGroupRecorder::convertRecordedDrawingsToGroups()
{
    // Emptied before anything else, so that a second call does not group the same strokes again,
    // even when this one returns early.
    const auto strokes = std::exchange(_recording, {});
    std::vector<std::vector<Ref<StageObject>>> groups(assignGroups(strokes));
    const Ref<Page> page = groups.empty() ? nullptr : _mainApp.currentPage();
    if (!page)
        return;
    for (const auto& stroke : strokes) {
        // What was undone or erased meanwhile, or lies on another page, stays out.
        const Ref<StageObject> object = stroke->stageObject;
        if (!stroke->hasGroup() || !object || object->parent() != page->smartObjectsLayer())
            continue;
        if (const auto touchable = object.as<IStageObjectMultiTouch>())
            touchable->multiTouchTransformActive(false);
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): hasGroup() was checked above
        groups.at(*stroke->groupID).push_back(object);
    }
    for (const auto& objects : groups) {
        if (!objects.empty())
            _mainApp.myDocumentManager->currentUndoQueue()->addCommand(
                make<CommandGroup>(_mainApp, page, objects, false));
    }
}

} // namespace vistrel
