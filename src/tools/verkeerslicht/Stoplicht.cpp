/*
 * Makes the lamps of a drawn light behave as one group: pressing a lamp sends that lamp's own name
 * to setLightsTo, which redraws every lamp from the single stored state.
 */
#include "tools/verkeerslicht/Stoplicht.h"

#include "platform/events/InputEvents.h"

namespace vistrel {

namespace {

constexpr int OFF = 1, ON = 2;

} // namespace

Stoplicht::Stoplicht(const Ref<MovieClip>& light) : _light(light)
{
    for (const char* name : LAMPS) {
        if (const auto lamp = _light->find<MovieClip>(name)) {
            lamp->setButtonMode(true);
            lamp->addEventListener(MouseEvent::MOUSE_DOWN, {this, &Stoplicht::pressed});
        }
    }
    setLightsTo("green");
}

void Stoplicht::setLightsTo(const QString& state)
{
    _state = state;
    for (const char* name : LAMPS) {
        // At most one name matches: "orange" puts red and green on frame 1 and orange on frame 2.
        if (const auto lamp = _light->find<MovieClip>(name))
            lamp->gotoAndStop(state == name ? ON : OFF);
    }
}

void Stoplicht::pressed(MouseEvent& event)
{
    event.stopPropagation();
    if (const auto lamp = event.currentTargetAs<DisplayObject>())
        setLightsTo(lamp->name());
}

// Only the listeners go; the clip itself is left in place.
void Stoplicht::destroy()
{
    for (const char* name : LAMPS) {
        if (const auto lamp = _light->find<MovieClip>(name))
            lamp->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &Stoplicht::pressed});
    }
}

} // namespace vistrel
