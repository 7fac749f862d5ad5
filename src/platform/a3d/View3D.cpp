#include "platform/a3d/View3D.h"

#include "platform/object/UncaughtErrors.h"
#include "platform/time/EventLoop.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QPointer>
#include <Qt3DCore/QAspectEngine>
#include <Qt3DCore/QAttribute>
#include <Qt3DCore/QBuffer>
#include <Qt3DCore/QEntity>
#include <Qt3DCore/QGeometry>
#include <Qt3DCore/QTransform>
#include <Qt3DExtras/QCuboidMesh>
#include <Qt3DExtras/QDiffuseMapMaterial>
#include <Qt3DExtras/QPhongMaterial>
#include <Qt3DExtras/QPlaneMesh>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QCameraSelector>
#include <Qt3DRender/QClearBuffers>
#include <Qt3DRender/QDepthTest>
#include <Qt3DRender/QGeometryRenderer>
#include <Qt3DRender/QLayer>
#include <Qt3DRender/QLayerFilter>
#include <Qt3DRender/QPaintedTextureImage>
#include <Qt3DRender/QPointLight>
#include <Qt3DRender/QRenderAspect>
#include <Qt3DRender/QRenderCapture>
#include <Qt3DRender/QRenderSettings>
#include <Qt3DRender/QRenderStateSet>
#include <Qt3DRender/QRenderSurfaceSelector>
#include <Qt3DRender/QRenderTarget>
#include <Qt3DRender/QRenderTargetOutput>
#include <Qt3DRender/QRenderTargetSelector>
#include <Qt3DRender/QScreenRayCaster>
#include <Qt3DRender/QTexture>
#include <Qt3DRender/QViewport>

#include <map>

namespace vistrel {

namespace {

constexpr float NEAR_PLANE = 20, FAR_PLANE = 10000;
constexpr int FOLLOWING_RENDERS = 3;
/// Each pixel of the picture is the mean of this many squared, which smooths the edges without a multisampled target.
constexpr int SUPERSAMPLE = 2;

/// A modern context: the system gives an old one otherwise.
QSurfaceFormat sceneFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    return format;
}

/// A picture made in code, handed to the engine as a texture.
class PictureTexture final : public Qt3DRender::QPaintedTextureImage {
public:
    explicit PictureTexture(const QImage& picture) : _picture(picture) { setSize(picture.size()); }

protected:
    void paint(QPainter* painter) override { painter->drawImage(0, 0, _picture); }

private:
    QImage _picture;
};

Qt3DRender::QTexture2D* makeTexture(const QImage& picture, bool smooth, Qt3DCore::QNode* parent)
{
    auto* texture = new Qt3DRender::QTexture2D(parent);
    texture->addTextureImage(new PictureTexture(picture));
    const auto filter = smooth ? Qt3DRender::QAbstractTexture::Linear : Qt3DRender::QAbstractTexture::Nearest;
    texture->setMinificationFilter(filter);
    texture->setMagnificationFilter(filter);
    texture->setGenerateMipMaps(false);
    texture->wrapMode()->setX(Qt3DRender::QTextureWrapMode::Repeat);
    texture->wrapMode()->setY(Qt3DRender::QTextureWrapMode::Repeat);
    return texture;
}

/// The twelve edges of a box, as lines, a little outside it so that its faces do not hide them.
Qt3DCore::QEntity* boundsOf(QVector3D size, Qt3DCore::QNode* parent)
{
    const QVector3D half = size / 2 * 1.004F;
    constexpr qsizetype CORNER_BYTES = qsizetype(sizeof(float)) * 3 * 8;
    QByteArray corners(CORNER_BYTES, Qt::Uninitialized);
    auto* corner = reinterpret_cast<float*>(corners.data());
    for (int index = 0; index < 8; ++index) {
        *corner++ = (index & 1) != 0 ? half.x() : -half.x();
        *corner++ = (index & 2) != 0 ? half.y() : -half.y();
        *corner++ = (index & 4) != 0 ? half.z() : -half.z();
    }
    constexpr std::array<quint16, 24> EDGES{0, 1, 2, 3, 4, 5, 6, 7, 0, 2, 1, 3, 4, 6, 5, 7, 0, 4, 1, 5, 2, 6, 3, 7};
    auto* entity = new Qt3DCore::QEntity(parent);
    auto* geometry = new Qt3DCore::QGeometry(entity);
    auto* points = new Qt3DCore::QBuffer(geometry);
    points->setData(corners);
    auto* position = new Qt3DCore::QAttribute(points, Qt3DCore::QAttribute::defaultPositionAttributeName(),
                                              Qt3DCore::QAttribute::Float, 3, 8);
    geometry->addAttribute(position);
    // Normals of nought: no light falls on the lines.
    auto* flat = new Qt3DCore::QBuffer(geometry);
    flat->setData(QByteArray(CORNER_BYTES, 0));
    geometry->addAttribute(new Qt3DCore::QAttribute(flat, Qt3DCore::QAttribute::defaultNormalAttributeName(),
                                                    Qt3DCore::QAttribute::Float, 3, 8));
    auto* lines = new Qt3DCore::QBuffer(geometry);
    lines->setData(QByteArray(reinterpret_cast<const char*>(EDGES.data()), int(sizeof EDGES)));
    auto* index = new Qt3DCore::QAttribute(lines, Qt3DCore::QAttribute::UnsignedShort, 1, int(EDGES.size()));
    index->setAttributeType(Qt3DCore::QAttribute::IndexAttribute);
    geometry->addAttribute(index);
    auto* renderer = new Qt3DRender::QGeometryRenderer;
    renderer->setGeometry(geometry);
    renderer->setPrimitiveType(Qt3DRender::QGeometryRenderer::Lines);
    entity->addComponent(renderer);
    // The engine's colour is (ambient + light) × diffuse: a full ambient shows the diffuse colour as it is.
    auto* colour = new Qt3DExtras::QPhongMaterial;
    colour->setAmbient(Qt::white);
    colour->setDiffuse(QColor(0x66, 0x99, 0xFF));
    colour->setSpecular(Qt::black);
    entity->addComponent(colour);
    return entity;
}

QColor toColor(Rgb color)
{
    return QColor::fromRgb(QRgb(color) | 0xFF000000U);
}

} // namespace

struct View3D::Engine {
    QOffscreenSurface surface;
    Qt3DCore::QAspectEngine aspects;
    Qt3DCore::QEntityPtr root{new Qt3DCore::QEntity};
    Qt3DRender::QRenderSurfaceSelector* surfaceSelector = nullptr;
    Qt3DRender::QTexture2D* colorTarget = nullptr;
    Qt3DRender::QTexture2D* depthTarget = nullptr;
    Qt3DRender::QClearBuffers* clear = nullptr;
    Qt3DRender::QRenderCapture* capture = nullptr;
    Qt3DRender::QCamera* camera = nullptr;
    Qt3DRender::QLayer* pickable = nullptr;
    Qt3DRender::QScreenRayCaster* caster = nullptr;
    std::vector<Qt3DExtras::QDiffuseMapMaterial*> materials;
    std::map<EntityId, QPointer<Qt3DCore::QEntity>> entities;
    EntityId nextId = 1;
    std::unique_ptr<EventLoop::Work> renderWork, pickWork;

    Engine()
    {
        surface.setFormat(sceneFormat());
        surface.create();
        aspects.registerAspect(new Qt3DRender::QRenderAspect(Qt3DRender::QRenderAspect::Automatic));

        // Offscreen: the frame is drawn into a texture of the view's size and read back from there.
        auto* settings = new Qt3DRender::QRenderSettings(root.data());
        settings->setRenderPolicy(Qt3DRender::QRenderSettings::OnDemand);
        settings->pickingSettings()->setPickMethod(Qt3DRender::QPickingSettings::TrianglePicking);
        root->addComponent(settings);
        surfaceSelector = new Qt3DRender::QRenderSurfaceSelector;
        surfaceSelector->setSurface(&surface);
        auto* targetSelector = new Qt3DRender::QRenderTargetSelector(surfaceSelector);
        auto* target = new Qt3DRender::QRenderTarget(targetSelector);
        const auto output = [&](Qt3DRender::QRenderTargetOutput::AttachmentPoint point,
                                Qt3DRender::QAbstractTexture::TextureFormat format) {
            auto* attachment = new Qt3DRender::QRenderTargetOutput(target);
            attachment->setAttachmentPoint(point);
            auto* texture = new Qt3DRender::QTexture2D(attachment);
            texture->setFormat(format);
            attachment->setTexture(texture);
            target->addOutput(attachment);
            return texture;
        };
        colorTarget = output(Qt3DRender::QRenderTargetOutput::Color0, Qt3DRender::QAbstractTexture::RGBA8_UNorm);
        depthTarget = output(Qt3DRender::QRenderTargetOutput::Depth, Qt3DRender::QAbstractTexture::D24);
        targetSelector->setTarget(target);
        auto* viewport = new Qt3DRender::QViewport(targetSelector);
        // Nearer faces hide farther ones.
        auto* states = new Qt3DRender::QRenderStateSet(viewport);
        auto* depth = new Qt3DRender::QDepthTest;
        depth->setDepthFunction(Qt3DRender::QDepthTest::Less);
        states->addRenderState(depth);
        auto* cameraSelector = new Qt3DRender::QCameraSelector(states);
        clear = new Qt3DRender::QClearBuffers(cameraSelector);
        clear->setBuffers(Qt3DRender::QClearBuffers::ColorDepthBuffer);
        capture = new Qt3DRender::QRenderCapture(cameraSelector);
        settings->setActiveFrameGraph(surfaceSelector);

        camera = new Qt3DRender::QCamera(root.data());
        camera->setUpVector({0, 1, 0});
        cameraSelector->setCamera(camera);

        pickable = new Qt3DRender::QLayer(root.data());
        pickable->setRecursive(true);
        caster = new Qt3DRender::QScreenRayCaster(root.data());
        caster->setRunMode(Qt3DRender::QAbstractRayCaster::SingleShot);
        caster->addLayer(pickable);
        caster->setFilterMode(Qt3DRender::QAbstractRayCaster::AcceptAnyMatchingLayers);
        root->addComponent(caster);
    }

    /// The engine makes its context as it starts, with the program's default format, and without a modern one it
    /// compiles shaders that the driver refuses. The default is the scene's only for that moment: the program's
    /// other users of OpenGL (the video decoder's frame conversion, say) keep theirs.
    void start()
    {
        const QSurfaceFormat before = QSurfaceFormat::defaultFormat();
        QSurfaceFormat::setDefaultFormat(sceneFormat());
        aspects.setRootEntity(root);
        QSurfaceFormat::setDefaultFormat(before);
    }

    ~Engine()
    {
        QObject::disconnect(caster, nullptr, nullptr, nullptr);
        aspects.setRootEntity({});
    }

    EntityId add(Qt3DCore::QEntity* entity, QVector3D position)
    {
        auto* place = new Qt3DCore::QTransform;
        place->setTranslation(position);
        entity->addComponent(place);
        entity->setParent(root.data());
        const EntityId id = nextId++;
        entities.emplace(id, entity);
        return id;
    }
};

bool View3D::available()
{
    static const bool usable = [] {
        QOpenGLContext context;
        context.setFormat(sceneFormat());
        QOffscreenSurface surface;
        surface.setFormat(sceneFormat());
        surface.create();
        return context.create() && surface.isValid() && context.makeCurrent(&surface) &&
               context.format().version() >= std::pair(3, 3);
    }();
    return usable;
}

View3D::View3D(QSize size) : _size(size.expandedTo({1, 1}))
{
    if (!available())
        return;
    _engine = std::make_unique<Engine>();
    auto& engine = *_engine;
    setBackground(0x666666);
    QObject::connect(engine.caster, &Qt3DRender::QScreenRayCaster::hitsChanged, engine.caster,
                     [this](const Qt3DRender::QAbstractRayCaster::Hits& hits) {
                         const EventLoop::Turn turn;
                         if (!_engine || !_engine->pickWork)
                             return;
                         std::optional<EntityId> nearest;
                         float distance = std::numeric_limits<float>::infinity();
                         for (const auto& hit : hits) {
                             for (const auto& [id, entity] : _engine->entities) {
                                 if (entity == hit.entity() && hit.distance() < distance) {
                                     nearest = id;
                                     distance = hit.distance();
                                 }
                             }
                         }
                         _engine->pickWork.reset();
                         guarded([&] { std::exchange(_onPicked, {})(nearest); });
                     });
    setSize(_size);
    applyLens();
    setCameraPosition(_cameraPosition);
    lookAt(_cameraTarget);
    engine.start();
}

View3D::~View3D() = default;

void View3D::setSize(QSize size)
{
    _size = size.expandedTo({1, 1});
    contentChanged();
    if (!_engine)
        return;
    const QSize drawn = _size * SUPERSAMPLE;
    _engine->colorTarget->setSize(drawn.width(), drawn.height());
    _engine->depthTarget->setSize(drawn.width(), drawn.height());
    _engine->surfaceSelector->setExternalRenderTargetSize(drawn);
    applyLens();
}

void View3D::setBackground(Rgb color)
{
    _background = color;
    markChanged();
    if (_engine)
        _engine->clear->setClearColor(toColor(color));
}

void View3D::setCameraPosition(QVector3D position)
{
    if (position == _cameraPosition && !_changed)
        return;
    _cameraPosition = position;
    markChanged();
    if (_engine) {
        _engine->camera->setPosition(position);
        _engine->camera->setViewCenter(_cameraTarget);
        _engine->camera->setUpVector({0, 1, 0});
    }
}

void View3D::lookAt(QVector3D target)
{
    if (target == _cameraTarget && !_changed)
        return;
    _cameraTarget = target;
    markChanged();
    if (_engine) {
        _engine->camera->setViewCenter(target);
        _engine->camera->setUpVector({0, 1, 0});
    }
}

void View3D::perspectiveLens(double fieldOfView)
{
    _orthographicHeight.reset();
    _fieldOfView = fieldOfView;
    applyLens();
}

void View3D::orthographicLens(double height)
{
    _orthographicHeight = height;
    applyLens();
}

void View3D::applyLens()
{
    markChanged();
    if (!_engine)
        return;
    const float aspect = float(_size.width()) / float(_size.height());
    QMatrix4x4 projection;
    // Mirrored, so that the engine's right-handed space shows x to the right for a camera on the near side.
    projection.scale(-1, 1, 1);
    if (_orthographicHeight) {
        const float half = float(*_orthographicHeight / 2);
        projection.ortho(-half * aspect, half * aspect, -half, half, NEAR_PLANE, FAR_PLANE);
    } else {
        projection.perspective(float(_fieldOfView), aspect, NEAR_PLANE, FAR_PLANE);
    }
    _engine->camera->lens()->setProjectionMatrix(projection);
}

void View3D::contentChanged()
{
    markChanged();
    _followingRenders = FOLLOWING_RENDERS;
}

int View3D::addMaterial(const Material& material)
{
    if (!_engine)
        return -1;
    auto* made = new Qt3DExtras::QDiffuseMapMaterial(_engine->root.data());
    made->setDiffuse(makeTexture(material.texture, material.smooth, made));
    made->setTextureScale(float(material.textureScale));
    const int ambient = std::clamp(int(std::lround(material.ambient * 255)), 0, 255);
    made->setAmbient(QColor(ambient, ambient, ambient));
    made->setSpecular(QColor(20, 20, 20));
    made->setShininess(10);
    _engine->materials.push_back(made);
    contentChanged();
    return int(_engine->materials.size()) - 1;
}

View3D::EntityId View3D::addCuboid(QVector3D size, QVector3D position, int material, bool pickable, bool showBounds)
{
    contentChanged();
    if (!_engine)
        return 0;
    auto* entity = new Qt3DCore::QEntity;
    auto* mesh = new Qt3DExtras::QCuboidMesh;
    mesh->setXExtent(size.x());
    mesh->setYExtent(size.y());
    mesh->setZExtent(size.z());
    entity->addComponent(mesh);
    entity->addComponent(_engine->materials.at(std::size_t(material)));
    if (pickable)
        entity->addComponent(_engine->pickable);
    if (showBounds)
        boundsOf(size, entity);
    return _engine->add(entity, position);
}

View3D::EntityId View3D::addPlane(QSizeF size, QSize segments, QVector3D position, int material)
{
    contentChanged();
    if (!_engine)
        return 0;
    auto* entity = new Qt3DCore::QEntity;
    auto* mesh = new Qt3DExtras::QPlaneMesh;
    mesh->setWidth(float(size.width()));
    mesh->setHeight(float(size.height()));
    mesh->setMeshResolution(segments + QSize(1, 1));
    entity->addComponent(mesh);
    entity->addComponent(_engine->materials.at(std::size_t(material)));
    return _engine->add(entity, position);
}

View3D::EntityId View3D::addLight(const PointLight& light)
{
    contentChanged();
    if (!_engine)
        return 0;
    auto* entity = new Qt3DCore::QEntity;
    auto* lamp = new Qt3DRender::QPointLight;
    lamp->setColor(toColor(light.color));
    lamp->setIntensity(float(light.intensity));
    lamp->setConstantAttenuation(1);
    lamp->setLinearAttenuation(0);
    lamp->setQuadraticAttenuation(0);
    entity->addComponent(lamp);
    return _engine->add(entity, light.position);
}

bool View3D::removeEntity(EntityId entity)
{
    if (!_engine)
        return false;
    const auto found = _engine->entities.find(entity);
    if (found == _engine->entities.end())
        return false;
    if (found->second) {
        found->second->setParent(static_cast<Qt3DCore::QNode*>(nullptr));
        found->second->deleteLater();
    }
    _engine->entities.erase(found);
    contentChanged();
    return true;
}

int View3D::entityCount() const
{
    return _engine ? int(_engine->entities.size()) : 0;
}

std::optional<QVector3D> View3D::entityPosition(EntityId entity) const
{
    if (!_engine || !_engine->entities.contains(entity) || !_engine->entities.at(entity))
        return std::nullopt;
    for (auto* component : _engine->entities.at(entity)->componentsOfType<Qt3DCore::QTransform>())
        return component->translation();
    return std::nullopt;
}

void View3D::render(const Callback<void(const QImage&)>& done)
{
    _onRendered = done;
    _changed = false;
    if (!_engine || _rendering)
        return;
    _rendering = true;
    _engine->renderWork = std::make_unique<EventLoop::Work>();
    auto* reply = _engine->capture->requestCapture();
    // Gone with the engine, should the scene be let go before the render comes.
    reply->setParent(_engine->capture);
    QObject::connect(reply, &Qt3DRender::QRenderCaptureReply::completed, reply, [this, reply] {
        const EventLoop::Turn turn;
        reply->deleteLater();
        if (!_engine)
            return;
        _rendering = false;
        _engine->renderWork.reset();
        if (_followingRenders > 0) {
            --_followingRenders;
            markChanged();
        }
        const QImage picture = reply->image()
                                   .scaled(_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        guarded([&] { _onRendered(picture); });
    });
}

void View3D::pick(QPointF point, const Callback<void(std::optional<EntityId>)>& done)
{
    if (!_engine) {
        EventLoop::post({this, [done] { done(std::nullopt); }});
        return;
    }
    _onPicked = done;
    _engine->pickWork = std::make_unique<EventLoop::Work>();
    _engine->caster->trigger((point * SUPERSAMPLE).toPoint());
    // The ray is cast in the engine's next frame, which only comes when something asks for one.
    _changed = true;
}

void View3D::destroy()
{
    _onRendered = {};
    _onPicked = {};
    _rendering = false;
    _engine.reset();
    Object::destroy();
}

} // namespace vistrel
