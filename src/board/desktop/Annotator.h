#pragma once

#include "board/desktop/IAnnotator.h"
#include "board/draw/InkStroke.h"
#include "platform/display/Sprite.h"

#include <map>

namespace vistrel {

class Bitmap;
class KeyboardEvent;
class PointerInput;
class Shape;
class XRow;
class ZdButton;

/// The content of the annotation window: ink over the desktop, and a bar to choose a pen, take a picture of all or a
/// part of the screen, and go back. The ink lasts until the window closes.
class Annotator final : public Sprite, public IAnnotator {
public:
    Annotator();

    void initAnnotatorFromBridge(const Ref<IAnnotatorController>& controller) override { _controller = controller; }
    void setScreen(QSize size, const QImage& picture) override;
    void touchPenEvent(TouchPenEvent::Control control) override;
    void activateListeners(bool state) override;

private:
    enum class Mode { Pencil, Marker, Eraser, Region };

    void buildBar();
    Ref<ZdButton> addButton(const QString& name, const Ref<DisplayObject>& icon, const Callback<void()>& onClick,
                            double gapBefore = 0);
    void placeBar();
    void setMode(Mode mode);
    void setColor(Rgb color);

    void pressed(int pointer, QPointF point);
    bool moved(int pointer, QPointF point);
    bool released(int pointer, QPointF point);
    void lockBarWhileDrawing();
    /// A pen that rests for more than a second ends its stroke, as the board's own does.
    void restartIdleTime();
    void endIdleStrokes();
    void keyPressed(KeyboardEvent& event);
    void erase(QPointF point);
    void takePicture(const QRectF& region);

    Weak<IAnnotatorController> _controller;
    /// What a screenshot shows.
    Ref<Sprite> _scene = addChild(make<Sprite>());
    Ref<Bitmap> _screen;
    Ref<Sprite> _ink = make<Sprite>();
    Ref<Shape> _regionFrame;
    Ref<Sprite> _bar = make<Sprite>();
    Ref<XRow> _buttons;
    std::map<Mode, Ref<ZdButton>> _modeButtons;
    std::map<Rgb, Ref<ZdButton>> _colorButtons;
    Ref<PointerInput> _input;

    QSize _size;
    Mode _mode = Mode::Pencil;
    Rgb _color = 0;
    /// The press to come is that of the pen's eraser end.
    bool _eraserEnd = false;
    std::map<int, InkStroke> _strokes;
    /// Where the pointers went down that erase or mark a region.
    std::map<int, QPointF> _erasing, _marking;
};

} // namespace vistrel
