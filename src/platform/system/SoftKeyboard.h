#pragma once

#include "platform/events/EventDispatcher.h"

#include <memory>

class QObject;

namespace vistrel {

/// The system's own on-screen keyboard. It covers the bottom of the window, which is neither moved nor resized for it.
class SoftKeyboard final : public EventDispatcher {
    struct Key {};

public:
    static constexpr EventType<Event> SHOWN{"softKeyboardActivate"};
    static constexpr EventType<Event> HIDDEN{"softKeyboardDeactivate"};

    static Ref<SoftKeyboard> getInstance();
    explicit SoftKeyboard(Key);
    ~SoftKeyboard() override;

    /// 0 while it is hidden or has not told its size.
    double height() const { return _height; }
    /// What the system says, or a test in its place.
    void report(bool shown, double height);

private:
    std::unique_ptr<QObject> _connections;
    double _height = 0;
    bool _shown = false;
};

} // namespace vistrel
