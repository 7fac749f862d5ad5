#pragma once

#include <QJsonObject>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

/// The options of the game that a lesson keeps, each a whole number within its range.
struct SimonOptions {
    static constexpr int PALETTES = 3;

    /// 0 for 4 buttons, 1 for 8.
    int nrOfButtons = 0;
    /// 0 to 3, for 1 to 4 players.
    int nrOfPlayers = 0;
    /// 0 to 2, for levels 1 to 3.
    int level = 0;
    int colorPalette = 0;

    int buttons() const { return nrOfButtons == 1 ? 8 : 4; }
    int players() const { return nrOfPlayers + 1; }

    QJsonObject save() const;
    /// A value that is missing counts as 0; one that is no whole number in its range keeps what `current` has, but
    /// a palette that does not exist becomes palette 0.
    static SimonOptions read(const QJsonObject& data, const SimonOptions& current);
};

/// The rules of repeat-the-sequence, without a stage: the sequence and its timing, the presses, the scores of a turn
/// and the players' bests, and who has won.
class SimonGame {
public:
    static constexpr int MAX_PLAYERS = 4;
    /// Of the first step after the sequence starts, in seconds.
    static constexpr double FIRST_STEP = 1;
    static constexpr double START_INTERVAL = 1;
    static constexpr double SHORTEST_INTERVAL = 0.5;
    static constexpr double INTERVAL_STEP = 0.05;
    /// The share of the interval that a flash lasts.
    static constexpr double FLASH_SHARE = 0.8;

    enum class Press { Expected, Repeated, Wrong };

    /// Appends as many steps as the level, each a button drawn by `draw` from the count it is given.
    void addSteps(int level, int buttons, const std::function<int(int count)>& draw);
    /// When each step of the sequence lights, and when the input opens, in seconds from the start of playing.
    double stepAt(int step) const { return FIRST_STEP + step * _interval; }
    double inputAt() const { return stepAt(int(_sequence.size())); }
    double flashDuration() const { return FLASH_SHARE * _interval; }
    /// The presses expected are the whole sequence again.
    void openInput() { _expected.assign(_sequence.begin(), _sequence.end()); }
    /// A press of the input phase. A repeated sequence earns the level's points, and may set a new best.
    Press press(int button, int level);
    /// The turn passes to the next of so many players, who starts afresh.
    void nextPlayer(int players);
    void reset();
    /// The players among so many whose best is the highest, provided it is above 0, in player order.
    std::vector<int> winners(int players) const;

    const std::vector<int>& sequence() const { return _sequence; }
    double interval() const { return _interval; }
    int score() const { return _score; }
    int best(int player) const { return _bests.at(std::size_t(player)); }
    int currentPlayer() const { return _player; }
    bool newHighScore() const { return _newHighScore; }

private:
    void clearTurn();

    std::vector<int> _sequence;
    std::vector<int> _expected;
    double _interval = START_INTERVAL;
    int _score = 0;
    std::array<int, MAX_PLAYERS> _bests{};
    int _player = 0;
    bool _newHighScore = false;
};

} // namespace vistrel
