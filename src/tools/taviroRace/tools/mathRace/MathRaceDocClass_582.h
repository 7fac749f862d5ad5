#pragma once

#include "tools/taviroRace/RaceBaseClass.h"

namespace vistrel {

/// The math race: sums of numbers up to 20, 50, 100 or 250 with the chosen operations, positive, negative or both,
/// and the class's progress as one round chart.
class MathRaceDocClass_582 final : public RaceBaseClass {
public:
    static constexpr int ID = 582;
    static inline const QString PODIUM = QStringLiteral("RaceVO_VORacePodium");

    MathRaceDocClass_582();

    /// The template of the last start.
    const QString& sumString() const { return _sumString; }

protected:
    void appInit() override;
    void generateQuestions() override;
    Ref<RaceQuestionModel> generateQuestion() override;

private:
    QString _sumString;
};

} // namespace vistrel
