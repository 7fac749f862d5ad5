#pragma once

#include "tools/taviroRace/RaceBaseClass.h"

namespace vistrel {

class ZdList;

/// The monkey race of adding and taking away up to 10, 20 or 100, with blots if chosen: each right answer swings the
/// pupil's monkey along its vine through the jungle.
class MonkeyRaceDocClass_543 final : public RaceBaseClass {
public:
    static constexpr int ID = 543;
    static inline const QString MONKEY = QStringLiteral("Apenslingeren_ApenSlingerenApen");
    static constexpr std::array<int, 3> RANGES{10, 20, 100};

    MonkeyRaceDocClass_543();

    QRectF getFixedBounds() const override { return {0, 0, 1024, 535}; }
    void activateListeners(bool on) override;
    Ref<ZdList> buttons() const { return _buttons; }

protected:
    void appInit() override;
    Ref<RaceQuestionModel> generateQuestion() override;

private:
    void buttonPressed(int index, const QString&);
    void writeChoice();

    Ref<ZdList> _buttons;
    int _range = RANGES.front();
    bool _plus = false, _minus = false, _stains = false;
    std::optional<bool> _pendingListeners;
};

} // namespace vistrel
