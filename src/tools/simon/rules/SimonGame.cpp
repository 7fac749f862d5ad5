/*
 * Holds the state of one game of repeating sequences and the reading and writing of its options.
 * Within a turn, addSteps extends the sequence, openInput copies it into the presses still
 * expected, and press consumes that copy until it reports Repeated or Wrong. nextPlayer clears the
 * turn's state but keeps the bests, on which winners depends; reset clears both.
 */
#include "tools/simon/rules/SimonGame.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

/// The saved value if it is a whole number from 0 to `last`.
std::optional<int> wholeIn(const QJsonObject& data, const char* key, int last)
{
    const QJsonValue value = data.value(key);
    if (value.isUndefined())
        return 0;
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is tested on the double, before the cast, so a number too large for int does not
    // reach the conversion. For a last value of 3, 2.0 passes, while 2.5 and 4 give nothing.
    if (number != std::floor(number) || number < 0 || number > last)
        return std::nullopt;
    return int(number);
}

} // namespace

QJsonObject SimonOptions::save() const
{
    return {{"version", 1},
            {"nrOfButtons", nrOfButtons},
            {"nrOfPlayers", nrOfPlayers},
            {"level", level},
            {"colorPalette", colorPalette}};
}

SimonOptions SimonOptions::read(const QJsonObject& data, const SimonOptions& current)
{
    return {.nrOfButtons = wholeIn(data, "nrOfButtons", 1).value_or(current.nrOfButtons),
            .nrOfPlayers = wholeIn(data, "nrOfPlayers", SimonGame::MAX_PLAYERS - 1).value_or(current.nrOfPlayers),
            .level = wholeIn(data, "level", 2).value_or(current.level),
            .colorPalette = wholeIn(data, "colorPalette", PALETTES - 1).value_or(0)};
}

void SimonGame::addSteps(int level, int buttons, const std::function<int(int)>& draw)
{
    for (int step = 0; step < level; ++step) {
        // The clamp needs at least one button. With 4 buttons, a draw of 4 is stored as 3.
        _sequence.push_back(std::clamp(draw(buttons), 0, buttons - 1));
        // Taken off by repeated subtraction, the interval ends a hair below its shortest and stays there.
        if (_interval > SHORTEST_INTERVAL)
            _interval -= INTERVAL_STEP;
    }
}

SimonGame::Press SimonGame::press(int button, int level)
{
    if (_expected.empty())
        return Press::Wrong;
    const int expected = _expected.front();
    _expected.erase(_expected.begin());
    if (expected != button) {
        // The rest is dropped, so further presses also count as Wrong until openInput runs again.
        _expected.clear();
        return Press::Wrong;
    }
    if (!_expected.empty())
        return Press::Expected;
    _score += level;
    int& best = _bests.at(std::size_t(_player));
    // Equalling the best does not count as a new high score.
    _newHighScore = _score > best;
    if (_newHighScore)
        best = _score;
    return Press::Repeated;
}

void SimonGame::nextPlayer(int players)
{
    // With two players the turn goes from 0 to 1 and back to 0. A count below 1 is treated as one
    // player, which avoids a remainder by zero.
    _player = (_player + 1) % std::max(players, 1);
    clearTurn();
}

void SimonGame::reset()
{
    _player = 0;
    _bests.fill(0);
    clearTurn();
}

void SimonGame::clearTurn()
{
    _sequence.clear();
    _expected.clear();
    _interval = START_INTERVAL;
    _score = 0;
    _newHighScore = false;
}

std::vector<int> SimonGame::winners(int players) const
{
    const int count = std::clamp(players, 0, MAX_PLAYERS);
    const int highest = count == 0 ? 0 : *std::max_element(_bests.begin(), _bests.begin() + count);
    std::vector<int> winners;
    for (int player = 0; player < count && highest > 0; ++player)
        if (_bests.at(std::size_t(player)) == highest)
            winners.push_back(player);
    return winners;
}

} // namespace vistrel
