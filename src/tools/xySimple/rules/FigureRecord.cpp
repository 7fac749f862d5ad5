#include "tools/xySimple/rules/FigureRecord.h"

#include "platform/data/Values.h"

#include <QPoint>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

/// Far beyond the largest grid, which reaches 800 units from its origin.
constexpr double MAX_COORDINATE = 100000;
constexpr qsizetype MAX_POINTS = 10000;
constexpr int FIELD_COUNT = 14;

int wholeField(const QStringList& fields, int number)
{
    const double value = parseInt(fields.value(number - 1));
    return std::isfinite(value) ? int(std::clamp(value, -MAX_COORDINATE, MAX_COORDINATE)) : 0;
}

double realField(const QStringList& fields, int number, double fallback)
{
    bool ok = false;
    const double value = fields.value(number - 1).toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

Rgb colorField(const QStringList& fields, int number)
{
    const double value = parseInt(fields.value(number - 1));
    return std::isfinite(value) && value >= 0 ? Rgb(std::fmod(value, 0x1000000)) : 0;
}

} // namespace

FigureRecord FigureRecord::startingAt(QPoint point, int brushSize, Rgb lineColor, Rgb fillColor, bool fillOn)
{
    return {.posX = point.x(),
            .posY = point.y(),
            .pathCoords = QString("%1 %2").arg(point.x()).arg(point.y()),
            .brushSize = brushSize,
            .lineColor = lineColor,
            .fillColor = fillColor,
            .fillOn = fillOn};
}

void FigureRecord::addPoint(QPoint point)
{
    pathCoords += QString(" %1 %2").arg(point.x()).arg(point.y());
}

std::vector<QPointF> FigureRecord::points() const
{
    const QStringList entries = pathCoords.split(' ');
    std::vector<QPointF> found;
    for (qsizetype index = 0; index + 1 < entries.size(); index += 2)
        found.emplace_back(entries.at(index).toDouble(), entries.at(index + 1).toDouble());
    return found;
}

QString FigureRecord::toText() const
{
    return QStringList{QString::number(posX),
                       QString::number(posY),
                       numberText(objScaleX),
                       numberText(objScaleY),
                       numberText(objRotation),
                       QString::number(toolType),
                       pathCommands,
                       pathCoords,
                       QString::number(brushSize),
                       QString::number(lineColor),
                       QString::number(fillColor),
                       numberText(fillAlpha),
                       fillOn ? "true" : "false",
                       numberText(lineAlpha)}
        .join(';');
}

std::optional<FigureRecord> FigureRecord::fromText(const QString& text)
{
    const QStringList fields = text.split(';').mid(0, FIELD_COUNT);
    const QStringList entries = fields.value(7).split(' ');
    if (entries.size() < 2 || entries.size() % 2 != 0 || entries.size() > 2 * MAX_POINTS)
        return std::nullopt;
    QStringList coordinates;
    for (const QString& entry : entries) {
        bool ok = false;
        const double value = entry.toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        coordinates.append(numberText(std::clamp(value, -MAX_COORDINATE, MAX_COORDINATE)));
    }
    return FigureRecord{.posX = wholeField(fields, 1),
                        .posY = wholeField(fields, 2),
                        .objScaleX = realField(fields, 3, 1),
                        .objScaleY = realField(fields, 4, 1),
                        .objRotation = realField(fields, 5, 0),
                        .toolType = wholeField(fields, 6),
                        .pathCommands = fields.value(6).left(40),
                        .pathCoords = coordinates.join(' '),
                        .brushSize = std::clamp(wholeField(fields, 9), MIN_BRUSH, MAX_BRUSH),
                        .lineColor = colorField(fields, 10),
                        .fillColor = colorField(fields, 11),
                        .fillAlpha = std::clamp(realField(fields, 12, FILL_ALPHA), 0.0, 1.0),
                        .fillOn = fields.value(12) == "true",
                        .lineAlpha = std::clamp(realField(fields, 13, 1), 0.0, 1.0)};
}

} // namespace vistrel
