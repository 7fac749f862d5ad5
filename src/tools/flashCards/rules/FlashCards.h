#pragma once

#include "platform/graphics/Color.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel::flashcards {

/// One card: a text, a picture of the media store, both or neither.
struct FlashCard {
    enum class Kind { Text = 0, TextWithPicture = 1, Picture = 2 };

    QString text;
    /// The media key of the picture; empty for none.
    QString imageUrl;

    Kind kind() const;
    bool operator==(const FlashCard&) const = default;
};

/// How the deck is shown. The editor works it out anew from its inputs each time a show is prepared.
struct FlashCardSettings {
    static constexpr int ORDER = 0, ORDERRANDOM = 1;

    std::vector<FlashCard> flashCards;
    int orderType = ORDER;
    bool useTime = true;
    /// Milliseconds.
    int timeCardVisible = 2000;
    int timeBetweenCards = 2000;
    bool gotImageInList = false;
    Rgb textColor = 0x000000;
    Rgb cardColor = 0xFFFFFF;

    /// Without the deck.
    QJsonObject saveData() const;
    void loadData(const QJsonObject& settings);
};

/// A row of one of the editor's picture lists.
struct CardRow {
    QString text;
    QString imageUrl;
};

/// What the editor keeps of its inputs.
struct EditRecord {
    static constexpr int INPUTTEXT = 0, INPUTCOMBI = 1, INPUTIMAGE = 2;

    int inputType = INPUTTEXT;
    std::vector<CardRow> combiRows;
    std::vector<CardRow> imageRows;
    QString txtInput;
    Rgb colorText = 0x000000;
    Rgb colorCard = 0xFFFFFF;
    QString timePerCardSec = "2";
    QString timePerCardMiliSec = "000";
    QString timeBetweenCardSec = "0";
    QString timeBetweenCardMiliSec = "000";

    QJsonObject write() const;
    static EditRecord read(const QJsonObject& editView);
};

/// The one state object of the flash cards: the document's state and, as bare JSON, the file. Files travel between
/// teachers and arrive damaged or from older versions, so every number is bounded.
struct FlashCardsState {
    static constexpr int EDITCARDS = 0, SHOWCARDS = 1;

    int mode = EDITCARDS;
    FlashCardSettings settings;
    EditRecord editView;

    /// Nothing for an object without its settings or its editor, such as what a reply that is no JSON gives.
    static std::optional<FlashCardsState> read(const QJsonValue& value);
    QJsonObject write() const;
};

namespace rules {
/// The most rows that a list takes from a file.
inline constexpr int MAX_ROWS = 500;

/// A word list cut into the texts of its cards: at line breaks, each with an optional comma, and at commas, with
/// the blanks beside them. Empty pieces are blank cards.
QStringList cutWordList(const QString& text);
/// How long a card stays up: both fields empty or 0 give one second.
int timePerCard(const QString& seconds, const QString& milliseconds);
int timeBetweenCards(const QString& seconds, const QString& milliseconds);
/// What a time field may hold: digits, at most that many.
QString timeField(const QString& text, int maxChars);
/// The words of a new file's description, if any card has a text.
std::optional<QString> description(const QString& usedWords, const std::vector<FlashCard>& deck);
/// The deck in a new order, each card once.
std::vector<FlashCard> shuffled(const std::vector<FlashCard>& deck);
} // namespace rules

} // namespace vistrel::flashcards
