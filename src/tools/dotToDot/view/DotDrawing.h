#pragma once

#include "platform/display/Sprite.h"
#include "tools/dotToDot/rules/DotRules.h"

namespace vistrel {

class MouseEvent;
class MovieClip;
class Shape;

/// One dot-to-dot picture: its background, its numbered dots, the lines joined so far, the line under way and the
/// finished picture that fades in once the last dot is reached.
class DotDrawing final : public Sprite {
public:
    static constexpr Rgb LINE_COLOR = 0x2266AF;
    static constexpr Rgb FINISHED_COLOR = 0xFCC300;
    static constexpr double LINE_THICKNESS = 3;

    DotDrawing(const QString& id, const Ref<MovieClip>& libItem, double width, double height);

    const QString& id() const { return _id; }
    const DotStroke& stroke() const { return _stroke; }
    /// Where the dot's middle lies in the drawing.
    QPointF center(int dot) const;
    /// Back to dot 1, without lines and with the picture hidden.
    void reset();
    int currentDot() const { return _stroke.current(); }
    /// Draws the lines up to that dot; the last one finishes the drawing.
    void setCurrentDot(int index);

    void destroy() override;

private:
    void pressed(MouseEvent& event);
    void moved(MouseEvent& event);
    void released(MouseEvent& event);
    void listenToStage(bool state);
    /// The dot under that point of the drawing, or -1.
    int dotAt(QPointF point) const;
    void reached(int dot, QPointF pointer);
    void breakStroke();
    void colorDots();
    void drawLines();
    void finish();

    QString _id;
    Ref<MovieClip> _libItem;
    Ref<DisplayObject> _finished;
    Ref<Shape> _lines;
    Ref<Shape> _canvas;
    std::vector<Ref<MovieClip>> _dots;
    std::vector<Ref<DisplayObject>> _dotGraphics;
    DotStroke _stroke;
};

} // namespace vistrel
