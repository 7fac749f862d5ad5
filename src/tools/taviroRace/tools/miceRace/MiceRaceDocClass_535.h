#pragma once

#include "tools/taviroRace/RaceBaseClass.h"

namespace vistrel {

class RaceTracks;
class ZdList;
class ZdThrowScroll;

/// The mice race of the times tables: each right answer moves the pupil's mouse along its track to the cheese.
class MiceRaceDocClass_535 final : public RaceBaseClass {
public:
    static constexpr int ID = 535;
    static inline const QString MOUSE = QStringLiteral("muizenRace_muizenRaceMouse");

    MiceRaceDocClass_535();

    void activateListeners(bool on) override;
    Ref<ZdList> tablesList() const { return _tables; }
    Ref<RaceTracks> othersTracks() const { return _others; }

protected:
    void appInit() override;
    Ref<RaceQuestionModel> generateQuestion() override;

private:
    void tablesChosen(int, const QString&);
    void showOthers();

    Ref<ZdList> _tables;
    Ref<RaceTracks> _others;
    Ref<ZdThrowScroll> _othersScroll;
    std::optional<bool> _pendingListeners;
};

} // namespace vistrel
