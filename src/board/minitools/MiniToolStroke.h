#pragma once

#include "board/draw/models/DrawingModel.h"

namespace vistrel {

class Vistrel;

/// A pencil line that is being drawn along an instrument. It shows on the page at once, and becomes one undoable page
/// object. Points are given in stage coordinates.
class MiniToolStroke final : public virtual Object {
public:
    enum class Fill {
        /// Switches the pencil's own fill off.
        Off,
        AsPencil,
    };

    explicit MiniToolStroke(Vistrel& mainApp, Fill fill = Fill::Off);

    void addPoint(QPointF stagePoint);
    /// Replaces the line so far.
    void setPoints(const std::vector<QPointF>& stagePoints);
    /// A stroke without points adds nothing.
    void commit();

private:
    Vistrel& _mainApp;
    Ref<DrawingModel> _model = make<DrawingModel>();
    Ref<Shape> _preview;
};

/// The part of a circle that a pointer has covered, however often it goes back and forth. Angles are degrees, and run
/// on past a full turn.
class AngleSpan {
public:
    explicit AngleSpan(double start) : _current(start), _low(start), _high(start) {}

    /// Goes the short way to that direction, and gives the step.
    double turnTo(double angle);

    double current() const { return _current; }
    double low() const { return _low; }
    double high() const { return _high; }
    /// Its size, negative if it last grew downwards.
    double covered() const { return _grewUpwards ? _high - _low : _low - _high; }

private:
    double _current, _low, _high;
    bool _grewUpwards = true;
};

/// The point at that distance from the origin, in degrees clockwise from pointing right.
QPointF polarPoint(double distance, double degrees);

} // namespace vistrel
