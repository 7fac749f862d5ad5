/*
 * Turns configured figure texts into shuffled lists per size range, gives the numbers for laying
 * out and drawing them, decides which piece fits a place, and converts the exercise to and from
 * JSON. The functions keep no state between calls. When loading, a text is parsed to check it and
 * find its range, then shifted towards the middle and stored as text again, in a form parseFigure
 * still accepts. Saving and restoring depend on writeState and readState using the same word and
 * field order.
 */
#include "tools/figurenNaleggen/rules/FigureRules.h"

#include "core/util/data/ArrayUtil.h"
#include "platform/data/Values.h"
#include "toolFramework/objectTypes/shapes/FlatShapes.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace vistrel::FigureRules {

namespace {

// Six fields need five commas, so an entry this short cannot hold a usable piece. It is mostly the
// blank left after a closing separator.
constexpr int SHORT_ENTRY = 5;
constexpr int FIELDS = 6;
constexpr double MAX_HEIGHT = 270;
constexpr int ONE_ROW = 18;
constexpr double NARROW_ROW = 400;
constexpr double NARROW_CENTRE = 630;
constexpr double WIDE_END = 815;
/// The tray is 806 wide; a row keeps 6 clear of its right frame.
constexpr double TRAY_END = 800;

// Text that gives no finite number, or one of a million or more either way, becomes 0, so the
// conversion to int cannot overflow.
int wholeNumber(const QString& text)
{
    const double value = parseInt(text.trimmed());
    return std::isfinite(value) && std::abs(value) < 1e6 ? int(value) : 0;
}

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

// The order is the range flags, then shadow, then dots; readState finds each word by its position
// alone.
QString words(const State& state)
{
    QStringList all;
    for (const bool on : state.ranges)
        all.append(on ? "true" : "false");
    all.append(state.shadow ? "true" : "false");
    all.append(state.dots ? "true" : "false");
    return all.join(' ');
}

} // namespace

// Zero pieces or more than MAX_PIECES belong to no range, which callers use as the test for an
// unusable figure.
std::optional<int> rangeOf(int count)
{
    if (count <= 0 || count > MAX_PIECES)
        return std::nullopt;
    return count <= RANGE_TABLE.at(0).to ? 0 : count <= RANGE_TABLE.at(1).to ? 1 : 2;
}

std::optional<Figure> parseFigure(const QString& text)
{
    Figure figure;
    for (const QString& entry : text.split(';')) {
        if (entry.size() <= SHORT_ENTRY)
            continue;
        const QStringList fields = entry.split(',');
        // One malformed entry rejects the whole figure, whereas a short one is merely skipped. The
        // sixth field must be present but is not read.
        if (fields.size() != FIELDS)
            return std::nullopt;
        const Piece piece{.x = wholeNumber(fields.at(0)),
                          .y = wholeNumber(fields.at(1)),
                          .shape = wholeNumber(fields.at(2)),
                          .color = wholeNumber(fields.at(3)),
                          .rotation = wholeNumber(fields.at(4))};
        // Empty shape and colour fields are tested separately, since wholeNumber falls back to 0,
        // which is itself a valid shape and colour.
        if (fields.at(2).trimmed().isEmpty() || piece.shape < 0 || piece.shape >= FlatShapes::COUNT ||
            fields.at(3).trimmed().isEmpty() || piece.color < 0 || piece.color > 59)
            return std::nullopt;
        figure.push_back(piece);
    }
    if (!rangeOf(int(figure.size())))
        return std::nullopt;
    return figure;
}

QString reCenter(const QString& text, int range)
{
    const double aimY = range == 1 ? 140 : 150;
    const QStringList entries = text.split(';');
    double sumX = 0, sumY = 0;
    for (const QString& entry : entries) {
        const QStringList fields = entry.split(',');
        if (fields.size() == FIELDS) {
            sumX += wholeNumber(fields.at(0));
            sumY += wholeNumber(fields.at(1));
        }
    }
    const double count = double(entries.size());
    // The shift goes in steps of 10 across and 100 down. A mean x of 137 gives 23, then 2.3, then
    // 2, so every piece moves 20 to the right; one shared shift keeps the figure's form.
    const double dx = std::round(std::trunc(160 - sumX / count) / 10) * 10;
    const double dy = std::round(std::trunc(aimY - sumY / count) / 100) * 100;
    QString moved;
    for (const QString& entry : entries) {
        if (entry.size() <= SHORT_ENTRY)
            continue;
        QStringList fields = entry.split(',');
        if (fields.size() >= 2) {
            fields[0] = QString::number(wholeNumber(fields.at(0)) + int(dx));
            fields[1] = QString::number(wholeNumber(fields.at(1)) + int(dy));
        }
        moved += fields.join(',') + "; ";
    }
    return moved;
}

Catalogue loadFiguren(const QJsonValue& figuurVorm)
{
    Catalogue catalogue;
    for (const QJsonValue item : figuurVorm.toArray()) {
        const QString text = toText(item.toObject()["figuren"]);
        const auto figure = parseFigure(text);
        if (!figure)
            continue;
        // The number of shapes decides the range; the configuration's count must agree with it.
        const auto range = rangeOf(int(figure->size()));
        // The two counts need not be equal, only fall in the same range. A configured count
        // outside every range gives an empty optional and drops the figure.
        if (!range || range != rangeOf(toInt(item.toObject()["vormen"])))
            continue;
        catalogue.lists.at(std::size_t(*range)).append(reCenter(text, *range));
    }
    for (QStringList& list : catalogue.lists)
        list = ArrayUtil::shuffleArray(list);
    return catalogue;
}

int stepIndex(int index, int step, int count)
{
    if (count <= 0)
        return 0;
    int next = index + step;
    if (next == -1)
        next = count - 1;
    // C++ keeps the sign of the dividend in a remainder, so count is added before the second one.
    // With 5 figures, stepping on from 4 gives 0, and an index of -7 gives 3.
    return ((next % count) + count) % count;
}

double scaleFor(double height)
{
    if (height <= MAX_HEIGHT)
        return 1;
    // Rounded to a tenth: a height of 450 gives 6 and so a scale of 0.6.
    return roundHalfUp(MAX_HEIGHT / height * 10) / 10;
}

int firstRowCount(int pieces)
{
    // An odd number leaves the extra piece for the second row: 19 gives 9 here and 10 there.
    return pieces <= ONE_ROW ? pieces : pieces / 2;
}

double rowX(double width)
{
    const double x = width < NARROW_ROW ? NARROW_CENTRE - width / 2 : WIDE_END - width;
    // A row 300 wide starts at 480, centred on 630. One of 380 would start at 440 but is held back
    // to 420, so that it ends at 800. The start never goes below 0.
    return std::max(0.0, std::min(x, TRAY_END - width));
}

double rowY(int row, bool secondEmpty)
{
    if (row > 0)
        return 75;
    return secondEmpty ? 40 : 25;
}

// Shadow takes precedence over dots, and last only counts when both are off.
PlaceLook placeLook(bool shadow, bool dots, bool last)
{
    if (shadow)
        return {.fill = AID_COLOR, .line = dots ? AID_COLOR : 0xFFFFFF};
    if (dots)
        return {.fill = std::nullopt, .line = AID_COLOR};
    return {.fill = std::nullopt, .line = last ? LAST_COLOR : 0xFFFFFF};
}

// Position is left out, so identical pieces can fill each other's places. Turns are compared as
// plain numbers, so 0 and 360 do not match.
bool fits(const Piece& piece, const Piece& place)
{
    return piece.shape == place.shape && piece.color == place.color && piece.rotation == place.rotation;
}

bool testsByBoxes(int shape)
{
    return shape == 0 || shape == 3;
}

// The first flag set wins; with none set the last range is taken, so its own flag is never read.
int selectedRange(const State& state)
{
    for (int range = 0; range < RANGES - 1; ++range)
        if (state.ranges.at(std::size_t(range)))
            return range;
    return RANGES - 1;
}

std::optional<State> readState(const QJsonObject& stored)
{
    if (!stored.contains("settings") || !stored["figure"].isArray())
        return std::nullopt;
    State state;
    const QStringList settings = toText(stored["settings"]).split(' ', Qt::SkipEmptyParts);
    // A missing word counts as false, so a shorter settings text still loads.
    const auto word = [&](int index) { return index < settings.size() && settings.at(index) == "true"; };
    for (int range = 0; range < RANGES; ++range)
        state.ranges.at(std::size_t(range)) = word(range);
    state.shadow = word(RANGES);
    state.dots = word(RANGES + 1);
    const QJsonArray figure = stored["figure"].toArray();
    if (!rangeOf(int(figure.size())))
        return std::nullopt;
    for (const QJsonValue entry : figure) {
        const QStringList fields = toText(entry).split(';');
        // Five fields are enough, because the colour value that writeState adds as the sixth is
        // not read back. Here a bad piece rejects the whole state.
        if (fields.size() < FIELDS - 1)
            return std::nullopt;
        const Piece piece{.x = wholeNumber(fields.at(0)),
                          .y = wholeNumber(fields.at(1)),
                          .shape = wholeNumber(fields.at(2)),
                          .color = wholeNumber(fields.at(3)),
                          .rotation = wholeNumber(fields.at(4))};
        if (piece.shape < 0 || piece.shape >= FlatShapes::COUNT || piece.color < 0 || piece.color > 59)
            return std::nullopt;
        state.figure.push_back(piece);
    }
    // This has to follow the figure, as each index is checked against its number of pieces.
    for (const QString& entry : toText(stored["status"]).split(';', Qt::SkipEmptyParts)) {
        bool number = false;
        const int index = entry.trimmed().toInt(&number);
        // An entry that names no place of the figure is left out, so that the figure and the other filled places
        // still come back; a place is filled once, and a second mention of it adds nothing.
        if (number && index >= 0 && index < int(state.figure.size()) && !ArrayUtil::in_array(index, state.filled))
            state.filled.push_back(index);
    }
    return state;
}

// Works on its own copy of kept, so keys other than the three set below pass through unchanged.
QJsonObject writeState(QJsonObject kept, const State& state)
{
    QJsonArray figure;
    for (const Piece& piece : state.figure)
        figure.append(QString("%1;%2;%3;%4;%5;0x%6")
                          .arg(piece.x)
                          .arg(piece.y)
                          .arg(piece.shape)
                          .arg(piece.color)
                          .arg(piece.rotation)
                          .arg(FlatShapes::paletteColor(piece.color), 6, 16, QChar('0')));
    QString status;
    for (const int index : state.filled)
        status += QString::number(index) + ";";
    kept["settings"] = words(state);
    kept["figure"] = figure;
    kept["status"] = status;
    return kept;
}

} // namespace vistrel::FigureRules
