#pragma once

#include "tools/clock/lessons/ClockLesson.h"

namespace vistrel {

class ButtonGroup;
class ZdCheckbox;
class ZdFlyoutArea;

/// The clock with every display. A tick box returns it to the real time, and a flyout offers the numberings.
class RunningClock final : public ClockLesson {
public:
    explicit RunningClock(const ClockContext& context);

    void save(QJsonObject& state) const override;
    void load(const QJsonObject& state) override;

private:
    Ref<Sprite> createNumberingChoices();

    Ref<ClockComponent> _clock;
    Ref<ZdCheckbox> _realTime;
    Ref<ZdFlyoutArea> _numberings;
    Ref<ButtonGroup> _numberingChoices;
};

} // namespace vistrel
