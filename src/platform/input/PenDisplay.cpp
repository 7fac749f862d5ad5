/*
 * Knows of a pen from Qt's device list at construction or from its first use, and passes presses
 * of its controls on to listeners.
 */
#include "platform/input/PenDisplay.h"

#include <QInputDevice>

namespace vistrel {

Ref<PenDisplay> PenDisplay::getInstance()
{
    static const Ref<PenDisplay> instance = make<PenDisplay>();
    return instance;
}

PenDisplay::PenDisplay()
    : _hasPen(std::ranges::any_of(QInputDevice::devices(), [](const QInputDevice* device) {
          return device->type() == QInputDevice::DeviceType::Stylus;
      }))
{}

void PenDisplay::penSeen()
{
    // exchange() returns the old value, so CHANGE is sent only on the step from false to true,
    // when hasPen() already answers true.
    if (!std::exchange(_hasPen, true))
        dispatchEvent(Event(Event::CHANGE));
}

bool PenDisplay::press(TouchPenEvent::Control control)
{
    penSeen();
    return dispatchEvent(TouchPenEvent(control));
}

} // namespace vistrel
