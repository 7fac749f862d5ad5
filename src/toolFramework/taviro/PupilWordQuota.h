#pragma once

#include <QHash>
#include <QString>

namespace vistrel {

/// How many words each pupil has sent to one activity of a classroom tool (one question of the word cloud, one round
/// of the mind map). A pupil is heard up to the bound; her further words are dropped until the next activity, so that
/// no device can bury the board under a script's words. Pupils are counted by name, the key by which the group knows
/// them, so that a pupil who joins again keeps her count.
class PupilWordQuota {
public:
    static constexpr int MAX_WORDS = 50;

    /// Counts one word of the pupil; false, and not counted, once she has sent the bound.
    bool take(const QString& pupil)
    {
        int& sent = _sent[pupil];
        if (sent >= MAX_WORDS)
            return false;
        ++sent;
        return true;
    }
    /// A new activity: every pupil may send the bound again.
    void reset() { _sent.clear(); }

private:
    QHash<QString, int> _sent;
};

} // namespace vistrel
