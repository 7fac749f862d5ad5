/*
 * Moves properties of an object from start to end values, frame by frame. A new tween joins a
 * shared list that the frame clock ticks. Once its delay is over it begins: it reads the start
 * values into tracks, unless from() has done so already, and takes those properties away from
 * other begun tweens of the same target. Each tick then writes the tracks for the share of time
 * that has passed. Finishing and killing both end in kill(), which takes the tween off the list
 * and empties it. Callbacks and setters may start or kill tweens meanwhile, so loops over tweens
 * work on copies.
 */
#include "platform/tween/Tween.h"

#include "platform/display/DisplayObject.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/time/EventLoop.h"

#include <numbers>

namespace vistrel {

namespace {

// Holds each tween until kill(), so a caller need not keep the one it is given.
std::vector<Ref<Tween>> running;

TweenProperty tintProperty(const Ref<DisplayObject>& object, const ColorTransform& to)
{
    const auto blend = [object = object.get(), from = object->colorTransform(), to](double share) {
        // Starts from the current transform and writes only the six colour members, so an alpha
        // held there is left alone.
        ColorTransform colors = object->colorTransform();
        using C = ColorTransform;
        for (const auto member : {&C::redMultiplier, &C::greenMultiplier, &C::blueMultiplier, &C::redOffset,
                                  &C::greenOffset, &C::blueOffset})
            colors.*member = std::lerp(from.*member, to.*member, share);
        object->setColorTransform(colors);
    };
    // Running from 0 to 1 makes the value handed to the setter the eased share itself.
    return {"tint", [] { return 0.0; }, {object, blend}, 1};
}

std::vector<TweenProperty> propertiesOf(const Ref<Object>& target, const TweenOptions& options)
{
    std::vector<TweenProperty> properties = options.properties;
    const auto object = target.as<DisplayObject>();
    const auto add = [&](const char* name, std::optional<double> to, auto get, auto set) {
        if (to)
            properties.push_back({name, {object, get}, {object, set}, *to});
    };
    using D = DisplayObject;
    // A throw replaces the x and y options. Its tracks carry speed and acceleration instead of an
    // end value, and show() works out their place without easing.
    if (const auto& physics = options.physics2D) {
        const double radians = physics->angle * std::numbers::pi / 180;
        const auto thrown = [&](const char* name, double speed, double acceleration, auto get, auto set) {
            properties.push_back({name, {object, get}, {object, set}, 0, 0, std::pair(speed, acceleration)});
        };
        thrown("x", physics->velocity * std::cos(radians), 0, &D::x, &D::setX);
        thrown("y", physics->velocity * std::sin(radians), physics->gravity, &D::y, &D::setY);
    } else {
        add("x", options.x, &D::x, &D::setX);
        add("y", options.y, &D::y, &D::setY);
    }
    add("width", options.width, &D::width, &D::setWidth);
    add("height", options.height, &D::height, &D::setHeight);
    add("scaleX", options.scale ? options.scale : options.scaleX, &D::scaleX, &D::setScaleX);
    add("scaleY", options.scale ? options.scale : options.scaleY, &D::scaleY, &D::setScaleY);
    add("rotation", options.rotation, &D::rotation, &D::setRotation);
    // The remainder lies between -180 and 180, which picks the shorter way round: from 170 to -170
    // it is 20, so the tween ends at 190.
    if (options.shortRotation)
        add("rotation", object->rotation() + std::remainder(*options.shortRotation - object->rotation(), 360),
            &D::rotation, &D::setRotation);
    add("z", options.z, &D::z, &D::setZ);
    add("rotationX", options.rotationX, &D::rotationX, &D::setRotationX);
    add("rotationY", options.rotationY, &D::rotationY, &D::setRotationY);
    add("alpha", options.alpha, &D::alpha, &D::setAlpha);
    // Goes by the same name as plain alpha, so that either kind takes over from the other in
    // begin().
    add("alpha", options.autoAlpha, &D::alpha, [object = object.get()](double alpha) {
        object->setAlpha(alpha);
        object->setVisible(alpha > 0);
    });
    if (options.tint || options.removeTint)
        properties.push_back(
            tintProperty(object, options.tint ? ColorTransform::tint(*options.tint) : ColorTransform()));
    return properties;
}

/// The strong ease-out starts at five times its average speed.
constexpr double START_SPEED = 5;

/// How long a throw takes to come to rest, or to reach its limit and settle there.
double secondsFor(const InertiaAxis& axis, double position, const InertiaOptions& options)
{
    // A free throw covers velocity * time / 5: at 1000 a second and resistance 500 it lasts 2 s
    // and goes 400. With only 100 of room it gets 100 * 5 / 1000 = 0.5 s plus the overshoot time,
    // but never more than the 2 s. A start beyond the limit counts as no room.
    const double free = std::abs(axis.velocity) / options.resistance;
    const double room = axis.velocity > 0 ? axis.max - position : position - axis.min;
    if (axis.velocity == 0 || std::abs(axis.velocity) * free / START_SPEED <= room)
        return free;
    return std::min(free, std::max(room, 0.0) * START_SPEED / std::abs(axis.velocity) + options.overshoot / 1s);
}

} // namespace

Ref<Tween> Tween::create(const Ref<Object>& target, Duration duration, const TweenOptions& options)
{
    // Must come before the new tween joins the list, or it would be killed as well.
    if (options.overwriteAll)
        killTweensOf(target);
    auto tween = make<Tween>();
    tween->_target = &*target;
    tween->_options = options;
    for (auto* callback : {&tween->_options.onStart, &tween->_options.onUpdate, &tween->_options.onComplete})
        *callback = callback->held();
    tween->_startTime = double(Clock::millis()) + std::max(0.0, options.delay.count());
    tween->_length = std::max(0.0, duration.count());
    running.push_back(tween);
    Frames::addTicker(&Tween::tickAll);
    return tween;
}

Ref<Tween> Tween::to(const Ref<Object>& target, Duration duration, const TweenOptions& options)
{
    auto tween = create(target, duration, options);
    // With neither length nor delay the tween is over, onComplete included, before the caller
    // receives it.
    if (tween->_length == 0 && options.delay <= 0s)
        tween->complete();
    else if (options.delay <= 0s)
        tween->begin();
    return tween;
}

Ref<Tween> Tween::from(const Ref<Object>& target, Duration duration, const TweenOptions& options)
{
    auto tween = create(target, duration, options);
    tween->readTracks();
    // Each track has just read the present value as its start and the given value as its end. With
    // x at 100 and 0 asked for, the swap makes it run from 0 to 100.
    for (Track& track : tween->_tracks)
        std::swap(track.from, track.property.to);
    // Puts the target at the start values at once, even if a delay follows.
    tween->show(0);
    if (options.delay <= 0s)
        tween->begin();
    return tween;
}

Ref<Tween> Tween::inertia(const Ref<Object>& target, const InertiaOptions& options)
{
    const auto object = target.as<DisplayObject>();
    const double needed = std::max(options.x ? secondsFor(*options.x, object->x(), options) : 0,
                                   options.y ? secondsFor(*options.y, object->y(), options) : 0);
    // The minimum is applied last, so it wins over a smaller maximum.
    const double seconds = std::max(options.minDuration / 1s, std::min(needed, options.maxDuration / 1s));
    TweenOptions glide{.ease = Ease::strongOut, .onUpdate = options.onUpdate, .onComplete = options.onComplete};
    const auto add = [&](const char* name, const std::optional<InertiaAxis>& axis, auto get, auto set) {
        if (!axis)
            return;
        constexpr double MAX_BULGE = 400;
        const double free = (*object.*get)() + axis->velocity * seconds / START_SPEED;
        const double rest = std::min(axis->max, std::max(axis->min, free));
        const double position = (*object.*get)();
        const bool startsInside = position >= axis->min && position <= axis->max;
        // The bulge makes up for the way that the limit cuts off, so that the glide still starts
        // at the speed of the throw. From 0 at 1000 a second for 1 s, free is 200; with a limit of
        // 100 the bulge is 100, and the first slope is 100 + 100 = 200, as without a limit. A
        // bulge larger than the way to rest carries the object past the limit and back.
        glide.properties.push_back({name,
                                    {object, get},
                                    {object, set},
                                    rest,
                                    startsInside ? std::clamp(free - rest, -MAX_BULGE, MAX_BULGE) : 0});
    };
    add("x", options.x, &DisplayObject::x, &DisplayObject::setX);
    add("y", options.y, &DisplayObject::y, &DisplayObject::setY);
    return to(target, seconds * 1s, glide);
}

std::vector<Ref<Tween>> Tween::tweensOf(const Ref<Object>& target)
{
    std::vector<Ref<Tween>> found;
    std::ranges::copy_if(running, std::back_inserter(found),
                         [&](const auto& tween) { return tween->_target == target; });
    return found;
}

void Tween::killTweensOf(const Ref<Object>& target, bool complete)
{
    for (const auto& tween : tweensOf(target))
        complete ? tween->complete() : tween->kill();
}

void Tween::kill()
{
    // Needs the target to give its filters back, so it must run before the target is dropped.
    stopBlur();
    std::erase(running, this);
    _target.reset();
    _options = {};
    _tracks.clear();
}

void Tween::complete()
{
    if (!isRunning())
        return;
    // A tween still waiting for its delay has to read its tracks and call onStart first.
    begin();
    // With yoyo, an odd number of repeats ends on a way back: one repeat is there and back again,
    // so the start values are the last ones.
    show(_options.yoyo && _options.repeat % 2 != 0 ? 0 : 1);
    _options.onUpdate();
    // Copied because kill() clears the options. It is called last, so that it finds this tween
    // stopped and can start another on the same target.
    const Callback<void()> onComplete = _options.onComplete;
    kill();
    onComplete();
}

void Tween::tickAll()
{
    // A tween started during the pass first ticks in the next frame, and one killed during it is
    // skipped. A tick that fails ends its own tween only.
    for (const auto& tween : std::vector(running)) {
        if (tween->isRunning() && !guarded([&] { tween->tick(); }))
            tween->kill();
    }
    // Without a tween to play the frame clock may rest; the next tween asks for frames again.
    if (running.empty())
        Frames::removeTicker(&Tween::tickAll);
}

void Tween::readTracks()
{
    if (std::exchange(_tracksRead, true))
        return;
    for (const TweenProperty& property : propertiesOf(_target, _options))
        _tracks.push_back({property, property.get()});
    if (const auto object = _target.as<DisplayObject>(); object && _options.aboutCenter) {
        const QTransform& matrix = object->matrix();
        // Leaves out the translation, so that only scale and rotation count as moving the middle.
        _middle = Middle{.point = object->getBounds(object).center(),
                         .startTurn = QTransform(matrix.m11(), matrix.m12(), matrix.m21(), matrix.m22(), 0, 0)};
    }
}

void Tween::keepMiddle()
{
    const auto object = _target.as<DisplayObject>();
    if (!_middle || !object)
        return;
    // How far the scale has moved the middle from where the start scale had it.
    const QTransform& matrix = object->matrix();
    const QTransform turn(matrix.m11(), matrix.m12(), matrix.m21(), matrix.m22(), 0, 0);
    const QPointF shift = _middle->startTurn.map(_middle->point) - turn.map(_middle->point);
    // A coordinate that this tween sets holds none of the shift of the last frame.
    const auto setHere = [this](const char* name) {
        return std::ranges::any_of(_tracks, [&](const Track& track) { return track.property.name == name; });
    };
    const QPointF last(setHere("x") ? 0 : _middle->shift.x(), setHere("y") ? 0 : _middle->shift.y());
    // Adds just the change since the last frame, which lets moves made by others stand. With a
    // middle at 50, growing from scale 1 to 1.2 gives a shift of 50 - 60 = -10; if -8 was applied
    // before, the object moves by -2. If this tween sets x, the setter has just overwritten that
    // -8, so the full -10 is due.
    object->setPosition(object->position() + shift - last);
    _middle->shift = shift;
}

void Tween::begin()
{
    // Marked before anything runs, so that an onStart that calls complete() does not begin the
    // tween twice.
    if (std::exchange(_begun, true))
        return;
    readTracks();
    const auto isTaken = [this](const Track& theirs) {
        return std::ranges::any_of(_tracks,
                                   [&](const Track& mine) { return mine.property.name == theirs.property.name; });
    };
    for (const auto& other : tweensOf(_target)) {
        // Tweens still waiting keep their tracks and take them over when they begin. One that
        // loses its last track is killed without onComplete; one that never had a track, such as a
        // bare timed call, is left to run.
        if (other != this && other->_begun && std::erase_if(other->_tracks, isTaken) > 0 && other->_tracks.empty())
            other->kill();
    }
    _options.onStart();
}

void Tween::tick()
{
    const double elapsed = double(Clock::millis()) - _startTime;
    if (elapsed < 0)
        return;
    // A negative repeat plays until killed. A zero length ends here, before the division below.
    if (_length == 0 || (_options.repeat >= 0 && elapsed >= _length * (_options.repeat + 1)))
        return complete();
    begin();
    const double share = std::fmod(elapsed, _length) / _length;
    // Every second pass runs backwards: at length 1000 and 1300 elapsed the share is 0.3, and the
    // tween shows 0.7.
    const bool goingBack = _options.yoyo && std::fmod(elapsed, 2 * _length) >= _length;
    show(goingBack ? 1 - share : share);
    blur();
    _options.onUpdate();
}

/// What the target looked like before, and where it was in the last frame.
struct Tween::Blur {
    std::vector<Filter> ownFilters;
    QPointF last;
};

void Tween::blur()
{
    const auto object = _target.as<DisplayObject>();
    if (!_options.motionBlur || !object)
        return;
    // The way of one frame, on the stage.
    const QPointF here = object->localToGlobal(object->getBounds(object).center());
    // The first frame has no earlier place to measure from, so it only notes the place and the
    // filters.
    if (!_blur) {
        _blur = std::make_shared<Blur>(Blur{object->filters(), here});
        return;
    }
    constexpr double MOST = 60;
    const QPointF way = here - std::exchange(_blur->last, here);
    // Built anew from the target's own filters each time, so that blurs do not pile up. With a way
    // of less than one pixel the target shows just those.
    std::vector<Filter> filters = _blur->ownFilters;
    if (way.manhattanLength() >= 1)
        filters.emplace_back(BlurFilter{
            .blurX = std::min(std::abs(way.x()), MOST), .blurY = std::min(std::abs(way.y()), MOST), .quality = 2});
    object->setFilters(filters);
}

void Tween::stopBlur()
{
    if (const auto blurred = std::exchange(_blur, {}))
        _target.as<DisplayObject>()->setFilters(blurred->ownFilters);
}

void Tween::show(double share)
{
    // The ends bypass the easing, so that a tween lands exactly on its values whatever curve it is
    // given.
    const double eased = share <= 0 || share >= 1 ? share : _options.ease(share);
    // Thrown tracks go by real time, not the eased share: at speed 100 and acceleration 200, half
    // a second gives 50 + 25 = 75.
    const double seconds = share * _length / 1000;
    // A setter may stop this tween.
    for (std::size_t index = 0; index < _tracks.size(); ++index) {
        const Track& track = _tracks[index];
        if (const auto& motion = track.property.motion)
            track.property.set(track.from + motion->first * seconds + motion->second * seconds * seconds / 2);
        else
            track.property.set(std::lerp(track.from, track.property.to, eased) +
                               track.property.bulge * eased * (1 - eased));
    }
    if (isRunning())
        keepMiddle();
}

} // namespace vistrel
