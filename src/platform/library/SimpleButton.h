#pragma once

#include "platform/library/MovieClip.h"

namespace vistrel {

/// A library symbol with up, over and down looks that follow the pointer. Listen to its mouse events.
class SimpleButton : public MovieClip {
public:
    enum State { UP = 1, OVER, DOWN };

    explicit SimpleButton(std::shared_ptr<const svg::Timeline> timeline);

    /// A disabled button keeps its up look and shows no hand cursor.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

private:
    void showState(State state);

    bool _enabled = true;
};

} // namespace vistrel
