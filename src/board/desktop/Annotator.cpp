/*
 * Lets the user draw over the desktop or a picture of it and take screenshots, with a bar for mode
 * and colour. The mode at the press puts a pointer into _strokes, _erasing or _marking, and that
 * map decides what its later moves and release do, even if the mode changes meanwhile. takePicture
 * renders _scene, which holds the screen picture and the ink, while the bar and the region frame
 * stay outside it. The controller must be set before activateListeners(true) builds the bar, and
 * setScreen supplies the size that the bar and the pictures depend on.
 */
#include "board/desktop/Annotator.h"

#include "board/draw/PointerInput.h"
#include "board/draw/models/DrawingModel.h"
#include "board/view/ZdDrawPathRenderer.h"
#include "core/constants/StageObjectTypes.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/BitmapData.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/XRow.h"

#include <QPainter>

namespace vistrel {

namespace {

constexpr double BUTTON_SIZE = 31, BAR_MARGIN = 4, GROUP_GAP = 8, BAR_SCALE = 1.4;
constexpr std::array<Rgb, 5> COLORS{BaseStyles::colorRed, BaseStyles::colorBlack, BaseStyles::colorBlue,
                                    BaseStyles::colorGreen, BaseStyles::colorYellow};
constexpr double ERASER_RADIUS = 22;
constexpr double SMALLEST_REGION = 8;

Ref<Shape> colorDot(Rgb color)
{
    constexpr double RADIUS = 9;
    auto dot = make<Shape>();
    dot->graphics().lineStyle(2, BaseStyles::colorWhite);
    dot->graphics().beginFill(color);
    dot->graphics().drawCircle(RADIUS + 1, RADIUS + 1, RADIUS);
    dot->graphics().endFill();
    return dot;
}

} // namespace

Annotator::Annotator()
    : _screen(_scene->addChild(make<Bitmap>())),
      _regionFrame(addChild(make<Shape>())),
      _input(make<PointerInput>({.onDown = {this, &Annotator::pressed},
                                 .onMove = {this, &Annotator::moved},
                                 .onUp = {this, &Annotator::released},
                                 .movesAnywhere = true}))
{
    // Added after _screen, so that the ink lies over the picture.
    _scene->addChild(_ink);
    _scene->setMouseChildren(false);
    addChild(_bar);
}

void Annotator::buildBar()
{
    _buttons = _bar->addChild(make<XRow>());
    _buttons->setPosition(BAR_MARGIN, BAR_MARGIN);
    const auto addAction = [this](const char* icon, const Callback<void()>& onClick, double gapBefore = 0) {
        return addButton(icon, _controller->getIcon(icon), onClick, gapBefore);
    };
    const auto addMode = [&](Mode mode, const char* icon, double gapBefore = 0) {
        _modeButtons[mode] = addAction(icon, {this, [this, mode] { setMode(mode); }}, gapBefore);
    };

    addMode(Mode::Pencil, Icons::ICONDRAWPENCIL);
    addMode(Mode::Marker, Icons::ICONDRAWMARKER);
    addMode(Mode::Eraser, Icons::ICONTOOLBARERASE);
    addAction(Icons::ICONTOOLBARCLEARCANVAS, {_ink, &Sprite::removeChildren});
    for (const Rgb color : COLORS)
        _colorButtons[color] =
            addButton(toQColor(color).name(), colorDot(color), {this, [this, color] { setColor(color); }},
                      color == COLORS[0] ? GROUP_GAP : 0);
    addMode(Mode::Region, Icons::ICONSCREENSHOTRECTANGLE, GROUP_GAP);
    addAction(Icons::ICONSCREENSHOT, {this, [this] { takePicture({{}, _size}); }});
    addAction(Icons::ICONRETURNTOVISTREL, {_controller, &IAnnotatorController::close}, GROUP_GAP);

    // Drawn after the buttons, since the box takes its width from theirs. Its height is 31 + 2 * 4
    // = 39, which the scale of 1.4 brings to about 55.
    DrawRoundedBox::drawContentBox(_bar->graphics(),
                                   {0, 0, _buttons->width() + 2 * BAR_MARGIN, BUTTON_SIZE + 2 * BAR_MARGIN},
                                   {.rounding = 2 * BAR_MARGIN});
    _bar->setScale(BAR_SCALE);
    placeBar();
    setColor(COLORS[0]);
}

Ref<ZdButton> Annotator::addButton(const QString& name, const Ref<DisplayObject>& icon, const Callback<void()>& onClick,
                                   double gapBefore)
{
    auto button = make<ZdButton>({.width = BUTTON_SIZE, .height = BUTTON_SIZE, .icon = icon, .onClick = onClick});
    button->setName(name);
    // The pointer router serves the main window only.
    button->setUseMouseInputControler(false);
    return _buttons->addMC(button, {.extraOffset = gapBefore});
}

// In a window of 1920 by 1080, a bar of 501 by 55 gets x = 1419 / 2 = 709 and y = 1080 - 55 - 60 =
// 965. buildBar calls this again, because setScreen may run before the bar has its buttons and
// thus its width.
void Annotator::placeBar()
{
    constexpr double ABOVE_TASK_BAR = 60;
    // NOLINTNEXTLINE(bugprone-integer-division): a whole pixel
    _bar->setPosition(int(_size.width() - _bar->width()) / 2, int(_size.height() - _bar->height() - ABOVE_TASK_BAR));
}

void Annotator::setScreen(QSize size, const QImage& picture)
{
    _size = size;
    _scene->graphics().clear();
    _scene->graphics().fillRect({{}, size}, 0, 0);
    // Having no bitmap at all is how takePicture knows that the desktop shows through.
    _screen->setBitmapData(picture.isNull() ? nullptr : make<BitmapData>(picture));
    // A picture 3840 pixels wide in a window of 1920 gets scale 0.5.
    _screen->setScale(picture.isNull() ? 1 : double(size.width()) / picture.width());
    placeBar();
}

void Annotator::activateListeners(bool state)
{
    stage()->setEventListener(state, KeyboardEvent::KEY_DOWN, {this, &Annotator::keyPressed});
    if (state) {
        // Built on first use, because the icons come from _controller, which the constructor does
        // not have.
        if (!_buttons)
            buildBar();
        setMode(Mode::Pencil);
        _input->listen(stage(), _scene, {}, PointerInput::multiTouchWritingAvailable());
        return;
    }
    // Unfinished work is dropped: clearing the maps renders no stroke and takes no picture. The
    // bar is unlocked after that, since its lock depends on all three maps.
    _input->stop();
    _strokes.clear();
    _erasing.clear();
    _marking.clear();
    lockBarWhileDrawing();
    _ink->removeChildren();
    _regionFrame->graphics().clear();
    _screen->setBitmapData({});
}

void Annotator::setMode(Mode mode)
{
    _mode = mode;
    for (const auto& [each, button] : _modeButtons)
        button->setChecked(each == mode);
}

void Annotator::setColor(Rgb color)
{
    _color = color;
    for (const auto& [each, button] : _colorButtons)
        button->setChecked(each == color);
    // Choosing a colour while erasing or marking a region goes back to drawing. The marker uses
    // the colour itself, so it stays.
    if (_mode != Mode::Marker)
        setMode(Mode::Pencil);
}

void Annotator::touchPenEvent(TouchPenEvent::Control control)
{
    using enum TouchPenEvent::Control;
    if (control == Eraser)
        _eraserEnd = true;
    else
        setColor(_controller->pressurePenColors()[control == UpButton ? 0 : 1]);
}

void Annotator::keyPressed(KeyboardEvent& event)
{
    if (event.keyCode == Keyboard::ESCAPE)
        _controller->close();
}

void Annotator::pressed(int pointer, QPointF point)
{
    // Ends what this pointer still had going, in case its release never came. Otherwise
    // try_emplace would keep the old stroke and ignore the new one.
    released(pointer, point);
    // The exchange stands first so that every press uses up the flag, also in eraser mode.
    if (std::exchange(_eraserEnd, false) || _mode == Mode::Eraser) {
        _erasing[pointer] = point;
        erase(point);
    } else if (_mode == Mode::Region) {
        _marking[pointer] = point;
    } else if (_mode == Mode::Marker) {
        _strokes.try_emplace(pointer, *_ink, DrawPathSubTypes::MARKER,
                             BrushSettings{.brushSize = 22, .lineColor = _color, .lineAlpha = 0.5}, point);
    } else {
        _strokes.try_emplace(pointer, *_ink, DrawPathSubTypes::POTLOOD,
                             BrushSettings{.brushSize = 5, .lineColor = _color}, point);
    }
    lockBarWhileDrawing();
    restartIdleTime();
}

void Annotator::lockBarWhileDrawing()
{
    // A stroke that ends over the bar must not work the button under it, such as clearing the ink.
    _bar->setMouseChildren(_strokes.empty() && _erasing.empty() && _marking.empty());
}

void Annotator::restartIdleTime()
{
    InkStroke::restartIdleLimit({this, &Annotator::endIdleStrokes}, !_strokes.empty());
}

// Each release takes its entry out of _strokes, so the loop ends. The empty point does not matter,
// as ending a stroke ignores it.
void Annotator::endIdleStrokes()
{
    // The pens stay down, but what they do from here on draws nothing until they are pressed again.
    while (!_strokes.empty())
        released(_strokes.begin()->first, {});
}

bool Annotator::moved(int pointer, QPointF point)
{
    if (_strokes.contains(pointer)) {
        _strokes.at(pointer).extendTo(point);
        restartIdleTime();
    } else if (_erasing.contains(pointer)) {
        erase(point);
    } else if (_marking.contains(pointer)) {
        Graphics& frame = _regionFrame->graphics();
        frame.clear();
        frame.lineStyle(2, BaseStyles::colorBlue);
        frame.fillRect(QRectF(_marking.at(pointer), point).normalized(), BaseStyles::colorBlue, 0.15);
    } else {
        // The pointer has no work here, as when it hovers or the idle limit has ended its stroke.
        return false;
    }
    return true;
}

bool Annotator::released(int pointer, QPointF point)
{
    // Called once the entry has left its map, so the bar works again as soon as no pointer is
    // busy.
    const auto ended = [this](bool anything) {
        lockBarWhileDrawing();
        return anything;
    };
    if (auto stroke = _strokes.extract(pointer)) {
        _ink->addChild(make<ZdDrawPathRenderer>())->render(stroke.mapped().finish());
        return ended(true);
    }
    if (const auto corner = _marking.extract(pointer)) {
        _regionFrame->graphics().clear();
        // A drag may go any way and leave the window. From (300, 200) to (-20, 50) it is first
        // turned into x -20 to 300, then cut to x 0 to 300, which gives 300 by 150.
        takePicture(QRectF(corner.mapped(), point).normalized() & QRectF({}, _size));
        return ended(true);
    }
    return ended(_erasing.erase(pointer) > 0);
}

void Annotator::erase(QPointF point)
{
    for (const auto& child : _ink->children()) {
        const auto stroke = child.as<ZdDrawPathRenderer>();
        if (stroke && !stroke->checkCollisionOnSegment(stroke->globalToLocal(point), ERASER_RADIUS))
            stroke->removeFromParent();
    }
}

void Annotator::takePicture(const QRectF& region)
{
    // Stops a click or a slip in region mode: 200 by 5 is dropped, 8 by 8 is taken.
    if (std::min(region.width(), region.height()) < SMALLEST_REGION)
        return;
    const double ratio = stage()->pixelRatio();
    const bool seeThrough = !_screen->bitmapData();
    // Sized in device pixels, with fractions cut off: 101 by 41 at a ratio of 1.5 gives 151 by 61.
    const auto picture = make<BitmapData>(int(region.width() * ratio), int(region.height() * ratio), seeThrough,
                                          seeThrough ? 0 : 0xFFFFFFFF);
    // The shift applies before the scale. With a ratio of 2 and a region from x 100, a point at x
    // 150 lands on 100.
    picture->draw(_scene, QTransform::fromScale(ratio, ratio).translate(-region.x(), -region.y()));
    if (!seeThrough) {
        _controller->close();
        _controller->processScreenShot(picture->image());
        return;
    }
    // The desktop shows through the window, so the ink goes over a picture of the screen without it.
    _input->stop();
    // The screen is delivered to a callback, so the region and the ink are copied into it, and the
    // window closes there.
    _controller->grabScreen({this, [this, region, ink = picture->image()](const QImage& screen) {
                                 QImage shot(ink.size(), QImage::Format_RGB32);
                                 shot.fill(Qt::white);
                                 {
                                     // The block ends the painter before the image is passed on.
                                     QPainter painter(&shot);
                                     // The screen may have more pixels than the window: 3840
                                     // against 1920 gives 2, so a region from x 100, 200 wide, is
                                     // read from x 200, 400 wide. A null screen draws nothing and
                                     // leaves the white under the ink.
                                     const double scale = screen.isNull() ? 1 : screen.width() / double(_size.width());
                                     painter.drawImage(QRectF({}, ink.size()), screen,
                                                       QTransform::fromScale(scale, scale).mapRect(region));
                                     painter.drawImage(0, 0, ink);
                                 }
                                 _controller->close();
                                 _controller->processScreenShot(shot);
                             }});
}

} // namespace vistrel
