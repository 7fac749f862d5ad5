/*
 * Builds a draggable counter around a flip card and turns the card on a click. The card is made
 * without its own listeners, so tapped() alone decides when it turns, and destroy() takes that
 * listener off before it lets the card go.
 */
#include "tools/rekenFiches/fiche.h"

#include "platform/events/InputEvents.h"
#include "widgets/anim/FlipCard.h"

namespace vistrel {

fiche::fiche(const Ref<DisplayObject>& front, const Ref<DisplayObject>& back)
{
    _card = addChild(make<FlipCard>(FlipCard::Options{.front = front, .back = back, .addListeners = false}));
    // The card draws its face to the left of its origin.
    _card->setPosition(front->width() / 2, -front->height() / 2);
    _card->addEventListener(MouseEvent::CLICK, {this, &fiche::tapped});
}

void fiche::tapped()
{
    if (_card->currentSide() == FlipCard::Side::Front)
        _card->flipToBack();
    else
        _card->flipToFront();
}

bool fiche::backShown() const
{
    return _card->currentSide() == FlipCard::Side::Back;
}

// The test and the reset let a second call pass without touching the card.
void fiche::destroy()
{
    if (_card) {
        _card->removeEventListener(MouseEvent::CLICK, {this, &fiche::tapped});
        _card->destroy();
    }
    _card.reset();
    removeChildren();
}

} // namespace vistrel
