/*
 * Holds the touch input mode for the whole process and tells whether there is a touch screen, from
 * Qt's device list unless an answer has been forced.
 */
#include "platform/input/Multitouch.h"

#include <QInputDevice>

namespace vistrel {

namespace {

Multitouch::InputMode currentMode = Multitouch::InputMode::Gesture;
std::optional<bool> forcedSupport;

} // namespace

Multitouch::InputMode Multitouch::inputMode()
{
    return currentMode;
}

void Multitouch::setInputMode(InputMode mode)
{
    currentMode = mode;
}

bool Multitouch::supportsTouchEvents()
{
    const auto isTouchScreen = [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    };
    // The argument of value_or() is worked out first, so the devices are searched even when an
    // answer is forced.
    return forcedSupport.value_or(std::ranges::any_of(QInputDevice::devices(), isTouchScreen));
}

void Multitouch::setSupportsTouchEvents(bool supported)
{
    forcedSupport = supported;
}

} // namespace vistrel
