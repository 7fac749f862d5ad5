/*
 * Turns the input method's signals into SHOWN and HIDDEN events. Both signals lead to report(),
 * which dispatches when the visibility flips, so a change of size alone updates the height without
 * an event.
 */
#include "platform/system/SoftKeyboard.h"

#include "platform/time/EventLoop.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace vistrel {

Ref<SoftKeyboard> SoftKeyboard::getInstance()
{
    static const Ref<SoftKeyboard> instance = make<SoftKeyboard>(Key());
    return instance;
}

SoftKeyboard::SoftKeyboard(Key) : _connections(std::make_unique<QObject>())
{
    const QInputMethod* method = QGuiApplication::inputMethod();
    const auto follow = [this, method] {
        const EventLoop::Turn turn;
        report(method->isVisible(), method->keyboardRectangle().height());
    };
    QObject::connect(method, &QInputMethod::visibleChanged, _connections.get(), follow);
    QObject::connect(method, &QInputMethod::keyboardRectangleChanged, _connections.get(), follow);
}

SoftKeyboard::~SoftKeyboard() = default;

void SoftKeyboard::report(bool shown, double height)
{
    // Set before the event goes out, so that a listener asking for the height gets the new one.
    _height = shown ? height : 0;
    if (std::exchange(_shown, shown) != shown)
        dispatchEvent(Event(shown ? SHOWN : HIDDEN));
}

} // namespace vistrel
