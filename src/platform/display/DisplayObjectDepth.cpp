// The placement of display objects in depth, and the scenes in which they are shown in perspective.
//
// A scene is what lies in space below an object in the plane, its root. Every object of a scene knows its plane: the
// perspective transform from its coordinates to the root's. Its frame, the coordinates in which its children and its
// bounds are given, is that plane where the plane is of use: where it faces the viewer squarely, or the object has
// looks of its own. An empty container that is turned keeps its parent's frame, so that its children never have to
// be seen through a plane that the viewer may see edge on. The transform to the parent is then one frame after the
// other's inverse, and painting, bounds and hit tests need nothing else.

#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"
#include "platform/display/detail/Depth.h"
#include "platform/display/detail/Effects.h"
#include "platform/graphics/Geometry.h"

namespace vistrel {

namespace {

bool isSane(double value)
{
    return std::abs(value) < 1e9;
}

double inTurn(double degrees)
{
    degrees = std::fmod(degrees, 360);
    return degrees + (degrees > 180 ? -360 : degrees < -180 ? 360 : 0);
}

/// Below this cosine between its normal and the line of sight a plane counts as seen edge on.
constexpr double EDGE_ON = 1e-6;

} // namespace

PerspectiveProjection PerspectiveProjection::forView(QPointF center, double width, double fieldOfView)
{
    return {center, width / 2 / std::tan(toRadians(std::clamp(fieldOfView, 1.0, 179.0)) / 2)};
}

namespace depth {

QTransform project(const QMatrix4x4& placement, const PerspectiveProjection& projection)
{
    const double focal = std::max(projection.focalLength, 1e-3);
    const double centerX = projection.projectionCenter.x(), centerY = projection.projectionCenter.y();
    const auto at = [&](int row, int column) { return double(placement(row, column)); };
    // Columns 0, 1 and 3 are the plane's axes and origin in space.
    double values[3][3];
    for (const int column : {0, 1, 3}) {
        const int slot = column == 3 ? 2 : column;
        const double depthHere = at(2, column) / focal;
        values[slot][0] = at(0, column) + centerX * depthHere;
        values[slot][1] = at(1, column) + centerY * depthHere;
        values[slot][2] = depthHere + (column == 3 ? 1 : 0);
    }
    // A plane that faces the viewer squarely is merely scaled, and painted as such.
    const double reach = std::hypot(at(0, 0), at(1, 0)) + std::hypot(at(0, 1), at(1, 1));
    if (std::abs(at(2, 0)) <= reach * 1e-12 && std::abs(at(2, 1)) <= reach * 1e-12)
        values[0][2] = values[1][2] = 0;
    const double weight = values[2][2];
    if (weight > 0) {
        for (auto& row : values) {
            for (double& value : row)
                value /= weight;
        }
    }
    return {values[0][0], values[0][1], values[0][2], values[1][0], values[1][1],
            values[1][2], values[2][0], values[2][1], values[2][2]};
}

QMatrix4x4 lift(const QTransform& matrix)
{
    const auto depthScale = float(std::sqrt(std::abs(matrix.determinant())));
    return {float(matrix.m11()),
            float(matrix.m21()),
            0,
            float(matrix.dx()),
            float(matrix.m12()),
            float(matrix.m22()),
            0,
            float(matrix.dy()),
            0,
            0,
            depthScale,
            0,
            0,
            0,
            0,
            1};
}

Turns decompose(const QMatrix4x4& matrix)
{
    const QVector3D xAxis = matrix.column(0).toVector3D(), yAxis = matrix.column(1).toVector3D(),
                    zAxis = matrix.column(2).toVector3D();
    Turns turns{.scaleX = xAxis.length(), .scaleY = yAxis.length(), .scaleZ = zAxis.length()};
    if (QVector3D::dotProduct(QVector3D::crossProduct(xAxis, yAxis), zAxis) < 0)
        turns.scaleZ = -turns.scaleZ;
    const auto unit = [](QVector3D axis, double length) { return length != 0 ? axis / float(length) : axis; };
    const QVector3D x = unit(xAxis, turns.scaleX), y = unit(yAxis, turns.scaleY), z = unit(zAxis, turns.scaleZ);
    // The turns of z * y * x: the third row is (-sin y, cos y sin x, cos y cos x).
    turns.rotationY = toDegrees(std::asin(std::clamp(double(-x.z()), -1.0, 1.0)));
    if (std::abs(x.z()) < 0.999999) {
        turns.rotationX = toDegrees(std::atan2(y.z(), z.z()));
        turns.rotationZ = toDegrees(std::atan2(x.y(), x.x()));
    } else {
        turns.rotationZ = toDegrees(std::atan2(-y.x(), y.y()));
    }
    return turns;
}

} // namespace depth

DisplayObject::Depth& DisplayObject::depth()
{
    if (!_depth)
        _depth = std::make_unique<Depth>();
    return *_depth;
}

bool DisplayObject::isPlacedInDepth() const
{
    return _depth && _depth->placed;
}

void DisplayObject::placeInDepth()
{
    if (std::exchange(depth().placed, true))
        return;
    ++placedInDepth;
    countDepth(1);
    _depth->given.reset();
    sceneChanged();
}

double DisplayObject::z() const
{
    return _depth ? _depth->z : 0;
}

double DisplayObject::rotationX() const
{
    return _depth ? _depth->rotationX : 0;
}

double DisplayObject::rotationY() const
{
    return _depth ? _depth->rotationY : 0;
}

double DisplayObject::scaleZ() const
{
    return _depth ? _depth->scaleZ : 1;
}

void DisplayObject::setZ(double z)
{
    if (!isSane(z) || (isPlacedInDepth() && z == _depth->z))
        return;
    placementWillChange();
    placeInDepth();
    _depth->z = z;
    _depth->moveGiven(2, z);
}

void DisplayObject::setRotationX(double degrees)
{
    if (!std::isfinite(degrees) || (isPlacedInDepth() && inTurn(degrees) == _depth->rotationX))
        return;
    placementWillChange();
    placeInDepth();
    _depth->given.reset();
    _depth->rotationX = inTurn(degrees);
}

void DisplayObject::setRotationY(double degrees)
{
    if (!std::isfinite(degrees) || (isPlacedInDepth() && inTurn(degrees) == _depth->rotationY))
        return;
    placementWillChange();
    placeInDepth();
    _depth->given.reset();
    _depth->rotationY = inTurn(degrees);
}

void DisplayObject::setScaleZ(double scale)
{
    if (!isSane(scale) || (isPlacedInDepth() && scale == _depth->scaleZ))
        return;
    placementWillChange();
    placeInDepth();
    _depth->given.reset();
    _depth->scaleZ = scale;
}

std::optional<QMatrix4x4> DisplayObject::matrix3D() const
{
    if (!isPlacedInDepth())
        return {};
    if (_depth->given)
        return _depth->given;
    QMatrix4x4 matrix;
    matrix.translate(float(x()), float(y()), float(_depth->z));
    matrix.rotate(float(rotation()), 0, 0, 1);
    matrix.rotate(float(_depth->rotationY), 0, 1, 0);
    matrix.rotate(float(_depth->rotationX), 1, 0, 0);
    matrix.scale(float(_scaleX), float(_scaleY), float(_depth->scaleZ));
    return matrix;
}

void DisplayObject::setMatrix3D(const std::optional<QMatrix4x4>& matrix)
{
    if (!matrix) {
        if (!isPlacedInDepth())
            return;
        placementWillChange();
        *_depth = Depth{.projection = _depth->projection};
        --placedInDepth;
        countDepth(-1);
        sceneChanged();
        composeMatrix();
        return;
    }
    const QVector4D origin = matrix->column(3);
    const depth::Turns turns = depth::decompose(*matrix);
    if (!std::ranges::all_of(std::array{origin.x(), origin.y(), origin.z(), float(turns.scaleX), float(turns.scaleY),
                                        float(turns.scaleZ)},
                             [](float value) { return isSane(value); }) ||
        matrix == matrix3D())
        return;
    placementWillChange();
    placeInDepth();
    *_depth = Depth{.placed = true,
                    .z = origin.z(),
                    .rotationX = turns.rotationX,
                    .rotationY = turns.rotationY,
                    .scaleZ = turns.scaleZ,
                    .given = matrix,
                    .projection = _depth->projection};
    _scaleX = turns.scaleX;
    _scaleY = turns.scaleY;
    _rotation = turns.rotationZ;
    _skew = 0;
    const QTransform turn = QTransform().rotate(_rotation);
    _matrix = QTransform(turn.m11() * _scaleX, turn.m12() * _scaleX, turn.m21() * _scaleY, turn.m22() * _scaleY,
                         origin.x(), origin.y());
}

QMatrix4x4 DisplayObject::placement3D() const
{
    if (!isPlacedInDepth())
        return depth::lift(flatToParent());
    QMatrix4x4 placement = matrix3D().value_or(QMatrix4x4());
    if (const auto rect = scrollRect())
        placement.translate(float(-rect->x()), float(-rect->y()));
    return placement;
}

QMatrix4x4 DisplayObject::getRelativeMatrix3D(const Ref<const DisplayObject>& space) const
{
    const auto toTop = [](const DisplayObject* object) {
        QMatrix4x4 matrix;
        for (; object && object->_parent; object = object->_parent)
            matrix = object->placement3D() * matrix;
        return matrix;
    };
    return space ? toTop(space.get()).inverted() * toTop(this) : toTop(this);
}

std::optional<PerspectiveProjection> DisplayObject::perspectiveProjection() const
{
    return _depth && _depth->projection ? _depth->projection : defaultProjection();
}

void DisplayObject::setPerspectiveProjection(std::optional<PerspectiveProjection> projection)
{
    if (projection && !(isSane(projection->projectionCenter.x()) && isSane(projection->projectionCenter.y()) &&
                        projection->focalLength > 0 && isSane(projection->focalLength)))
        return;
    if ((_depth ? _depth->projection : std::nullopt) == projection)
        return;
    placementWillChange();
    depth().projection = projection;
}

PerspectiveProjection DisplayObject::projectionInside() const
{
    QTransform toOwner;
    for (const DisplayObject* object = this; object; object = object->_parent) {
        if (const auto projection = object->perspectiveProjection()) {
            bool invertible = false;
            const QTransform back = toOwner.inverted(&invertible);
            const double scale = std::sqrt(std::abs(toOwner.determinant()));
            if (!invertible || scale == 0)
                return *projection;
            return {back.map(projection->projectionCenter), projection->focalLength / scale};
        }
        toOwner *= object->flatToParent();
    }
    const Ref<Stage> main = Stage::main();
    const PerspectiveProjection fallback = PerspectiveProjection::forView({}, 1366);
    return main ? main->perspectiveProjection().value_or(fallback) : fallback;
}

bool DisplayObject::liesInSpace() const
{
    for (const DisplayObject* object = this; object && object->_parent; object = object->_parent) {
        if (object->isPlacedInDepth())
            return true;
    }
    return false;
}

bool DisplayObject::hasOwnLooks() const
{
    return contentBounds(true) || (_effects && (_effects->scrollRect || _effects->mask || !_effects->filters.empty() ||
                                                _effects->scale9Grid || _effects->masked));
}

const DisplayObject::SceneCache* DisplayObject::scene() const
{
    if (placedInDepth == 0 || _flatInEpoch == sceneEpoch)
        return nullptr;
    if (_scene && _scene->epoch == sceneEpoch)
        return _scene.get();
    const DisplayObject* top = nullptr;
    for (const DisplayObject* object = this; object && object->_parent; object = object->_parent) {
        if (object->isPlacedInDepth())
            top = object;
    }
    if (!top) {
        _scene.reset();
        _flatInEpoch = sceneEpoch;
        return nullptr;
    }
    const DisplayObject* root = top->_parent;
    QMatrix4x4 placement;
    for (const DisplayObject* object = this; object != root; object = object->_parent)
        placement = object->placement3D() * placement;
    const PerspectiveProjection projection = root->projectionInside();
    const QTransform plane = depth::project(placement, projection);

    // Whether the viewer sees the plane edge on.
    const QVector3D normal =
        QVector3D::crossProduct(placement.column(0).toVector3D(), placement.column(1).toVector3D());
    const QVector3D sight = placement.column(3).toVector3D() -
                            QVector3D(QVector2D(projection.projectionCenter), float(-projection.focalLength));
    const double along = std::abs(QVector3D::dotProduct(normal, sight)) / (normal.length() * sight.length());
    const bool square = plane.type() < QTransform::TxProject;
    const bool usable = square || (std::isfinite(along) && along > EDGE_ON);

    const QTransform parentFrame = _parent == root ? QTransform() : _parent->scene()->frame;
    auto cache = std::make_unique<SceneCache>();
    cache->epoch = sceneEpoch;
    cache->plane = plane;
    const bool looks = hasOwnLooks();
    cache->frame = usable && (square || looks) ? plane : parentFrame;
    cache->edgeOn = looks && !usable;
    bool invertible = false;
    const QTransform back = parentFrame.inverted(&invertible);
    cache->toParent = invertible ? cache->frame * back : cache->frame;
    _scene = std::move(cache);
    return _scene.get();
}

bool DisplayObject::showsContent() const
{
    const SceneCache* cache = scene();
    return !cache || !cache->edgeOn;
}

std::optional<QRectF> DisplayObject::ownBounds(bool withLines) const
{
    return showsContent() ? contentBounds(withLines) : std::nullopt;
}

void DisplayObject::countDepth(int change)
{
    for (DisplayObject* object = this; object; object = object->_parent)
        object->_depthBelow += change;
}

void DisplayObject::sceneChanged()
{
    // An object that neither lies in space nor holds any changes no scene.
    if (placedInDepth == 0)
        return;
    const bool inSpace = liesInSpace();
    if (!inSpace && _depthBelow == 0)
        return;
    ++sceneEpoch;
    // Whatever lies in space below looks different from here on, through any perspective above.
    const auto drop = [](const auto& self, DisplayObject& object, bool inSpace) -> void {
        inSpace = inSpace || (object.isPlacedInDepth() && object._parent);
        if (inSpace)
            object.dropExtent();
        if (const DisplayObjectContainer* container = object.asContainer()) {
            for (const auto& child : container->_children) {
                if (inSpace || child->_depthBelow > 0)
                    self(self, *child, inSpace);
            }
        }
    };
    drop(drop, *this, inSpace);
}

} // namespace vistrel
