#include "core/events/EventCentral.h"

namespace vistrel {

EventDispatcher& EventCentral::getInstance()
{
    static const auto hub = make<EventDispatcher>();
    return *hub;
}

} // namespace vistrel
