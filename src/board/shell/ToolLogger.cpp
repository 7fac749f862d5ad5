/*
 * Gathers tool ids in a list and restarts a delayed report() with each new one, so a steady run of
 * openings puts the request off.
 */
#include "board/shell/ToolLogger.h"

#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/loaders/LoaderPool.h"
#include "platform/time/EventLoop.h"

namespace vistrel {

void ToolLogger::loadedTool(int id)
{
    _ids.append(QString::number(id));
    EventLoop::cancelAll(this);
    EventLoop::delayedCall(30s, {this, &ToolLogger::report});
}

void ToolLogger::report()
{
    EventLoop::cancelAll(this);
    if (_ids.isEmpty())
        return;
    // The exchange empties the list while joining it, so ids 3, 7 and 3 go out once as "3,7,3",
    // with the repeat kept.
    const QString query = "?user_id=" + QString::number(UserConfig::userID) +
                          "&targetgroup=" + encodeURIComponent(UserConfig::targetGroup) +
                          "&tool_ids=" + std::exchange(_ids, {}).join(',');
    LoaderPool::getInstance()->loadData(Config::dataURL(Config::toolsCountCall) + query, LoaderPool::JSON, {});
}

} // namespace vistrel
