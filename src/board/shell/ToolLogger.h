#pragma once

#include "platform/object/Object.h"

#include <QStringList>

namespace vistrel {

/// Tells the usage service which tools were opened, in one request once none has been for 30 seconds.
class ToolLogger final : public virtual Object {
public:
    void loadedTool(int id);
    /// Sends what is pending now, while its user is still known.
    void report();

private:
    QStringList _ids;
};

} // namespace vistrel
