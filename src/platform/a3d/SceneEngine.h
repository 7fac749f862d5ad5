#pragma once

#include <QColor>
#include <QImage>
#include <QMatrix4x4>
#include <QPoint>
#include <QSize>
#include <QSizeF>
#include <QSurfaceFormat>
#include <QVector3D>

#include <optional>

namespace vistrel {

/// The engine that draws a `View3D`: Qt 3D, offscreen. It lives in a module of its own that the first view loads, so
/// that the program starts without Qt 3D and its libraries. This header is all that the program and the module share,
/// which is why it speaks in Qt's value types only.
class SceneEngine {
public:
    using EntityId = int;

    /// Where the engine hands its answers, inside Qt's event loop, on a later turn than the request.
    class Listener {
    public:
        virtual void rendered(const QImage& picture) = 0;
        /// The nearest pickable entity under the ray, if any.
        virtual void picked(std::optional<EntityId> nearest) = 0;

    protected:
        ~Listener() = default;
    };

    SceneEngine() = default;
    SceneEngine(const SceneEngine&) = delete;
    SceneEngine& operator=(const SceneEngine&) = delete;
    virtual ~SceneEngine() = default;

    /// A modern context: the system gives an old one otherwise.
    static QSurfaceFormat surfaceFormat()
    {
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        format.setDepthBufferSize(24);
        return format;
    }

    /// Hands the scene to the engine, which draws nothing before.
    virtual void start() = 0;
    /// The pixels drawn, which are read back by `capture`.
    virtual void setTargetSize(QSize pixels) = 0;
    virtual void setBackground(QColor color) = 0;
    virtual void setCamera(QVector3D position, QVector3D target) = 0;
    virtual void setProjection(const QMatrix4x4& projection) = 0;

    /// Gives the material's index.
    virtual int addMaterial(const QImage& texture, bool smooth, float textureScale, QColor ambient) = 0;
    /// Throw `std::out_of_range` for a material that was never added.
    virtual EntityId addCuboid(QVector3D size, QVector3D position, int material, bool pickable, bool showBounds) = 0;
    virtual EntityId addPlane(QSizeF size, QSize segments, QVector3D position, int material) = 0;
    virtual EntityId addLight(QVector3D position, QColor color, float intensity) = 0;
    virtual bool removeEntity(EntityId entity) = 0;
    virtual int entityCount() const = 0;
    virtual std::optional<QVector3D> entityPosition(EntityId entity) const = 0;

    /// Asks for the next frame's picture, which comes to `Listener::rendered`.
    virtual void capture() = 0;
    /// Casts a ray through that pixel of the target in the next frame; the answer comes to `Listener::picked`.
    virtual void pick(QPoint pixel) = 0;
};

/// The module's one entry point: a new engine, which reports to a listener that outlives it.
using MakeSceneEngine = SceneEngine* (*)(SceneEngine::Listener& listener);
inline constexpr const char* MAKE_SCENE_ENGINE = "vistrel_make_scene_engine";

} // namespace vistrel
