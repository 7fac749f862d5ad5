#include "platform/a3d/View3D.h"

#include "platform/a3d/SceneEngine.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/time/EventLoop.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <dlfcn.h>

#include <filesystem>
#include <iostream>

namespace vistrel {

namespace {

constexpr float NEAR_PLANE = 20, FAR_PLANE = 10000;
// A content change sets the counter to 3, and an arriving render takes one off and marks the view
// as changed. One added box thus leads to four renders if nothing else happens: the one asked for
// and three more.
constexpr int FOLLOWING_RENDERS = 3;
/// Each pixel of the picture is the mean of this many squared, which smooths the edges without a multisampled target.
constexpr int SUPERSAMPLE = 2;
/// Where the module lies below the folder above the program's, in the build folder as in the installed prefix.
constexpr auto MODULE = "lib/vistrel-program/vistrel-3d.so";

QColor toColor(Rgb color)
{
    return QColor::fromRgb(QRgb(color) | 0xFF000000U);
}

/// The 3D module, loaded with the first view and kept: Qt 3D registers its types with Qt for good.
MakeSceneEngine engineMaker()
{
    // Runs once in the life of the program. A failure is kept as well, so later views get the same
    // null without another attempt.
    static const MakeSceneEngine maker = []() -> MakeSceneEngine {
        // Going up two levels from the program, /opt/x/bin/program leads to
        // /opt/x/lib/vistrel-program/vistrel-3d.so.
        const auto module = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / MODULE;
        // RTLD_NOW resolves the functions at once, so a missing library function makes the load
        // fail here and not in the middle of a render.
        void* library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            std::cerr << "The 3D module does not load: " << dlerror() << '\n';
            return nullptr;
        }
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): how a loaded function is reached
        const auto found = reinterpret_cast<MakeSceneEngine>(dlsym(library, MAKE_SCENE_ENGINE));
        if (!found)
            std::cerr << "The 3D module lacks " << MAKE_SCENE_ENGINE << '\n';
        return found;
    }();
    return maker;
}

} // namespace

/// The module's engine, with the work that its answers end, passing the answers on to the view.
struct View3D::Engine final : SceneEngine::Listener {
    // Calls the maker without a null check, so an `Engine` may be built only after `available()`
    // has returned true.
    explicit Engine(View3D& view) : view(view), scene(engineMaker()(*this)) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine() = default;

    void rendered(const QImage& picture) override
    {
        const EventLoop::Turn turn;
        view.rendered(picture);
    }
    void picked(std::optional<EntityId> nearest) override
    {
        const EventLoop::Turn turn;
        // An answer counts only while a pick is pending; the first one ends the request.
        if (!pickWork)
            return;
        pickWork.reset();
        // The work and the callback are cleared before the call, so the callback can start another
        // pick without having its new request wiped afterwards.
        guarded([&] { std::exchange(view._onPicked, {})(nearest); });
    }

    View3D& view;
    std::unique_ptr<SceneEngine> scene;
    // Set from the request to its answer; `pickWork` also serves as the sign that a pick is
    // pending.
    std::unique_ptr<EventLoop::Work> renderWork, pickWork;
};

bool View3D::available()
{
    static const bool usable = [] {
        QOpenGLContext context;
        context.setFormat(SceneEngine::surfaceFormat());
        QOffscreenSurface surface;
        surface.setFormat(SceneEngine::surfaceFormat());
        surface.create();
        // After `create` the context reports the version it really got. Pairs compare major first,
        // so 4.0 passes and 3.2 does not. The module comes last, so it is loaded only where OpenGL
        // will do.
        return context.create() && surface.isValid() && context.makeCurrent(&surface) &&
               context.format().version() >= std::pair(3, 3) && engineMaker();
    }();
    return usable;
}

View3D::View3D(QSize size) : _size(size.expandedTo({1, 1}))
{
    if (!available())
        return;
    _engine = std::make_unique<Engine>(*this);
    setBackground(0x666666);
    setSize(_size);
    applyLens();
    // These two calls pass the members' own values. The setters skip equal values on an unchanged
    // view, so they reach the engine only because `_changed` is still true here.
    setCameraPosition(_cameraPosition);
    lookAt(_cameraTarget);
    _engine->scene->start();
}

// Defined here because `unique_ptr` needs the complete `Engine` to delete it, and the header only
// declares that type.
View3D::~View3D() = default;

void View3D::setSize(QSize size)
{
    // At least one pixel each way, since `applyLens` divides by the height.
    _size = size.expandedTo({1, 1});
    contentChanged();
    if (!_engine)
        return;
    _engine->scene->setTargetSize(_size * SUPERSAMPLE);
    // The projection holds the aspect ratio, so a new size needs a new one.
    applyLens();
}

void View3D::setBackground(Rgb color)
{
    _background = color;
    markChanged();
    if (_engine)
        _engine->scene->setBackground(toColor(color));
}

void View3D::setCameraPosition(QVector3D position)
{
    // Setting the same position again on a still scene must not cause a render.
    if (position == _cameraPosition && !_changed)
        return;
    _cameraPosition = position;
    markChanged();
    if (_engine)
        _engine->scene->setCamera(position, _cameraTarget);
}

void View3D::lookAt(QVector3D target)
{
    if (target == _cameraTarget && !_changed)
        return;
    _cameraTarget = target;
    markChanged();
    if (_engine)
        _engine->scene->setCamera(_cameraPosition, target);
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
    // The height is fixed and the width follows the aspect: 500 units in a 640×480 view give ±250
    // up and down and about ±333 across.
    if (_orthographicHeight) {
        const float half = float(*_orthographicHeight / 2);
        projection.ortho(-half * aspect, half * aspect, -half, half, NEAR_PLANE, FAR_PLANE);
    } else {
        projection.perspective(float(_fieldOfView), aspect, NEAR_PLANE, FAR_PLANE);
    }
    _engine->scene->setProjection(projection);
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
    // The share becomes a grey level from 0 to 255: 0.5 gives 128, and 1.5 is held at 255.
    const int ambient = std::clamp(int(std::lround(material.ambient * 255)), 0, 255);
    const int index = _engine->scene->addMaterial(material.texture, material.smooth, float(material.textureScale),
                                                  QColor(ambient, ambient, ambient));
    contentChanged();
    return index;
}

View3D::EntityId View3D::addCuboid(QVector3D size, QVector3D position, int material, bool pickable, bool showBounds)
{
    contentChanged();
    // The engine counts its entities from 1, so 0 never names a real one.
    if (!_engine)
        return 0;
    return _engine->scene->addCuboid(size, position, material, pickable, showBounds);
}

View3D::EntityId View3D::addPlane(QSizeF size, QSize segments, QVector3D position, int material)
{
    contentChanged();
    if (!_engine)
        return 0;
    return _engine->scene->addPlane(size, segments, position, material);
}

View3D::EntityId View3D::addLight(const PointLight& light)
{
    contentChanged();
    if (!_engine)
        return 0;
    return _engine->scene->addLight(light.position, toColor(light.color), float(light.intensity));
}

bool View3D::removeEntity(EntityId entity)
{
    if (!_engine || !_engine->scene->removeEntity(entity))
        return false;
    contentChanged();
    return true;
}

int View3D::entityCount() const
{
    return _engine ? _engine->scene->entityCount() : 0;
}

std::optional<QVector3D> View3D::entityPosition(EntityId entity) const
{
    return _engine ? _engine->scene->entityPosition(entity) : std::nullopt;
}

void View3D::render(const Callback<void(const QImage&)>& done)
{
    // The newest callback takes the answer, even of a capture already on its way.
    _onRendered = done;
    _changed = false;
    if (!_engine || _rendering)
        return;
    _rendering = true;
    _engine->renderWork = std::make_unique<EventLoop::Work>();
    _engine->scene->capture();
}

void View3D::rendered(const QImage& picture)
{
    if (!_engine)
        return;
    _rendering = false;
    _engine->renderWork.reset();
    if (_followingRenders > 0) {
        --_followingRenders;
        markChanged();
    }
    // Shrinking from the supersampled target does the smoothing: 1280×960 becomes 640×480. Scaling
    // to the current `_size` also makes the picture fit a view that was resized after the request.
    const QImage shown = picture.scaled(_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    guarded([&] { _onRendered(shown); });
}

void View3D::pick(QPointF point, const Callback<void(std::optional<EntityId>)>& done)
{
    // Without an engine the answer still comes on a later turn, so callers see the same order
    // either way.
    if (!_engine) {
        EventLoop::post({this, [done] { done(std::nullopt); }});
        return;
    }
    _onPicked = done;
    _engine->pickWork = std::make_unique<EventLoop::Work>();
    // View pixels become target pixels: (10, 20) is cast at (20, 40).
    _engine->scene->pick((point * SUPERSAMPLE).toPoint());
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
