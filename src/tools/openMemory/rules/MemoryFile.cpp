/*
 * Turns the JSON of a saved game or a ready deck into a bounded MemoryState and back, and holds
 * the rules for grids, complete sets and dealing. Reading starts from the settings in use, tells
 * from the version and the keys which of four shapes it has, and fills settings and deck through
 * the helpers for that shape. Only then are the parts fitted to each other: a ready deck gets a
 * type it can be played in, and a running game a deal without gaps or clashes. Settings and card
 * values are bounded on their way in, so later code can index and compute with them.
 */
#include "tools/openMemory/rules/MemoryFile.h"

#include "core/style/Fonts.h"
#include "platform/data/Values.h"
#include "platform/time/Clock.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

namespace vistrel::openMemory {
namespace {

constexpr std::array LISTS{"imageImage", "imageWord", "wordWord"};

QString boundedText(const QJsonValue& value)
{
    return toText(value).left(MAX_TEXT);
}

double bounded(const QJsonValue& value, double low, double high, double fallback)
{
    // Missing, null and non-finite values give the fallback, and other numbers are clamped, so 500
    // against a limit of 99 gives 99. The test for finite is needed because std::clamp lets a NaN
    // through.
    const double number = toNumber(value);
    return std::isfinite(number) && !value.isUndefined() && !value.isNull() ? std::clamp(number, low, high) : fallback;
}

int boundedInt(const QJsonValue& value, int low, int high, int fallback)
{
    // Rounds down after clamping, so 3.7 gives 3 and whole-number limits still hold.
    return int(std::floor(bounded(value, low, high, fallback)));
}

std::uint32_t colour(const QJsonValue& value, std::uint32_t fallback)
{
    // Clamps and does not mask: 0x1000000 becomes 0xFFFFFF, not 0.
    return std::uint32_t(bounded(value, 0, 0xFFFFFF, fallback));
}

/// A registered font by its internal name; anything else is the default.
QString knownFont(const QString& name)
{
    const auto& fonts = Fonts::AVAILABLEFONTS;
    return std::ranges::any_of(fonts, [&](const FontModel& font) { return font.internalName == name; }) ? name
                                                                                                        : QString();
}

/// The deck size of that set count gives the grid, so that every cell has its card and every card its pair.
void fitGrid(MemorySettings& settings)
{
    // Columns and rows follow from the set count alone, which keeps rowX * rowY equal to twice
    // setAmount. A count of 6 gives 4 by 3; a count of 5 has no grid and ends as 8 sets on 4 by 4.
    const DeckSize& size = deckSizeBySize(settings.setAmount);
    settings.setAmount = size.size;
    settings.rowX = size.rowX;
    settings.rowY = size.rowY;
}

// The fields read here have fixed defaults, so a state with settings does not mix with those in
// use, whereas the readers of older files and ready decks fall back on the current values.
void readSettings(const QJsonObject& from, MemorySettings& settings)
{
    // The limits are wider than the known types on purpose: a wrong value is still seen as wrong
    // afterwards and becomes IMAGE_IMAGE. Clamped to the known types, too high a number would pass
    // for WORD_WORD.
    settings.type = boundedInt(from.value("type"), -1, 99, IMAGE_IMAGE);
    if (settings.type < IMAGE_IMAGE || settings.type > WORD_WORD)
        settings.type = IMAGE_IMAGE;
    settings.setAmount = boundedInt(from.value("setAmount"), 0, SET_COUNT, 8);
    fitGrid(settings);
    settings.font = knownFont(toText(from.value("font")));
    settings.fontColor = colour(from.value("fontColor"), 0);
    settings.players = boundedInt(from.value("players"), 1, MAX_PLAYERS, 1);
    settings.useTime = toBool(from.value("useTime"));
    settings.totalTime = bounded(from.value("totalTime"), MIN_GAME_MINUTES, MAX_GAME_MINUTES, 10);
    settings.turnTime = bounded(from.value("turnTime"), MIN_TURN_SECONDS, MAX_TURN_SECONDS, 20);
    settings.backImageKey = boundedText(from.value("backImageKey"));
    settings.backColor = colour(from.value("backColor"), 0xFFFFFF);
    settings.backAlpha = bounded(from.value("backAlpha"), 0, 1, 0.8);
}

void readOldSettings(const QJsonObject& setup, const QJsonObject& config, MemorySettings& settings)
{
    settings.type = boundedInt(setup.value("activeMode"), -1, 99, IMAGE_IMAGE);
    if (settings.type < IMAGE_IMAGE || settings.type > WORD_WORD)
        settings.type = IMAGE_IMAGE;
    // Here amountOfSets counts cards, so 16 means 8 sets. The halved number must still match a
    // grid: 24 gives 12, which has none, and falls back to 8.
    settings.setAmount = boundedInt(config.value("amountOfSets"), 0, CARD_COUNT, 16) / 2;
    fitGrid(settings);
    // This form names the font by its place in the font list, so reordering that list would change
    // the font of such files. Without a valid index the current font stays.
    const int font = boundedInt(setup.value("font"), -1, 99, -1);
    if (font >= 0 && font < int(Fonts::AVAILABLEFONTS.size()))
        settings.font = Fonts::AVAILABLEFONTS.at(std::size_t(font)).internalName;
    settings.fontColor = colour(setup.value("color"), settings.fontColor);
    settings.players = boundedInt(config.value("amountOfPlayers"), 1, MAX_PLAYERS, settings.players);
    if (config.contains("timeEnabled"))
        settings.useTime = toBool(config.value("timeEnabled"));
    settings.totalTime = bounded(config.value("totalTime"), MIN_GAME_MINUTES, MAX_GAME_MINUTES, settings.totalTime);
    settings.turnTime = bounded(config.value("timePerPlayer"), MIN_TURN_SECONDS, MAX_TURN_SECONDS, settings.turnTime);
    if (!setup.value("cardBack").isObject())
        return;
    const QJsonObject back = setup.value("cardBack").toObject();
    // A contrast or colour of 0 counts as not given and leaves the current value, unlike in
    // readBack, where 0 is taken as it is.
    if (const double alpha = toNumber(back.value("contrast")); alpha != 0 && std::isfinite(alpha))
        settings.backAlpha = std::clamp(alpha, 0.0, 1.0);
    if (const std::uint32_t color = colour(back.value("color"), 0); color != 0)
        settings.backColor = color;
    settings.backImageKey = boundedText(back.value("url"));
}

void readBack(const QJsonObject& from, const char* image, const char* alpha, const char* color,
              MemorySettings& settings)
{
    settings.backImageKey = boundedText(from.value(image));
    settings.backAlpha = bounded(from.value(alpha), 0, 1, settings.backAlpha);
    settings.backColor = colour(from.value(color), settings.backColor);
}

CardRecord readCard(const QJsonValue& value, bool positions)
{
    const QJsonObject card = value.toObject();
    CardRecord record{.imageKey = boundedText(card.value("imageKey")),
                      .audioKey = boundedText(card.value("audioKey")),
                      .text = boundedText(card.value("text"))};
    if (positions) {
        // A missing cell reads as -1, which lies outside every grid, so mendDeal will find the
        // card a free one.
        record.posX = boundedInt(card.value("posX"), -1, 99, -1);
        record.posY = boundedInt(card.value("posY"), -1, 99, -1);
    }
    return record;
}

void readDeck(const QJsonArray& deck, bool positions, DeckRecord& into)
{
    // Entries past the stock of sets are ignored, and sets that the list does not reach stay as
    // they were.
    for (int i = 0; i < std::min<int>(SET_COUNT, int(deck.size())); ++i) {
        const QJsonObject entry = deck.at(i).toObject();
        SetRecord& set = into.at(std::size_t(i));
        set.card1 = readCard(entry.value("card1"), positions);
        set.card2 = readCard(entry.value("card2"), positions);
        if (positions)
            set.playerID = boundedInt(entry.value("playerID"), -2, 99, -1);
    }
}

bool hasLists(const QJsonObject& object)
{
    return std::ranges::any_of(LISTS, [&](const char* list) { return object.value(list).isArray(); });
}

/// The older form kept each card type in a list of its own; later lists overwrite what earlier ones set.
void readLists(const QJsonObject& from, DeckRecord& deck)
{
    const auto list = [&](const char* name) { return from.value(name).toArray(); };
    const auto field = [](const QJsonValue& card, const char* key) { return boundedText(card.toObject().value(key)); };
    const QJsonArray images = list("imageImage");
    for (int i = 0; i < std::min<int>(SET_COUNT, int(images.size())); ++i) {
        const QJsonObject entry = images.at(i).toObject();
        SetRecord& set = deck.at(std::size_t(i));
        set.card1.imageKey = field(entry.value("card1"), "url");
        set.card1.audioKey = field(entry.value("card1"), "audioID");
        set.card2.imageKey = field(entry.value("card2"), "url");
        set.card2.audioKey = field(entry.value("card2"), "audioID");
    }
    const QJsonArray mixed = list("imageWord");
    for (int i = 0; i < std::min<int>(SET_COUNT, int(mixed.size())); ++i) {
        const QJsonObject entry = mixed.at(i).toObject();
        SetRecord& set = deck.at(std::size_t(i));
        const QJsonValue imageCard = i < images.size() ? images.at(i).toObject().value("card1") : QJsonValue();
        // An empty url or audioID takes the value from the first card at the same index of the
        // picture list, so a picture given once serves both card types.
        for (const auto& [key, target] : {std::pair{"url", &set.card1.imageKey}, {"audioID", &set.card1.audioKey}}) {
            if (const QString own = field(entry.value("card1"), key); !own.isEmpty())
                *target = own;
            else if (!imageCard.isUndefined())
                *target = field(imageCard, key);
        }
        set.card2.text = field(entry.value("card2"), "text");
    }
    // Both texts are replaced: where the mixed list gave card 2 "cat" and this one has "dog" at
    // the same index, "dog" stays. Picture keys are not touched, so one set can hold pictures and
    // words and be playable in more than one type.
    const QJsonArray words = list("wordWord");
    for (int i = 0; i < std::min<int>(SET_COUNT, int(words.size())); ++i) {
        const QJsonObject entry = words.at(i).toObject();
        SetRecord& set = deck.at(std::size_t(i));
        set.card1.text = field(entry.value("card1"), "text");
        set.card2.text = field(entry.value("card2"), "text");
    }
}

/// A deal holds together when every card in play has a cell of its own inside the grid, every owner is a player,
/// and a pair is left to find: a game with none would never end.
/// Mends a running game's deal where it can: a pair owned by a player the game does not have is not found yet, and a
/// card outside the grid or on a cell already taken goes to the first free cell, since a face-down card may lie
/// anywhere. False when no pair is left to find or the grid has no room.
bool mendDeal(MemoryState& state)
{
    const MemorySettings& settings = state.settings;
    // Needs a setAmount no larger than the deck, which fitGrid sees to; taking more than the span
    // has would be undefined behaviour.
    const auto inPlay = std::span(state.deck).first(std::size_t(settings.setAmount));
    for (SetRecord& set : inPlay)
        if (set.playerID < -1 || set.playerID >= settings.players)
            set.playerID = -1;
    if (std::ranges::none_of(inPlay, [](const SetRecord& set) { return set.playerID == -1; }))
        return false;
    std::set<std::pair<int, int>> cells;
    std::vector<CardRecord*> homeless;
    for (SetRecord& set : inPlay)
        for (CardRecord* card : {&set.card1, &set.card2}) {
            // The grid is tested first so that a cell outside it never enters the taken cells. The
            // insert then claims the cell and tells in one step whether it was free, so the first
            // card in deck order keeps a shared cell.
            if (card->posX < 0 || card->posX >= settings.rowX || card->posY < 0 || card->posY >= settings.rowY ||
                !cells.insert({card->posX, card->posY}).second)
                homeless.push_back(card);
        }
    // Free cells are sought row by row from the top left. If two cards lie on (1, 1), one of them
    // is homeless; with (0, 0) taken and (1, 0) free, it goes to (1, 0). Cards of pairs already
    // found hold their cells too.
    for (int y = 0; y < settings.rowY && !homeless.empty(); ++y)
        for (int x = 0; x < settings.rowX && !homeless.empty(); ++x)
            if (cells.insert({x, y}).second) {
                homeless.back()->posX = x;
                homeless.back()->posY = y;
                homeless.pop_back();
            }
    return homeless.empty();
}

QJsonObject writeCard(const CardRecord& card, bool positions)
{
    QJsonObject object{{"imageKey", card.imageKey}, {"audioKey", card.audioKey}, {"text", card.text}};
    if (positions) {
        object.insert("posX", card.posX);
        object.insert("posY", card.posY);
    }
    return object;
}

} // namespace

const std::vector<DeckSize>& deckSizes()
{
    // Built once at the first call and kept, so the references that deckSizeBySize hands out stay
    // valid.
    static const std::vector<DeckSize> sizes = [] {
        std::vector<DeckSize> list;
        const auto add = [&](int columns, int rows) {
            if (columns * rows % 2 == 0 && columns * rows <= CARD_COUNT)
                list.push_back({QString("%1x%2 (%3 sets)").arg(columns).arg(rows).arg(columns * rows / 2),
                                columns * rows / 2, columns, rows});
        };
        // Columns and rows grow in turn: 2x2, 3x2, 3x3, 4x3, 4x4 and so on. The helper drops 3x3,
        // since nine cards cannot all have a partner, and checks the card limit itself, because
        // the second size of a round can pass it after the loop condition held.
        for (int columns = 2, rows = 2; columns * rows <= CARD_COUNT; ++rows) {
            add(columns, rows);
            ++columns;
            add(columns, rows);
        }
        return list;
    }();
    return sizes;
}

const DeckSize& deckSizeBySize(int sets)
{
    const auto& sizes = deckSizes();
    const auto found = std::ranges::find(sizes, sets, &DeckSize::size);
    // The fourth entry is 4x4 with 8 sets, so a change at the start of the list would also change
    // this fallback.
    return found == sizes.end() ? sizes.at(3) : *found;
}

bool showsPicture(int type, int card)
{
    return type == IMAGE_IMAGE || (type == IMAGE_WORD && card == 1);
}

bool setComplete(const SetRecord& set, int type)
{
    // A picture key of a single character counts as none, while a word needs only one character.
    // What a card holds besides, such as a text on a picture card, does not matter here.
    const auto complete = [&](const CardRecord& card, int number) {
        return showsPicture(type, number) ? card.imageKey.size() >= 2 : !card.text.isEmpty();
    };
    return complete(set.card1, 1) && complete(set.card2, 2);
}

std::vector<QPoint> dealCells(int columns, int rows)
{
    std::vector<QPoint> cells;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row)
            cells.emplace_back(column, row);
    }
    std::vector<QPoint> dealt;
    while (!cells.empty() && int(dealt.size()) < CARD_COUNT) {
        // Each drawn cell is removed, so none is dealt twice. With 16 cells left, a random 0.5
        // picks index 8; the minimum keeps the index inside should the product reach the size.
        const auto index = std::min(cells.size() - 1, std::size_t(Random::next() * double(cells.size())));
        dealt.push_back(cells.at(index));
        cells.erase(cells.begin() + std::ptrdiff_t(index));
    }
    return dealt;
}

int playableType(const DeckRecord& deck, int setAmount, int type)
{
    // Only the sets that the deck fills count: those left empty are the teacher's to fill in any type.
    const auto playable = [&](int candidate) {
        // With three sets filled by words alone and the rest empty, IMAGE_IMAGE and IMAGE_WORD
        // both fail and WORD_WORD is chosen. An empty deck fits any type and so keeps the wanted
        // one, as does a deck that fits none.
        for (int id = 0; id < setAmount && id < SET_COUNT; ++id) {
            const SetRecord& set = deck.at(std::size_t(id));
            const bool filled = set.card1 != CardRecord{} || set.card2 != CardRecord{};
            if (filled && !setComplete(set, candidate))
                return false;
        }
        return true;
    };
    if (playable(type))
        return type;
    for (const int candidate : {IMAGE_IMAGE, IMAGE_WORD, WORD_WORD}) {
        if (playable(candidate))
            return candidate;
    }
    return type;
}

std::optional<MemoryState> MemoryState::read(const QJsonObject& object, const MemorySettings& current)
{
    MemoryState state;
    // Ready decks carry only a card back besides their cards, so deck size, players and times stay
    // those in use.
    state.settings = current;
    const double version = toNumber(object.value("version"));
    // A version that is no finite number counts as old, like 0 and 1; the keys then decide between
    // an old state and an old ready deck.
    const bool old = !std::isfinite(version) || version == 0 || version == 1;
    if (!old) {
        const bool hasDeck = object.value("deck").isArray();
        if (object.value("settings").isObject()) {
            state.shape = Shape::State;
            readSettings(object.value("settings").toObject(), state.settings);
        } else if (hasDeck || hasLists(object)) {
            state.shape = Shape::Preset;
            readBack(object, "backImageKey", "backAlpha", "backColor", state.settings);
        } else {
            return std::nullopt;
        }
        // Only a full state can bring a running game. Cells and owners are read from the deck only
        // with one, so a game at rest cannot bring in stale ones.
        state.runningGame = state.shape == Shape::State && toBool(object.value("runningGame"));
        if (version == VERSION && hasDeck)
            readDeck(object.value("deck").toArray(), state.runningGame, state.deck);
        else
            readLists(object, state.deck);
    } else if (object.value("setup").isObject()) {
        state.shape = Shape::OldState;
        const QJsonObject setup = object.value("setup").toObject();
        readOldSettings(setup, object.value("config").toObject(), state.settings);
        readLists(setup, state.deck);
    } else if (object.value("cardBack").isObject() || hasLists(object)) {
        state.shape = Shape::OldPreset;
        readBack(object.value("cardBack").toObject(), "url", "contrast", "color", state.settings);
        readLists(object, state.deck);
    } else {
        return std::nullopt;
    }
    // A ready-made deck of words alone, chosen while cards show pictures, would lay out only empty faces.
    if (state.shape == Shape::Preset || state.shape == Shape::OldPreset)
        state.settings.type = playableType(state.deck, state.settings.setAmount, state.settings.type);
    // A deal beyond mending costs only the game: pictures, words and sounds are kept, and the
    // branch below wipes cells and owners.
    if (state.runningGame && !mendDeal(state))
        state.runningGame = false;
    if (state.runningGame) {
        // Must follow the reading of the settings, which give the limits: with 2 players the index
        // is 0 or 1, and a total time of 10 minutes caps the elapsed milliseconds at 600000.
        state.currentPlayer = boundedInt(object.value("currentPlayer"), 0, state.settings.players - 1, 0);
        state.timeElapsed = boundedInt(object.value("timeElapsed"), 0, int(state.settings.totalTime * 60000), 0);
    } else {
        for (SetRecord& set : state.deck) {
            set.playerID = -1;
            set.card1.posX = set.card1.posY = set.card2.posX = set.card2.posY = 0;
        }
    }
    return state;
}

QJsonObject MemoryState::write() const
{
    QJsonArray sets;
    // Sets past setAmount are written as well, so cards made for a larger deck survive saving with
    // a smaller one.
    for (const SetRecord& set : deck) {
        QJsonObject entry{{"card1", writeCard(set.card1, runningGame)}, {"card2", writeCard(set.card2, runningGame)}};
        if (runningGame)
            entry.insert("playerID", set.playerID);
        sets.append(entry);
    }
    // The grid is written for completeness of the settings, but read derives it anew from
    // setAmount. Colours are widened to qint64 because QJsonValue has no constructor for an
    // unsigned int.
    QJsonObject object{{"version", VERSION},
                       {"settings", QJsonObject{{"type", settings.type},
                                                {"rowX", settings.rowX},
                                                {"rowY", settings.rowY},
                                                {"setAmount", settings.setAmount},
                                                {"font", settings.font},
                                                {"fontColor", qint64(settings.fontColor)},
                                                {"players", settings.players},
                                                {"useTime", settings.useTime},
                                                {"totalTime", settings.totalTime},
                                                {"turnTime", settings.turnTime},
                                                {"backImageKey", settings.backImageKey},
                                                {"backColor", qint64(settings.backColor)},
                                                {"backAlpha", settings.backAlpha}}},
                       {"runningGame", runningGame},
                       {"deck", sets}};
    if (runningGame) {
        object.insert("currentPlayer", currentPlayer);
        // Left out when there are no time limits; read then starts the clock at 0.
        if (settings.useTime)
            object.insert("timeElapsed", timeElapsed);
    }
    return object;
}

QStringList usedWords(const DeckRecord& deck)
{
    QStringList words;
    // Takes the second cards' words in deck order, also from sets out of play, and keeps repeated
    // words.
    for (const SetRecord& set : deck) {
        if (!set.card2.text.isEmpty())
            words.push_back(set.card2.text);
    }
    return words;
}

} // namespace vistrel::openMemory
