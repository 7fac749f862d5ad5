/*
 * Turns gestures on the protractor artwork into changes of its scale, rotation and arms, or into
 * pencil lines. The constructor wires the hit areas; a press handler captures its starting values
 * in a follow function and hands it to beginGesture, to be run as the pointer moves. Arc and line
 * gestures also share a MiniToolStroke, which is filled on moves and committed at the end.
 * _fullDisc holds the mode, and showMode brings artwork, labels and arms into line with it.
 */
#include "board/minitools/Protractor.h"

#include "board/minitools/MiniToolStroke.h"
#include "core/config/Config.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/text/TextField.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr auto MODE_180 = "mode180", MODE_360 = "mode360";
constexpr auto RING = "drawingCircleHitArea", STRIP = "drawingLineHitArea";
constexpr double START_SCALE = 0.65, MIN_SCALE = 0.4, MAX_SCALE = 2;
/// A smaller clockwise turn counts as none.
constexpr double MIN_ROTATION = 3;
constexpr double RADIUS_INTERNAL_LABELS = 300, RADIUS_EXTERNAL_LABELS = 365;
constexpr double EDGE_Y = 2;
constexpr double TABLET_DROP = 20;

// Brings negative angles into range too: -90 gives -90 + 360 = 270, and 360 gives 0.
double withinTurn(double degrees)
{
    return degrees - 360 * std::floor(degrees / 360);
}

Ref<TextField> degreeLabel(int value, QPointF center)
{
    constexpr QSizeF SIZE(40, 22);
    auto label = make<TextField>({.text = QString::number(value),
                                  .format = {.font = BaseStyles::defaultFont,
                                             .size = 15,
                                             .color = BaseStyles::colorBlueDark,
                                             .align = TextAlign::Center},
                                  .width = SIZE.width(),
                                  .height = SIZE.height(),
                                  .mouseEnabled = false});
    label->setPosition(center - QRectF({}, SIZE).center());
    return label;
}

} // namespace

Protractor::Protractor(Vistrel& mainApp)
    : MiniTool(mainApp, MiniToolManager::PROTRACTOR), _clip(addChild(artwork("minitool_protractor").create()))
{
    setScale(START_SCALE);
    addHandle("moveHitArea", "iconMove", {this, &Protractor::beginMove});
    addHandle("resizeHitArea", "iconResize", {this, &Protractor::beginResize});
    addHandle("rotateHitArea", "iconRotate", {this, &Protractor::beginTurn});
    addHandle(RING, {}, {this, &Protractor::beginArc});
    addHandle(STRIP, {}, {this, &Protractor::beginLine});
    onPress(part("mcModeButton"), {this, &Protractor::switchMode});
    onPress(part("protractorDelete"), {this, &Protractor::close});
    keepUpright(part("protractorDelete"));
    for (const auto& arm : arms()) {
        arm->setVisible(false);
        arm->setMouseEnabled(false);
        arm->find<MovieClip>("mcColor")->setMouseEnabled(false);
        onPress(arm->find<MovieClip>("mcHit"), {this, &Protractor::beginArmDrag});
    }
    addEventListener(MouseEvent::MOUSE_DOWN, {this, [this](MouseEvent& press) { _pressedAt = press.stagePoint(); }});
    addEventListener(MouseEvent::MOUSE_UP, {this, &Protractor::toggleArmsAfterClick});
    addDegreeLabels();
    showMode();
}

void Protractor::addHandle(const QString& name, const QString& iconName, const Listener<MouseEvent>& onPressed)
{
    const auto handle = part(name);
    // Alpha 0 hides the hit area yet leaves it open to the pointer, which setVisible(false) would
    // not.
    handle->setAlpha(0);
    onPress(handle, onPressed);
    if (iconName.isEmpty())
        return;
    const Weak<MovieClip> icon = part(iconName);
    lightOnHover(handle, {icon, [icon](bool lit) { icon->setVisible(lit); }});
}

void Protractor::addDegreeLabels()
{
    // The labels at both ends of the straight edge stand on it rather than across it.
    constexpr double LIFT = 11;
    const auto upperLabels = part("degreeLabels");
    // The inner scale runs counter-clockwise from the right and the outer one clockwise from the
    // left, so 30 stands at -30 and at 210 degrees. Up to 180 both places are in the upper half,
    // from 190 on both are in the lower.
    for (int value = 0; value < 360; value += 10) {
        const QPointF lift(0, value % 180 == 0 ? -LIFT : 0);
        Sprite& holder = value <= 180 ? *upperLabels : *_lowerLabels;
        holder.addChild(degreeLabel(value, polarPoint(RADIUS_INTERNAL_LABELS, -value) + lift));
        holder.addChild(degreeLabel(value, polarPoint(RADIUS_EXTERNAL_LABELS, value + 180) + lift));
    }
}

void Protractor::activateTool(QPointF at)
{
    const QPointF middle = at + QPointF(0, Config::tabletVersion ? TABLET_DROP : 0);
    MiniTool::activateTool(middle);
    // A turned protractor comes back where it would stand unturned: the middle of its own box on the point.
    const QPointF own = getBounds(this).center();
    // Scale counts but rotation does not: with a box centre at (0, -200) and scale 0.65, the
    // origin lands 130 below the point. It follows the base call so that this position is the one
    // that stays.
    setPosition((middle - QPointF(own.x() * scaleX(), own.y() * scaleY())).toPoint());
}

void Protractor::switchMode(MouseEvent& press)
{
    // Keeps the press from the protractor's own MOUSE_DOWN listener, so _pressedAt stays empty and
    // the release does not toggle the arms.
    press.stopPropagation();
    _fullDisc = !_fullDisc;
    showMode();
}

void Protractor::showMode()
{
    const QString mode = _fullDisc ? MODE_360 : MODE_180;
    _clip->gotoAndStop(mode);
    for (const char* name : {"mcModeButton", "moveHitArea", "resizeHitArea", "rotateHitArea", RING})
        part(name)->gotoAndStop(mode);
    part(STRIP)->setVisible(!_fullDisc);
    if (_fullDisc)
        part("degreeLabels")->addChild(_lowerLabels);
    else
        _lowerLabels->removeFromParent();
    // The half disc ends at 180: an arm left at 250 moves to 180, and stays there when the full
    // disc returns.
    for (const auto& arm : arms())
        turnArm(*arm, withinTurn(-arm->rotation()));
}

void Protractor::beginResize(MouseEvent& press)
{
    // Scale per unit of distance at the press: grabbed at 400 with scale 0.65, a pointer at 800
    // gives 1.3.
    const auto follow = [this, scalePerUnit = scaleX() / distanceOf(press)](MouseEvent& event) {
        setScale(std::clamp(scalePerUnit * distanceOf(event), MIN_SCALE, MAX_SCALE));
    };
    beginGesture({.onMove = {this, follow}, .endsOutside = true});
}

void Protractor::beginTurn(MouseEvent& press)
{
    // The offset keeps the grabbed spot under the pointer, so the first move causes no jump.
    const auto follow = [this, offset = rotation() - angleOf(press)](MouseEvent& event) {
        const double angle = withinTurn(angleOf(event) + offset);
        // Snaps from the clockwise side only: 2 becomes 0, while 358 stays.
        setRotation(angle < MIN_ROTATION ? 0 : angle);
        find<TextField>("txtAngle")->setText(QString::number(int(getAngle()) % 360) + QChar(0xB0));
    };
    beginGesture({.onMove = {this, follow}, .endsOutside = true});
}

std::array<Ref<MovieClip>, 2> Protractor::arms() const
{
    return {part("startAngle"), part("endAngle")};
}

void Protractor::beginArmDrag(MouseEvent& press)
{
    // The pressed target is mcHit, so its parent is the arm. No offset is kept: the arm goes to
    // the pointer's own angle.
    const auto follow = [this, arm = press.currentTargetAs<DisplayObject>()->parent()](MouseEvent& event) {
        turnArm(*arm, scaleAngleOf(event));
    };
    beginGesture({.onMove = {this, follow}, .endsOutside = true});
}

void Protractor::turnArm(DisplayObject& arm, double angle) const
{
    // Scale angles run counter-clockwise and rotation clockwise, hence the minus. In the half
    // disc, angles past 180 end at 180.
    arm.setRotation(-(_fullDisc ? angle : std::min(angle, 180.0)));
}

void Protractor::toggleArmsAfterClick(MouseEvent& release)
{
    // A click is a release at exactly the point of the press. Emptying _pressedAt lets a press
    // count once, and a release without one never matches.
    if (std::exchange(_pressedAt, {}) != release.stagePoint())
        return;
    for (const auto& arm : arms())
        arm->setVisible(!arm->visible());
}

double Protractor::scaleAngleOf(const MouseEvent& event) const
{
    // Turned to 30, with the pointer straight above the origin at -90, this is 30 + 90 = 120.
    return withinTurn(rotation() - angleOf(event));
}

void Protractor::beginArc(MouseEvent& press)
{
    const auto stroke = make<MiniToolStroke>(_mainApp);
    // The arc is measured on the inner scale and never wraps: one that crosses its 0 mark covers the other side of the
    // disc, from the lowest angle reached to the highest.
    const auto follow = [this, stroke, low = scaleAngleOf(press),
                         high = scaleAngleOf(press)](MouseEvent& event) mutable {
        // Moves off the ring leave the arc as it is. Without one on the ring the stroke stays
        // empty, and commit adds nothing.
        if (event.target != part(RING))
            return;
        const double angle = scaleAngleOf(event);
        low = std::min(low, angle);
        high = std::max(high, angle);
        stroke->setPoints(arcPoints(low, high));
    };
    beginGesture({.onMove = {this, follow}, .onEnd = {stroke, &MiniToolStroke::commit}, .endsOutside = true});
}

std::vector<QPointF> Protractor::arcPoints(double low, double high) const
{
    const double size = std::min(360.0, high - low);
    // From 30 to 75.4 there are 45 segments of about 1.009 degrees, so 46 points, the first at
    // 75.4 and the last at 30. Below half a degree segments is 0; one point results, and the max
    // below avoids dividing by 0.
    const int segments = int(roundHalfUp(size));
    std::vector<QPointF> points;
    for (int index = 0; index <= segments; ++index)
        points.push_back(localToGlobal(polarPoint(BASE_RADIUS, size * index / std::max(1, segments) - high)));
    return points;
}

void Protractor::beginLine(MouseEvent& press)
{
    const auto xOf = [this](const MouseEvent& event) {
        return std::clamp(globalToLocal(event.stagePoint()).x(), -BASE_RADIUS, BASE_RADIUS);
    };
    const auto stroke = make<MiniToolStroke>(_mainApp);
    const auto follow = [this, stroke, xOf, left = xOf(press), right = xOf(press)](MouseEvent& event) mutable {
        // The line only grows: moving back does not shorten it.
        left = std::min(left, xOf(event));
        right = std::max(right, xOf(event));
        stroke->setPoints({localToGlobal({left, EDGE_Y}), localToGlobal({right, EDGE_Y})});
    };
    beginGesture({.onMove = {this, follow}, .onEnd = {stroke, &MiniToolStroke::commit}, .endsOutside = true});
}

} // namespace vistrel
