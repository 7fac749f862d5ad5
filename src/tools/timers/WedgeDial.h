#pragma once

#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"
#include "tools/timers/WedgeChain.h"

namespace vistrel {

/// A coloured slice that starts at twelve o'clock, with its tip at the origin.
class Wedge final : public Sprite {
public:
    static constexpr double RADIUS = 50;
    /// Its scale in the hand and on the dial.
    static constexpr double FULL_SCALE = 2.2;

    explicit Wedge(const WedgeKind& kind);

    /// Shrinks away and leaves its parent.
    void vanish();

    const WedgeKind kind;
};

/// The chain of wedges on the colour timer's face, about its origin. The chain ends at twelve, and the dial
/// turns the hand to where the chain begins.
class WedgeDial final : public Sprite {
public:
    explicit WedgeDial(const Ref<DisplayObject>& hand);

    std::vector<WedgeKind> chain() const;
    /// Opens a gap under the pointer for a wedge that fits, and turns that wedge to match.
    void makeRoomFor(Wedge& wedge);
    /// Takes the wedge in at the pointer, or at the end. False if the hour has no room for it.
    bool insertAtPointer(const Ref<Wedge>& wedge) { return insert(wedge, placeAtPointer(wedge->kind)); }
    bool append(const Ref<Wedge>& wedge) { return insert(wedge, int(_wedges.size())); }
    /// The wedge stays a child until it is put elsewhere.
    void remove(const Ref<Wedge>& wedge);
    void clear();
    /// Closes any gap and turns everything to its place.
    void settle(Duration time = TURN_TIME);

private:
    static constexpr Duration TURN_TIME = 0.2s;

    int placeAtPointer(const WedgeKind& kind) const;
    bool insert(const Ref<Wedge>& wedge, int place);
    /// Gives the direction in which the gap begins.
    double arrange(int gapPlace, double gapDegrees, Duration time);

    Weak<DisplayObject> _hand;
    std::vector<Ref<Wedge>> _wedges;
};

} // namespace vistrel
