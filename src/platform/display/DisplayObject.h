#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/graphics/Filters.h"

#include <QMatrix4x4>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>

namespace vistrel {

class DisplayObjectContainer;
class Stage;
struct PaintContext;

/// Where the viewer of objects placed in depth stands: straight in front of the centre, at the focal length.
struct PerspectiveProjection {
    QPointF projectionCenter;
    double focalLength = 0;

    bool operator==(const PerspectiveProjection&) const = default;
    /// The focal length at which a view of that width spans that many degrees.
    static PerspectiveProjection forView(QPointF center, double width, double fieldOfView = 55);
};

/// Anything that can be shown. It has a place in its parent, and repaints by itself when it changes. Values that are
/// not finite are ignored.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    const QString& name() const { return _name; }
    void setName(const QString& name) { _name = name; }
    Ref<DisplayObjectContainer> parent() const;
    /// Empty while the object is not on a stage.
    Ref<Stage> stage() const;
    /// Does nothing without a parent.
    void removeFromParent();
    /// Raises the object above its siblings.
    void raise();
    /// While lifted, the object is shown and hit above everything else in the nearest ancestor that holds lifted
    /// objects (see DisplayObjectContainer::setHoldsLifted), those lifted later above those lifted earlier. It stays
    /// where it is in the tree: its coordinates, events and place among its siblings are unchanged, and so is what it
    /// shows, though no clip or filter of an ancestor applies to it. Without such an ancestor it lies where it is.
    bool lifted() const { return _lifted; }
    void setLifted(bool lifted);
    /// The nearest ancestor that holds lifted objects, for a lifted object; null otherwise.
    DisplayObjectContainer* liftedInto() const;

    double x() const { return _matrix.dx(); }
    double y() const { return _matrix.dy(); }
    virtual void setX(double x);
    virtual void setY(double y);
    QPointF position() const { return {x(), y()}; }
    void setPosition(double x, double y);
    void setPosition(QPointF point) { setPosition(point.x(), point.y()); }

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    virtual void setScaleX(double scale);
    virtual void setScaleY(double scale);
    void setScale(double scale);

    /// Degrees clockwise, read back in -180..180.
    double rotation() const { return _rotation; }
    virtual void setRotation(double degrees);

    /// From the object's coordinates to its parent's. A mirrored matrix reads back as a negative scaleY. Setting it
    /// puts an object that was placed in depth back in the plane.
    const QTransform& matrix() const { return _matrix; }
    void setMatrix(const QTransform& matrix);

    // Depth. Setting z, rotationX, rotationY or matrix3D places the object in space, with x to the right, y down and z
    // away from the viewer. The nearest ancestor that lies in the plane shows it, and all in space below it, in the
    // perspective of the nearest perspective projection above, or of the stage's.
    double z() const;
    virtual void setZ(double z);
    /// Degrees, read back in -180..180. A positive turn about x brings the top nearer, about y the right side.
    double rotationX() const;
    virtual void setRotationX(double degrees);
    double rotationY() const;
    virtual void setRotationY(double degrees);
    double rotationZ() const { return rotation(); }
    void setRotationZ(double degrees) { setRotation(degrees); }
    double scaleZ() const;
    void setScaleZ(double scale);
    bool isPlacedInDepth() const;
    /// From the object's coordinates to its parent's: the translation, then the turns about z, y and x, then the
    /// scale. Empty for an object in the plane; none puts it back there, keeping x, y, rotation and scale.
    std::optional<QMatrix4x4> matrix3D() const;
    void setMatrix3D(const std::optional<QMatrix4x4>& matrix);
    /// From the object's coordinates to those of `space` (the stage's if empty), in space, before any perspective.
    QMatrix4x4 getRelativeMatrix3D(const Ref<const DisplayObject>& space = {}) const;
    /// The perspective of the objects in space below, in this object's coordinates. The stage always has one: from
    /// its centre, with a field of view of 55 degrees over its width.
    std::optional<PerspectiveProjection> perspectiveProjection() const;
    void setPerspectiveProjection(std::optional<PerspectiveProjection> projection);
    /// From the object's coordinates to the stage's.
    QTransform concatenatedMatrix() const;

    /// The size in the parent's coordinates, lines and hidden children included. Writing it scales the object.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    bool visible() const { return _visible; }
    virtual void setVisible(bool visible);
    /// The colour transform's alpha multiplier.
    double alpha() const { return _alpha; }
    virtual void setAlpha(double alpha);
    ColorTransform colorTransform() const;
    void setColorTransform(const ColorTransform& colors);
    /// Replaces the colour and keeps the alpha; no colour takes the tint off.
    void setTint(std::optional<Rgb> color);
    std::vector<Filter> filters() const;
    void setFilters(std::vector<Filter> filters);

    /// Only what lies under the mask's fills is shown and hit; the mask itself is neither. A mask without a parent
    /// lies in the coordinates of this object's parent.
    /// A mask that cuts the art itself (a clip path, drawn as a child of the clip) also bounds the object's size, so
    /// that what it hides counts nowhere; any other leaves the size whole, as a scrolled content or a sliding scale
    /// keeps its full length.
    Ref<DisplayObject> mask() const;
    void setMask(const Ref<DisplayObject>& mask, bool boundsSize = false);
    /// Shows only this part, with its top left corner at the object's origin.
    std::optional<QRectF> scrollRect() const;
    void setScrollRect(std::optional<QRectF> rect);
    /// When scaled, the drawing stretches inside this rectangle and keeps its corners.
    std::optional<QRectF> scale9Grid() const;
    void setScale9Grid(std::optional<QRectF> grid);

    QPointF localToGlobal(QPointF point) const;
    QPointF globalToLocal(QPointF point) const;
    /// The pointer in the object's coordinates.
    QPointF mousePosition() const;
    double mouseX() const { return mousePosition().x(); }
    double mouseY() const { return mousePosition().y(); }

    /// The bounds in the coordinates of `space` (the object's own if empty), with and without line widths.
    virtual QRectF getBounds(const Ref<const DisplayObject>& space = {}) const;
    QRectF getRect(const Ref<const DisplayObject>& space = {}) const;
    /// Whether a stage point lies on the object: on its real shape, or else in its bounds.
    bool hitTestPoint(QPointF stagePoint, bool byShape = false) const;
    /// Whether the bounds of the two overlap on the stage.
    bool hitTestObject(const Ref<const DisplayObject>& other) const;

protected:
    // An object with content of its own overrides these, all in its own coordinates.
    virtual std::optional<QRectF> contentBounds(bool withLines) const { return {}; }
    virtual void paintContent(PaintContext& context) const {}
    /// By default, whether the point lies in the content's bounds.
    virtual bool hitsContent(QPointF point) const;
    /// What the content leaves open when it serves as a mask; by default its bounds.
    virtual QPainterPath contentArea() const;
    /// What painting the content costs, in curve segments.
    virtual int contentWeight() const { return 4; }
    virtual std::optional<PerspectiveProjection> defaultProjection() const { return {}; }

    /// Call before the content changes its looks or its bounds.
    void contentWillChange();
    /// Call when just this part of the content looks different, or has been added.
    void contentChangedIn(const QRectF& part);

    EventDispatcher* eventParent() const override;

private:
    friend class Damage;
    friend class DisplayObjectContainer;
    friend class Graphics;
    friend class HitTester;
    friend class LayerCache;
    friend class Sprite;
    friend class Stage;
    friend class TreePainter;
    struct Effects;
    struct Depth;
    struct SceneCache;

    /// What is known of the object with all its children, in its own coordinates.
    struct Extent {
        std::optional<QRectF> bounds;
        /// What is painted: without hidden children, with the reach of filters.
        std::optional<QRectF> painted;
        std::optional<QRectF> paintedInParent;
        int weight = 0;
        bool hasHitArea = false;
    };

    virtual DisplayObjectContainer* asContainer() const { return nullptr; }
    virtual DisplayObject* hitAreaObject() const { return nullptr; }
    Effects& effects();
    const Extent& extent() const;
    void dropExtent();
    /// The matrix, with the scroll rectangle's shift; in a scene, from the object's frame to its parent's.
    QTransform toParent() const;
    QTransform flatToParent() const;
    /// What the object looks like in the scene that it belongs to; null for one that belongs to none.
    const SceneCache* scene() const;
    /// An object in space that turns its edge to the viewer shows nothing of its own.
    bool showsContent() const;
    bool hasOwnLooks() const;
    bool liesInSpace() const;
    Depth& depth();
    void placeInDepth();
    QMatrix4x4 placement3D() const;
    PerspectiveProjection projectionInside() const;
    /// Everything in space below this object looks different now.
    void sceneChanged();
    /// Counts objects placed in depth in this one and its ancestors.
    void countDepth(int change);
    std::optional<QRectF> ownBounds(bool withLines) const;
    QTransform transformTo(const DisplayObject* space) const;
    /// From the mask's coordinates to this object's.
    QTransform maskTransform() const;
    std::optional<QRectF> boundsThrough(const QTransform& transform, bool withLines) const;
    std::optional<QRectF> unmaskedBoundsThrough(const QTransform& transform, bool withLines) const;
    void placementWillChange();
    void composeMatrix();
    /// Every lifted object, in the order of lifting.
    static std::vector<DisplayObject*>& liftedObjects();

    QString _name;
    DisplayObjectContainer* _parent = nullptr;
    Stage* _stage = nullptr;
    QTransform _matrix;
    double _scaleX = 1, _scaleY = 1, _rotation = 0, _skew = 0;
    double _alpha = 1;
    std::unique_ptr<Effects> _effects;
    std::unique_ptr<Depth> _depth;
    mutable std::unique_ptr<SceneCache> _scene;
    mutable std::uint64_t _flatInEpoch = 0;
    static inline std::uint64_t sceneEpoch = 1;
    static inline int placedInDepth = 0;
    /// How many objects of the subtree, this one too, are placed in depth.
    int _depthBelow = 0;
    mutable Extent _extent;
    mutable bool _extentKnown = false;
    bool _visible = true;
    bool _lifted = false;
    bool _awaitsDamage = false;
    // Kept for the parent's LayerCache.
    std::int8_t _cacheSlot = -1;
    std::int8_t _changeStreak = 0;
    std::int64_t _changedInPaint = -1;
    std::int64_t _changedAt = 0;
};

} // namespace vistrel
