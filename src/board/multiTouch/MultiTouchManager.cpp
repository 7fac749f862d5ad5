/*
 * Measures touch support at construction and before each switch of tool mode, writes it to Config
 * and sets the input mode to match, while a full screen change renews the mode from the last
 * result.
 */
#include "board/multiTouch/MultiTouchManager.h"

#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/display/Stage.h"
#include "platform/input/Multitouch.h"

namespace vistrel {

MultiTouchManager::MultiTouchManager()
{
    checkMultiTouchCapabilities();
    EventCentral::addEventListener(EventTypes::BEFORESWITCHTONEWTOOLMODE,
                                   {this, &MultiTouchManager::checkMultiTouchCapabilities});
    if (const auto stage = Stage::main())
        stage->addEventListener(Event::FULL_SCREEN, {this, &MultiTouchManager::fullScreenChanged});
}

void MultiTouchManager::fullScreenChanged()
{
    if (!Config::SUPPORTSTOUCHPOINTS)
        return;
    // Passing through Gesture makes the next call a real change of mode.
    Multitouch::setInputMode(Multitouch::InputMode::Gesture);
    Multitouch::setInputMode(Multitouch::InputMode::TouchPoint);
}

void MultiTouchManager::checkMultiTouchCapabilities()
{
    const bool supported = Multitouch::supportsTouchEvents();
    Config::SUPPORTSTOUCHPOINTS = supported;
    // Without touch the limit is 1, not 0.
    Config::MAXTOUCHPOINTS = supported ? Multitouch::MAX_TOUCH_POINTS : 1;
    Multitouch::setInputMode(supported ? Multitouch::InputMode::TouchPoint : Multitouch::InputMode::None);
}

} // namespace vistrel
