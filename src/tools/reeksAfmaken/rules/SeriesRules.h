#pragma once

#include <QJsonObject>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

/// The rules of the complete-the-series exercise, apart from its view: making an exercise, where its places and
/// marks lie, when a row is done and what a document keeps of it.
namespace vistrel::SeriesRules {

enum class Kind { Shapes = 1, Pictures = 2 };

/// A place of a row, or an element of the tray: a shape in a colour, or a picture of a set. `kind` is how it shows:
/// -1 full, 1 shadow, 2 dots, 0 a marker.
struct Element {
    int x = 0, y = 0;
    int shape = 0;
    int color = 0;
    int rotation = 0;
    bool vorm = true;
    int picture = 0;
    int kind = -1;
    QString set = "a";
    bool operator==(const Element&) const = default;
};

struct Settings {
    Kind kind = Kind::Shapes;
    int rows = 1;
    /// The number of elements that repeat.
    int unit = 2;
    bool shadow = false;
    bool dots = false;
    bool operator==(const Settings&) const = default;
};

inline constexpr int MAX_ROWS = 3;
inline constexpr int SHAPES = 6;
inline constexpr int PICTURES = 5;
inline constexpr int FIRST_COLOR = 20, LAST_COLOR = 38;
inline constexpr const char* SETS = "abcd";

/// Nine places when the unit is three long, so that every row ends on a whole unit; else eight.
int placesPerRow(int unit);

struct Exercise {
    /// Row after row, left to right: place k of row r is r × placesPerRow + k.
    std::vector<Element> places;
    /// The unit of row 0, then that of row 1, and so on.
    std::vector<Element> tray;
};
/// A new exercise: in every row the unit repeats; each shape has a colour of its own, each row of pictures a set.
Exercise generate(const Settings& settings);
/// Where the elements of a place lie and its centre, in the target layer.
QPointF placePosition(Kind kind, int row, int place);
/// The first unit of every row, which is shown from the start.
std::vector<int> givenPlaces(const Settings& settings);
/// Whether every place of the row is solved; a row beyond the exercise never is.
bool rowComplete(int row, const Settings& settings, const std::vector<int>& solved);
/// How the places show with the aids: 1 shadow, 2 dots, 0 a marker.
int placeKind(bool shadow, bool dots);
/// A picture counts when it lies less than 40 pixels from its place on each axis.
bool pictureHits(QPointF dropped, QPointF place);
/// Where a dragged element may go, in the tray row's space: within the tool.
inline constexpr double DRAG_LEFT = -19, DRAG_RIGHT = 750, DRAG_TOP = -393, DRAG_BOTTOM = 35;
QPointF checkMark(int row, int placesInRow);
QPointF medal(int placesInRow);
/// An element as the document keeps it: nine fields separated by ";".
QString elementText(const Element& element);
std::optional<Element> readElement(const QString& text);

struct State {
    Settings settings;
    Exercise exercise;
    std::vector<int> solved;
};
/// The settings as the document keeps them: a space, then ten words.
QString settingsText(const Settings& settings);
Settings readSettings(const QString& text);
/// None for a state without settings or places, or one whose count of places, or a place's picture, set, kind or
/// colour, does not fit its settings. Solved places that name no place of the exercise are left out; a tray that is
/// missing or does not fit is empty.
std::optional<State> readState(const QJsonObject& stored);
/// The state written over what was read, so that keys of other versions come back.
QJsonObject writeState(QJsonObject kept, const State& state);

} // namespace vistrel::SeriesRules
