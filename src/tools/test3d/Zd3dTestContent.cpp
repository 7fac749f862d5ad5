/*
 * Registers a 640 by 480 3D scene as a tool and builds it once: a stepped pile of cubes on a
 * floor, one light, and a controller that turns drags into camera movement. The scene is made
 * first, because the controller is built from its view and content. Closing pauses both, resuming
 * wakes both, and destroy gives them up before the base class finishes.
 */
#include "tools/test3d/Zd3dTestContent.h"

#include "core/input/HoverDragController.h"
#include "platform/a3d/Bitmap3dScene.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <QPainter>

namespace vistrel {

namespace {

constexpr int GRID = 4;
constexpr float CUBE = 100, FLOOR = 400;

/// Dark blue with a two-pixel lighter edge, so that every tile and every cube face shows its outline.
QImage tile()
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(QColor(0x00, 0x00, 0xCC));
    QPainter painter(&picture);
    painter.fillRect(2, 2, 60, 60, QColor(0x00, 0x00, 0x66));
    return picture;
}

} // namespace

void registerTest3d()
{
    TabletToolLoader::add<Zd3dTestContent>(596);
}

Zd3dTestContent::Zd3dTestContent() = default;

void Zd3dTestContent::appInit()
{
    // The flag is read and raised in one step, so a second call returns before it can add another
    // scene to the page.
    if (std::exchange(_built, true))
        return;
    const auto stage = this->stage();
    _scene = make<Bitmap3dScene>(stage, RENDER_SIZE);
    _app->addChild(_scene->content());
    if (!View3D::available()) {
        // Without 3D support the notice lies over the picture, centred across its width; the scene
        // is still built, so the other methods find the same objects in either case.
        const auto notice =
            _app->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = lang->get("noGraphics"),
                                                                            .size = 20,
                                                                            .color = 0xFFFFFF,
                                                                            .width = 600,
                                                                            .multiline = true,
                                                                            .align = TextAlign::Center}));
        notice->setPosition((RENDER_SIZE.width() - notice->width()) / 2, RENDER_SIZE.height() / 2.0 - 20);
    }
    const auto& view = _scene->view;
    const QImage texture = tile();
    const int cubes = view->addMaterial({.texture = texture, .ambient = 0.3});
    const int floor = view->addMaterial({.texture = texture, .textureScale = 4, .ambient = 0.3});
    for (int row = 0; row < GRID; ++row) {
        for (int column = 0; column < GRID; ++column) {
            // The pile loses one level with each step in row or column: row 0, column 0 gets 4
            // cubes, row 1, column 2 gets 1, and row 2, column 3 comes to -1, which the lower
            // limit turns into none.
            for (int level = 0; level < std::max(0, GRID - row - column); ++level) {
                // Centres run from -150 to 150 in steps of 100, so the cubes cover -200 to 200,
                // the width of the 400 floor; the 50 in height is half a cube and rests the lowest
                // level on 0.
                const QVector3D centre(-150 + CUBE * float(column), 50 + CUBE * float(level), -150 + CUBE * float(row));
                view->addCuboid({CUBE, CUBE, CUBE}, centre, cubes, true, true);
            }
        }
    }
    view->addPlane({FLOOR, FLOOR}, {GRID, GRID}, {}, floor);
    view->addLight({.position = {450, 450, -450}, .color = 0xFFFFFF, .intensity = 1});
    _scene->addListeners();
    _controller = make<HoverDragController>(
        view, stage, _scene->content(),
        HoverDragController::Options{
            .scaleMultiplier = 500, .zoomMin = 10, .zoomMax = 100, .multiTouchPanActive = false, .targetRadius = 1000});
    _controller->setSpeed(0.018);
    _controller->setDragSmoothing(0.2);
}

void Zd3dTestContent::closeTool()
{
    if (_scene)
        _scene->setPaused(true);
    if (_controller)
        _controller->activateListeners(false);
    ToolAppBase::closeTool();
}

void Zd3dTestContent::resumeTool()
{
    if (_scene)
        _scene->setPaused(false);
    if (_controller)
        _controller->activateListeners(true);
    ToolAppBase::resumeTool();
}

void Zd3dTestContent::destroy()
{
    destroyAndReset(_controller, _scene);
    ToolAppBase::destroy();
}

} // namespace vistrel
