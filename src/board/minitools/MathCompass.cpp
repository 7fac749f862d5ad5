/*
 * Builds the compass from two legs and a head, and turns presses on its parts into moving,
 * opening, turning or drawing an arc. The opening angle and the flip decide the layout:
 * placeParts() derives the legs, the head, the delete button and the distance readout from them,
 * so it has to run after each change of either. A gesture remembers the pointer's angle from the
 * press and works with differences, so that nothing jumps when it starts.
 */
#include "board/minitools/MathCompass.h"

#include "board/Vistrel.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/minitools/MiniToolStroke.h"
#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "core/util/data/DataHelper.h"
#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Values.h"
#include "platform/graphics/Geometry.h"
#include "platform/text/TextField.h"

#include <QLineF>
#include <cmath>

namespace vistrel {

namespace {

constexpr double LEG_LENGTH = 338.55;
constexpr double MAX_OPENING = 144;
/// At rotation 0 the hinge lies on the x axis and the pen on the y axis.
constexpr double UPRIGHT = -90, PEN_DIRECTION = 90;
constexpr double DELETE_BUTTON_OFFSET = 155;
constexpr double SCALE = 0.6, TABLET_SCALE = 0.75;

/// Always with its one decimal, "483.0" as well as "483.4", so that the head does not change its width as it turns;
/// with the decimal sign of the teacher's language, as the other numbers on the board.
QString readout(double value)
{
    return LocaleNumbers::formatFixed(DataHelper::roundToDecimal(value, 1, false), 1);
}

} // namespace

MathCompass::MathCompass(Vistrel& mainApp)
    : MiniTool(mainApp, MiniToolManager::COMPASS),
      _needleLeg(_legs->addChild(artwork("minitool_compassNeedleLeg").create())),
      _penLeg(_legs->addChild(artwork("minitool_compassPenLeg").create())),
      _head(addChild(artwork("minitool_compassHead").create())),
      _deleteButton(addChild(artwork("minitool_delete").create()))
{
    // Has to come before placeParts(), because the distance it writes on the head is multiplied by
    // this scale.
    setScale(Config::tabletVersion ? TABLET_SCALE : SCALE);
    // A press on a readout thus counts as a press on the head, and moves the compass.
    _head->setMouseChildren(false);
    _deleteButton->setName("closeButton");
    keepUpright(part("dial"));
    keepUpright(_deleteButton);
    part("penLines")->setMouseEnabled(false);
    onPress(_head, {this, &MathCompass::beginMove});
    onPress(_needleLeg, {this, &MathCompass::beginMove});
    onPress(_deleteButton, {this, &MathCompass::close});
    onPress(part("drag"), {this, &MathCompass::beginOpening});
    onPress(part("rotateButton"), {this, &MathCompass::beginTurn});
    onPress(part("penColor"), {this, &MathCompass::beginArc});
    onPress(part("tip"), {this, &MathCompass::beginArc});
    onPress(part("flip"), {this, &MathCompass::flip});
    EventCentral::addEventListener(EventTypes::COLORCHANGED, {this, &MathCompass::showPencilColor});
    placeParts();
}

void MathCompass::activateTool(QPointF at)
{
    showPencilColor();
    // Turned before the base class places the tool, which centres it by its bounds, and those
    // change with the rotation.
    turnTo(UPRIGHT);
    MiniTool::activateTool(at);
}

void MathCompass::activateListeners(bool state)
{
    MiniTool::activateListeners(state);
    _deleteButton->setVisible(state);
    if (const auto button = part("flip"))
        button->setVisible(state);
}

double MathCompass::shownOpening() const
{
    return std::min(_opening, MAX_OPENING);
}

double MathCompass::legSpan() const
{
    // The legs and the line between their points form a triangle with two equal sides, of which
    // half the opening gives half the line. At 60 degrees this is 2 * 338.55 * sin 30 = 338.55,
    // and getLegDistance() makes it 203.13 at scale 0.6.
    return 2 * polarPoint(LEG_LENGTH, shownOpening() / 2).y();
}

void MathCompass::placeParts()
{
    const double half = shownOpening() / 2;
    _needleLeg->setRotation(half);
    // The pen leg starts at the hinge, the far end of the needle leg, and runs back at the
    // mirrored angle. The two x parts cancel out, which keeps the pen on the y axis at every
    // opening.
    _penLeg->setPosition(polarPoint(LEG_LENGTH, half));
    _penLeg->setRotation(180 - half);
    // The head is no child of the legs, so a flip does not mirror its lettering. It has to be
    // taken through their matrix to follow the hinge.
    _head->setPosition(_legs->matrix().map(_penLeg->position()));
    _deleteButton->setPosition(_head->position() + QPointF(DELETE_BUTTON_OFFSET, 0));
    _head->find<TextField>("distance")->setText(readout(getLegDistance()));
}

void MathCompass::flip()
{
    _legs->setScaleY(-_legs->scaleY());
    placeParts();
}

void MathCompass::showPencilColor()
{
    part("penColor")->setTint(_mainApp.myDraw->getBrushPropertiesPotlood().lineColor);
}

void MathCompass::showDrawnAngle(double degrees)
{
    _head->find<TextField>("angle")->setText(readout(degrees) + QChar(0xB0));
}

void MathCompass::turnTo(double degrees)
{
    setRotation(degrees);
}

double MathCompass::openingAngleOf(const MouseEvent& event) const
{
    const QLineF toNeedle(_head->position(), {});
    const double angle = toNeedle.angleTo({_head->position(), globalToLocal(event.stagePoint())});
    // angleTo() gives 0 up to 360 in one direction. Folding it, so that 350 becomes 10, gives a
    // flipped compass the same opening.
    return std::min(angle, 360 - angle);
}

void MathCompass::beginOpening(MouseEvent& press)
{
    // Legs that were left beyond their limit answer a new press at once.
    _opening = shownOpening();
    const auto follow = [this, last = openingAngleOf(press)](MouseEvent& event) mutable {
        const double angle = openingAngleOf(event);
        _opening = std::max(0.0, _opening + angle - last);
        // Once the legs are shut, the last angle stays, and they open only when the pointer passes
        // it again. From an opening of 10 and a last angle of 30, an angle of 15 shuts them, and
        // 32 then opens them to 2.
        if (_opening > 0)
            last = angle;
        placeParts();
    };
    beginGesture({.onMove = {this, follow}});
}

void MathCompass::beginTurn(MouseEvent& press)
{
    // With the compass at -90 and the press at 30 the offset is -120, so a pointer at 40 turns it
    // to -80.
    const auto follow = [this, offset = rotation() - angleOf(press)](MouseEvent& event) {
        turnTo(angleOf(event) + offset);
    };
    beginGesture({.onMove = {this, follow}});
}

void MathCompass::beginArc(MouseEvent& press)
{
    const auto stroke = make<MiniToolStroke>(_mainApp, MiniToolStroke::Fill::AsPencil);
    stroke->addPoint(penPointAt(rotation()));
    showDrawnAngle(0);
    const auto follow = [this, stroke, offset = rotation() - angleOf(press),
                         span = AngleSpan(rotation())](MouseEvent& event) mutable {
        // Keeps a rounding error in a step of whole degrees from adding a point.
        constexpr double SLACK = 1e-6;
        // Read before span.turnTo(), after which current() is already the new angle.
        const double from = span.current();
        const double step = span.turnTo(angleOf(event) + offset);
        // Adds a point at each whole degree and one at the end, so that a fast pointer still
        // leaves a round arc. A step of 2.5 gives points at 1, 2 and 2.5, and a step of -2.5 the
        // same backwards.
        for (int walked = 1; walked < std::abs(step) + 1 - SLACK; ++walked)
            stroke->addPoint(penPointAt(from + std::clamp<double>(step, -walked, walked)));
        turnTo(span.current());
        showDrawnAngle(span.covered());
    };
    beginGesture({.onMove = {this, follow}, .onEnd = {stroke, &MiniToolStroke::commit}});
}

QPointF MathCompass::penPointAt(double degrees) const
{
    // Upright, -90 + 90 = 0 puts the pen to the right of the needle. The flip makes the length
    // negative, which puts it to the left.
    return parent()->localToGlobal(position() +
                                   polarPoint(getLegDistance() * _legs->scaleY(), degrees + PEN_DIRECTION));
}

void MathCompass::destroy()
{
    // The tool listens to EventCentral for colour changes, and must stop before the part that it
    // tints is taken down.
    EventCentral::removeEventListeners(this);
    MiniTool::destroy();
}

} // namespace vistrel
