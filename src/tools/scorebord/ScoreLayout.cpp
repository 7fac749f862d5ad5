/*
 * Computes where a given number of score boards stand in an area, and turns a saved JSON object
 * into a typed state. Both functions are free of side effects: the caller moves the boards and
 * applies the values.
 */
#include "tools/scorebord/ScoreLayout.h"

#include "platform/data/Values.h"

#include <cmath>
#include <limits>

namespace vistrel::ScoreLayout {

namespace {

constexpr double GAP = 16;

double scaleFor(int count)
{
    return count <= 2 ? 0.9 : 0.6;
}

} // namespace

std::vector<Placement> place(int count, double areaWidth, double areaHeight)
{
    count = std::clamp(count, 1, BOARDS);
    const double scale = scaleFor(count);
    const double width = BOARD_WIDTH * scale;
    const double height = BOARD_HEIGHT * scale;
    // Up to two boards stand in one row; more fill a top row of half (rounded up) and a centred row below.
    const int top = count <= 2 ? count : (count + 1) / 2;
    const int rows = count <= 2 ? 1 : 2;
    // Centres the whole block vertically. Five boards at scale 0.6 are 216 high, so in an area 480
    // high the rows start at (480 - 432 - 16) / 2 = 16 and at 248.
    const double top0 = (areaHeight - rows * height - (rows - 1) * GAP) / 2;
    std::vector<Placement> placements;
    for (int index = 0; index < count; ++index) {
        const int row = index < top ? 0 : 1;
        const int inRow = row == 0 ? top : count - top;
        const int column = row == 0 ? index : index - top;
        // Each row is centred by its own number of boards. With five boards of width 264 in an
        // area 850 wide, the row of three starts at 13 and the row of two at 153.
        const double left0 = (areaWidth - inRow * width - (inRow - 1) * GAP) / 2;
        placements.push_back({{left0 + column * (width + GAP), top0 + row * (height + GAP)}, scale});
    }
    return placements;
}

std::optional<State> read(const QJsonObject& state)
{
    if (!state.contains("version") || toNumber(state["version"]) > VERSION)
        return std::nullopt;
    State read;
    if (state.contains("scoreBoardsVisisble")) {
        const double count = toNumber(state["scoreBoardsVisisble"]);
        // A fractional count is refused rather than rounded, so 2.5 gives the default.
        read.count = count >= 1 && count <= BOARDS && count == std::trunc(count) ? int(count) : DEFAULT_COUNT;
    }
    for (int index = 0; index < BOARDS; ++index) {
        const QJsonValue board = state[QString("scorebord%1").arg(index + 1)];
        if (!board.isObject())
            continue;
        const QJsonObject object = board.toObject();
        // The entry now exists even if neither key is present. Its fields stay empty then, which
        // tells the caller to leave that part of the board alone.
        Board& entry = read.boards[index].emplace();
        if (object.contains("score")) {
            // Held to the range of a score rather than wrapped round, which would show another number.
            const double score = std::trunc(toNumber(object["score"]));
            entry.score = std::isfinite(score) ? int(std::clamp(score, double(std::numeric_limits<int>::min()),
                                                                double(std::numeric_limits<int>::max())))
                                               : 0;
        }
        if (object.contains("text"))
            entry.text = toText(object["text"]);
    }
    return read;
}

} // namespace vistrel::ScoreLayout
