#pragma once

#include "tools/clock/lessons/ClockLesson.h"

namespace vistrel {

/// One clock, with a button for the numbering of its dial or a column of fixed jumps.
class SingleClock final : public ClockLesson {
public:
    struct Variant {
        ClockComponent::Layout layout;
        std::optional<QPointF> numberingButton;
        std::optional<QPointF> jumpButtons;
        /// Without one the clock runs.
        std::optional<ClockTime> startTime;
        const char* stateKey = "clockSaveData";
    };

    SingleClock(const ClockContext& context, const Variant& variant);

    void save(QJsonObject& state) const override;
    void load(const QJsonObject& state) override;

private:
    void showNumbering(int numbering);

    Ref<ClockComponent> _clock;
    Ref<ZdButton> _numberingButton;
    QString _stateKey;
    int _numbering = 1;
};

} // namespace vistrel
