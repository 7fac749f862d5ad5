#pragma once

#include "platform/graphics/Color.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

/// The pupils' words of one question and how often each came in. A word is counted as it was sent: "Kat", "kat" and
/// " kat" are three words. The more often a word came, the larger and warmer it is drawn, up to ten times.
class WordTally {
public:
    /// Longer answers are dropped, counted in UTF-16 units.
    static constexpr int MAX_LENGTH = 20;
    /// Distinct words kept, so that no device can flood the board; further new words are dropped.
    static constexpr int MAX_WORDS = 500;
    static constexpr int TOP_LEVEL = 10;

    struct Word {
        QString text;
        int count = 1;
        /// The earliest place of the word among its senders' own words: 1 for a pupil's first word, 2 for her second.
        int turn = 0;
        bool operator==(const Word& other) const { return text == other.text && count == other.count; }
    };

    /// Counts the word, or drops it when it is too long or one word too many; says whether it counted. `turn` is its
    /// place among the words of the pupil who sent it.
    bool add(const QString& word, int turn = 0);
    /// Most frequent first; among words of equal count every pupil's first word comes before anybody's second, so
    /// that one who sends many words does not push her classmates' out of view; else in the order in which they came.
    void sortByCount();
    void clear() { _words.clear(); }
    const std::vector<Word>& words() const { return _words; }

    /// The count that the look of a word follows: 1 to 10.
    static int level(int count);
    /// 34.5 pt for a word that came once, 4.5 pt more for every further time, 75 pt from ten times on.
    static double fontSize(int count);
    static Rgb color(int count);

    /// The saved list, of "text" and "count"; entries that are no word of a pupil are left out.
    QJsonArray toJson() const;
    static WordTally fromJson(const QJsonValue& list);

private:
    std::vector<Word> _words;
};

/// What the word cloud keeps in a document, as it was read: every member may be missing.
struct WordCloudState {
    enum Page { QUESTION = 0, TEXT_CLOUD = 1, SPHERE_CLOUD = 2 };

    std::optional<WordTally> words;
    std::optional<QString> question;
    std::optional<int> page;

    QJsonObject toJson() const;
    static WordCloudState fromJson(const QJsonObject& state);
    /// Whether there is anything to restore.
    bool holdsAnything() const { return words || question || page; }
};

} // namespace vistrel
