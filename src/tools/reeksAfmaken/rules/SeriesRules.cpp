/*
 * Makes an exercise from settings, works out its layout and which rows are done, and turns it into
 * document values and back. Places are numbered row after row, and generate(), givenPlaces(),
 * rowComplete() and the solved list all rely on that numbering. writeState() and readState() form
 * a pair, as do the text functions beneath them, so a change to the order of fields or words must
 * be made on both sides. No function keeps anything between calls.
 */
#include "tools/reeksAfmaken/rules/SeriesRules.h"

#include "core/util/data/ArrayUtil.h"
#include "platform/data/Values.h"

#include <QJsonArray>
#include <QStringList>

#include <cmath>

namespace vistrel::SeriesRules {

namespace {

constexpr int FIELDS = 9;
constexpr int PALETTE = 60;

// Gives 0 for a value that is not finite or is a million or more in size, which also keeps the
// conversion to int within range.
int wholeNumber(const QString& text)
{
    const double value = parseInt(text.trimmed());
    return std::isfinite(value) && std::abs(value) < 1e6 ? int(value) : 0;
}

// Both ends are included; the list is empty when from is greater than to.
std::vector<int> numbers(int from, int to)
{
    std::vector<int> list;
    for (int value = from; value <= to; ++value)
        list.push_back(value);
    return list;
}

const char* word(bool on)
{
    return on ? "true" : "false";
}

} // namespace

int placesPerRow(int unit)
{
    return unit == 3 ? 9 : 8;
}

// A shape is placed by its centre and a 40 by 40 picture by its top-left corner, hence the 20
// pixels between the two. Place 2 of row 1 is (220, 170) for a shape and (200, 150) for a picture,
// which has the same centre.
QPointF placePosition(Kind kind, int row, int place)
{
    return kind == Kind::Shapes ? QPointF(60 + 80 * place, 80 + 90 * row) : QPointF(40 + 80 * place, 60 + 90 * row);
}

Exercise generate(const Settings& settings)
{
    std::vector<int> shapes = numbers(0, SHAPES - 1);
    const std::vector<int> pictures = ArrayUtil::shuffleArray(numbers(0, PICTURES - 1));
    const QString sets = [] {
        QString letters = SETS;
        std::vector<QChar> list(letters.begin(), letters.end());
        list = ArrayUtil::shuffleArray(list);
        return QString(list.data(), qsizetype(list.size()));
    }();
    // One colour is taken per tray element and none twice: at most 3 × 4 = 12 of the 19 in the
    // range, so the running index stays inside the list.
    const std::vector<int> colors = ArrayUtil::shuffleArray(numbers(FIRST_COLOR, LAST_COLOR));
    std::size_t color = 0;
    // The limits keep the lookups below in range: four elements at most from six shapes or five
    // pictures, and three rows from four sets.
    const int unit = std::clamp(settings.unit, 2, 4);
    const int rows = std::clamp(settings.rows, 1, MAX_ROWS);
    Exercise exercise;
    for (int row = 0; row < rows; ++row) {
        // Shuffled again for every row, so a shape can return in another row but not within one
        // unit. The pictures are shuffled once: the rows show the same numbers in the same order,
        // each from another set.
        shapes = ArrayUtil::shuffleArray(shapes);
        std::vector<Element> units;
        for (int index = 0; index < unit; ++index) {
            const std::size_t at = std::size_t(index);
            Element element;
            if (settings.kind == Kind::Shapes) {
                element = {.shape = shapes.at(at), .color = colors.at(color++)};
                exercise.tray.push_back(element);
            } else {
                element = {.vorm = false, .picture = pictures.at(at), .set = QString(sets.at(row))};
                // Only the tray's copy gets a shape and a colour; the places of a picture row keep
                // 0 for both.
                Element inTray = element;
                inTray.shape = shapes.at(std::size_t(row));
                inTray.color = colors.at(color++);
                exercise.tray.push_back(inTray);
            }
            units.push_back(element);
        }
        for (int place = 0; place < placesPerRow(unit); ++place) {
            // The remainder repeats the unit: with a unit of 3, place 4 of row 1 shows element 1
            // and is stored at index 1 × 9 + 4 = 13.
            Element element = units.at(std::size_t(place % unit));
            const QPointF at = placePosition(settings.kind, row, place);
            element.x = int(at.x());
            element.y = int(at.y());
            if (settings.kind == Kind::Pictures) {
                element.shape = 0;
                element.color = 0;
            }
            exercise.places.push_back(element);
        }
    }
    return exercise;
}

// Two rows with a unit of 3 give 0, 1, 2, 9, 10 and 11.
std::vector<int> givenPlaces(const Settings& settings)
{
    std::vector<int> given;
    for (int row = 0; row < settings.rows; ++row)
        for (int index = 0; index < settings.unit; ++index)
            given.push_back(row * placesPerRow(settings.unit) + index);
    return given;
}

// The given places count too, so they must be in the solved list before a row can be complete. For
// row 1 with a unit of 3, indexes 9 to 17 are looked up.
bool rowComplete(int row, const Settings& settings, const std::vector<int>& solved)
{
    if (row < 0 || row >= settings.rows)
        return false;
    const int places = placesPerRow(settings.unit);
    for (int index = row * places; index < (row + 1) * places; ++index)
        if (!ArrayUtil::in_array(index, solved))
            return false;
    return true;
}

// The shadow wins when both aids are on.
int placeKind(bool shadow, bool dots)
{
    return shadow ? 1 : dots ? 2 : 0;
}

// The limit equals the picture's size, so a drop counts just when the two 40 by 40 squares
// overlap: 39 pixels off counts, 40 does not.
bool pictureHits(QPointF dropped, QPointF place)
{
    return std::abs(dropped.x() - place.x()) < 40 && std::abs(dropped.y() - place.y()) < 40;
}

// Lies to the right of the last place, whose centre is at x = 700 in a row of nine and 620 in a
// row of eight.
QPointF checkMark(int row, int placesInRow)
{
    return {placesInRow == 9 ? 730.0 : 700.0, 60.0 + 90 * row};
}

QPointF medal(int placesInRow)
{
    return {checkMark(0, placesInRow).x() + 40, 270};
}

// Shape 2 in colour 25 at (60, 80) becomes "60;80;2;25;0;true;0;-1;a". readElement() goes by
// position, so the order is fixed.
QString elementText(const Element& element)
{
    return QStringList{
        QString::number(element.x),       QString::number(element.y),        QString::number(element.shape),
        QString::number(element.color),   QString::number(element.rotation), word(element.vorm),
        QString::number(element.picture), QString::number(element.kind),     element.set}
        .join(';');
}

std::optional<Element> readElement(const QString& text)
{
    // Empty parts are kept here, so an empty field still counts towards the nine.
    const QStringList fields = text.split(';');
    if (fields.size() != FIELDS)
        return std::nullopt;
    Element element{.x = wholeNumber(fields.at(0)),
                    .y = wholeNumber(fields.at(1)),
                    .shape = wholeNumber(fields.at(2)),
                    .color = wholeNumber(fields.at(3)),
                    .rotation = wholeNumber(fields.at(4)),
                    .vorm = fields.at(5) == "true",
                    .picture = wholeNumber(fields.at(6)),
                    .kind = wholeNumber(fields.at(7)),
                    .set = fields.at(8)};
    // The colour may be any of the palette, wider than the range generate() draws from. The set is
    // checked for shapes as well, which carry the default "a". Position and rotation have no
    // limits here.
    if (element.shape < 0 || element.shape >= SHAPES || element.color < 0 || element.color >= PALETTE ||
        element.picture < 0 || element.picture >= PICTURES || element.kind < -1 || element.kind > 2 ||
        element.set.size() != 1 || !QString(SETS).contains(element.set))
        return std::nullopt;
    return element;
}

// Shapes, two rows, a unit of 3 and only the dots give " true false false true false false true
// false false true".
QString settingsText(const Settings& settings)
{
    const bool shapes = settings.kind == Kind::Shapes;
    return QString(" ") + QStringList{word(shapes),
                                      word(!shapes),
                                      word(settings.rows == 1),
                                      word(settings.rows == 2),
                                      word(settings.rows == 3),
                                      word(settings.unit == 2),
                                      word(settings.unit == 3),
                                      word(settings.unit == 4),
                                      word(settings.shadow),
                                      word(settings.dots)}
                              .join(' ');
}

// Words that are missing count as false, and a choice without a "true" falls to its last option:
// an empty text gives pictures, three rows and a unit of 4. Rows and unit therefore come out
// within the ranges generate() uses, whatever the text.
Settings readSettings(const QString& text)
{
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    const auto on = [&](int index) { return index < words.size() && words.at(index) == "true"; };
    return {.kind = on(0) ? Kind::Shapes : Kind::Pictures,
            .rows = on(2)   ? 1
                    : on(3) ? 2
                            : 3,
            .unit = on(5)   ? 2
                    : on(6) ? 3
                            : 4,
            .shadow = on(8),
            .dots = on(9)};
}

std::optional<State> readState(const QJsonObject& stored)
{
    if (!stored.contains("settings") || !stored["figure"].isArray())
        return std::nullopt;
    State state{.settings = readSettings(toText(stored["settings"]))};
    const int places = state.settings.rows * placesPerRow(state.settings.unit);
    const QJsonArray figure = stored["figure"].toArray();
    const QJsonArray row = stored["figureRow"].toArray();
    if (figure.size() != places)
        return std::nullopt;
    // All or nothing: one element that cannot be read, or is of the other kind than the settings,
    // rejects the whole list. The empty result spells out its type because both returns of the
    // lambda must have the same one.
    const auto read = [&](const QJsonArray& list) {
        std::vector<Element> elements;
        for (const QJsonValue entry : list) {
            const auto element = readElement(toText(entry));
            if (!element || element->vorm != (state.settings.kind == Kind::Shapes))
                return std::optional<std::vector<Element>>();
            elements.push_back(*element);
        }
        return std::optional(elements);
    };
    const auto placed = read(figure);
    if (!placed)
        return std::nullopt;
    state.exercise.places = *placed;
    // The tray's elements leave it row by row, so a tray counts only whole: one that is missing, of another length or
    // with an element that does not fit is left empty, and the places and what was solved still come back.
    if (row.size() == qsizetype(state.settings.rows) * state.settings.unit)
        state.exercise.tray = read(row).value_or(std::vector<Element>{});
    for (const QString& entry : toText(stored["status"]).split(';', Qt::SkipEmptyParts)) {
        bool number = false;
        // toInt() gives 0 on failure, so without the flag an unreadable entry would mark place 0
        // as solved. Duplicates are dropped: with 16 places, "0;1;1;20;" gives 0 and 1.
        const int index = entry.trimmed().toInt(&number);
        // An entry that names no place is left out, so that the exercise and its other solved places still come
        // back.
        if (number && index >= 0 && index < places && !ArrayUtil::in_array(index, state.solved))
            state.solved.push_back(index);
    }
    return state;
}

QJsonObject writeState(QJsonObject kept, const State& state)
{
    QJsonArray figure, row;
    for (const Element& place : state.exercise.places)
        figure.append(elementText(place));
    // Works on a copy, so the state keeps its values. Tray elements are written without a position
    // and in the full look; places keep their own.
    for (Element element : state.exercise.tray) {
        element.x = element.y = 0;
        element.kind = -1;
        row.append(elementText(element));
    }
    QString status;
    // Each index is followed by ";", as in "0;1;9;"; readState() skips the empty part this leaves
    // at the end.
    for (const int index : state.solved)
        status += QString::number(index) + ";";
    kept["settings"] = settingsText(state.settings);
    kept["figure"] = figure;
    kept["figureRow"] = row;
    kept["status"] = status;
    return kept;
}

} // namespace vistrel::SeriesRules
