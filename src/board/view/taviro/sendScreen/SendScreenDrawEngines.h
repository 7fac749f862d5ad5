#pragma once

#include "board/draw/DrawEngine.h"
#include "board/draw/DrawEraseEngine.h"

namespace vistrel {

class ZdDraggableScreenShot;

/// The pen on the cards of the view: a stroke starts on a card, may run past its edge, belongs to that card and ends
/// on release or after a second without motion. The card keeps it on its board of the teacher's strokes.
class SendScreenDrawEngine final : public DrawEngine {
public:
    SendScreenDrawEngine(const Ref<Stage>& stage, const Ref<Sprite>& viewItemLayer);

    /// On: presses on the view's cards draw. Off: an unfinished stroke is dropped.
    void activateDrawListeners(bool on);
    /// The card that is drawn on, during a stroke.
    Ref<ZdDraggableScreenShot> card() const { return _card; }
    void destroy() override;

protected:
    void strokeFinished(const Ref<DrawingModel>& stroke) override;

private:
    void pressed(MouseEvent& event);
    void forgetCard();

    Weak<Stage> _stage;
    Weak<Sprite> _viewItemLayer;
    Ref<ZdDraggableScreenShot> _card;
    /// Over the whole stage while a stroke lasts, so that it goes on beyond the card.
    Ref<Sprite> _reach;
    bool _on = false;
};

/// The eraser on the cards of the view: it cuts only the teacher's strokes of the pressed card.
class SendScreenEraseEngine final : public DrawEraseEngine {
public:
    SendScreenEraseEngine(const Ref<Stage>& stage, const Ref<Sprite>& viewItemLayer);

    void activateDrawListeners(bool on);
    void destroy() override;

protected:
    std::vector<Ref<IDrawPathRenderer>> eraseList() override;
    void erasingEnded() override { _card = {}; }

private:
    void pressed(MouseEvent& event);

    Weak<Sprite> _viewItemLayer;
    Ref<ZdDraggableScreenShot> _card;
    bool _on = false;
};

/// The card that a press on the view found: the pressed object or its parent.
Ref<ZdDraggableScreenShot> pressedCard(const MouseEvent& event);

} // namespace vistrel
