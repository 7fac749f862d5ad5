#pragma once

#include "tools/clock/view/ClockComponent.h"
#include "widgets/ui/windows/ZdWindowPanel.h"

namespace vistrel {

/// A small clock that pupils step on from a starting time, to count a time difference out.
class ExplanationWindow final : public ZdWindowPanel {
public:
    /// The numbers are saved.
    enum class Face { Digital = 8, Analog = 9 };

    ExplanationWindow(const ClockContext& context, Face face);

    /// Starts counting from that time.
    void reset(ClockTime start);
    void toggle() { setShown(!windowIsOpen()); }
    void setShown(bool shown);

    Ref<ClockComponent> clock() const { return _clock; }
    Face face() const { return _face; }
    /// Anything but Digital is the dial.
    void setFace(Face face);
    QString addedTimeText() const { return _addedTime->text(); }
    void setAddedTimeText(const QString& text) { _addedTime->setText(text); }

private:
    void step(int minutes);
    void switchFace();

    ClockContext _context;
    Face _face;
    Ref<ClockComponent> _clock;
    Ref<TextField> _addedTime;
};

} // namespace vistrel
