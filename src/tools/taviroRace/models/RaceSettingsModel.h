#pragma once

#include "platform/object/Object.h"

#include <QStringList>

#include <optional>

namespace vistrel {

/// The settings of the next race, written by the settings page and the settings flyout and read at the start.
class RaceSettingsModel final : public virtual Object {
public:
    static inline const QString RACERESULTNUMBERPOSITIVE = QStringLiteral("+");
    static inline const QString RACERESULTNUMBERNEGATIVE = QStringLiteral("-");
    static inline const QString RACERESULTNUMBERPOSITIVENEGATIVE = QStringLiteral("+-");

    /// How many questions a race has.
    std::optional<int> calculationsAmount;
    /// The largest number of the sums.
    std::optional<int> max;
    /// "+", "-", "x" and the divide sign, as chosen.
    QStringList operators;
    /// The tables or numbers that a themed race's settings page chose.
    std::optional<QStringList> values;
    /// One of the three constants above.
    std::optional<QString> resultsPolarity;
    /// What one right answer adds to a score.
    std::optional<double> questionCorrectIncrement;
    /// Whether one number of a question hides behind the stain "@".
    bool stains = false;

    void destroy()
    {
        operators.clear();
        values.reset();
        resultsPolarity.reset();
    }
};

} // namespace vistrel
