#include "board/logic/drawing/DrawEraseEngineVistrel.h"

#include "board/Vistrel.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObject.h"
#include "board/view/MainSystemHolder.h"
#include "core/config/Config.h"
#include "core/constants/StageObjectTypes.h"
#include "platform/display/Stage.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

constexpr double STYLUS_SIZE = 14;

} // namespace

DrawEraseEngineVistrel::DrawEraseEngineVistrel(Vistrel& mainApp)
    : DrawEraseEngine(Stage::main(), mainApp.mainSystemHolder->mouseLayer(), mainApp.mainSystemHolder->hitLayer()),
      _mainApp(mainApp)
{}

void DrawEraseEngineVistrel::doExternalMouseDown(const Callback<void()>& onUp, double customBrushSize)
{
    _onUp = onUp;
    doDown(Stage::main()->mousePosition(),
           {.size = customBrushSize != 0 ? customBrushSize : brushSize(), .endsAtRollOut = false});
}

void DrawEraseEngineVistrel::doExternalStylusMove(QPointF stagePoint)
{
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
    if (std::exchange(_menusDisabled, false))
        _mainApp.enableMenus();
    // When a change of tool ended the press, the caller's way back to the earlier tool would undo that change.
    const auto onUp = std::exchange(_onUp, nullptr);
    if (listening())
        onUp();
}

} // namespace vistrel
