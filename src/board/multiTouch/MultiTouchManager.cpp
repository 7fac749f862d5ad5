#include "board/multiTouch/MultiTouchManager.h"

#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/input/Multitouch.h"

namespace vistrel {

MultiTouchManager::MultiTouchManager()
{
    checkMultiTouchCapabilities();
    EventCentral::addEventListener(EventTypes::BEFORESWITCHTONEWTOOLMODE,
                                   {this, &MultiTouchManager::checkMultiTouchCapabilities});
}

void MultiTouchManager::checkMultiTouchCapabilities()
{
    const bool supported = Multitouch::supportsTouchEvents();
    Config::SUPPORTSTOUCHPOINTS = supported;
    Config::MAXTOUCHPOINTS = supported ? Multitouch::MAX_TOUCH_POINTS : 1;
    Multitouch::setInputMode(supported ? Multitouch::InputMode::TouchPoint : Multitouch::InputMode::None);
}

} // namespace vistrel
