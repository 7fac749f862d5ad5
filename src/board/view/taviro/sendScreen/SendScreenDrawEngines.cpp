/*
 * Presses on the view's layer are caught in the capture phase, matched to a card and, when a card
 * was hit, kept from going further. The pen then lays an invisible surface over the stage, hands
 * the press to the base engine as the start of a stroke, and gives the finished drawing to the
 * card in strokeFinished(). The eraser only remembers the pressed card, and eraseList() offers
 * that card's strokes to the base engine. Both hold the card just for the duration of one gesture.
 */
#include "board/view/taviro/sendScreen/SendScreenDrawEngines.h"

#include "board/draw/models/DrawingModel.h"
#include "board/mediaObjects/ZdDrawPathObject.h"
#include "board/view/taviro/sendScreen/ZdDraggableScreenShot.h"
#include "core/constants/StageObjectTypes.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace vistrel {

namespace {

/// Before the cards see the press, so that pen and eraser take it.
constexpr ListenOptions FIRST{.capture = true, .priority = 1000};

void consume(MouseEvent& event)
{
    event.preventDefault();
    event.stopImmediatePropagation();
}

} // namespace

// Looks one level up and no further: a press deeper inside a card gives an empty ref, and both
// engines then let the event pass untouched.
Ref<ZdDraggableScreenShot> pressedCard(const MouseEvent& event)
{
    const Ref<DisplayObject> pressed = event.target.as<DisplayObject>();
    if (!pressed)
        return {};
    if (auto card = pressed.as<ZdDraggableScreenShot>())
        return card;
    return Ref<DisplayObject>(pressed->parent()).as<ZdDraggableScreenShot>();
}

SendScreenDrawEngine::SendScreenDrawEngine(const Ref<Stage>& stage, const Ref<Sprite>& viewItemLayer)
    : DrawEngine(stage, make<Sprite>(), {}, {}), _stage(stage), _viewItemLayer(viewItemLayer)
{
    setTabletMode(true);
    setToolMode(DrawPathSubTypes::POTLOOD);
    BrushSettings& pencil = getBrushPropertiesPotlood();
    pencil.lineColor = 0;
    pencil.fillColor = 0xFFD800;
    pencil.fillOn = false;
    pencil.fillAllowed = true;
    pencil.lineAlpha = 1;
    pencil.fillAlpha = 1;
}

// Clears any stroke in progress before switching. Turning on adds only the layer's listener; the
// base engine's own listeners wait until pressed() knows the card.
void SendScreenDrawEngine::activateDrawListeners(bool on)
{
    activateListeners(false);
    forgetCard();
    _on = on;
    if (const Ref<Sprite> layer = _viewItemLayer)
        layer->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &SendScreenDrawEngine::pressed}, FIRST);
}

void SendScreenDrawEngine::pressed(MouseEvent& event)
{
    const Ref<ZdDraggableScreenShot> card = pressedCard(event);
    const Ref<Stage> stage = _stage;
    if (!card || !stage || !_on)
        return;
    consume(event);
    activateListeners(false);
    forgetCard();
    _card = card;
    const Ref<Sprite> canvas = card->canvas();
    // The stage's corners in canvas coordinates. With the canvas at stage point (100, 50), scale
    // 0.5 and a stage of 1000 by 600, they are (-200, -100) and (1800, 1100), so 2000 by 1200.
    // normalized() keeps width and height positive if the canvas is flipped.
    const QRectF whole = QRectF(canvas->globalToLocal(QPointF(0, 0)),
                                canvas->globalToLocal(QPointF(stage->stageWidth(), stage->stageHeight())))
                             .normalized();
    _reach = canvas->addChild(make<Sprite>());
    _reach->graphics().beginFill(0xFFFFFF, 0);
    _reach->graphics().drawRect(whole);
    _reach->graphics().endFill();
    setCanvas(canvas, canvas, _reach);
    activateListeners(true);
    // The base engine was not listening when this press came, so it gets it by hand; otherwise the
    // stroke would have no start.
    externalMouseDown(0, canvas->globalToLocal(event.stagePoint()));
}

void SendScreenDrawEngine::strokeFinished(const Ref<DrawingModel>& stroke)
{
    const Ref<ZdDraggableScreenShot> card = _card;
    if (stroke->canvas)
        stroke->canvas->removeFromParent();
    activateListeners(false);
    // A stroke without commands is dropped, but the surface and the card are let go either way.
    if (card && !stroke->commands.empty())
        card->addDrawingToDropBoard(stroke);
    forgetCard();
}

void SendScreenDrawEngine::forgetCard()
{
    if (_reach)
        std::exchange(_reach, {})->removeFromParent();
    _card = {};
}

void SendScreenDrawEngine::destroy()
{
    activateDrawListeners(false);
    DrawEngine::destroy();
}

SendScreenEraseEngine::SendScreenEraseEngine(const Ref<Stage>& stage, const Ref<Sprite>& viewItemLayer)
    : DrawEraseEngine(stage, {}, {}), _viewItemLayer(viewItemLayer)
{
    setBrushSize(10);
}

// Unlike the pen, the base listeners stay on between presses. That cuts nothing, because without a
// card eraseList() is empty.
void SendScreenEraseEngine::activateDrawListeners(bool on)
{
    activateListeners(false);
    _card = {};
    _on = on;
    if (on)
        activateListeners(true);
    if (const Ref<Sprite> layer = _viewItemLayer)
        layer->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &SendScreenEraseEngine::pressed}, FIRST);
}

void SendScreenEraseEngine::pressed(MouseEvent& event)
{
    const Ref<ZdDraggableScreenShot> card = pressedCard(event);
    if (!card || !_on)
        return;
    consume(event);
    event.updateAfterEvent();
    // Set before doDown(), so that eraseList() already finds this card's strokes.
    _card = card;
    doDown(event.stagePoint(), {.endsAtRollOut = false});
}

std::vector<Ref<IDrawPathRenderer>> SendScreenEraseEngine::eraseList()
{
    std::vector<Ref<IDrawPathRenderer>> strokes;
    if (_card)
        for (const auto& stroke : _card->teacherStrokes())
            strokes.emplace_back(stroke);
    return strokes;
}

void SendScreenEraseEngine::destroy()
{
    activateDrawListeners(false);
    DrawEraseEngine::destroy();
}

} // namespace vistrel
