#pragma once

#include "tools/wordSearch/rules/WordSearchGrid.h"

#include <QJsonObject>

namespace vistrel::wordsearch {

/// The editor's part of the state. A choice that is missing from a stored record is empty where the editor keeps what
/// it shows.
struct EditRecord {
    QString inputText;
    /// The index 0 to 3 of 10, 15, 20 and 25 cells.
    std::optional<int> boardSize = 0;
    std::optional<int> letters = 0;
    std::optional<int> letterType = 0;
    std::optional<int> order = 0;
    bool directionHorizontal = true;
    bool directionHorizontalInverted = false;
    bool directionDiagonal = false;
    bool directionDiagonalInverted = false;

    static EditRecord read(const QJsonObject& record);
    QJsonObject write() const;
};

/// The one state object of the word search: the document's state and, as bare JSON, its file. Files travel between
/// teachers and arrive damaged or from older versions, so every shape is read and every number bounded.
struct WordSearchState {
    /// The oldest form held the words alone; it leaves every other choice and the mode as they are.
    bool wordsOnly = false;
    bool isInEditMode = true;
    EditRecord edit;
    /// Only in play mode, and only a grid that holds together.
    std::optional<Grid> puzzle;

    /// Nothing for what is neither form, an empty object among them.
    static std::optional<WordSearchState> read(const QJsonValue& value);
    QJsonObject write() const;
};

namespace file {
QJsonObject writePuzzle(const Grid& grid);
/// A grid of 10 to 60 cells a side, of one letter each, whose words lie inside and spell themselves.
std::optional<Grid> readPuzzle(const QJsonValue& value);
/// "#" marks free cells while a grid is made, so no word may hold it.
QString withoutHash(QString text);
} // namespace file

} // namespace vistrel::wordsearch
