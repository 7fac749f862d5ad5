#pragma once

#include "board/minitools/MiniTool.h"

namespace vistrel {

/// What ruler and set square share: handles that move, scale and turn them about their origin, and straight lines along
/// the edge that lies on their x axis.
class StraightEdge : public MiniTool {
public:
    /// Where a released turn comes to rest: on a nearby right angle, or else on a whole degree.
    static double snappedRotation(double degrees);

    /// Also turns it level.
    void activateTool(QPointF at) override;
    /// The close button shows only while it is on.
    void activateListeners(bool state) override;

protected:
    /// The point of an edge that belongs to the pointer, both in the tool's coordinates.
    using Edge = QPointF (*)(QPointF pointer);

    StraightEdge(Vistrel& mainApp, MiniToolManager::Id id, const QString& picture, double scale);

    /// Makes the part light up under the pointer.
    void addHandle(const QString& name, const Listener<MouseEvent>& onPressed);
    void beginLine(MouseEvent& press, Edge edge);

private:
    void beginScaling();
    void beginTurn(MouseEvent& press);
    void beginLineBelow(MouseEvent& press);
};

/// The ruler. Its origin is the left end of its lower edge.
class RulerMain final : public StraightEdge {
public:
    explicit RulerMain(Vistrel& mainApp);

    /// Its handles show only while it is on.
    void activateListeners(bool state) override;
};

/// The set square, which draws along its short sides too. Its origin is the middle of its long side.
class SetSquareMain final : public StraightEdge {
public:
    explicit SetSquareMain(Vistrel& mainApp);

private:
    void beginLineOnShortSide(MouseEvent& press);
};

} // namespace vistrel
