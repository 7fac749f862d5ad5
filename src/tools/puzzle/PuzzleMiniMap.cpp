/*
 * Draws the small picture with its frame and corner arrow, and slides it between two places when
 * clicked. One open flag decides both the arrow's direction and the slide's target, so toggleMap
 * flips it before using it. The map starts open and answers clicks only after
 * activateListeners(true).
 */
#include "tools/puzzle/PuzzleMiniMap.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/BitmapData.h"
#include "platform/tween/Tween.h"

namespace vistrel {

namespace {

constexpr Rgb LINE = 0x90B2D6;
constexpr double ARROW = 10;

} // namespace

PuzzleMiniMap::PuzzleMiniMap(const Ref<BitmapData>& picture)
{
    setMouseChildren(false);
    setButtonMode(true);
    // The width alone sets the scale: a picture 580 wide is shown at 0.25.
    if (picture && picture->width() > 0) {
        const auto shown = addChild(make<Bitmap>(picture));
        shown->setScale(SIZE / picture->width());
    }
    const auto border = addChild(make<Shape>());
    Graphics& lines = border->graphics();
    lines.lineStyle(1, LINE);
    lines.drawRect(0, 0, SIZE, SIZE);
    lines.beginFill(0xFFFFFF);
    lines.drawRect(0, SIZE - CORNER, CORNER, CORNER);
    lines.endFill();
    _arrow = addChild(make<Shape>());
    _arrow->setPosition(13.5, SIZE - 13.5);
    drawArrow();
    setPosition(openPlace());
}

void PuzzleMiniMap::drawArrow()
{
    Graphics& arrow = _arrow->graphics();
    arrow.clear();
    arrow.beginFill(LINE);
    // Up and to the right while open, to say where it goes; down and to the left while folded.
    const double s = _open ? 1 : -1;
    // With s = 1 the head's right angle is at (5, -5) and the shaft starts at (-5, 5); s = -1
    // turns both half way round the origin.
    const double half = ARROW / 2;
    arrow.moveTo(s * half, -s * half);
    arrow.lineTo(s * half, s * half * 0.6);
    arrow.lineTo(-s * half * 0.6, -s * half);
    arrow.lineTo(s * half, -s * half);
    arrow.endFill();
    arrow.lineStyle(2.5, LINE);
    arrow.moveTo(-s * half, s * half);
    arrow.lineTo(s * half * 0.3, -s * half * 0.3);
}

void PuzzleMiniMap::toggleMap()
{
    _open = !_open;
    drawArrow();
    // Adding it again lifts the map above its siblings.
    if (const auto board = parent())
        board->addChild(Ref<DisplayObject>(this));
    const QPointF target = _open ? openPlace() : foldedPlace();
    // A click during a slide drops that slide, and the new one starts from wherever the map is.
    Tween::killTweensOf(this);
    Tween::to(this, 0.5s, {.x = target.x(), .y = target.y()});
}

void PuzzleMiniMap::activateListeners(bool state)
{
    _listening = state;
    setEventListener(state, MouseEvent::CLICK, {this, &PuzzleMiniMap::toggleMap});
}

void PuzzleMiniMap::destroy()
{
    // The listener goes first, since a later click would draw on the arrow released below.
    activateListeners(false);
    Tween::killTweensOf(this);
    removeChildren();
    _arrow = nullptr;
    removeFromParent();
    Sprite::destroy();
}

} // namespace vistrel
