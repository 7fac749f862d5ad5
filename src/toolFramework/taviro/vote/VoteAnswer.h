#pragma once

#include <QJsonValue>
#include <QString>

#include <cmath>

namespace vistrel {

/// A pupil's answer in a vote: the pupil's name and the answer's position among the answers of the vote, as the
/// pupil's app sent it. That is outside input, so it may be anything; only a whole number within the answers counts.
struct VoteAnswer {
    QString clientName;
    QJsonValue voteIndex;

    /// The position, for a whole number from 0 to one less than `answers`; otherwise -1.
    int indexWithin(int answers) const
    {
        if (!voteIndex.isDouble())
            return -1;
        const double index = voteIndex.toDouble();
        if (!std::isfinite(index) || index < 0 || index >= answers || std::floor(index) != index)
            return -1;
        return int(index);
    }
};

} // namespace vistrel
