#pragma once

#include "platform/graphics/Color.h"

#include <QJsonObject>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

/// The rules of the copy-the-figure exercise, apart from its view: the figure texts of the configuration, the three
/// size ranges, the layout of the tray, the look of the places and the saved state.
namespace vistrel::FigureRules {

/// One shape of a figure: its centre, shape, palette colour and turn in whole degrees.
struct Piece {
    int x = 0, y = 0;
    int shape = 0;
    int color = 0;
    int rotation = 0;
    bool operator==(const Piece&) const = default;
};
using Figure = std::vector<Piece>;

inline constexpr int RANGES = 3;
inline constexpr int MAX_PIECES = 24;
/// The smallest and largest number of shapes of each range, and the start of its radio button's label.
struct Range {
    int from, to;
    const char* label;
};
inline constexpr std::array<Range, RANGES> RANGE_TABLE{{{4, 8, "4-8 "}, {9, 16, "9-16 "}, {17, 24, "17-24 "}}};

/// The range of a figure of that many shapes, or none for one that is larger or empty.
std::optional<int> rangeOf(int count);
/// The shapes of a figure text, entries "x,y,shape,colour,rotation,extra" separated by ";". Short entries, such as the
/// empty one after the last ";", are left out. None when a shape or colour lies outside its table, or a count that no
/// range takes.
std::optional<Figure> parseFigure(const QString& text);
/// The figure moved towards the middle of the panel in coarse steps, written in the same form.
QString reCenter(const QString& text, int range);

/// The configuration's figures by range, each list in random order. Entries that do not fit are left out.
struct Catalogue {
    std::array<QStringList, RANGES> lists;
};
Catalogue loadFiguren(const QJsonValue& figuurVorm);
/// The figure that is `step` places on from `index` in a list of `count`, round at both ends; 0 for an empty list.
int stepIndex(int index, int step, int count);

/// The scale that brings a figure of that height within 270 pixels, in steps of 0.1; at most 1.
double scaleFor(double height);
/// The number of pieces in the tray's first row; the rest go to the second.
int firstRowCount(int pieces);
/// The left end of a tray row of that width, never so far right that it runs past the tray, and the height of the
/// first or second row.
double rowX(double width);
double rowY(int row, bool secondEmpty);

/// How a place to fill is drawn with the aids shown. The last place alone shows grey when there are no aids.
struct PlaceLook {
    std::optional<Rgb> fill;
    Rgb line;
};
PlaceLook placeLook(bool shadow, bool dots, bool last);
inline constexpr Rgb AID_COLOR = 0xBBC7E4;
inline constexpr Rgb LAST_COLOR = 0xA8A8A8;

/// Whether a piece fits a place at all: the same shape, colour and turn.
bool fits(const Piece& piece, const Piece& place);
/// The triangles count when their boxes meet; the others must cover the place's centre.
bool testsByBoxes(int shape);

/// What a document keeps of the exercise.
struct State {
    std::array<bool, RANGES> ranges{true, false, false};
    bool shadow = false;
    bool dots = true;
    Figure figure;
    /// The filled places in the order filled.
    std::vector<int> filled;
};
/// The range that the settings select: the first marked, else the largest.
int selectedRange(const State& state);
/// None for a state that lacks settings or figure, or whose figure does not fit. Filled places that name no shape of
/// the figure are left out.
std::optional<State> readState(const QJsonObject& stored);
/// The state written over what was read, so that keys of other versions come back.
QJsonObject writeState(QJsonObject kept, const State& state);

} // namespace vistrel::FigureRules
