#pragma once

#include "platform/graphics/Color.h"

#include <QJsonObject>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// What the sorting game is made of and how it judges: the shapes and colours, what a column takes, the places of
// tray and column, the progress of a practice game, the choices of the menu and the saved state with its bounds.
namespace vistrel::SortingRules {

inline constexpr int SHAPE_COUNT = 10;
inline constexpr int COLUMN_COUNT = 4;
inline constexpr int TRAY_PLACES = 6;
/// Items made for one column in a practice game; four columns take more than the largest game.
inline constexpr int COLUMN_MADE_MAX = 13;

/// Free sorting takes every drop; the others ask for the shape, the colour or both; Mixed lets each column draw one.
enum class Criterion { Free = 0, Shape = 1, Colour = 2, Both = 3, Mixed = 4 };

inline constexpr std::array<Rgb, SHAPE_COUNT> PALETTE{0xE01900, 0xD222E1, 0x5E22C0, 0x10A9F1, 0x55D9FB,
                                                      0x48DB03, 0x2B9700, 0xFFE900, 0xFFCA1B, 0xFD8000};
inline constexpr Rgb MODEL_BLUE = 0x2266AF;

/// The picture of a shape, with a child "shape" that takes the colour; any other index gives the triangle.
QString shapeName(int shape);
/// The picture that the shape list shows.
QString shapeImageName(int shape);

/// Whether a column of that criterion, shape and colour takes the item.
bool fits(Criterion criterion, int columnShape, Rgb columnColour, int shape, Rgb colour);

/// The place of the n-th thing laid out in a column, counted from 0: two by two at half size, and every thing beyond
/// the last row on that row.
QPointF columnPlace(int index);
/// The place of the n-th item of the tray, counted from 0; anything beyond lies on the last place.
QPointF trayPlace(int index);

/// What one accepted drop adds to the progress of a practice game of that size.
double progressStep(int maxItems);
/// Whether the progress has reached the end of the game.
bool progressDone(double progress);

inline const std::vector<int> FREE_COLOURS{0, 2, 4, 6, 8, 9};
inline const std::vector<int> PRACTICE_COLOURS{0, 4, 6, 8};
inline const std::vector<int> DEFAULT_SHAPES{0, 1, 2, 3};
inline constexpr std::array<int, 4> GAME_SIZES{10, 20, 30, 50};

/// The colours that closing the colour picker keeps: in practice the four lowest, and the default when fewer.
std::vector<int> checkColors(std::vector<int> ticked, bool practice);
/// The shapes that closing the shape picker keeps: in practice exactly four, in free sorting at least one.
std::vector<int> checkShapes(std::vector<int> ticked, bool practice);

/// The saved settings of a game. Keys that it does not know are kept.
struct State {
    std::vector<int> colors = FREE_COLOURS;
    std::vector<int> shapes = DEFAULT_SHAPES;
    Criterion criterion = Criterion::Free;
    int maxItems = 20;

    /// None without both lists. Whatever does not fit the game falls back to its default: 20 items, free sorting,
    /// the criterion's lists.
    static std::optional<State> read(const QJsonObject& json);
    QJsonObject write(QJsonObject json = {}) const;
};

} // namespace vistrel::SortingRules
