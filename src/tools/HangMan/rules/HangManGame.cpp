/*
 * Holds the rules of guessing a word, without any display. HangManWords cuts the language texts
 * into lists and can check that they fit together. HangManGame takes those lists, and start must
 * choose a word before press can find a letter in it. The tiles, the wrong letters and the end
 * flags hold the state that callers read after a press.
 */
#include "tools/HangMan/rules/HangManGame.h"

#include <algorithm>

namespace vistrel {

HangManWords HangManWords::split(const QString& letters, const QString& words, const QString& clues)
{
    // Splitting an empty text gives one empty entry, hence the removal below. Clues keep theirs,
    // so that later clues stay at their index.
    HangManWords lists{.letters = letters.split(','), .words = words.split(','), .clues = clues.split(',')};
    // An empty text is no word and no letter.
    for (QStringList* list : {&lists.letters, &lists.words})
        list->removeAll(QString());
    return lists;
}

QString HangManWords::clue(int index) const
{
    return index >= 0 && index < clues.size() ? clues.at(index) : QString();
}

bool HangManWords::offers(QChar character) const
{
    // Entries are compared whole: "a, b" splits into "a" and " b", and the second matches no
    // single character.
    return std::ranges::any_of(
        letters, [&](const QString& letter) { return letter.compare(QString(character), Qt::CaseInsensitive) == 0; });
}

QString HangManWords::fault() const
{
    if (words.isEmpty())
        return QStringLiteral("there is no word");
    if (clues.size() != words.size())
        return QStringLiteral("%1 words but %2 clues").arg(words.size()).arg(clues.size());
    for (const QString& word : words)
        for (const QChar character : word)
            if (!offers(character))
                return QStringLiteral("no button has the \"%1\" of \"%2\"").arg(character).arg(word);
    return {};
}

HangManGame::HangManGame(HangManWords words, int limit) : _words(std::move(words)), _limit(std::max(1, limit)) {}

void HangManGame::start(int index)
{
    // The inner max keeps the upper bound at 0 for an empty list; std::clamp must not get an upper
    // bound below the lower.
    _index = std::clamp(index, 0, std::max(0, int(_words.words.size()) - 1));
    _word = _words.words.value(_index);
    _tiles.clear();
    _guessed.assign(std::size_t(_word.size()), false);
    for (const QChar character : _word)
        _tiles.append(_words.offers(character) ? QString() : QString(character));
    // For "a-b" without a "-" button, the guesses start as false, true, false.
    for (int position = 0; position < _word.size(); ++position)
        _guessed[std::size_t(position)] = !_tiles.at(position).isEmpty();
    _usedCharacters.clear();
    _won = false;
    _lost = false;
}

HangManGame::Outcome HangManGame::press(const QString& letter)
{
    if (letter.isEmpty() || _won || _lost)
        return Outcome::Ignored;
    const QString wanted = letter.toLower();
    bool found = false;
    for (int position = 0; position < _word.size(); ++position) {
        if (QString(_word.at(position)).toLower() != wanted)
            continue;
        _tiles[position] = _word.at(position);
        _guessed[std::size_t(position)] = true;
        found = true;
    }
    // Checked before the used letters, so a right letter pressed again is Found once more and
    // costs nothing.
    if (found) {
        _won =
            std::ranges::equal(_tiles, _word, [](const QString& tile, QChar character) { return tile == character; });
        return Outcome::Found;
    }
    if (!isNotUsed(letter))
        return Outcome::Repeated;
    // The length of this list is the miss count: with a limit of 6, the sixth entry loses.
    _usedCharacters.append(letter);
    if (defeatCounter() >= _limit) {
        _lost = true;
        // _guessed is left alone, so that revealed tiles can still be told from guessed ones.
        for (int position = 0; position < _word.size(); ++position)
            _tiles[position] = _word.at(position);
    }
    return Outcome::Missed;
}

} // namespace vistrel
