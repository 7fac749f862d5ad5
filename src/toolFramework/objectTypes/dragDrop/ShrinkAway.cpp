/*
 * Disables a piece and tweens it away, then detaches it before telling the caller.
 */
#include "toolFramework/objectTypes/dragDrop/ShrinkAway.h"

#include "platform/tween/Tween.h"

namespace vistrel {

void shrinkAway(const Ref<Sprite>& piece, const Callback<void()>& gone)
{
    piece->setMouseEnabled(false);
    Tween::to(piece, 0.5s,
              {.scale = 0, .alpha = 0, .ease = Ease::cubicOut, .onComplete = {piece, [piece, gone = gone.held()] {
                                                                                  // The captured reference keeps the piece alive until
                                                                                  // here, and `gone` finds it already without a
                                                                                  // parent.
                                                                                  piece->removeFromParent();
                                                                                  gone();
                                                                              }}});
}

} // namespace vistrel
