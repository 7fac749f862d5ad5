#include "platform/system/Capabilities.h"

#include <QSysInfo>

namespace vistrel::Capabilities {

QString version()
{
    // From 11,3 on a platform keeps the keyboard in full screen.
    return "LNX 11,3,0,0";
}

QString os()
{
    return "Linux " + QSysInfo::kernelVersion();
}

bool isDebugger()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

} // namespace vistrel::Capabilities
