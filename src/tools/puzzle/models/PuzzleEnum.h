#pragma once

#include <array>
#include <optional>

namespace vistrel::PuzzleEnum {

// Shapes of a side, and the piece types of the tool.
inline constexpr unsigned NONE = 0;
inline constexpr unsigned SQUARE = 1;
inline constexpr unsigned CLASSIC = 2;
inline constexpr unsigned CURVE = 3;
inline constexpr unsigned SHAPE_COUNT = 4;

// Sides of a piece, clockwise from the top.
inline constexpr unsigned TOP = 0;
inline constexpr unsigned RIGHT = 1;
inline constexpr unsigned BOTTOM = 2;
inline constexpr unsigned LEFT = 3;

// Genders of a notch.
inline constexpr bool FEMALE = false;
inline constexpr bool MALE = true;

/// The one variation that every shape has.
inline constexpr unsigned MIDDLE = 0;

/// The display size of the assembled puzzle, whatever the picture.
inline constexpr double PUZZLE_SIZE = 420;

struct Grid {
    int amount = 0;
    int rows = 0;
    int columns = 0;
};

/// The only amounts that a board can cut.
inline constexpr std::array<Grid, 11> GRIDS{{{4, 2, 2},
                                             {9, 3, 3},
                                             {12, 3, 4},
                                             {16, 4, 4},
                                             {25, 5, 5},
                                             {36, 6, 6},
                                             {49, 7, 7},
                                             {64, 8, 8},
                                             {81, 9, 9},
                                             {100, 10, 10},
                                             {196, 14, 14}}};

constexpr std::optional<Grid> gridFor(int amount)
{
    for (const Grid& grid : GRIDS)
        if (grid.amount == amount)
            return grid;
    return std::nullopt;
}

/// The side of the neighbour that faces this one.
constexpr unsigned opposite(unsigned side)
{
    return (side + 2) % 4;
}

/// Row and column steps towards the neighbour on a side.
constexpr std::array<int, 2> step(unsigned side)
{
    constexpr std::array<std::array<int, 2>, 4> steps{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    return steps.at(side);
}

} // namespace vistrel::PuzzleEnum
