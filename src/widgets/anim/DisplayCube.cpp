/*
 * Builds a cube from six flat faces, each in a holder that is placed and turned once inside a
 * common body. Turning the cube changes only the body's angles; afterwards the holders are sorted
 * by distance, shaded and put back into the body, and the shadow is drawn anew. Turns are ignored
 * until the cube reaches the stage, because sorting needs the stage's perspective. Destroying it
 * clears the references, so later calls have to meet empty ones without harm.
 */
#include "widgets/anim/DisplayCube.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/library/MovieClip.h"

#include <QMatrix4x4>
#include <QVector3D>
#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

// Positions are factors of half the edge and angles are degrees. The rows below must follow the
// order of `Face`, since the constructor pairs them with the faces by index.
struct Placement {
    double x, y, z, rotationX, rotationY;
};

/// Where each holder sits, in halves of the edge, and how it is turned so that its face looks outward.
constexpr std::array<Placement, 6> PLACEMENTS{{
    {0, 0, -1, 0, 0},
    {1, 0, 0, 0, -90},
    {0, 0, 1, 0, 180},
    {-1, 0, 0, 0, 90},
    {0, -1, 0, -90, 0},
    {0, 1, 0, 90, 0},
}};

// The cube's corners as signs, to be multiplied by half the edge. The first four are the upper
// corners, as y grows downward.
constexpr std::array<std::array<int, 3>, 8> VERTICES{{
    {-1, -1, -1},
    {1, -1, -1},
    {1, -1, 1},
    {-1, -1, 1},
    {-1, 1, -1},
    {1, 1, -1},
    {1, 1, 1},
    {-1, 1, 1},
}};

// Each row lists indices into VERTICES in order around one face, so that neighbours in a row share
// an edge; {0, 1, 2, 3} is the top. The rows do not follow the order of `Face`.
constexpr std::array<std::array<int, 4>, 6> QUADS{{
    {0, 1, 2, 3},
    {4, 5, 6, 7},
    {0, 4, 5, 1},
    {1, 5, 6, 2},
    {2, 3, 7, 6},
    {3, 7, 4, 0},
}};

/// How far a face at this depth of the page is brightened, or darkened where it is negative.
double depthOffset(double z)
{
    // The sum comes down to 14 - 1.8 * z: a face at z -50 gets 104, one at 0 gets 14 and one at 50
    // gets -76.
    const double q = (z - 530) * 0.9;
    return 15 - (q / 0.5 + 955);
}

} // namespace

DisplayCube::DisplayCube(const Ref<DisplayObject>& front, const Ref<DisplayObject>& right,
                         const Ref<DisplayObject>& back, const Ref<DisplayObject>& left, const Ref<DisplayObject>& top,
                         const Ref<DisplayObject>& bottom, bool shadow, bool borders)
    : objects{front, right, back, left, top, bottom}, _shadowOn(shadow), _bordersOn(borders)
{
    // Read once; a later change in the front's width does not resize the cube.
    _size = front->width();
    const double half = _size / 2;
    // Added before the body so that the shadow is drawn beneath it.
    if (_shadowOn)
        _shadow = _container->addChild(make<Shape>());
    _body = _container->addChild(make<Sprite>());
    _body->setZ(0);
    for (std::size_t face = 0; face < sides.size(); ++face) {
        const auto& place = PLACEMENTS.at(face);
        const auto side = _body->addChild(make<Sprite>());
        // For an edge of 100, the right face's holder goes to x 50 and is turned -90 degrees about
        // y.
        side->setPosition(place.x * half, place.y * half);
        side->setZ(place.z * half);
        side->setRotationX(place.rotationX);
        side->setRotationY(place.rotationY);
        // Moves the face's middle onto the holder's origin, about which the holder turns: a face
        // 100 wide runs from -50 to 50.
        side->addChild(objects.at(face))->setPosition(-half, -half);
        // Added after the face so that the border lies over it. The shape exists even with borders
        // off and then stays blank.
        _borders.at(face) = side->addChild(make<Shape>());
        _borders.at(face)->setPosition(-half, -half);
        sides.at(face) = side;
    }
    drawBorders();
    addEventListener(Event::ADDED_TO_STAGE, {this, &DisplayCube::reachedStage});
}

void DisplayCube::reachedStage()
{
    removeEventListener(Event::ADDED_TO_STAGE, {this, &DisplayCube::reachedStage});
    if (_destroyed || _ready)
        return;
    // Must be set before renderView, which does nothing while the cube is not ready.
    _ready = true;
    renderView(0, 0, 0);
}

void DisplayCube::setToFrame(int frame)
{
    for (const auto& face : objects) {
        const auto holder = face.as<DisplayObjectContainer>();
        if (!holder)
            continue;
        if (const auto back = holder->getChildByName("back").as<MovieClip>())
            back->gotoAndStop(frame);
    }
}

int DisplayCube::getCurrentFrame() const
{
    const auto front = objects.at(Front).as<DisplayObjectContainer>();
    const auto back = front ? front->getChildByName("back").as<MovieClip>() : Ref<MovieClip>();
    // 0 means that the front face has no such clip, or that the cube has been destroyed.
    return back ? back->currentFrame() : 0;
}

void DisplayCube::renderView(double rx, double ry, double rz)
{
    if (!_ready || _destroyed)
        return;
    _body->setRotationX(rx);
    _body->setRotationY(ry);
    _body->setRotationZ(rz);
    sortAndShade();
    drawShadow();
}

void DisplayCube::rotateXYZ(double dx, double dy, double dz)
{
    if (!_ready || _destroyed)
        return;
    // fmod keeps the sign of the sum: 350 + 20 gives 10, and -350 - 20 gives -10.
    _body->setRotationX(std::fmod(_body->rotationX() + dx, 360));
    _body->setRotationY(std::fmod(_body->rotationY() + dy, 360));
    _body->setRotationZ(std::fmod(_body->rotationZ() + dz, 360));
    sortAndShade();
    drawShadow();
}

double DisplayCube::rotX() const
{
    return _body ? _body->rotationX() : 0;
}

double DisplayCube::rotY() const
{
    return _body ? _body->rotationY() : 0;
}

double DisplayCube::rotZ() const
{
    return _body ? _body->rotationZ() : 0;
}

void DisplayCube::setRotX(double degrees)
{
    if (_ready && !_destroyed)
        _body->setRotationX(degrees);
}

void DisplayCube::setRotY(double degrees)
{
    if (_ready && !_destroyed)
        _body->setRotationY(degrees);
}

// Write z after x and y, so that the faces are stacked by all three new angles.
void DisplayCube::setRotZ(double degrees)
{
    if (!_ready || _destroyed)
        return;
    _body->setRotationZ(degrees);
    sortAndShade();
}

std::vector<Ref<Sprite>> DisplayCube::stackedSides() const
{
    std::vector<Ref<Sprite>> stacked;
    if (!_body)
        return stacked;
    // Child order is drawing order, so the first entry is the farthest face. Faces hidden for
    // looking away are listed too.
    for (int index = 0; index < _body->numChildren(); ++index)
        stacked.push_back(_body->getChildAt(index).as<Sprite>());
    return stacked;
}

void DisplayCube::sortAndShade()
{
    const auto top = stage();
    if (!_ready || _destroyed || !top)
        return;
    const auto projection = top->perspectiveProjection().value_or(PerspectiveProjection{});
    // The eye sits in front of the page's plane by the focal length, on the negative side because
    // z grows away from the viewer.
    const QVector3D observer(float(projection.projectionCenter.x()), float(projection.projectionCenter.y()),
                             float(-projection.focalLength));
    struct Placed {
        Ref<Sprite> side;
        double distance;
        double z;
        bool facing;
    };
    std::vector<Placed> placed;
    placed.reserve(sides.size());
    for (const auto& side : sides) {
        // Read while the holder is still in the body, whose turn is part of this matrix.
        const QMatrix4x4 matrix = side->getRelativeMatrix3D();
        // The fourth column is the translation, which is where the face's middle now lies.
        const QVector3D p = matrix.column(3).toVector3D();
        // Each face looks out along its holder's negative z. One turned away from the observer, or seen edge on, lies
        // behind the others: drawn, its edge would show as a sliver along theirs wherever the order by distance,
        // which is that of the faces' middles, puts it over a nearer face.
        const QVector3D outward = matrix.mapVector({0, 0, -1});
        // Positive when the eye is on the face's outer side. Multiplying the limit by the length
        // of `outward` cancels any scaling of the cube. With edge 100, focal length 500 and an
        // unturned cube at the projection centre, the front gives -50 + 500 = 450 and is shown,
        // while the back gives -550 and is hidden.
        const bool facing = QVector3D::dotProduct(outward, observer - p) > 1e-3 * outward.length();
        placed.push_back({side, double(p.distanceToPoint(observer)), double(p.z()), facing});
    }
    // Farthest first, so that nearer faces are added later and cover it. The stable sort leaves
    // equally distant faces in the order of `sides`.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.distance > b.distance; });
    // The holders survive this because `sides` and `placed` still refer to them.
    _body->removeChildren();
    for (const auto& [side, distance, z, facing] : placed) {
        const double offset = depthOffset(z);
        side->setColorTransform({.redOffset = offset, .greenOffset = offset, .blueOffset = offset});
        side->setVisible(facing);
        _body->addChild(side);
    }
}

void DisplayCube::drawShadow()
{
    if (!_shadowOn || !_shadow || _destroyed)
        return;
    // Taken relative to the container, which the shadow shares with the body, so a turn of the
    // whole cube is not counted twice.
    QMatrix4x4 turn = _body->getRelativeMatrix3D(_container);
    // Drops the translation and keeps only the turn.
    turn.setColumn(3, {0, 0, 0, 1});
    const double half = _size / 2;
    // Undoes the placing at the end of the previous call before the shape is drawn and laid down
    // again.
    _shadow->setMatrix3D(std::nullopt);
    _shadow->setPosition(0, 0);
    _shadow->setRotation(0);
    auto& graphics = _shadow->graphics();
    graphics.clear();
    graphics.lineStyle();
    for (const auto& quad : QUADS) {
        graphics.beginFill(_shadowColor, 0.5);
        // Runs one step past the last corner; the remainder brings step 4 back to corner 0 and
        // closes the outline.
        for (std::size_t corner = 0; corner <= quad.size(); ++corner) {
            const auto& vertex = VERTICES.at(std::size_t(quad.at(corner % quad.size())));
            const QVector3D point =
                turn.map(QVector3D(float(vertex.at(0) * half), float(vertex.at(1) * half), float(vertex.at(2) * half)));
            // Leaving out y projects the corner straight down. A corner at z 50 is drawn at y -50,
            // and the later turn of -90 degrees about x carries it back to depth 50.
            const QPointF flat(point.x(), -point.z());
            corner == 0 ? graphics.moveTo(flat) : graphics.lineTo(flat);
        }
        graphics.endFill();
    }
    _shadow->setRotationX(-90);
    // Measured downward from the cube's centre, so a distance of 100 under an unturned cube of
    // edge 100 leaves 50 below its bottom face.
    _shadow->setY(_shadowDistance);
}

void DisplayCube::drawBorders()
{
    if (!_bordersOn)
        return;
    for (const auto& border : _borders) {
        // After destroy the array holds empty references, and the border setters can still lead
        // here.
        if (!border)
            continue;
        border->graphics().clear();
        border->graphics().lineStyle(_borderThickness, _borderColor);
        border->graphics().drawRect(0, 0, _size, _size);
    }
}

void DisplayCube::setShadDist(double distance)
{
    _shadowDistance = distance;
    drawShadow();
}

void DisplayCube::setShadColor(Rgb color)
{
    _shadowColor = color;
    drawShadow();
}

void DisplayCube::setBordColor(Rgb color)
{
    _borderColor = color;
    drawBorders();
}

void DisplayCube::setBordThick(double thickness)
{
    _borderThickness = thickness;
    drawBorders();
}

void DisplayCube::destroy()
{
    // Makes a second call harmless, as the container is gone after the first.
    if (std::exchange(_destroyed, true))
        return;
    // A cube that never reached the stage still has this listener.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &DisplayCube::reachedStage});
    DestroyUtil::deepDestroyContainer(_container);
    objects = {};
    sides = {};
    _borders = {};
    _shadow.reset();
    _body.reset();
    _container.reset();
    Sprite::destroy();
}

} // namespace vistrel
