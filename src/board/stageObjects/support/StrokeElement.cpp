/*
 * Reads a stroke from its XML element and writes it back. Brush, tool and offset are attributes,
 * while the path comes either from two attributes or from a drawingData child. For writing, the
 * caller starts an ElementWriter, lets addBrush add the brush and offset, and calls finish, which
 * puts the path into the child form and closes the element. The tool type and the placement are
 * left to the caller.
 */
#include "board/stageObjects/support/StrokeElement.h"

#include "board/stageObjects/support/ElementWriter.h"
#include "core/constants/StageObjectTypes.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"

#include <algorithm>

namespace vistrel {

namespace {

/// The first `most` numbers of the text; the rest is not read.
template <class Number>
std::vector<Number> split(const QString& text, Number (*convert)(QStringView), std::size_t most)
{
    std::vector<Number> numbers;
    // Empty parts are skipped, so doubled spaces do not turn into extra numbers.
    for (const QStringView word : qTokenize(QStringView(text), u' ', Qt::SkipEmptyParts)) {
        if (numbers.size() >= most)
            break;
        numbers.push_back(convert(word));
    }
    return numbers;
}

QString joined(const auto& numbers, auto toText)
{
    QString text;
    for (const auto number : numbers)
        text.append(toText(number)).append(u' ');
    // Drops the space after the last number; an empty list stays an empty text.
    text.chop(1);
    return text;
}

BrushSettings readBrush(const Xml& element)
{
    // Anything but the exact text "true", a missing attribute included, counts as false.
    const auto isTrue = [&](const char* name) { return element.attribute(name) == "true"; };
    const double brushSize = element.number("brushSize");
    return {.brushSize = std::min(brushSize, StrokeElement::WIDEST_BRUSH),
            .lineColor = toUint(element.attribute("lineColor")),
            .fillColor = toUint(element.attribute("fillColor")),
            .fillAlpha = element.number("fillAlpha"),
            .fillOn = isTrue("fillOn"),
            .lineAlpha = element.number("lineAlpha"),
            .arrowStart = isTrue("arrowStart"),
            .arrowEnd = isTrue("arrowEnd"),
            .capStyle = element.hasAttribute("capsStyle") ? element.attribute("capsStyle") : "round"};
}

} // namespace

PathData StrokeElement::readPath(const QString& commands, const QString& coordinates, std::size_t maxPoints)
{
    // Every command takes one point at least, and a point two numbers.
    const std::size_t numbers = maxPoints > SIZE_MAX / 2 ? SIZE_MAX : 2 * maxPoints;
    // With a limit of 100 points, at most 100 commands and 200 numbers are converted. SIZE_MAX
    // means no limit, and doubling is avoided where it would overflow.
    PathData path{.commands = split<int>(
                      commands, [](QStringView word) { return toInt(parseNumber(word)); }, maxPoints),
                  .paths = split<double>(coordinates, parseNumber, numbers)};
    // The two lists were cut separately, and a command can take more than one point, so they still
    // have to be brought to the limit together.
    if (maxPoints != SIZE_MAX)
        path.keepPoints(maxPoints);
    return path;
}

Ref<DrawingModel> StrokeElement::read(const Xml& element, std::size_t maxPoints)
{
    auto model = make<DrawingModel>();
    model->brushProperties = readBrush(element);
    model->toolMode = element.attribute("toolType");
    model->isPen = model->toolMode == DrawPathSubTypes::PEN;
    if (element.hasAttribute("canvasOffsetX") && element.hasAttribute("canvasOffsetY"))
        model->setCanvasOffset({element.number("canvasOffsetX"), element.number("canvasOffsetY")});

    // Refers to the path part of the model, so assigning to it leaves the brush, tool and offset
    // set above untouched.
    PathData& path = *model;
    // The attributes win if both forms are there. The pressure flag is read only from the child
    // form.
    if (element.hasAttribute("pathCommands") && element.hasAttribute("pathCoords")) {
        path = readPath(element.attribute("pathCommands"), element.attribute("pathCoords"), maxPoints);
    } else if (const Xml data = element.child("drawingData"); data.child("commands")) {
        // Without commands the coordinates are ignored and the path stays empty.
        if (const QString commands = data.child("commands").text(); !commands.isEmpty())
            path = readPath(commands, data.child("paths").text(), maxPoints);
        model->hasPressure = data.child("pressure").text() == "true";
    }
    return model;
}

void StrokeElement::addBrush(ElementWriter& element, const DrawingModel& model)
{
    const BrushSettings& brush = model.brushProperties;
    element.add("brushSize", brush.brushSize).add("lineColor", brush.lineColor).add("lineAlpha", brush.lineAlpha);
    element.add("fillColor", brush.fillColor).add("fillAlpha", brush.fillAlpha).add("fillOn", brush.fillOn);
    // An empty style is written as round, which is also what readBrush takes for a missing one.
    element.add("capsStyle", brush.capStyle.isEmpty() ? "round" : brush.capStyle);
    element.add("arrowStart", brush.arrowStart).add("arrowEnd", brush.arrowEnd);
    element.add("canvasOffsetX", model.canvasOffsetX).add("canvasOffsetY", model.canvasOffsetY);
}

QString StrokeElement::finish(const ElementWriter& element, const DrawingModel& model, Coordinates form,
                              const QString& firstChild)
{
    const QString commands = joined(model.commands, [](int command) { return QString::number(command); });
    // TwoDecimals shortens the text at the cost of precision: 3.14159 is written as 3.14.
    const QString paths = joined(model.paths, [form](double number) {
        return form == Coordinates::TwoDecimals ? toFixed(number, 2) : numberText(number);
    });
    return element.finish('\n' + firstChild + "<drawingData><commands>" + commands + "</commands><paths>" + paths +
                              "</paths><pressure>" + toText(model.hasPressure) + "</pressure></drawingData>",
                          " ");
}

} // namespace vistrel
