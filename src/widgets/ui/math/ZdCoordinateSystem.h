#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "widgets/ui/math/CoordinatePlane.h"
#include "widgets/ui/math/CsItems.h"

namespace vistrel {

class Event;
class ZdLabelSizeColor;

/// A square-tiled coordinate plane with its axes, unit numbers and axis names, on which dots, straight lines and
/// steps (a dashed run and rise with their lengths) are shown. Dragging it, when allowed, moves the origin by whole
/// units; a click can be turned into the nearest grid point.
///
///     auto plane = make<ZdCoordinateSystem>(ZdCoordinateSystem::Options{.xPositive = 8, ..., .draggingEnabled =
///     true}); plane->addDot(2, 3); plane->addLineairLine({0, 1}, {2, 3});
class ZdCoordinateSystem final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr Rgb INK = 0x547EB2;

    struct Options {
        double width = 300;
        double height = 300;
        double xPositive = 10;
        double yPositive = 10;
        double xNegative = 10;
        double yNegative = 10;
        bool draggingEnabled = false;
        int maxDots = 2;
        /// Called on every frame of a drag once it has moved the plane.
        Callback<void()> onSystemDragged;
    };

    explicit ZdCoordinateSystem(const Options& options);
    ZdCoordinateSystem() : ZdCoordinateSystem(Options{}) {}

    // A length below 0, or no number, is ignored; any other redraws everything.
    double xPositive() const { return _axes.xPositive; }
    double xNegative() const { return _axes.xNegative; }
    double yPositive() const { return _axes.yPositive; }
    double yNegative() const { return _axes.yNegative; }
    void setXPositive(double length) { setAxis(_axes.xPositive, length); }
    void setXNegative(double length) { setAxis(_axes.xNegative, length); }
    void setYPositive(double length) { setAxis(_axes.yPositive, length); }
    void setYNegative(double length) { setAxis(_axes.yNegative, length); }
    void setAllAxes(double length, bool positiveOnly = false);

    void increasePositiveX() { setXPositive(xPositive() + 1); }
    void increasePositiveY() { setYPositive(yPositive() + 1); }
    void increaseNegativeX() { setXNegative(xNegative() + 1); }
    void increaseNegativeY() { setYNegative(yNegative() + 1); }
    /// One unit less, not below 0. False when the length is 0 afterwards, or already was (then nothing changes).
    bool decreasePositiveX() { return decrease(_axes.xPositive); }
    bool decreasePositiveY() { return decrease(_axes.yPositive); }
    bool decreaseNegativeX() { return decrease(_axes.xNegative); }
    bool decreaseNegativeY() { return decrease(_axes.yNegative); }

    const QString& labelX() const { return _labelX; }
    const QString& labelY() const { return _labelY; }
    void setLabelX(const QString& name);
    void setLabelY(const QString& name);
    /// The unit numbers only; "O" and the axis names stay.
    bool labelsVisible() const { return _labelsVisible; }
    void setLabelsVisible(bool visible);

    /// On an existing dot: removes it when asked, and gives false either way. Otherwise adds one while there are
    /// fewer than the maximum (or always, with `ignoreMaxDots`), and gives whether it did.
    bool addDot(double x, double y, bool removeDotIfExist = true, bool ignoreMaxDots = false);
    void removeDot(double x, double y);
    /// The live list; dots outside the range stay in it, unseen.
    std::vector<Ref<CsDot>>& getAllDots() { return _dots; }
    void removeDots();

    void addLineairLine(QPointF from, QPointF to, Rgb color = 0);
    /// The straight lines only.
    void removeLines();
    /// The straight lines, then the steps.
    void drawLines();

    /// Draws nothing until drawLines(). None when a step between these very objects exists.
    Ref<CsDirectionInfoLine> addDirectionInfoLine(const Ref<CsDot>& from, const Ref<CsDot>& to,
                                                  bool showVerticalLabel = true, bool showHorizontalLabel = true);
    /// The live list; changes to its steps show at the next drawLines().
    std::vector<Ref<CsDirectionInfoLine>>& getAllDirectionInfoLines() { return _steps; }
    void removeDirectionInfoLines();

    /// The grid point nearest to a position in the plane's own pixels; it may lie outside the range.
    QPointF getCoordsFromMousePosition(double x, double y) const;
    /// Whether the drag since the last press moved the plane, for a pointer-up handler to tell a click from a drag.
    bool didDrag() const { return _didDrag; }
    /// The tile and the pixels of the plane as it is drawn.
    const CoordinatePlane& plane() const { return _plane; }

    void destroy() override;

private:
    void setAxis(double& axis, double length);
    bool decrease(double& axis);
    void drawAll();
    void drawGrid();
    void drawDots();
    void drawStraightLines();
    void drawSteps();
    void drawLabels();
    Ref<ZdLabelSizeColor> addName(const QString& text, QPointF at, double size, bool alignRight = false);
    /// The corner of the right angle beside the origin, which the steps' lengths keep clear of.
    QRectF originMark() const;

    void pressed(Event& event);
    void frame();
    void endDrag();

    QSizeF _size;
    CoordinatePlane::Axes _axes;
    CoordinatePlane _plane;
    QString _labelX = QStringLiteral("x");
    QString _labelY = QStringLiteral("y");
    bool _labelsVisible = true;
    int _maxDots;
    bool _draggingEnabled;
    Callback<void()> _onSystemDragged;

    std::vector<Ref<CsDot>> _dots;
    std::vector<Ref<CsLineairLine>> _lines;
    std::vector<Ref<CsDirectionInfoLine>> _steps;

    Ref<Sprite> _lineLayer = addChild(make<Sprite>());
    Ref<Sprite> _stepLayer = addChild(make<Sprite>());
    Ref<Sprite> _dotLayer = addChild(make<Sprite>());
    Ref<Sprite> _numberLayer = addChild(make<Sprite>());
    Ref<Sprite> _nameLayer = addChild(make<Sprite>());

    bool _dragging = false;
    bool _didDrag = false;
    QPointF _stepStart;
};

} // namespace vistrel
