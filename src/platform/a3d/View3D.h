#pragma once

#include "platform/graphics/Color.h"
#include "platform/object/Callback.h"
#include "platform/object/Object.h"

#include <QImage>
#include <QSize>
#include <QVector3D>

#include <memory>
#include <optional>

namespace vistrel {

/// A 3D scene of boxes, planes and point lights, seen by one camera and drawn offscreen by the machine's OpenGL (Mesa's
/// software renderer where there is no graphics card). A render is read back as a picture and handed over on a later
/// turn. Nothing is drawn until one is asked for, so a scene that stands still costs nothing. Space is left-handed: x
/// to the right, y up, z away from a camera that looks from the front.
class View3D final : public virtual Object {
public:
    using EntityId = int;

    struct Material {
        /// Drawn on every face, stretched over it once, or `textureScale` times along each side.
        QImage texture;
        double textureScale = 1;
        bool smooth = true;
        /// The share of the face's colour that shows without light.
        double ambient = 0.3;
    };
    struct PointLight {
        QVector3D position;
        Rgb color = 0xFFFFFF;
        double intensity = 1;
    };

    explicit View3D(QSize size);
    ~View3D() override;

    /// Whether this machine can draw in 3D at all. Without it a scene takes its content but never renders.
    static bool available();

    QSize size() const { return _size; }
    void setSize(QSize size);
    Rgb background() const { return _background; }
    void setBackground(Rgb color);

    QVector3D cameraPosition() const { return _cameraPosition; }
    void setCameraPosition(QVector3D position);
    QVector3D cameraTarget() const { return _cameraTarget; }
    void lookAt(QVector3D target);
    /// Gives the camera a perspective lens of this vertical angle, or a lens without perspective that shows
    /// `height` units over the view's height. Both keep the near and far planes.
    void perspectiveLens(double fieldOfView = 60);
    void orthographicLens(double height);

    int addMaterial(const Material& material);
    /// A box of this size centred on the position. A pickable one can be found by `pick`; one that shows its bounds
    /// has its edges drawn as lines.
    EntityId addCuboid(QVector3D size, QVector3D position, int material, bool pickable, bool showBounds = false);
    /// A plane lying flat (facing up) with the given number of segments along each side.
    EntityId addPlane(QSizeF size, QSize segments, QVector3D position, int material);
    EntityId addLight(const PointLight& light);
    bool removeEntity(EntityId entity);
    int entityCount() const;
    std::optional<QVector3D> entityPosition(EntityId entity) const;

    /// Whether anything changed since the last render was asked for.
    bool changed() const { return _changed; }
    bool rendering() const { return _rendering; }
    /// Hands the next render to `done`; another request while one is on its way only replaces `done`.
    void render(const Callback<void(const QImage&)>& done);
    /// Finds the nearest pickable entity under a point of the view, in pixels, and hands it over on a later turn.
    void pick(QPointF point, const Callback<void(std::optional<EntityId>)>& done);

    void destroy() override;

private:
    struct Engine;

    void markChanged() { _changed = true; }
    void rendered(const QImage& picture);
    /// The engine builds new meshes and textures over its next frames, so what was added shows only in later
    /// renders: a few follow on their own.
    void contentChanged();
    void applyLens();

    std::unique_ptr<Engine> _engine;
    QSize _size;
    QVector3D _cameraPosition{0, 0, -500};
    QVector3D _cameraTarget;
    Rgb _background = 0x666666;
    std::optional<double> _orthographicHeight;
    double _fieldOfView = 60;
    bool _changed = true;
    bool _rendering = false;
    int _followingRenders = 0;
    Callback<void(const QImage&)> _onRendered;
    Callback<void(std::optional<EntityId>)> _onPicked;
};

} // namespace vistrel
