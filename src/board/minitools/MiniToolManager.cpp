/*
 * Keeps at most one tool for each id, and decides when it is made, shown and hidden. A closed tool
 * stays in its slot until it destroys itself and reports that through destroyMiniTool(), so
 * opening it before then brings back the same object. Tools add themselves to the layer as they
 * are constructed, which is why the layer is made first.
 */
#include "board/minitools/MiniToolManager.h"

#include "board/Vistrel.h"
#include "board/logic/ToolManager.h"
#include "board/minitools/MathCompass.h"
#include "board/minitools/MiniToolStopwatch.h"
#include "board/minitools/Protractor.h"
#include "board/minitools/Rulers.h"
#include "board/view/toolbars/DrawToolBar.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/display/Stage.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

MiniToolManager::MiniToolManager(Vistrel& mainApp)
    : _mainApp(mainApp), _layer(mainApp.miniToolHolder->addChild(make<Sprite>()))
{
    // The holder itself takes no presses, but the tools in it still do.
    mainApp.miniToolHolder->setMouseEnabled(false);
    EventCentral::addEventListener(EventTypes::STAGESCALEDEVENT, {this, &MiniToolManager::stageScaled});
}

Ref<IMiniTool> MiniToolManager::create(int id) const
{
    switch (id) {
    case SETSQUARE:
        return make<SetSquareMain>(_mainApp);
    case RULER:
        return make<RulerMain>(_mainApp);
    case COMPASS:
        return make<MathCompass>(_mainApp);
    case PROTRACTOR:
        return make<Protractor>(_mainApp);
    // activateTool() checks the id before it calls this, so only STOPWATCH gets here.
    default:
        return make<MiniToolStopwatch>(_mainApp);
    }
}

void MiniToolManager::toggleTool(int id)
{
    if (!isId(id))
        return;
    // A tool that is closed but not yet destroyed counts as off.
    if (!_tools[id] || !_tools[id]->isActive()) {
        activateTool(id);
        return;
    }
    // Closed from its list, a tool takes the list away as opening it does, so that the board is not left without a
    // mode under a list that waits for another press.
    deactiveateTool(id);
    _mainApp.myDrawToolbar->miniToolsFlyout()->close();
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
}

void MiniToolManager::activateTool(int id)
{
    if (isId(id)) {
        if (!_tools[id])
            _tools[id] = create(id);
        const auto stage = _mainApp.stage();
        // Tools are placed in the layer's units. With the layer unmoved and at scale 2, the middle
        // of a 1000 by 600 stage becomes 250, 150.
        _tools[id]->activateTool(_layer->globalToLocal(QPoint(stage->stageWidth() / 2, stage->stageHeight() / 2)));
        // A tool that is opened while the tools are disabled shows itself, but takes no presses
        // until they are enabled.
        _tools[id]->activateListeners(_enabled);
        _mainApp.myDrawToolbar->updateMiniToolButton(id, true);
    }
    _mainApp.myDrawToolbar->miniToolsFlyout()->close();
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
}

void MiniToolManager::deactiveateTool(int id)
{
    if (!isId(id))
        return;
    // The slot may be empty, yet the button is switched off all the same.
    if (_tools[id])
        _tools[id]->deactivateTool();
    _mainApp.myDrawToolbar->updateMiniToolButton(id, false);
}

void MiniToolManager::destroyMiniTool(int id)
{
    if (isId(id))
        _tools[id].reset();
}

std::vector<Ref<IMiniTool>> MiniToolManager::activeTools() const
{
    std::vector<Ref<IMiniTool>> active;
    std::ranges::copy_if(_tools, std::back_inserter(active), [](const auto& tool) { return tool && tool->isActive(); });
    return active;
}

void MiniToolManager::setMiniToolsEnabled(bool enabled)
{
    _enabled = enabled;
    _layer->setMouseEnabled(enabled);
    _layer->setMouseChildren(enabled);
    // Closed tools can be left out, since activateTool() gives them the present state when they
    // come back.
    for (const auto& tool : activeTools())
        tool->activateListeners(enabled);
}

void MiniToolManager::stageScaled()
{
    // Scaled first, because onResize() measures the tools as they now stand on the stage and
    // divides by this scale.
    _layer->setScale(_mainApp.getMenuScalingFactor());
    for (const auto& tool : activeTools())
        tool->onResize();
}

} // namespace vistrel
