#pragma once

#include "platform/display/Sprite.h"

#include <optional>

namespace vistrel {

class Stage;
class Vistrel;

/// What the drawing toolbar and the presentation bar share: a white ground with the logo, which can be dragged.
class FloatingBar : public Sprite {
public:
    /// The ground. Its size is the bar's, whereas the bar's own counts its flyouts too.
    Ref<Sprite> mcBack() const { return _back; }

protected:
    /// The room beside the buttons, at scale 1.
    static constexpr double LOGO_ROOM = 40;
    static constexpr double STAGE_MARGIN = 10;

    explicit FloatingBar(Vistrel& mainApp);

    /// The thickness of a bar at that scale.
    static int thickness(double scale) { return int(33 * scale) + 1; }
    /// The end with the logo is fully rounded: the foot of a standing bar, the left end of a lying one.
    void drawGround(QSizeF size, Qt::Orientation orientation, double scale);
    /// Shows the bar at its place, or as near to it as the stage allows: a bar moved aside only to stay on a small
    /// window goes back to its place when the window grows again. Its place is where it was last put, by the
    /// teacher's drag or by whoever placed it, and is not changed by keeping it on the stage.
    void keepOnStage(double bottomMargin);
    void keepOnStage() { keepOnStage(bottomRoom()); }
    /// Makes the lower right corner of the stage the bar's place, whatever size the stage takes, until it is dragged.
    void keepInLowerRightCorner();
    /// What the bar leaves free at the foot of the stage.
    virtual double bottomRoom() const { return STAGE_MARGIN; }
    /// Follows the pointer until it is released, wherever that is.
    void beginDrag();
    /// Whether a bar let go over the edge of the stage comes back onto it at once, rather than at the next resize.
    virtual bool comesBackWhenLetGo() const { return false; }
    void selectTool(const QString& tool, const QString& subTool = {});

    Vistrel& _mainApp;

private:
    void endDrag();
    void showAtPlace(double bottomMargin);
    void listenForRelease(bool state);

    Ref<Sprite> _back = addChild(make<Sprite>());
    Ref<Sprite> _logo;
    QPointF _place;
    /// Where keeping the bar on the stage last showed it; a bar found elsewhere has been put at a new place.
    std::optional<QPointF> _keptAt;
};

} // namespace vistrel
