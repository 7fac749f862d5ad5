#pragma once

#include "platform/graphics/Color.h"
#include "platform/object/Object.h"
#include "widgets/draw/shapes/PathData.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace vistrel {

class Sprite;
class Xml;

/// One shape of a shapes list. Its path starts at 0 on both axes.
struct BaseShape {
    /// Between the two corners of a drag, mirrored where the second lies before the first.
    PathData fitted(QPointF from, QPointF to) const;
    /// As large as fits the box, in its own proportions.
    PathData fittedAsIcon(QSizeF box) const;

    QString id;
    PathData path;
    QSizeF size;
    /// Keeps its proportions, by the mean of the two fit factors.
    bool constrain = false;
    /// Grows about the start of the drag.
    bool centerAroundPivot = false;
    /// An open figure, whose icon has no fill.
    bool linesOnly = false;
};

/// The shapes of a shapes list, and their icons: the drawing toolbar's shapes and the quiz's answer shapes.
class ShapeFactory {
public:
    struct Icon {
        Rgb color = 0;
        double width = 27;
        double height = 27;
        double padding = 4.5;
        /// The icon measures the whole box, however little of it is drawn on.
        bool fixedRect = false;
        /// An outline in another colour than the fill.
        std::optional<Rgb> lineColor;
    };

    explicit ShapeFactory(const Xml& shapesList);

    int shapeCount() const { return int(_shapes.size()); }
    const BaseShape& getShape(int shapeNumber) const { return _shapes.at(shapeNumber); }
    Ref<Sprite> getShapeIcon(int shapeNumber, const Icon& options) const;

private:
    std::vector<BaseShape> _shapes;
};

} // namespace vistrel
