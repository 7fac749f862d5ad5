#pragma once

#include "platform/graphics/Color.h"
#include "platform/object/Callback.h"
#include "platform/time/Clock.h"
#include "platform/tween/Ease.h"

#include <QTransform>

#include <optional>
#include <string>
#include <vector>

namespace vistrel {

/// Any number that is to be animated. The name tells which running tween of the same target it takes over from.
struct TweenProperty {
    std::string name;
    Callback<double()> get;
    Callback<void(double)> set;
    double to = 0;
    /// Added in the middle of the way and gone at both ends: the overshoot of a throw.
    double bulge = 0;
    /// Moves by time and not by the easing, from the start value at this speed in units a second, speeding up by the
    /// acceleration in units a second squared; `to` is then not used.
    std::optional<std::pair<double, double>> motion;
};

/// A throw in the plane that follows the tween's time, without friction: in pixels a second, degrees (0 to the right,
/// 90 down) and pixels a second squared, downwards.
struct Physics2D {
    double velocity = 0;
    double angle = 0;
    double gravity = 0;
};

/// Where a tween goes and how; name only what is needed, in this order. The display properties need a display object
/// as the target.
struct TweenOptions {
    std::optional<double> x, y, width, height, scaleX, scaleY;
    /// Both scales.
    std::optional<double> scale;
    std::optional<double> rotation;
    /// A rotation that turns the shorter way round.
    std::optional<double> shortRotation;
    /// The placement in depth.
    std::optional<double> z, rotationX, rotationY;
    std::optional<double> alpha;
    /// An alpha that also hides the object while it is 0.
    std::optional<double> autoAlpha;
    std::optional<Rgb> tint;
    bool removeTint = false;
    /// `{{"angle", {this, &Dial::angle}, {this, &Dial::setAngle}, 90}}`
    std::vector<TweenProperty> properties;
    /// Moves x and y by physics, in place of `x` and `y`.
    std::optional<Physics2D> physics2D;
    /// Scales about the middle of the object's bounds, which stays where it is.
    bool aboutCenter = false;
    /// Smears the object along its way while it moves.
    bool motionBlur = false;

    Easing ease = Ease::quadOut;
    Duration delay{};
    /// Further runs; -1 for ever. With `yoyo` every second one goes back.
    int repeat = 0;
    bool yoyo = false;
    /// Stops all other tweens of the target at once, not just those of the same properties when this one starts.
    bool overwriteAll = false;

    Callback<void()> onStart;
    Callback<void()> onUpdate;
    Callback<void()> onComplete;
};

/// One axis of a throw.
struct InertiaAxis {
    /// Units a second.
    double velocity = 0;
    /// Where it may come to rest.
    double min = 0, max = 0;
};

struct InertiaOptions {
    std::optional<InertiaAxis> x, y;
    /// Units a second that are lost each second.
    double resistance = 300;
    Duration minDuration = 300ms;
    Duration maxDuration = 10s;
    /// The time that it may take to glide past a limit and come back.
    Duration overshoot = 1s;
    Callback<void()> onUpdate;
    Callback<void()> onComplete;
};

/// An animation on the frame clock: `Tween::to(sprite, 0.3s, {.x = 10, .alpha = 0, .onComplete = {this, &X::done}})`.
/// It holds its target and its callbacks' owners until it ends, and reads its start values when its delay is over.
/// One without duration and delay is done before the call returns.
class Tween final : public virtual Object {
public:
    static Ref<Tween> to(const Ref<Object>& target, Duration duration, const TweenOptions& options);
    /// Jumps to the given values and goes back to the present ones.
    static Ref<Tween> from(const Ref<Object>& target, Duration duration, const TweenOptions& options);
    /// Lets a display object glide on and slow down to rest within its limits.
    static Ref<Tween> inertia(const Ref<Object>& target, const InertiaOptions& options);

    /// Stops the target's tweens where they are or, with `complete`, at their end and with their onComplete.
    static void killTweensOf(const Ref<Object>& target, bool complete = false);
    static std::vector<Ref<Tween>> tweensOf(const Ref<Object>& target);
    static bool isTweening(const Ref<Object>& target) { return !tweensOf(target).empty(); }

    bool isRunning() const { return bool(_target); }
    void kill();
    void complete();
    void destroy() override { kill(); }

private:
    struct Track {
        TweenProperty property;
        double from = 0;
    };

    static Ref<Tween> create(const Ref<Object>& target, Duration duration, const TweenOptions& options);
    static void tickAll();
    void readTracks();
    void begin();
    void tick();
    void show(double share);
    /// Blurs the target by how far it moved since the last frame.
    void blur();
    void stopBlur();
    void keepMiddle();

    Ref<Object> _target;
    TweenOptions _options;
    std::vector<Track> _tracks;
    double _startTime = 0;
    double _length = 0;
    bool _tracksRead = false;
    bool _begun = false;
    struct Blur;
    std::shared_ptr<Blur> _blur;
    /// What scaling about the middle needs: that point in the object, its start scale and turn, and the shift so far.
    struct Middle {
        QPointF point;
        QTransform startTurn;
        QPointF shift;
    };
    std::optional<Middle> _middle;
};

} // namespace vistrel
