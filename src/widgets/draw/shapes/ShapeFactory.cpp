/*
 * Reads shapes from XML and scales their paths, either to a drag or into an icon. The constructor
 * parses each path once and stores its extent with it; fitted() and fittedAsIcon() derive scale
 * factors from that extent and return a changed copy, so the stored shape stays as read. Shape
 * numbers are positions in the list.
 */
#include "widgets/draw/shapes/ShapeFactory.h"

#include "platform/data/Xml.h"
#include "platform/display/Sprite.h"
#include "widgets/draw/shapes/FxgToPathData.h"

namespace vistrel {

namespace {

constexpr double OPEN_ICON_THICKNESS = 2;

/// A shape without extent on an axis stays flat on it.
double fitFactor(double distance, double extent)
{
    return extent > 0 ? distance / extent : 0;
}

PathData placed(PathData path, QPointF factor, QPointF offset)
{
    for (std::size_t index = 1; index < path.paths.size(); index += 2) {
        path.paths[index - 1] = path.paths[index - 1] * factor.x() + offset.x();
        path.paths[index] = path.paths[index] * factor.y() + offset.y();
    }
    return path;
}

} // namespace

PathData BaseShape::fitted(QPointF from, QPointF to) const
{
    QPointF span = to - from;
    // The drag reaches from the middle to a corner, which is half the size, hence the doubling.
    // The absolute values mean that a centred shape is never mirrored.
    if (centerAroundPivot)
        span = 2 * QPointF(std::abs(span.x()), std::abs(span.y()));
    // A 50 by 20 shape dragged over 100 by 60 gets factors 2 and 3, or 2.5 on both axes if
    // constrained. A backward drag makes a factor negative, which mirrors the path.
    QPointF factor(fitFactor(span.x(), size.width()), fitFactor(span.y(), size.height()));
    if (constrain)
        factor = QPointF(1, 1) * (factor.x() + factor.y()) / 2;
    // Moves the origin back by half the final size, so that the drag's start ends up in the
    // middle.
    if (centerAroundPivot)
        from -= QPointF(size.width() * factor.x(), size.height() * factor.y()) / 2;
    return placed(path, factor, from);
}

PathData BaseShape::fittedAsIcon(QSizeF box) const
{
    // The tighter axis decides: 54 by 18 in an 18 by 18 box gives ratios 3 and 1, so the factor is
    // 1 / 3.
    const double factor = fitFactor(1, std::max(size.width() / box.width(), size.height() / box.height()));
    return placed(path, {factor, factor}, {});
}

ShapeFactory::ShapeFactory(const Xml& shapesList)
{
    for (const Xml& element : shapesList.children("shape")) {
        const PathData path = FxgToPathData::parse(element.child("Path").attribute("data"));
        _shapes.push_back({.id = element.attribute("id"),
                           .path = path,
                           .size = FxgToPathData::extentOf(path),
                           .constrain = element.attribute("constrain") == "true",
                           .centerAroundPivot = element.attribute("centerAroundPivot") == "true",
                           .linesOnly = element.attribute("linesOnly") == "true"});
    }
}

Ref<Sprite> ShapeFactory::getShapeIcon(int shapeNumber, const Icon& options) const
{
    // Throws std::out_of_range for a number that is not in the list.
    const BaseShape& shape = getShape(shapeNumber);
    const QRectF box(0, 0, options.width, options.height);
    const Rgb outline = shape.linesOnly ? options.color : options.lineColor.value_or(options.color);
    // Filled shapes get a line when its colour differs from the fill, and thickness 0 otherwise.
    const double thickness = shape.linesOnly ? OPEN_ICON_THICKNESS : outline == options.color ? 0 : 1;

    auto icon = make<Sprite>();
    Graphics& graphics = icon->graphics();
    graphics.setLineStyle({.thickness = thickness, .color = outline, .alpha = 1, .caps = Qt::RoundCap});
    if (!shape.linesOnly)
        graphics.beginFill(options.color);
    for (const PathData::Step& step : shape.fittedAsIcon(box.size() - QSizeF(2, 2) * options.padding).steps()) {
        if (step.command == PathData::MOVE_TO)
            graphics.moveTo(step.point);
        else if (step.command == PathData::LINE_TO)
            graphics.lineTo(step.point);
        else
            graphics.curveTo(step.control, step.point);
    }
    graphics.endFill();
    // Centres what was drawn, so it must come after the drawing. Without a frame the returned
    // sprite itself carries this offset, and a caller that sets its position replaces it.
    icon->setPosition(box.center() - icon->getBounds().center());
    if (!options.fixedRect)
        return icon;
    const auto frame = make<Sprite>();
    // Fully transparent, this fill is there to give the frame the size of the box.
    frame->graphics().fillRect(box, 0xFFFFFF, 0);
    frame->addChild(icon);
    return frame;
}

} // namespace vistrel
