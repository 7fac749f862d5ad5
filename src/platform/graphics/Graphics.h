#pragma once

#include "platform/graphics/Color.h"
#include "platform/object/Object.h"

#include <QBrush>
#include <QPainterPath>
#include <QTransform>

#include <optional>
#include <vector>

namespace vistrel {

class BitmapData;
class DisplayObject;
struct PaintContext;
struct Segment;

struct LineStyle {
    /// 0 is a hairline. No line is drawn thinner than one pixel.
    double thickness = 0;
    Rgb color = 0;
    double alpha = 1;
    /// False keeps the thickness on screen whatever the object's scale.
    bool scales = true;
    Qt::PenCapStyle caps = Qt::RoundCap;
    Qt::PenJoinStyle joints = Qt::RoundJoin;
    double miterLimit = 3;

    bool operator==(const LineStyle&) const = default;
};

struct GradientStop {
    Rgb color = 0;
    double alpha = 1;
    /// 0 to 255.
    double ratio = 0;
};

/// A gradient that spans `box`, turned by `rotation` degrees (0 runs left to right, 90 top to bottom).
struct Gradient {
    enum class Type { Linear, Radial };

    Type type = Type::Linear;
    std::vector<GradientStop> stops;
    QRectF box;
    double rotation = 0;
};

/// The vector drawing of a Shape or Sprite. Commands are appended; pen and fill last until they are changed. Fills
/// are even-odd and close themselves, and lie under the lines drawn with them.
class Graphics {
public:
    explicit Graphics(DisplayObject& owner);
    Graphics(const Graphics&) = delete;
    ~Graphics();

    /// Removes the drawing, the pen and the fill.
    void clear();
    /// The same, and gives back the memory that the drawing took, for one that stays empty a while.
    void clearAndFree();
    void copyFrom(const Graphics& other);
    bool isEmpty() const;

    /// Lifts the pen: what follows has no outline.
    void lineStyle();
    void lineStyle(double thickness, Rgb color = 0, double alpha = 1);
    void setLineStyle(const LineStyle& style);

    void beginFill(Rgb color, double alpha = 1);
    void beginGradientFill(const Gradient& gradient);
    /// Fills with the pixels as they are now.
    void beginBitmapFill(const Ref<BitmapData>& pixels, const QTransform& matrix = {}, bool repeat = true);
    void beginBrushFill(const QBrush& brush, Qt::FillRule rule = Qt::OddEvenFill);
    void endFill();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double x, double y);
    void moveTo(QPointF point) { moveTo(point.x(), point.y()); }
    void lineTo(QPointF point) { lineTo(point.x(), point.y()); }
    void curveTo(QPointF control, QPointF point) { curveTo(control.x(), control.y(), point.x(), point.y()); }
    void cubicCurveTo(QPointF control1, QPointF control2, QPointF point);

    void drawRect(double x, double y, double width, double height);
    void drawRect(const QRectF& rect) { drawRect(rect.x(), rect.y(), rect.width(), rect.height()); }
    /// Corners are given by the size of their ellipse, which is twice the radius.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       std::optional<double> ellipseHeight = {});
    /// Corners are given by radius.
    void drawRoundRectComplex(double x, double y, double width, double height, double topLeft, double topRight,
                              double bottomLeft, double bottomRight);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    void drawPath(const QPainterPath& path);

    /// One filled rectangle, in one call. Alpha 0 makes an unseen area that takes the pointer.
    void fillRect(const QRectF& rect, Rgb color, double alpha = 1);

    // For the display tree.
    std::optional<QRectF> bounds(bool withLines) const;
    bool contains(QPointF point, double scale) const;
    QPainterPath filledArea() const;
    /// Whether a line of the drawing, as thick as it shows through `matrix`, passes through `area`, which lies in the
    /// coordinates that `matrix` maps to. Fills do not count.
    bool linesMeet(const QRectF& area, const QTransform& matrix) const;
    int weight() const;
    void paint(PaintContext& context) const;

private:
    struct Part;

    void append(const Segment& segment);
    void closeOutline();

    DisplayObject& _owner;
    std::vector<Part> _parts;
    std::optional<LineStyle> _pen;
    int _openFill = -1;
    int _openLine = -1;
    QPointF _position;
    QPointF _outlineStart;
    bool _lineContinues = false;
    bool _fillContinues = false;
};

} // namespace vistrel
