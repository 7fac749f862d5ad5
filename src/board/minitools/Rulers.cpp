/*
 * Gives ruler and set square their shared gestures: scaling, turning and drawing straight lines
 * along an edge. StraightEdge wires the handles of the artwork, and the subclasses pass in picture
 * and starting scale. To draw, a press handler picks an Edge function; beginLine uses it to bring
 * the pointer onto that edge and passes two stage points to a MiniToolStroke, which is committed
 * when the gesture ends.
 */
#include "board/minitools/Rulers.h"

#include "board/minitools/MiniToolStroke.h"
#include "core/config/Config.h"
#include "platform/data/Values.h"

#include <QLineF>

namespace vistrel {

namespace {

constexpr double MIN_SCALE = 0.5;
constexpr double RULER_SCALE = 1.3;
constexpr double SET_SQUARE_SCALE = 0.75;
/// Half the set square's long side, and its height.
constexpr double SET_SQUARE_SIZE = 395;

QPointF lowerEdge(QPointF pointer)
{
    return {pointer.x(), 1};
}

QPointF rightSide(QPointF pointer)
{
    // The right short side runs from (0, -395) to (395, 0), so a pointer at y -195 gives x 200.
    // The height is kept and nothing is limited, so a line may run past the corners.
    return {pointer.y() + SET_SQUARE_SIZE, pointer.y()};
}

QPointF leftSide(QPointF pointer)
{
    return {-pointer.y() - SET_SQUARE_SIZE, pointer.y()};
}

} // namespace

StraightEdge::StraightEdge(Vistrel& mainApp, MiniToolManager::Id id, const QString& picture, double scale)
    : MiniTool(mainApp, id)
{
    addChild(artwork(picture).create());
    setScale(scale);
    addHandle("dragArea", {this, &StraightEdge::beginMove});
    addHandle("scaleArea", {this, &StraightEdge::beginScaling});
    addHandle("rotateArea", {this, &StraightEdge::beginTurn});
    addHandle("drawAreaBelow", {this, &StraightEdge::beginLineBelow});
    onPress(part("buttonDelete"), {this, &StraightEdge::close});
    keepUpright(part("buttonDelete"));
}

void StraightEdge::addHandle(const QString& name, const Listener<MouseEvent>& onPressed)
{
    constexpr int NORMAL = 1, HIGHLIGHTED = 2;
    const Weak<MovieClip> handle = part(name);
    handle->setMouseChildren(false);
    lightOnHover(handle, {handle, [handle](bool lit) { handle->gotoAndStop(lit ? HIGHLIGHTED : NORMAL); }});
    onPress(handle, onPressed);
}

void StraightEdge::activateTool(QPointF at)
{
    setRotation(0);
    MiniTool::activateTool(at);
}

void StraightEdge::activateListeners(bool state)
{
    MiniTool::activateListeners(state);
    if (const auto button = part("buttonDelete"))
        button->setVisible(state);
}

void StraightEdge::beginScaling()
{
    // The distance of scaleArea from the origin in unscaled units: if it is 600, a pointer 780
    // away gives 1.3. There is a lower limit but no upper one.
    const auto follow = [this, reference = QLineF({}, part("scaleArea")->position()).length()](MouseEvent& event) {
        setScale(std::max(MIN_SCALE, distanceOf(event) / reference));
    };
    beginGesture({.onMove = {this, follow}});
}

void StraightEdge::beginTurn(MouseEvent& press)
{
    const auto follow = [this, offset = rotation() - angleOf(press)](MouseEvent& event) {
        setRotation(angleOf(event) + offset);
    };
    beginGesture({.onMove = {this, follow}, .onEnd = {this, [this] { setRotation(snappedRotation(rotation())); }}});
}

double StraightEdge::snappedRotation(double degrees)
{
    // For 92.6 the right angle is 90, which is 2.6 away: an offset of at least that gives 90, a
    // smaller one 93.
    const double rightAngle = roundHalfUp(degrees / 90) * 90;
    return std::abs(rightAngle - degrees) <= Config::SNAPROTATIONOFFSET ? rightAngle : roundHalfUp(degrees);
}

void StraightEdge::beginLineBelow(MouseEvent& press)
{
    beginLine(press, lowerEdge);
}

void StraightEdge::beginLine(MouseEvent& press, Edge edge)
{
    const auto onEdge = [this, edge](const MouseEvent& event) {
        return localToGlobal(edge(globalToLocal(event.stagePoint())));
    };
    const auto stroke = make<MiniToolStroke>(_mainApp);
    const auto follow = [stroke, onEdge, start = onEdge(press)](MouseEvent& event) {
        stroke->setPoints({start, onEdge(event)});
    };
    beginGesture({.onMove = {this, follow}, .onEnd = {stroke, &MiniToolStroke::commit}});
    // Draws at once, with start and end on one point, so that a press without a move has something
    // to commit too.
    follow(press);
}

RulerMain::RulerMain(Vistrel& mainApp) : StraightEdge(mainApp, MiniToolManager::RULER, "rulerMC", RULER_SCALE) {}

void RulerMain::activateListeners(bool state)
{
    StraightEdge::activateListeners(state);
    // drawAreaBelow is not in the list and keeps its visibility.
    for (const char* name : {"dragArea", "scaleArea", "rotateArea"}) {
        if (const auto handle = part(name))
            handle->setVisible(state);
    }
}

SetSquareMain::SetSquareMain(Vistrel& mainApp)
    : StraightEdge(mainApp, MiniToolManager::SETSQUARE, "setSquareMC", SET_SQUARE_SCALE)
{
    addHandle("drawArea", {this, &SetSquareMain::beginLineOnShortSide});
}

void SetSquareMain::beginLineOnShortSide(MouseEvent& press)
{
    // The side is chosen at the press and holds for the whole drag, even across the middle; x 0
    // counts as left.
    beginLine(press, globalToLocal(press.stagePoint()).x() > 0 ? rightSide : leftSide);
}

} // namespace vistrel
