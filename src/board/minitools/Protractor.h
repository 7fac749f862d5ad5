#pragma once

#include "board/minitools/MiniTool.h"

namespace vistrel {

/// The protractor: a half or a full disc round its origin, with two scales and two arms that a click shows and hides.
/// It draws arcs along its rim, and lines along the straight edge of the half disc.
class Protractor final : public MiniTool {
public:
    /// The radius of the rim, in its own units.
    static constexpr double BASE_RADIUS = 419;

    explicit Protractor(Vistrel& mainApp);

    /// Degrees clockwise, from 0 up to 360.
    double getAngle() const { return rotation() < 0 ? rotation() + 360 : rotation(); }

    /// Keeps rotation, scale, mode and arms.
    void activateTool(QPointF at) override;

private:
    void addHandle(const QString& name, const QString& iconName, const Listener<MouseEvent>& onPressed);
    void addDegreeLabels();
    void switchMode(MouseEvent& press);
    void showMode();
    void beginResize(MouseEvent& press);
    void beginTurn(MouseEvent& press);

    std::array<Ref<MovieClip>, 2> arms() const;
    void beginArmDrag(MouseEvent& press);
    void turnArm(DisplayObject& arm, double angle) const;
    void toggleArmsAfterClick(MouseEvent& release);

    /// On the inner scale: counter-clockwise from the right end of the straight edge, from 0 up to 360.
    double scaleAngleOf(const MouseEvent& event) const;
    void beginArc(MouseEvent& press);
    /// The rim between those angles of the inner scale, a point for each degree, from the highest to the lowest.
    std::vector<QPointF> arcPoints(double low, double high) const;
    void beginLine(MouseEvent& press);

    Ref<MovieClip> _clip;
    /// The labels that only the full disc has.
    Ref<Sprite> _lowerLabels = make<Sprite>();
    std::optional<QPointF> _pressedAt;
    bool _fullDisc = false;
};

} // namespace vistrel
