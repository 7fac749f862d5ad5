/*
 * Draws the scene with Qt 3D into textures that no window shows. The constructor builds two trees:
 * the scene under `_root`, which holds the camera, materials and entities, and the frame graph,
 * which says how a frame is drawn and read back. `start` hands the scene to Qt 3D, so the caller
 * sets size and camera before it. Requests are answered later by Qt signals: `capture` ends in
 * `Listener::rendered`, and `pick` goes through `hit` to `Listener::picked`. Entities are known
 * outside by number only.
 */
#include "platform/a3d/SceneEngine.h"

#include <QOffscreenSurface>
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

#include <array>
#include <limits>
#include <map>

// The 3D module: everything that touches Qt 3D. The program loads it with its first 3D view.

namespace vistrel {
namespace {

/// A picture made in code, handed to the engine as a texture.
class PictureTexture final : public Qt3DRender::QPaintedTextureImage {
public:
    // The canvas takes the picture's own size, so `paint` copies it pixel for pixel.
    explicit PictureTexture(const QImage& picture) : _picture(picture) { setSize(picture.size()); }

protected:
    void paint(QPainter* painter) override { painter->drawImage(0, 0, _picture); }

private:
    QImage _picture;
};

Qt3DRender::QTexture2D* makeTexture(const QImage& picture, bool smooth, Qt3DCore::QNode* parent)
{
    auto* texture = new Qt3DRender::QTexture2D(parent);
    // The texture becomes the parent of the parentless image and deletes it.
    texture->addTextureImage(new PictureTexture(picture));
    const auto filter = smooth ? Qt3DRender::QAbstractTexture::Linear : Qt3DRender::QAbstractTexture::Nearest;
    texture->setMinificationFilter(filter);
    texture->setMagnificationFilter(filter);
    // The two filters chosen above read only the full-size picture, so smaller copies would go
    // unused.
    texture->setGenerateMipMaps(false);
    // A texture scale above 1 runs the coordinates past the picture's edge. With a scale of 3 they
    // go from 0 to 3, and repeating shows the picture three times along a side.
    texture->wrapMode()->setX(Qt3DRender::QTextureWrapMode::Repeat);
    texture->wrapMode()->setY(Qt3DRender::QTextureWrapMode::Repeat);
    return texture;
}

/// The twelve edges of a box, as lines, a little outside it so that its faces do not hide them.
Qt3DCore::QEntity* boundsOf(QVector3D size, Qt3DCore::QNode* parent)
{
    // A side of 100 gives 50.2 instead of 50, so the lines stand 0.2 outside the face.
    const QVector3D half = size / 2 * 1.004F;
    constexpr qsizetype CORNER_BYTES = qsizetype(sizeof(float)) * 3 * 8;
    QByteArray corners(CORNER_BYTES, Qt::Uninitialized);
    auto* corner = reinterpret_cast<float*>(corners.data());
    // The three low bits of the index choose the signs of x, y and z: corner 5 is binary 101, so
    // it lies at +x, −y, +z. `EDGES` relies on this numbering.
    for (int index = 0; index < 8; ++index) {
        *corner++ = (index & 1) != 0 ? half.x() : -half.x();
        *corner++ = (index & 2) != 0 ? half.y() : -half.y();
        *corner++ = (index & 4) != 0 ? half.z() : -half.z();
    }
    // Pairs of corners that differ in one bit: the first four pairs run along x, the next four
    // along y, the last four along z.
    constexpr std::array<quint16, 24> EDGES{0, 1, 2, 3, 4, 5, 6, 7, 0, 2, 1, 3, 4, 6, 5, 7, 0, 4, 1, 5, 2, 6, 3, 7};
    // As a child of the box's entity it follows the box's position and is deleted with it.
    auto* entity = new Qt3DCore::QEntity(parent);
    auto* geometry = new Qt3DCore::QGeometry(entity);
    auto* points = new Qt3DCore::QBuffer(geometry);
    points->setData(corners);
    // Three floats for each of eight corners, tightly packed, which is what the default offset and
    // stride mean.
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
    // Made without a parent; `addComponent` gives it to the entity, which then deletes it. The
    // other components made this way in this module rely on the same rule.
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

class QtSceneEngine final : public SceneEngine {
public:
    explicit QtSceneEngine(Listener& listener);
    ~QtSceneEngine() override;

    void start() override;
    void setTargetSize(QSize pixels) override;
    void setBackground(QColor color) override { _clear->setClearColor(color); }
    void setCamera(QVector3D position, QVector3D target) override;
    // Puts the lens on a custom matrix, so it no longer works out aspect or planes itself. The
    // caller must send a new matrix when the target's shape changes.
    void setProjection(const QMatrix4x4& projection) override { _camera->lens()->setProjectionMatrix(projection); }

    int addMaterial(const QImage& texture, bool smooth, float textureScale, QColor ambient) override;
    EntityId addCuboid(QVector3D size, QVector3D position, int material, bool pickable, bool showBounds) override;
    EntityId addPlane(QSizeF size, QSize segments, QVector3D position, int material) override;
    EntityId addLight(QVector3D position, QColor color, float intensity) override;
    bool removeEntity(EntityId entity) override;
    int entityCount() const override { return int(_entities.size()); }
    std::optional<QVector3D> entityPosition(EntityId entity) const override;

    void capture() override;
    void pick(QPoint pixel) override;

private:
    EntityId add(Qt3DCore::QEntity* entity, QVector3D position);
    // `at` throws for an index out of range. A negative one turns into a huge unsigned number, so
    // −1 throws too.
    Qt3DExtras::QDiffuseMapMaterial* material(int index) const { return _materials.at(std::size_t(index)); }
    void hit(const Qt3DRender::QAbstractRayCaster::Hits& hits);

    Listener& _listener;
    // Members are destroyed from last to first, so the surface outlives the aspect engine that
    // draws on it.
    QOffscreenSurface _surface;
    Qt3DCore::QAspectEngine _aspects;
    // Owns the scene's nodes; the raw pointers to the camera, layer, caster and materials point
    // into this tree.
    Qt3DCore::QEntityPtr _root{new Qt3DCore::QEntity};
    Qt3DRender::QRenderSurfaceSelector* _surfaceSelector = nullptr;
    Qt3DRender::QTexture2D* _colorTarget = nullptr;
    Qt3DRender::QTexture2D* _depthTarget = nullptr;
    Qt3DRender::QClearBuffers* _clear = nullptr;
    Qt3DRender::QRenderCapture* _capture = nullptr;
    Qt3DRender::QCamera* _camera = nullptr;
    Qt3DRender::QLayer* _pickable = nullptr;
    Qt3DRender::QScreenRayCaster* _caster = nullptr;
    // Materials are only ever appended, so an index once given out stays valid.
    std::vector<Qt3DExtras::QDiffuseMapMaterial*> _materials;
    // A `QPointer` turns null when its entity is deleted, so an entry can outlast its entity
    // without dangling.
    std::map<EntityId, QPointer<Qt3DCore::QEntity>> _entities;
    EntityId _nextId = 1;
};

QtSceneEngine::QtSceneEngine(Listener& listener) : _listener(listener)
{
    _surface.setFormat(SceneEngine::surfaceFormat());
    _surface.create();
    _aspects.registerAspect(new Qt3DRender::QRenderAspect(Qt3DRender::QRenderAspect::Automatic));

    // Offscreen: the frame is drawn into a texture of the view's size and read back from there.
    auto* settings = new Qt3DRender::QRenderSettings(_root.data());
    // Frames are drawn only when something calls for one, so a scene that stands still takes no
    // drawing time.
    settings->setRenderPolicy(Qt3DRender::QRenderSettings::OnDemand);
    // Tests the triangles of a mesh and not just the volume around it, so a press close beside a
    // box's corner misses it.
    settings->pickingSettings()->setPickMethod(Qt3DRender::QPickingSettings::TrianglePicking);
    _root->addComponent(settings);
    _surfaceSelector = new Qt3DRender::QRenderSurfaceSelector;
    _surfaceSelector->setSurface(&_surface);
    auto* targetSelector = new Qt3DRender::QRenderTargetSelector(_surfaceSelector);
    auto* target = new Qt3DRender::QRenderTarget(targetSelector);
    // Makes one attachment of the render target and returns its texture, which has no size of its
    // own until `setTargetSize`.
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
    _colorTarget = output(Qt3DRender::QRenderTargetOutput::Color0, Qt3DRender::QAbstractTexture::RGBA8_UNorm);
    _depthTarget = output(Qt3DRender::QRenderTargetOutput::Depth, Qt3DRender::QAbstractTexture::D24);
    targetSelector->setTarget(target);
    // From here each node is the child of the one before, and a pass takes on the settings of all
    // nodes above it: surface, target, viewport, depth test and camera.
    auto* viewport = new Qt3DRender::QViewport(targetSelector);
    // Nearer faces hide farther ones.
    auto* states = new Qt3DRender::QRenderStateSet(viewport);
    auto* depth = new Qt3DRender::QDepthTest;
    depth->setDepthFunction(Qt3DRender::QDepthTest::Less);
    states->addRenderState(depth);
    auto* cameraSelector = new Qt3DRender::QCameraSelector(states);
    // The clearing node and the capture node are both leaves, and each leaf is a pass of its own,
    // run in the order of the children. Clearing must therefore be made first, or the capture
    // would read a target that still holds the previous frame.
    _clear = new Qt3DRender::QClearBuffers(cameraSelector);
    _clear->setBuffers(Qt3DRender::QClearBuffers::ColorDepthBuffer);
    _capture = new Qt3DRender::QRenderCapture(cameraSelector);
    settings->setActiveFrameGraph(_surfaceSelector);

    _camera = new Qt3DRender::QCamera(_root.data());
    _camera->setUpVector({0, 1, 0});
    cameraSelector->setCamera(_camera);

    _pickable = new Qt3DRender::QLayer(_root.data());
    // The layer also covers the children of an entity that carries it.
    _pickable->setRecursive(true);
    _caster = new Qt3DRender::QScreenRayCaster(_root.data());
    // One cast for each trigger, instead of one in every frame.
    _caster->setRunMode(Qt3DRender::QAbstractRayCaster::SingleShot);
    _caster->addLayer(_pickable);
    // Only entities with the layer are tested, so a box can be picked through a plane or an
    // unpickable box in front of it.
    _caster->setFilterMode(Qt3DRender::QAbstractRayCaster::AcceptAnyMatchingLayers);
    _root->addComponent(_caster);
    QObject::connect(_caster, &Qt3DRender::QScreenRayCaster::hitsChanged, _caster,
                     [this](const Qt3DRender::QAbstractRayCaster::Hits& hits) { hit(hits); });
}

QtSceneEngine::~QtSceneEngine()
{
    // The order matters: first no more hits may reach `hit`, which uses members about to go, then
    // the aspect engine lets go of the scene before the nodes are destroyed.
    QObject::disconnect(_caster, nullptr, nullptr, nullptr);
    _aspects.setRootEntity({});
}

/// The engine makes its context as it starts, with the program's default format, and without a modern one it
/// compiles shaders that the driver refuses. The default is the scene's only for that moment: the program's other
/// users of OpenGL (the video decoder's frame conversion, say) keep theirs.
void QtSceneEngine::start()
{
    const QSurfaceFormat before = QSurfaceFormat::defaultFormat();
    QSurfaceFormat::setDefaultFormat(SceneEngine::surfaceFormat());
    _aspects.setRootEntity(_root);
    QSurfaceFormat::setDefaultFormat(before);
}

void QtSceneEngine::setTargetSize(QSize pixels)
{
    _colorTarget->setSize(pixels.width(), pixels.height());
    _depthTarget->setSize(pixels.width(), pixels.height());
    // The offscreen surface does not know the size of the textures, so the selector is told. All
    // three sizes must agree.
    _surfaceSelector->setExternalRenderTargetSize(pixels);
}

void QtSceneEngine::setCamera(QVector3D position, QVector3D target)
{
    _camera->setPosition(position);
    _camera->setViewCenter(target);
    _camera->setUpVector({0, 1, 0});
}

int QtSceneEngine::addMaterial(const QImage& texture, bool smooth, float textureScale, QColor ambient)
{
    // Belongs to the root and not to an entity, so many entities can share it and removing one of
    // them leaves it in place.
    auto* made = new Qt3DExtras::QDiffuseMapMaterial(_root.data());
    made->setDiffuse(makeTexture(texture, smooth, made));
    made->setTextureScale(textureScale);
    made->setAmbient(ambient);
    made->setSpecular(QColor(20, 20, 20));
    made->setShininess(10);
    _materials.push_back(made);
    return int(_materials.size()) - 1;
}

SceneEngine::EntityId QtSceneEngine::addCuboid(QVector3D size, QVector3D position, int material, bool pickable,
                                               bool showBounds)
{
    // Looked up before anything is created, so an unknown material throws with nothing left half
    // built.
    auto* look = this->material(material);
    auto* entity = new Qt3DCore::QEntity;
    auto* mesh = new Qt3DExtras::QCuboidMesh;
    mesh->setXExtent(size.x());
    mesh->setYExtent(size.y());
    mesh->setZExtent(size.z());
    entity->addComponent(mesh);
    entity->addComponent(look);
    // The one layer is shared by all pickable boxes and belongs to the root, so it survives their
    // removal.
    if (pickable)
        entity->addComponent(_pickable);
    if (showBounds)
        boundsOf(size, entity);
    return add(entity, position);
}

SceneEngine::EntityId QtSceneEngine::addPlane(QSizeF size, QSize segments, QVector3D position, int material)
{
    auto* look = this->material(material);
    auto* entity = new Qt3DCore::QEntity;
    auto* mesh = new Qt3DExtras::QPlaneMesh;
    mesh->setWidth(float(size.width()));
    mesh->setHeight(float(size.height()));
    // The resolution counts vertices and not segments: 4 segments along a side need 5 vertices.
    mesh->setMeshResolution(segments + QSize(1, 1));
    entity->addComponent(mesh);
    entity->addComponent(look);
    return add(entity, position);
}

SceneEngine::EntityId QtSceneEngine::addLight(QVector3D position, QColor color, float intensity)
{
    auto* entity = new Qt3DCore::QEntity;
    auto* lamp = new Qt3DRender::QPointLight;
    lamp->setColor(color);
    lamp->setIntensity(intensity);
    // The light is divided by 1 + 0·d + 0·d², so it is as strong at a distance of 500 as at 50.
    lamp->setConstantAttenuation(1);
    lamp->setLinearAttenuation(0);
    lamp->setQuadraticAttenuation(0);
    entity->addComponent(lamp);
    return add(entity, position);
}

SceneEngine::EntityId QtSceneEngine::add(Qt3DCore::QEntity* entity, QVector3D position)
{
    auto* place = new Qt3DCore::QTransform;
    place->setTranslation(position);
    entity->addComponent(place);
    // The entity joins the scene with its components and position in place, and from here on the
    // root owns it.
    entity->setParent(_root.data());
    // Numbers are counted up and not used again after a removal, so an old one cannot come to mean
    // another entity.
    const EntityId id = _nextId++;
    _entities.emplace(id, entity);
    return id;
}

bool QtSceneEngine::removeEntity(EntityId entity)
{
    const auto found = _entities.find(entity);
    if (found == _entities.end())
        return false;
    if (found->second) {
        // Leaves the scene at once but is deleted on a later turn, because a removal can come from
        // a pick's callback while Qt is still delivering the hits. The cast is there because a
        // bare `nullptr` would fit more than one overload.
        found->second->setParent(static_cast<Qt3DCore::QNode*>(nullptr));
        found->second->deleteLater();
    }
    _entities.erase(found);
    return true;
}

std::optional<QVector3D> QtSceneEngine::entityPosition(EntityId entity) const
{
    const auto found = _entities.find(entity);
    if (found == _entities.end() || !found->second)
        return std::nullopt;
    // `add` gives an entity exactly one transform, so the first one found holds its position.
    for (auto* component : found->second->componentsOfType<Qt3DCore::QTransform>())
        return component->translation();
    return std::nullopt;
}

void QtSceneEngine::capture()
{
    auto* reply = _capture->requestCapture();
    // Gone with the engine, should the scene be let go before the render comes.
    reply->setParent(_capture);
    QObject::connect(reply, &Qt3DRender::QRenderCaptureReply::completed, reply, [this, reply] {
        // Runs inside the reply's own signal, so the reply must not be deleted directly. It lives
        // until control is back in the event loop, and its image can still be read on the next
        // line.
        reply->deleteLater();
        _listener.rendered(reply->image());
    });
}

void QtSceneEngine::pick(QPoint pixel)
{
    _caster->trigger(pixel);
}

void QtSceneEngine::hit(const Qt3DRender::QAbstractRayCaster::Hits& hits)
{
    // Stays empty when nothing was hit, and the listener is told so.
    std::optional<EntityId> nearest;
    float distance = std::numeric_limits<float>::infinity();
    for (const auto& hit : hits) {
        for (const auto& [id, entity] : _entities) {
            // Turns Qt's entity back into its number, and passes over hits on entities not in the
            // map, such as a box's edge lines. With hits at 480 and 520 the one at 480 wins,
            // whatever their order; at equal distances the first stays.
            if (entity == hit.entity() && hit.distance() < distance) {
                nearest = id;
                distance = hit.distance();
            }
        }
    }
    // Called after both loops, because the listener may remove the entity straight away, which
    // changes `_entities`.
    _listener.picked(nearest);
}

} // namespace
} // namespace vistrel

// C linkage keeps the plain name, which must equal `MAKE_SCENE_ENGINE` for `dlsym` to find it, and
// default visibility exports it even when the module hides its other symbols. The caller owns the
// returned engine.
extern "C" __attribute__((visibility("default"))) vistrel::SceneEngine*
vistrel_make_scene_engine(vistrel::SceneEngine::Listener& listener)
{
    return new vistrel::QtSceneEngine(listener);
}
