/*
 * Ties a tool id to a weakly held tool and forms the ids of its activities.
 */
#include "toolFramework/taviro/TaviroToolModel.h"

#include "platform/time/Clock.h"
#include "toolFramework/taviro/ITaviroTool.h"

namespace vistrel {

TaviroToolModel::TaviroToolModel(QString toolID, const Ref<ITaviroTool>& tool) : _toolID(std::move(toolID)), _tool(tool)
{}

QString TaviroToolModel::newToolStateId(const QString& toolID)
{
    return toolID + "_" + QString::number(Clock::now().toMSecsSinceEpoch());
}

bool TaviroToolModel::sameTool(const TaviroToolModel& other) const
{
    // The first test keeps two models whose tools are both gone from matching as null.
    return _tool.object() && _tool.object() == other._tool.object();
}

} // namespace vistrel
