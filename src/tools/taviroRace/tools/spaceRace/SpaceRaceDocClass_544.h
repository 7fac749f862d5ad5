#pragma once

#include "tools/taviroRace/RaceBaseClass.h"

namespace vistrel {

class ZdCheckbox;
class ZdList;

/// The space race of multiplying and dividing by the chosen tables: each right answer flies the pupil's rocket
/// closer to the moon.
class SpaceRaceDocClass_544 final : public RaceBaseClass {
public:
    static constexpr int ID = 544;
    static inline const QString ROCKET = QStringLiteral("spaceRace_SpaceRaceRockets");
    static inline const QString BACKGROUND = QStringLiteral("spaceRace_SpaceRaceBackground");

    SpaceRaceDocClass_544();

    QRectF getFixedBounds() const override { return {0, 0, 1024, 535}; }
    void activateListeners(bool on) override;
    Ref<ZdList> tablesList() const { return _tables; }
    /// Factors, divisions, stains.
    std::array<Ref<ZdCheckbox>, 3> checkboxes() const { return _boxes; }

protected:
    void appInit() override;
    Ref<RaceQuestionModel> generateQuestion() override;

private:
    void tablesChosen(int, const QString&);
    void checkboxClicked();

    Ref<ZdList> _tables;
    std::array<Ref<ZdCheckbox>, 3> _boxes;
    std::optional<bool> _pendingListeners;
};

} // namespace vistrel
