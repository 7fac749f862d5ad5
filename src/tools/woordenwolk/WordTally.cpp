/*
 * Keeps a capped list of distinct words with their counts and turns a count into a font size and a
 * colour. Counting goes through add, which raises a count, appends the word or, when the list is
 * full, may replace another. Size and colour both pass through level, so they stop growing at the
 * same count. Reading from JSON applies the length, list and count limits again, because stored
 * entries do not pass through add.
 */
#include "tools/woordenwolk/WordTally.h"

#include "platform/data/Values.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vistrel {

namespace {

constexpr double SMALLEST = 30;
constexpr double LARGEST = 75;
// Index 0 belongs to a word that came once, so a change of TOP_LEVEL needs a matching change in
// this list.
constexpr std::array<Rgb, WordTally::TOP_LEVEL> COLORS{0x6350A1, 0xEC1D24, 0x00B04C, 0x0088D0, 0x6D94CB,
                                                       0xFB5C94, 0x9EBA15, 0xED7021, 0xFBA512, 0xFFD411};
/// A stored count beyond this is held here.
constexpr double MAX_COUNT = 1000000;

} // namespace

bool WordTally::add(const QString& word, int turn)
{
    if (word.size() > MAX_LENGTH)
        return false;
    const auto found = std::ranges::find(_words, word, &Word::text);
    if (found != _words.end()) {
        found->count = std::min(found->count + 1, int(MAX_COUNT));
        found->turn = std::min(found->turn, turn);
        return true;
    }
    if (int(_words.size()) >= MAX_WORDS) {
        // A full cloud still takes a pupil's earlier word: it takes the place of a word that came once, as a later
        // word of its sender, so that pupils who send many words cannot keep their classmates' out of the cloud.
        const auto latest = std::ranges::max_element(
            _words, {}, [](const Word& held) { return held.count == 1 ? held.turn : std::numeric_limits<int>::min(); });
        // If the words that came once have turns 1, 3 and 7, a new word of turn 2 replaces the one
        // of turn 7, while another of turn 7 is dropped. Words with a higher count are picked only
        // when no word came once, and the first test then refuses.
        if (latest->count != 1 || latest->turn <= turn)
            return false;
        *latest = {.text = word, .turn = turn};
        return true;
    }
    _words.push_back({.text = word, .turn = turn});
    return true;
}

void WordTally::sortByCount()
{
    // Reorders the stored list itself, so toJson writes this order too.
    std::ranges::stable_sort(_words, [](const Word& one, const Word& other) {
        return one.count != other.count ? one.count > other.count : one.turn < other.turn;
    });
}

int WordTally::level(int count)
{
    return std::clamp(count, 1, TOP_LEVEL);
}

double WordTally::fontSize(int count)
{
    return SMALLEST + (LARGEST - SMALLEST) * level(count) / TOP_LEVEL;
}

Rgb WordTally::color(int count)
{
    return COLORS.at(std::size_t(level(count) - 1));
}

QJsonArray WordTally::toJson() const
{
    QJsonArray list;
    for (const Word& word : _words)
        list.append(QJsonObject{{"count", word.count}, {"text", word.text}});
    return list;
}

WordTally WordTally::fromJson(const QJsonValue& list)
{
    WordTally tally;
    for (const QJsonValue entry : list.toArray()) {
        const QJsonValue text = entry.toObject().value("text");
        if (!text.isString() || text.toString().size() > MAX_LENGTH)
            continue;
        const double stored = toNumber(entry.toObject().value("count"));
        // Limited while still a double, since converting one too large for an int is undefined:
        // 2.7 gives 2 and -3 gives 1.
        const int count = std::isfinite(stored) ? int(std::clamp(std::floor(stored), 1.0, MAX_COUNT)) : 1;
        // Repeated entries add up, so texts stay distinct as add expects. The turn is not stored:
        // loaded words have turn 0 and lead their equals when sorted.
        const auto found = std::ranges::find(tally._words, text.toString(), &Word::text);
        if (found != tally._words.end())
            found->count = int(std::min(double(found->count) + count, MAX_COUNT));
        else if (int(tally._words.size()) < MAX_WORDS)
            tally._words.push_back({.text = text.toString(), .count = count});
    }
    return tally;
}

QJsonObject WordCloudState::toJson() const
{
    return {{"wordData", words ? words->toJson() : QJsonArray()},
            {"tagQuestion", question.value_or(QString())},
            {"page", page.value_or(QUESTION)}};
}

WordCloudState WordCloudState::fromJson(const QJsonObject& state)
{
    WordCloudState read;
    if (state.contains("wordData"))
        read.words = WordTally::fromJson(state.value("wordData"));
    if (state.contains("tagQuestion"))
        read.question = toText(state.value("tagQuestion"));
    if (state.contains("page")) {
        const double page = toNumber(state.value("page"));
        // Pages 7 and -4 become 3 and -1, which fit an int yet still lie outside the pages 0 to 2.
        read.page = int(std::clamp(page, -1.0, 3.0));
    }
    return read;
}

} // namespace vistrel
