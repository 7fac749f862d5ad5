/*
 * Holds the registered tools and at most one active model, and routes pupils' messages to that
 * one. Activation first ends another model's activity, which lowers its flag and tells its tool. A
 * message is delivered only when its toolID equals the active model's.
 */
#include "board/taviro/_logic/TaviroToolsController.h"

#include "platform/data/Values.h"
#include "toolFramework/ToolAppBase.h"

#include <algorithm>

namespace vistrel {

void TaviroToolsController::remove(const Ref<TaviroToolModel>& model)
{
    const auto found = std::find(_tools.begin(), _tools.end(), model);
    if (found != _tools.end())
        _tools.erase(found);
    if (_activeTool && model && (_activeTool == model || _activeTool->sameTool(*model)))
        _activeTool.reset();
}

void TaviroToolsController::activateTool(const Ref<TaviroToolModel>& model)
{
    // Models are compared by identity here, so activating the same one again tells its tool
    // nothing.
    if (_activeTool == model)
        return;
    deactivateTool();
    _activeTool = model;
}

void TaviroToolsController::deactivateTool()
{
    // The member is emptied before the tool is told, so a tool that looks for the active one from
    // inside onTaviroChanged() finds none.
    const auto active = std::exchange(_activeTool, {});
    if (!active)
        return;
    active->taviroActive = false;
    if (const auto tool = active->tool())
        tool->onTaviroChanged();
}

bool TaviroToolsController::tryForwardReceivedToolMessage(const TaviroMessageModel& message)
{
    if (!_activeTool || _activeTool->toolID() != toText(message.body().value("toolID")))
        return false;
    const auto tool = _activeTool->tool();
    // The id matched but the tool object is gone: the message counts as handled and is dropped.
    if (!tool)
        return true;
    tool->onTaviroMessage(message);
    // What a pupil sent may change what the lesson keeps of the tool.
    for (Ref<DisplayObject> inside = tool.as<DisplayObject>(); inside; inside = inside->parent()) {
        if (const auto app = inside.as<ToolAppBase>()) {
            app->noteReached();
            break;
        }
    }
    return true;
}

} // namespace vistrel
