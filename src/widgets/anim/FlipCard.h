#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

/// Two faces that turn over in half a second. Its origin is its right edge, and the front is shown mirrored.
class FlipCard final : public Sprite {
public:
    enum class Side { Front, Back };

    struct Options {
        /// The owner's number for the card.
        int index = 0;
        Ref<DisplayObject> front;
        Ref<DisplayObject> back;
        Side visibleSide = Side::Front;
        /// Whether a click turns the card.
        bool addListeners = true;
    };

    explicit FlipCard(const Options& options);

    /// Show that face at once.
    void frontVisible() { show(Side::Front); }
    void backVisible() { show(Side::Back); }
    /// Ignored while that face shows or a turn runs.
    void flipToFront() { turnTo(Side::Front); }
    void flipToBack() { turnTo(Side::Back); }

    /// During a turn, the side that it started from.
    Side currentSide() const { return _side; }
    int index() const { return _index; }
    void setIndex(int index) { _index = index; }

    /// Clicks no longer turn the card.
    void removeListeners();
    void destroy() override;

private:
    void show(Side side);
    void turnTo(Side side);
    void turnOver();
    void stopTurn();

    Ref<DisplayObject> _front;
    Ref<DisplayObject> _back;
    int _index;
    Side _side = Side::Front;
    bool _turning = false;
};

} // namespace vistrel
