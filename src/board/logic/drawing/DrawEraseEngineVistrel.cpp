/*
 * Ties the eraser to the board: it offers the strokes of the current page, destroys those that are
 * hit and holds the menus back while the pointer erases. Pointer and stylus presses both go
 * through doDown(), and _stylusPressed tells erasingStarts() which of them it is.
 */
#include "board/logic/drawing/DrawEraseEngineVistrel.h"

#include "board/Vistrel.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObject.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/view/MainSystemHolder.h"
#include "core/config/Config.h"
#include "core/constants/StageObjectTypes.h"
#include "platform/display/Stage.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

constexpr double STYLUS_SIZE = 14;

Ref<StageObjectGroup> groupAround(const Ref<DisplayObject>& object)
{
    // The group is either the direct parent or one level above it; null means that the object is
    // in no group.
    const auto holder = object ? object->parent() : nullptr;
    if (const auto group = holder.as<StageObjectGroup>())
        return group;
    return holder ? holder->parent().as<StageObjectGroup>() : nullptr;
}

} // namespace

DrawEraseEngineVistrel::DrawEraseEngineVistrel(Vistrel& mainApp)
    : DrawEraseEngine(Stage::main(), mainApp.mainSystemHolder->mouseLayer(), mainApp.mainSystemHolder->hitLayer()),
      _mainApp(mainApp)
{}

void DrawEraseEngineVistrel::doExternalMouseDown(const Callback<void()>& onUp, double customBrushSize)
{
    // Set ahead of doDown(), so that erasingEnded() finds it however soon the press ends.
    _onUp = onUp;
    doDown(Stage::main()->mousePosition(),
           {.size = customBrushSize != 0 ? customBrushSize : brushSize(), .endsAtRollOut = false});
}

void DrawEraseEngineVistrel::doExternalStylusMove(QPointF stagePoint)
{
    // The first move stands in for the press. The flag is already set when doDown() runs, so
    // erasingStarts() leaves the menus alone.
    if (std::exchange(_stylusPressed, true))
        return doMove(stagePoint);
    setBrushSize(STYLUS_SIZE);
    doDown(stagePoint, {});
}

void DrawEraseEngineVistrel::doExternalStylusUp()
{
    doUp();
    _stylusPressed = false;
}

std::vector<Ref<IDrawPathRenderer>> DrawEraseEngineVistrel::eraseList()
{
    using namespace DrawPathSubTypes;
    std::vector<Ref<IDrawPathRenderer>> strokes;
    for (const auto& object : _mainApp.currentPage()->smartObjectsLayer()->listObjects(
             {StageObjectTypes::DRAWPATH_OBJECT}, {LIJN, LIJNDOTTED, MARKER, PEN, PENARROW, POTLOOD}, true)) {
        if (auto stroke = object.as<IDrawPathRenderer>())
            strokes.push_back(std::move(stroke));
    }
    return strokes;
}

bool DrawEraseEngineVistrel::fastDetect() const
{
    return Config::tabletVersion;
}

void DrawEraseEngineVistrel::strokeErased(const Ref<IDrawPathRenderer>& stroke)
{
    // A group without members would stay on the page unseen, and still be selected, saved and opened.
    auto group = groupAround(stroke.as<DisplayObject>());
    // The group was looked up before this, while the stroke still had its parent.
    stroke->destroy();
    // Works outward: if a group held only a group that held only this stroke, both go. It stops at
    // the first group with a member left.
    while (group && group->getObjectsInGroup().empty()) {
        auto outer = groupAround(group);
        group->destroy();
        group = std::move(outer);
    }
}

void DrawEraseEngineVistrel::erasingStarts()
{
    if (_stylusPressed)
        return;
    ZdFlyoutArea::hideAll();
    _mainApp.disableMenus();
    _menusDisabled = true;
}

void DrawEraseEngineVistrel::erasingEnded()
{
    // Gives the menus back only if this press took them, which a stylus press does not.
    if (std::exchange(_menusDisabled, false))
        _mainApp.enableMenus();
    // When a change of tool ended the press, the caller's way back to the earlier tool would undo that change.
    const auto onUp = std::exchange(_onUp, nullptr);
    if (listening())
        onUp();
}

} // namespace vistrel
