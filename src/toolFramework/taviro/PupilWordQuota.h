#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace vistrel {

/// The words that each pupil has sent to one activity of a classroom tool (one question of the word cloud, one round
/// of the mind map). A pupil is heard up to the bound, and each of her words once: her further words, and her repeats,
/// are dropped until the next activity, so that no device can bury the board under a script's words or make one word
/// the class's by itself. Pupils are counted by name, the key by which the group knows them, so that a pupil who joins
/// again keeps her count.
class PupilWordQuota {
public:
    static constexpr int MAX_WORDS = 50;

    /// Counts one word of the pupil; false, and not counted, once she has sent the bound or when she sent it before.
    bool take(const QString& pupil, const QString& word)
    {
        QSet<QString>& sent = _sent[pupil];
        if (sent.size() >= MAX_WORDS || sent.contains(word))
            return false;
        sent.insert(word);
        return true;
    }
    /// How many of the pupil's words were counted.
    int taken(const QString& pupil) const { return int(_sent.value(pupil).size()); }
    /// A new activity: every pupil may send the bound again.
    void reset() { _sent.clear(); }

private:
    QHash<QString, QSet<QString>> _sent;
};

} // namespace vistrel
