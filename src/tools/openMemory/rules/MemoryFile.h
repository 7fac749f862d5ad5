#pragma once

#include <QJsonObject>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vistrel::openMemory {

/// What the two cards of every set show.
enum CardType { IMAGE_IMAGE = 0, IMAGE_WORD = 1, WORD_WORD = 2 };

/// The teacher's choices for a game. For every deck size, `rowX` times `rowY` is twice `setAmount`.
struct MemorySettings {
    int type = IMAGE_IMAGE;
    int rowX = 4;
    int rowY = 4;
    int setAmount = 8;
    /// The internal name of a registered font; empty for the default one.
    QString font;
    std::uint32_t fontColor = 0;
    int players = 1;
    bool useTime = false;
    /// Minutes for the whole game.
    double totalTime = 10;
    /// Seconds a turn.
    double turnTime = 20;
    QString backImageKey;
    std::uint32_t backColor = 0xFFFFFF;
    double backAlpha = 0.8;

    bool operator==(const MemorySettings&) const = default;
};

// The bounds of what a file may set.
constexpr int MAX_PLAYERS = 4;
constexpr double MIN_TURN_SECONDS = 5, MAX_TURN_SECONDS = 120;
constexpr double MIN_GAME_MINUTES = 1, MAX_GAME_MINUTES = 60;
/// The stock of sets, of which a deck size puts the first ones in play.
constexpr int SET_COUNT = 32;
constexpr int CARD_COUNT = 2 * SET_COUNT;
/// Longer words and keys are cut, so that a damaged file cannot fill the memory.
constexpr int MAX_TEXT = 200;

/// One choice of the deck size: "4x3 (6 sets)".
struct DeckSize {
    QString text;
    int size = 0;
    int rowX = 0;
    int rowY = 0;
};
/// Every even grid from 2 by 2 up to 64 cells, adding a column and then a row in turn: ten sizes, 2 to 32 sets.
const std::vector<DeckSize>& deckSizes();
/// The size with that many sets, or 4 by 4 with 8 sets.
const DeckSize& deckSizeBySize(int sets);

struct CardRecord {
    QString imageKey;
    QString audioKey;
    QString text;
    int posX = 0;
    int posY = 0;

    bool operator==(const CardRecord&) const = default;
};

struct SetRecord {
    CardRecord card1;
    CardRecord card2;
    /// The player who found the pair; -1 while it lies on the grid.
    int playerID = -1;

    bool operator==(const SetRecord&) const = default;
};
using DeckRecord = std::array<SetRecord, SET_COUNT>;

/// Whether card 1 and card 2 of a set of that type show a picture, as opposed to a word.
bool showsPicture(int type, int card);
/// A picture card needs a picture key of two characters or more, a word card a word; sounds do not count.
bool setComplete(const SetRecord& set, int type);
/// The card type in which every set in play that the deck fills shows its faces: the type given when it does, else the
/// first that does, else the type given.
int playableType(const DeckRecord& deck, int setAmount, int type);
/// The cells of the grid in a random order, one for each of its cards.
std::vector<QPoint> dealCells(int columns, int rows);

/// The one state of the game: the document's state and, wrapped alike, its file; presets hold parts of it.
struct MemoryState {
    enum class Shape { State, Preset, OldState, OldPreset };
    static constexpr int VERSION = 2;

    Shape shape = Shape::State;
    MemorySettings settings;
    DeckRecord deck;
    /// With the positions of the cards in play and the owners of their pairs, which hold together.
    bool runningGame = false;
    int currentPlayer = 0;
    /// Milliseconds run on the game clock.
    int timeElapsed = 0;

    /// Any of the four shapes, over the settings that apply now, which a preset keeps but for its card back. Numbers
    /// are brought within their bounds; a running game whose deal does not hold together is read as not running.
    /// Nothing for an object that is none of the shapes, such as the empty object of a file that is no JSON.
    static std::optional<MemoryState> read(const QJsonObject& object, const MemorySettings& current = {});
    QJsonObject write() const;
};

/// The words of card 2 of the sets that have one, in set order.
QStringList usedWords(const DeckRecord& deck);

} // namespace vistrel::openMemory
