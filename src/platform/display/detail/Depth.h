#pragma once

#include "platform/display/DisplayObject.h"

#include <QMatrix4x4>

namespace vistrel {

/// The placement in depth of an object that has one: the turns out of the plane, or a matrix given whole.
struct DisplayObject::Depth {
    bool placed = false;
    double z = 0, rotationX = 0, rotationY = 0, scaleZ = 1;
    /// A matrix given whole keeps its own turns; its translation is the object's x, y and z.
    std::optional<QMatrix4x4> given;
    std::optional<PerspectiveProjection> projection;

    /// Moves a matrix given whole along one axis, 0 to 2.
    void moveGiven(int axis, double to)
    {
        if (given)
            (*given)(axis, 3) = float(to);
    }
};

/// What an object in a scene is known to look like, as long as nothing has changed since `epoch`.
struct DisplayObject::SceneCache {
    std::uint64_t epoch = 0;
    /// From the object's plane to the coordinates of the scene's root, in perspective.
    QTransform plane;
    /// What the object's own coordinates are: its plane, or its parent's where the plane has no use.
    QTransform frame;
    QTransform toParent;
    bool edgeOn = false;
};

namespace depth {

/// The perspective that maps a point of depth z in space to the plane at depth 0.
QTransform project(const QMatrix4x4& placement, const PerspectiveProjection& projection);
/// A plane matrix in space: depth is scaled as the plane is on average.
QMatrix4x4 lift(const QTransform& matrix);
/// The scale and the turns about x, then y, then z, of a matrix; its translation is left out.
struct Turns {
    double scaleX = 1, scaleY = 1, scaleZ = 1, rotationX = 0, rotationY = 0, rotationZ = 0;
};
Turns decompose(const QMatrix4x4& matrix);

} // namespace depth

} // namespace vistrel
