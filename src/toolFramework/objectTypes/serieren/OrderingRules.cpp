/*
 * Holds the rules of an ordering exercise: where the holders stand, which pictures are chosen,
 * when a holder takes a card, where a loose card lands and how the row is judged. Two arrays
 * describe the row, one naming the card of each holder and one the holder of each card, and a
 * placement counts only when both agree. The exercise is written as JSON, and reading checks such
 * JSON before it rebuilds the exercise.
 */
#include "toolFramework/objectTypes/serieren/OrderingRules.h"

#include "platform/data/Values.h"
#include "platform/time/Clock.h"

#include <QJsonArray>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace vistrel::OrderingRules {

namespace {

constexpr int VERSION = 1;

QJsonArray toArray(const QStringList& names)
{
    QJsonArray array;
    for (const QString& name : names)
        array.append(name);
    return array;
}

/// Texts only; anything else in the list refuses it.
std::optional<QStringList> readNames(const QJsonValue& value)
{
    if (!value.isArray())
        return {};
    QStringList names;
    for (const QJsonValue name : value.toArray()) {
        if (!name.isString())
            return {};
        names.append(name.toString());
    }
    return names;
}

/// A whole number from `low` to `high`, or nothing.
std::optional<int> readIndex(const QJsonValue& value, int low, int high)
{
    if (!value.isDouble())
        return {};
    const double number = value.toDouble();
    // The floor test refuses 3.5, and also NaN, which differs from itself.
    if (number != std::floor(number) || number < low || number > high)
        return {};
    return int(number);
}

double bounded(const QJsonValue& value, double low, double high)
{
    const double number = toNumber(value);
    // A clamp alone would let NaN through, so a number that is not finite becomes the low bound.
    return std::isfinite(number) ? std::clamp(number, low, high) : low;
}

} // namespace

double holderX(int count, int index)
{
    // Three cards make a row 460 wide, which leaves 195 on each side; the centres then lie at 265,
    // 425 and 585.
    const double rowWidth = count * CARD_WIDTH + (count - 1) * CARD_GAP;
    return (CONTENT_WIDTH - rowWidth) / 2 + CARD_WIDTH / 2 + (CARD_WIDTH + CARD_GAP) * index;
}

double offset(double range)
{
    return Random::next() * range - range / 2;
}

int drawSeries(int seriesCount)
{
    // An empty list also gives 0, so the caller must rule that out before it uses the index.
    return seriesCount <= 1 ? 0 : Random::between(0, seriesCount - 1);
}

QStringList pickNames(const Series& series)
{
    if (series.size() <= CARD_MAX)
        return series;
    std::vector<int> positions(series.size());
    for (int index = 0; index < int(positions.size()); ++index)
        positions[index] = index;
    // Each of the remaining positions in turn, at random: the first five are a fair choice.
    for (int taken = 0; taken < CARD_MAX; ++taken)
        std::swap(positions[taken], positions[Random::between(taken, int(positions.size()) - 1)]);
    positions.resize(CARD_MAX);
    // The sort puts the drawn positions back in series order: 6, 1, 4, 0, 3 becomes 0, 1, 3, 4, 6.
    std::ranges::sort(positions);
    QStringList names;
    for (const int position : positions)
        names.append(series[position]);
    return names;
}

QString cardName(const QStringList& names, int count, int card, int direction)
{
    // With count 3 in the negative direction card 0 shows name 2. A place past the end of the
    // names gives an empty text.
    return names.value(direction < 0 ? count - 1 - card : card);
}

Verdict judge(const std::array<int, CARD_MAX>& holders, const std::array<int, CARD_MAX>& cards, int count)
{
    bool inOrder = true;
    for (int holder = 0; holder < std::min(count, CARD_MAX); ++holder) {
        const int card = holders[holder];
        // The range test comes before the lookup, because -1 or a stray number must not index the
        // cards. A holder whose card lies elsewhere counts as empty, so Wrong is given only for a
        // full row.
        if (card < 0 || card >= CARD_MAX || cards[card] != holder)
            return Verdict::NotComplete;
        inOrder = inOrder && card == holder;
    }
    return inOrder ? Verdict::Right : Verdict::Wrong;
}

bool accepts(int taken, int card, int takenLiesOn, int holder)
{
    return taken < 0 || taken == card || takenLiesOn != holder;
}

QPointF backFromRefusal(QPointF lifted)
{
    return {lifted.x(), lifted.y() < ROW_LINE_Y ? BACK_FROM_ROW_Y : lifted.y()};
}

QPointF restingPlace(QPointF dropped, const QRectF& card)
{
    // The extent is relative to the card's place: one reaching 70 to each side may lie from x 70
    // to 780. An extent larger than the content turns the bounds round, which std::clamp does not
    // allow, so the middle is used.
    const auto within = [](double at, double low, double high) {
        return low <= high ? std::clamp(at, low, high) : (low + high) / 2;
    };
    return {within(dropped.x(), -card.left(), CONTENT_WIDTH - card.right()),
            within(dropped.y(), -card.top(), CONTENT_HEIGHT - card.bottom())};
}

QJsonObject write(const Exercise& exercise)
{
    QJsonArray holders;
    for (const int card : exercise.holders)
        holders.append(card);
    QJsonArray cards;
    for (const Card& card : exercise.cards)
        cards.append(
            QJsonObject{{"xPos", card.x}, {"yPos", card.y}, {"rotation", card.rotation}, {"onCardID", card.onCardID}});
    QJsonArray series;
    for (const Series& names : exercise.series)
        series.append(toArray(names));
    return {{"version", VERSION},
            {"serieDirection", exercise.direction},
            {"currentReeksArray", toArray(exercise.names)},
            {"cardHolders", holders},
            {"cards", cards},
            {"series", series},
            {"serie", exercise.serie},
            {"currentCardCount", exercise.count}};
}

std::optional<Exercise> read(const QJsonObject& state, const std::vector<Series>& ownSeries,
                             const std::function<bool(const QString&)>& isKnown)
{
    if (!state.contains("version") || toNumber(state["version"]) > VERSION)
        return {};
    for (const char* key : {"currentReeksArray", "cardHolders", "currentCardCount", "cards"})
        if (!state.contains(key))
            return {};
    // The tool's own names matter only when no isKnown is given.
    QSet<QString> own;
    for (const Series& names : ownSeries)
        for (const QString& name : names)
            own.insert(name);
    const auto known = [&](const QStringList& names) {
        return std::ranges::all_of(names,
                                   [&](const QString& name) { return isKnown ? isKnown(name) : own.contains(name); });
    };

    Exercise exercise;
    const auto count = readIndex(state["currentCardCount"], CARD_MIN, CARD_MAX);
    if (!count)
        return {};
    exercise.count = *count;
    exercise.direction = toNumber(state["serieDirection"]) < 0 ? -1 : 1;

    const auto names = readNames(state["currentReeksArray"]);
    // More names than the count are allowed, up to five, since a smaller row shows just the first
    // ones.
    if (!names || names->size() < exercise.count || names->size() > CARD_MAX || !known(*names))
        return {};
    exercise.names = *names;

    if (state.contains("series")) {
        if (!state["series"].isArray())
            return {};
        for (const QJsonValue value : state["series"].toArray()) {
            const auto series = readNames(value);
            // Every exercise of the list may ask for five cards.
            if (!series || series->size() < CARD_MAX || !known(*series))
                return {};
            exercise.series.push_back(*series);
        }
    }
    if (exercise.series.empty())
        exercise.series = ownSeries;
    // An index that does not fit the list, whichever list was taken, falls back to the first
    // series.
    exercise.serie = readIndex(state["serie"], 0, int(exercise.series.size()) - 1).value_or(0);

    const QJsonArray holders = state["cardHolders"].toArray();
    const QJsonArray cards = state["cards"].toArray();
    if (holders.size() != CARD_MAX || cards.size() != CARD_MAX)
        return {};
    // A holder or card entry that names no place of the row, or a pair that does not name each other back, is left
    // free, so that the series, the direction and every other card's place still come back.
    std::array<int, CARD_MAX> taken{};
    std::array<int, CARD_MAX> on{};
    // Both lists are read in full before any pair is compared, since a card may name a holder
    // further along.
    for (int index = 0; index < CARD_MAX; ++index) {
        const QJsonObject card = cards[index].toObject();
        taken.at(index) = readIndex(holders[index], -1, exercise.count - 1).value_or(-1);
        on.at(index) = readIndex(card["onCardID"], -1, exercise.count - 1).value_or(-1);
        exercise.cards.at(index) = {.x = bounded(card["xPos"], 0, CONTENT_WIDTH),
                                    .y = bounded(card["yPos"], 0, CONTENT_HEIGHT),
                                    .rotation = bounded(card["rotation"], -180, 180)};
    }
    for (int index = 0; index < CARD_MAX; ++index) {
        // If holder 0 names card 2 but card 2 names holder 1, holder 0 stays free. Neither list
        // can name a place from the count on, so hidden holders and cards never form a pair.
        if (const int card = taken.at(index); card >= 0 && on.at(card) == index)
            exercise.holders.at(index) = card;
        if (const int holder = on.at(index); holder >= 0 && taken.at(holder) == index)
            exercise.cards.at(index).onCardID = holder;
    }
    return exercise;
}

} // namespace vistrel::OrderingRules
