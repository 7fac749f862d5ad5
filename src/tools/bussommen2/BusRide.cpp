#include "tools/bussommen2/BusRide.h"

#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

/// Whole numbers from low to high; with high below low the same formula gives low, or one less.
int draw(int low, int high)
{
    return int(std::floor(Random::next() * (high - low + 1))) + low;
}

int sumOf(const std::vector<int>& values)
{
    int sum = 0;
    for (const int value : values)
        sum += value;
    return sum;
}

} // namespace

BusRide::SumType BusRide::sumType(bool plus, bool minus)
{
    if (plus)
        return minus ? SumType::Both : SumType::Plus;
    return SumType::Minus;
}

std::vector<int> BusRide::randomStop(int seats, SumType type, int stops)
{
    stops = std::clamp(stops, 1, STOPS);
    std::vector<int> changes;
    switch (type) {
    case SumType::Plus:
        // Every stop adds people, and the last at least two, without passing the seats.
        do {
            changes = {draw(1, seats - stops)};
            for (int stop = 1; stop < stops; ++stop)
                changes.push_back(draw(1, seats - sumOf(changes)));
        } while (changes.back() < 2);
        break;
    case SumType::Minus:
        // Everyone gets on at the first stop; later, one to all of them get off, but the bus is never empty early.
        do {
            changes = {draw(stops, seats)};
            for (int stop = 1; stop < stops; ++stop)
                changes.push_back(draw(-sumOf(changes), -1));
        } while (changes.back() > -1);
        break;
    case SumType::Both: {
        changes = {draw(1, seats)};
        int free = seats;
        for (int stop = 1; stop < stops; ++stop) {
            free = std::min(free - changes.back(), seats);
            // After people got on, at most as many get off; after people got off, at least as many get on.
            int change = 0;
            while (change == 0)
                change = draw(-changes.back(), free);
            changes.push_back(change);
        }
        break;
    }
    }
    return changes;
}

QString BusRide::signForm(int change)
{
    return change >= 0 ? QString("+ %1").arg(change) : QString("- %1").arg(-change);
}

QString BusRide::chain(const std::array<int, STOPS>& values, int length)
{
    length = std::clamp(length, 1, STOPS);
    QString line = QString::number(values.at(0));
    if (length > 1)
        line += " " + signForm(values.at(1));
    for (int index = 2; index < length; ++index) {
        const QString soFar = QString::number(total(values, index));
        line += " = " + soFar + " , " + soFar + signForm(values.at(index));
    }
    return line;
}

int BusRide::total(const std::array<int, STOPS>& values, int length)
{
    int sum = 0;
    for (int index = 0; index < std::clamp(length, 0, STOPS); ++index)
        sum += values.at(index);
    return sum;
}

BusFields::BusFields(const QString& text) : _fields(text.split(';'))
{
    // Every field ends with ";", so the last piece is what follows the last one.
    _fields.removeLast();
}

void BusFields::add(bool flag)
{
    _fields.append(flag ? "true" : "false");
}

void BusFields::add(int number)
{
    _fields.append(QString::number(number));
}

void BusFields::add(const QString& text)
{
    _fields.append(QString(text).replace(';', ','));
}

QString BusFields::text() const
{
    QString joined;
    for (const auto& field : _fields)
        joined += field + ";";
    return joined;
}

bool BusFields::flag(int index) const
{
    return textAt(index) == "true";
}

int BusFields::number(int index, int lowest, int highest) const
{
    bool whole = false;
    const qlonglong value = textAt(index).trimmed().toLongLong(&whole);
    return whole ? int(std::clamp<qlonglong>(value, lowest, highest)) : std::clamp(0, lowest, highest);
}

QString BusFields::textAt(int index) const
{
    return index >= 0 && index < _fields.size() ? _fields.at(index) : QString();
}

QString BusSettings::save() const
{
    BusFields fields;
    for (const bool flag : {ten, twenty, practice, plus, minus, twoStops, threeStops, fourStops})
        fields.add(flag);
    fields.add(stop);
    fields.add(end);
    return fields.text();
}

BusSettings BusSettings::read(const QString& text)
{
    const BusFields fields(text);
    BusSettings settings{.ten = fields.flag(0),
                         .twenty = fields.flag(1),
                         .practice = fields.flag(2),
                         .plus = fields.flag(3),
                         .minus = fields.flag(4),
                         .twoStops = fields.flag(5),
                         .threeStops = fields.flag(6),
                         .fourStops = fields.flag(7),
                         .stop = fields.number(8, -1, BusRide::LAST_STOP),
                         .end = fields.flag(9)};
    // One of each group is always chosen.
    if (settings.ten == settings.twenty) {
        settings.ten = true;
        settings.twenty = false;
    }
    const int stopsChosen = int(settings.twoStops) + int(settings.threeStops) + int(settings.fourStops);
    if (stopsChosen != 1) {
        const bool three = settings.threeStops && !settings.twoStops;
        const bool four = settings.fourStops && !settings.twoStops && !settings.threeStops;
        settings.twoStops = !three && !four;
        settings.threeStops = three;
        settings.fourStops = four;
    }
    return settings;
}

QString BusStatus::save() const
{
    BusFields fields;
    for (const int count : platformCounts)
        fields.add(count);
    for (const bool flag : {sumPanel, symbolBackground, rectCircleButton, plusMinusButton, shapeRow, sumLineRow})
        fields.add(flag);
    for (const bool flag : labelVisible)
        fields.add(flag);
    fields.add(infoFlyout);
    for (const auto& text : labelText)
        fields.add(text);
    fields.add(prompt);
    for (const bool flag : {nextEnabled, nextVisible, endEnabled, endVisible, answerPanel})
        fields.add(flag);
    return fields.text();
}

BusStatus BusStatus::read(const QString& text)
{
    const BusFields fields(text);
    BusStatus status;
    int index = 0;
    for (auto& count : status.platformCounts)
        count = fields.number(index++, -1, 20);
    for (bool* flag : {&status.sumPanel, &status.symbolBackground, &status.rectCircleButton, &status.plusMinusButton,
                       &status.shapeRow, &status.sumLineRow})
        *flag = fields.flag(index++);
    // The panel shows the shapes or the line, each with the button that leads to the other: a state that names both
    // shows the shapes, as a new ride does.
    if (status.shapeRow && status.sumLineRow) {
        status.sumLineRow = false;
        status.plusMinusButton = true;
        status.rectCircleButton = false;
    }
    for (auto& visible : status.labelVisible)
        visible = fields.flag(index++);
    status.infoFlyout = fields.flag(index++);
    // A text longer than any the ride writes (a count in a shape, the chain of four stops, the longest prompt)
    // would run across the page: it is read as empty.
    const auto bounded = [&](int length) {
        QString text = fields.textAt(index++);
        return text.size() <= length ? text : QString();
    };
    for (std::size_t label = 0; label < status.labelText.size(); ++label)
        status.labelText.at(label) = bounded(label + 1 == status.labelText.size() ? LONGEST_LINE : LONGEST_COUNT);
    status.prompt = bounded(LONGEST_PROMPT);
    for (bool* flag :
         {&status.nextEnabled, &status.nextVisible, &status.endEnabled, &status.endVisible, &status.answerPanel})
        *flag = fields.flag(index++);
    return status;
}

QString saveInitValue(const BusRide& ride)
{
    BusFields fields;
    for (const int count : ride.counts)
        fields.add(count);
    fields.add(ride.fifth);
    for (const int target : ride.targets)
        fields.add(target);
    fields.add(ride.characterType);
    return fields.text();
}

BusRide readInitValue(const QString& text, int seats)
{
    const BusFields fields(text);
    BusRide ride;
    int index = 0;
    for (auto& count : ride.counts)
        count = fields.number(index++, -seats, seats);
    ride.fifth = fields.number(index++, -seats, seats);
    for (auto& target : ride.targets)
        target = fields.number(index++, -seats, seats);
    ride.characterType = fields.number(index, 0, BusRide::TYPES - 1);
    return ride;
}

} // namespace vistrel
