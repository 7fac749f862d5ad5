#pragma once

#include <QJsonObject>
#include <QPointF>

#include <vector>

// Where the score boards stand for each count, and how the tool's saved state is read.
namespace vistrel::ScoreLayout {

inline constexpr int BOARDS = 6;
inline constexpr int DEFAULT_COUNT = 2;
inline constexpr int VERSION = 1;
/// The board picture's own size.
inline constexpr double BOARD_WIDTH = 440;
inline constexpr double BOARD_HEIGHT = 360;

struct Placement {
    QPointF position;
    double scale = 1;
};

/// The top left corner and scale of each shown board, in board order, within an area of that size.
std::vector<Placement> place(int count, double areaWidth, double areaHeight);

struct Board {
    std::optional<int> score;
    std::optional<QString> text;
};

struct State {
    int count = DEFAULT_COUNT;
    std::optional<Board> boards[BOARDS];
};

/// Nothing for a state of a later version or of none; a count outside 1 to 6 gives the default.
std::optional<State> read(const QJsonObject& state);

} // namespace vistrel::ScoreLayout
