#pragma once

#include "board/minitools/MiniTool.h"

namespace vistrel {

/// The compass. Its origin is the needle's point; turning it by the pen draws an arc about that.
class MathCompass final : public MiniTool {
public:
    explicit MathCompass(Vistrel& mainApp);

    /// From the needle to the pen, in the layer's units.
    double getLegDistance() const { return legSpan() * scaleX(); }

    /// Stands it upright, and keeps the opening and the flip.
    void activateTool(QPointF at) override;
    /// The flip and delete buttons show only while it is on.
    void activateListeners(bool state) override;
    void destroy() override;

private:
    /// The angle between the legs as it shows.
    double shownOpening() const;
    double legSpan() const;
    void placeParts();
    void flip();
    void showPencilColor();
    void showDrawnAngle(double degrees);
    void turnTo(double degrees);

    /// The angle at the hinge between the needle and the pointer.
    double openingAngleOf(const MouseEvent& event) const;
    void beginOpening(MouseEvent& press);
    void beginTurn(MouseEvent& press);
    void beginArc(MouseEvent& press);
    /// Where the pen is on the stage when the compass has that rotation.
    QPointF penPointAt(double degrees) const;

    Ref<Sprite> _legs = addChild(make<Sprite>());
    Ref<MovieClip> _needleLeg;
    Ref<MovieClip> _penLeg;
    Ref<MovieClip> _head;
    Ref<MovieClip> _deleteButton;
    /// Degrees. It follows the pointer past the widest opening, so the legs wait there until the pointer is back.
    double _opening = 0;
};

} // namespace vistrel
