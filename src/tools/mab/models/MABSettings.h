#pragma once

#include <QJsonObject>

#include <array>

namespace vistrel {

/// The settings of one practice, as the start screen makes them and as they travel in the saved state.
struct MABSettings {
    /// What the start screen offers; a stored value outside these is read as the nearest one.
    static constexpr std::array MAX_VALUES{10, 20, 100, 500, 999, 9999};
    static constexpr std::array NR_OF_SUMS{5, 10, 15, 20, 25};

    unsigned mode = 1;
    int maxValue = 10;
    int nrOfSums = 10;
    unsigned blockType = 0;
    bool positionSchemeEnabled = false;
    bool helpEnabled = false;
    unsigned sumType = 0;

    QJsonObject saveState() const;
    /// Outside input: what is missing or no number keeps its default, and every number is brought to a choice.
    static MABSettings fromState(const QJsonObject& data);
};

} // namespace vistrel
