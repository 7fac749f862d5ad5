/*
 * Turns configuration rows into items and walks the chosen ones in a circle, skipping those
 * already answered right. count() derives the total and the last index in use from the categories
 * and the limit, and done(), showable() and walk() all rely on these two. The setters don't
 * recount, so restart() or count() has to follow them.
 */
#include "tools/ofof/rules/OfOfSeries.h"

#include "platform/data/Values.h"
#include "platform/time/Clock.h"

#include <QJsonArray>

#include <cmath>

namespace vistrel::ofof {

// Only the first "_" is replaced: "b_k" with "oo" gives "book". A word without a gap comes back
// unchanged.
QString Item::filledWith(const QString& answer) const
{
    QString filled = gapWord;
    if (const auto at = filled.indexOf('_'); at >= 0)
        filled.replace(at, 1, answer);
    return filled;
}

std::vector<Item> readItems(const QJsonValue& images)
{
    constexpr int FIELDS = 7;
    std::vector<Item> items;
    for (const QJsonValue row : images.toArray()) {
        const QJsonArray fields = row.toArray();
        if (fields.size() < FIELDS)
            continue;
        const double category = toNumber(fields.at(0));
        // Written as a negated range so that NaN is refused too; 2.5 fails the trunc test. What
        // passes converts to int without loss.
        if (!(category >= 0 && category < Series::MAX_ITEMS) || category != std::trunc(category))
            continue;
        QString picture = toText(fields.at(2));
        if (const auto blank = picture.indexOf(' '); blank >= 0)
            picture.remove(blank, 1);
        // Any value but 1 in the last field makes option 2 the right one.
        items.push_back({.category = int(category),
                         .word = toText(fields.at(1)),
                         .picture = picture,
                         .gapWord = toText(fields.at(3)),
                         .option1 = toText(fields.at(4)),
                         .option2 = toText(fields.at(5)),
                         .correct = toNumber(fields.at(6)) == 1 ? 1 : 2});
    }
    return items;
}

void Series::restart(bool shuffle)
{
    // Shuffles in place from the end down. Without a shuffle the order of the previous round
    // stays.
    if (shuffle) {
        for (int last = int(_items.size()) - 1; last > 0; --last)
            std::swap(_items.at(size_t(last)), _items.at(size_t(Random::between(0, last))));
    }
    _right.clear();
    // Has to follow the shuffle, because the limit takes the first matching items in the new
    // order.
    count();
    // The first walk forward lands on the first item.
    _position = _maxIndex;
}

void Series::count()
{
    _total = 0;
    _maxIndex = -1;
    // With limit 2, only category 0 on and items of categories 0, 1, 0, 0, the loop stops with a
    // total of 2 and a last index of 2.
    for (int position = 0; position < int(_items.size()) && _total < std::min(_limit, MAX_ITEMS); ++position) {
        if (inCategory(_items.at(size_t(position)))) {
            ++_total;
            _maxIndex = position;
        }
    }
    _position = std::clamp(_position, -1, _maxIndex);
}

bool Series::inCategory(const Item& item) const
{
    return item.category < int(_categories.size()) && _categories.at(size_t(item.category));
}

bool Series::showable(int position) const
{
    return position >= 0 && position <= _maxIndex && !_right.contains(position) &&
           inCategory(_items.at(size_t(position)));
}

std::optional<int> Series::next()
{
    return walk(1);
}

std::optional<int> Series::previous()
{
    return walk(-1);
}

std::optional<int> Series::walk(int direction)
{
    if (done() || _maxIndex < 0)
        return std::nullopt;
    // One round at most: with nothing showable the walk ends where it began.
    int position = _position;
    // The start position is tried last, so a single item left over is returned again. From 2 with
    // last index 2, a forward walk tries 0, 1, 2.
    for (int step = 0; step <= _maxIndex; ++step) {
        position += direction;
        if (position > _maxIndex)
            position = 0;
        else if (position < 0)
            position = _maxIndex;
        if (showable(position)) {
            _position = position;
            return position;
        }
    }
    return std::nullopt;
}

void Series::finishAll()
{
    for (int position = 0; position <= _maxIndex; ++position) {
        // Items of other categories inside the range are left out, as they are not part of the
        // total.
        if (inCategory(_items.at(size_t(position))))
            _right.insert(position);
    }
}

} // namespace vistrel::ofof
