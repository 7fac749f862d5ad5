/*
 * Keeps the four digits and turns a one-ball change into the flights it causes. change() runs
 * step(), which either settles at once or leaves a column at ten with a flight pending. The caller
 * must report each landing through carryEnded() or borrowEnded(), because only then does the
 * column take its final digit.
 */
#include "tools/abacus/AbacusColumns.h"

#include "platform/data/Values.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr int TENS = 2, UNITS = 3;

} // namespace

std::vector<AbacusColumns::Flight> AbacusColumns::change(int column, int delta)
{
    std::vector<Flight> flights;
    step(column, delta, flights);
    return flights;
}

void AbacusColumns::step(int column, int delta, std::vector<Flight>& flights)
{
    int& value = _values.at(std::size_t(column));
    value += delta;
    if (value >= BALLS) {
        value = BALLS;
        // With nothing below nine on the left, 9999 stays 9999. Column 0 has an empty range here,
        // so column - 1 is not reached for it.
        if (roomOnLeft(column))
            flights.push_back({Flight::Kind::Carry, column, _values.at(std::size_t(column - 1)) + 1, 0});
        else
            value = BALLS - 1;
    } else if (value < 0) {
        if (valueOnLeft(column))
            startBorrow(column, flights);
        else
            value = 0;
    }
}

void AbacusColumns::startBorrow(int column, std::vector<Flight>& flights)
{
    const int left = _values.at(std::size_t(column - 1));
    // From an empty neighbour the balls wait until that neighbour has borrowed in turn.
    double delay = 0;
    if (left == 0)
        delay = column == UNITS ? 2 : column == TENS ? 1 : 0;
    // The neighbour's own borrow is queued first: 1000 minus 1 gives flights for hundreds, tens
    // and units with delays 0, 1 and 2, ending on 0999.
    step(column - 1, -1, flights);
    _values.at(std::size_t(column)) = BALLS;
    _borrowing.at(std::size_t(column)) = true;
    flights.push_back({Flight::Kind::Borrow, column, left == 0 ? BALLS : left, delay});
}

std::vector<AbacusColumns::Flight> AbacusColumns::carryEnded(int column)
{
    std::vector<Flight> flights;
    _values.at(std::size_t(column)) = 0;
    // A neighbour at nine reaches ten here and returns a further carry, as in 0099 plus 1.
    if (column > 0)
        step(column - 1, 1, flights);
    return flights;
}

void AbacusColumns::borrowEnded(int column)
{
    _borrowing.at(std::size_t(column)) = false;
    int& value = _values.at(std::size_t(column));
    if (value == BALLS)
        value = BALLS - 1;
}

bool AbacusColumns::roomOnLeft(int column) const
{
    return std::any_of(_values.begin(), _values.begin() + column, [](int v) { return v < BALLS - 1; });
}

bool AbacusColumns::valueOnLeft(int column) const
{
    return std::any_of(_values.begin(), _values.begin() + column, [](int v) { return v > 0; });
}

int AbacusColumns::storedDigit(int column) const
{
    return _borrowing.at(std::size_t(column)) ? BALLS - 1 : value(column);
}

int AbacusColumns::readDigit(const QJsonValue& value)
{
    // 7.9 reads as 7, 12 as 10 and -3 as 0.
    const double number = std::trunc(toNumber(value));
    return int(std::clamp(number, 0.0, double(BALLS)));
}

} // namespace vistrel
