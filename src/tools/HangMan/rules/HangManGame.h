#pragma once

#include <QStringList>

namespace vistrel {

/// The word lists of a language file: the letters on the buttons, the words and a clue for each.
struct HangManWords {
    QStringList letters;
    QStringList words;
    QStringList clues;

    /// Splits each list at every comma; the entries stay as they stand.
    static HangManWords split(const QString& letters, const QString& words, const QString& clues);
    /// The clue of a word, or nothing when the clue list is shorter.
    QString clue(int index) const;
    /// Whether some button carries this character, whatever the case.
    bool offers(QChar character) const;
    /// What is wrong with the lists, or nothing: a clue for each word, at least one word, and every character of every
    /// word on a button.
    QString fault() const;
};

/// One game of guessing a word letter by letter, with a limit on the wrong letters.
class HangManGame {
public:
    enum class Outcome {
        /// The game is over, or the letter is empty.
        Ignored,
        Found,
        /// A wrong letter not counted before.
        Missed,
        /// A wrong letter that was counted already.
        Repeated,
    };

    HangManGame(HangManWords words, int limit);

    /// A new game with the word at that index.
    void start(int index);
    Outcome press(const QString& letter);

    const HangManWords& words() const { return _words; }
    int limit() const { return _limit; }
    int index() const { return _index; }
    const QString& word() const { return _word; }
    QString clue() const { return _words.clue(_index); }
    /// What each tile shows: its character once guessed, nothing before. A character that no button offers shows from
    /// the start.
    const QStringList& tiles() const { return _tiles; }
    /// Whether the tile was uncovered by a guess, and not revealed at the loss.
    bool guessed(int tile) const { return _guessed.at(tile); }
    const QStringList& usedCharacters() const { return _usedCharacters; }
    int defeatCounter() const { return int(_usedCharacters.size()); }
    /// The position of the letter on the buttons, or -1.
    int button(const QString& letter) const { return int(_words.letters.indexOf(letter)); }
    bool won() const { return _won; }
    bool lost() const { return _lost; }
    bool isNotUsed(const QString& letter) const { return !_usedCharacters.contains(letter); }

private:
    HangManWords _words;
    int _limit;
    int _index = 0;
    QString _word;
    QStringList _tiles;
    std::vector<bool> _guessed;
    QStringList _usedCharacters;
    bool _won = false;
    bool _lost = false;
};

} // namespace vistrel
