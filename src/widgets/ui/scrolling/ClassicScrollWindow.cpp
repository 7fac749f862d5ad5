/*
 * Scrolls content behind a mask, with a ruler in a track as the control. Dragging, pressing the
 * track and turning the wheel move only the ruler; positionContent() then works out where the
 * content belongs and moves it a quarter of the way there. step() repeats this each frame during a
 * drag and for a while after it, which makes the movement ease out. Glides instead move content
 * and ruler together in one tween. `_start` is the content's resting place and `_placedAt` where
 * the window last put it; comparing them tells whether the window has moved it.
 */
#include "widgets/ui/scrolling/ClassicScrollWindow.h"

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"

namespace vistrel {

namespace {

constexpr double TRACK_THICKNESS = 30;
constexpr Rgb TRACK_OUTLINE = 0xEBF2FA;
constexpr double SHORTEST_RULER = 52;
/// The room that shows beyond the content's end.
constexpr double END_MARGIN = 10;
constexpr double EASING_DIVISOR = 4;
constexpr int STEPS_AFTER_RELEASE = 27;
constexpr double WHEEL_STEPS_PER_RULER = 15;

} // namespace

ClassicScrollWindow::ClassicScrollWindow(ScrollAxis axis, const Options& options)
    : _axis(axis),
      _options(options),
      _content(options.content),
      _mask(addChild(make<ZdMaskArea>(options.content, options.view))),
      _start(contentPosition()),
      _placedAt(_start)
{
    _mask->setVisible(false);
    _ruler->setButtonMode(true);
    updateDimensions(options.view, options.scrollBarOffset);
    _content->addEventListener(Event::ADDED, {this, &ClassicScrollWindow::adoptStart});
    addEventListener(Event::ADDED_TO_STAGE, {this, &ClassicScrollWindow::listenOnStage});
    ClassicScrollWindow::activateListeners(options.addListeners);
}

/// An owner may place its content only after it has made the window.
void ClassicScrollWindow::adoptStart(Event&)
{
    // Only the first such event counts; later ones must not shift the start.
    _content->removeEventListener(Event::ADDED, {this, &ClassicScrollWindow::adoptStart});
    if (_placedAt == _start && _axis.positionOf(*_ruler) == 0)
        _start = _placedAt = contentPosition();
}

void ClassicScrollWindow::initScrollBar()
{
    // Content that the window has scrolled goes back to its old start first, or the scrolled
    // position would become the new start. Content the window has not moved keeps the place its
    // owner gave it.
    if (_placedAt != _start)
        toTop();
    _start = _placedAt = contentPosition();
}

void ClassicScrollWindow::updateDimensions(const QRectF& view, double scrollBarOffset)
{
    // The reference shortens the stored view itself, so later calculations use the capped length:
    // a view of 500 with a maximum of 300 counts as 300.
    QRectF& shown = _options.view = view;
    const double length = std::min(_axis.of(view.size()), _options.maxVisibleLength.value_or(_axis.of(view.size())));
    _axis.vertical ? shown.setHeight(length) : shown.setWidth(length);
    _mask->updateDimensions(shown);
    _bar->setPosition(_axis.vertical ? shown.topRight() + QPointF(scrollBarOffset, 0)
                                     : shown.bottomLeft() + QPointF(0, scrollBarOffset));

    const QRectF track = _axis.rect(0, 0, TRACK_THICKNESS, length);
    Graphics& graphics = _track->graphics();
    graphics.clear();
    graphics.lineStyle(1, TRACK_OUTLINE);
    graphics.beginGradientFill({.stops = {{_options.gradientFrom, 1, 0}, {_options.gradientTo, 1, 255}},
                                .box = track,
                                .rotation = _axis.vertical ? 0.0 : 90.0});
    graphics.drawRect(track);
    graphics.endFill();
    updateRuler(SHORTEST_RULER);
}

void ClassicScrollWindow::updateRuler(double length)
{
    // A length outside the range from the shortest ruler to the view falls back to the shortest,
    // not to the nearer limit.
    if (length < SHORTEST_RULER || length > _axis.of(_options.view.size()))
        length = SHORTEST_RULER;
    // positionContent() comes here on every step, so an unchanged ruler is not drawn again.
    if (std::exchange(_rulerLength, length) == length)
        return;
    const QRectF face = _axis.rect(3, 3, TRACK_THICKNESS - 6, length);
    Graphics& graphics = _ruler->graphics();
    graphics.clear();
    // The transparent ground takes the pointer across the whole thickness of the track, including
    // the rim of 3 beside the painted face.
    graphics.fillRect(_axis.rect(0, 0, TRACK_THICKNESS, length), 0, 0);
    graphics.beginFill(_options.scrollbarColor);
    graphics.drawRoundRect(face.x(), face.y(), face.width(), face.height(), 5);
    graphics.endFill();
}

double ClassicScrollWindow::greatestOffset() const
{
    // Never below 0, since this is also the length of the drag range and the divisor for the
    // ruler's share.
    return std::max(0.0, rulerTravel() - 4);
}

// Brings ruler, bar and content into line with the content's present length, which may have
// changed since the last call. With a view of 400, content of 1000 and the ruler at 50 percent,
// the target is (1000 + 10 - 400) * 0.5 = 305 before the start. From the start, the first call
// moves 76.25 of that and the next a quarter of the rest.
void ClassicScrollWindow::positionContent()
{
    const double view = _axis.of(_options.view.size());
    const double length = _axis.lengthOf(*_content);
    const double ruler = std::min(shareOf(view, length) * trackLength(), 150.0) + 10;
    updateRuler(ruler < SHORTEST_RULER ? SHORTEST_RULER + 10 : ruler);
    // A ruler that has grown has less room to travel, so its old offset may now lie too far along.
    _axis.move(*_ruler, std::min(_axis.positionOf(*_ruler), greatestOffset()));

    _bar->setVisible(length >= view);
    // With the ruler back at 0 the target below is the start itself, so short content is not
    // shifted.
    if (length < view)
        toTop();
    const double percent = std::floor(100 * shareOf(_axis.positionOf(*_ruler), greatestOffset()));
    const double target = _start - (length + END_MARGIN - view) * percent / 100;
    shiftContent((target - contentPosition()) / EASING_DIVISOR);

    if (_loadMoreThreshold != 0 && std::abs(contentPosition()) > _loadMoreThreshold) {
        // Raised before the call, so a callback that leads back here meets the next threshold.
        // With a distance of 500 the calls come past 500, 1000 and so on, one per pass at most.
        _loadMoreThreshold += _loadMoreDistance;
        _onLoadMore();
    }
}

void ClassicScrollWindow::shiftContent(double delta)
{
    _placedAt = contentPosition() + delta;
    _axis.move(*_content, _placedAt);
}

void ClassicScrollWindow::toTop()
{
    // A glide still running would carry content and ruler away again.
    Tween::killTweensOf(this);
    _axis.move(*_content, _placedAt = _start);
    _axis.move(*_ruler, 0);
}

void ClassicScrollWindow::glideToFraction(double fraction)
{
    // Gives the ruler the length that suits the present content before its travel is used.
    positionContent();
    if (const double overflow = _axis.lengthOf(*_content) - trackLength(); overflow > 0)
        glide(-fraction * overflow, fraction * rulerTravel(), 0.3s);
}

void ClassicScrollWindow::glideToPosition(double position)
{
    // Positions run negative as the content moves on: -300 with 600 of overflow puts the ruler
    // halfway. The clamp holds only the ruler in its track; the content goes to the position as
    // given.
    const double fraction = shareOf(-position, _axis.lengthOf(*_content) - trackLength());
    glide(position, std::clamp(fraction, 0.0, 1.0) * rulerTravel(), 1s);
}

void ClassicScrollWindow::glide(double position, double rulerOffset, Duration time)
{
    const TweenProperty content{"content",
                                {this, &ClassicScrollWindow::contentPosition},
                                {this, [this](double to) { _axis.move(*_content, _placedAt = to); }},
                                position};
    const TweenProperty ruler{"ruler",
                              {this, [this] { return _axis.positionOf(*_ruler); }},
                              {this, [this](double to) { _axis.move(*_ruler, to); }},
                              rulerOffset};
    // Both properties belong to one tween on the window, so a single killTweensOf(this) stops them
    // together.
    Tween::to(this, time, {.properties = {content, ruler}});
}

void ClassicScrollWindow::loadExtraContentCallback(double distance, Callback<void()> callback)
{
    // The distance is also the first threshold; a distance of 0 turns loading off.
    _loadMoreDistance = _loadMoreThreshold = distance;
    _onLoadMore = std::move(callback);
}

void ClassicScrollWindow::pressRuler(MouseEvent& event)
{
    event.stopPropagation();
    _dragging = true;
    // The drag area has no extent across the axis, so the ruler can only slide along its track.
    _ruler->startDrag(false, _axis.rect(0, 0, 0, greatestOffset()));
    addEventListener(Event::ENTER_FRAME, {this, &ClassicScrollWindow::step});
}

void ClassicScrollWindow::release()
{
    // The stage reports every release of the button, also of presses that began elsewhere, so the
    // drag is stopped only if there is one.
    if (std::exchange(_dragging, false))
        _ruler->stopDrag();
    _stepsLeft = STEPS_AFTER_RELEASE;
}

void ClassicScrollWindow::step()
{
    // The last step still positions the content after the listener is gone. With ruler and content
    // unchanged, 27 quarter steps leave less than a thousandth of the distance.
    if (!_dragging && --_stepsLeft <= 0)
        removeEventListener(Event::ENTER_FRAME, {this, &ClassicScrollWindow::step});
    positionContent();
}

void ClassicScrollWindow::pressTrack(MouseEvent& event)
{
    event.stopPropagation();
    const double pointer = _axis.of(_track->globalToLocal(event.stagePoint()));
    // Centres the ruler on the pointer: a press at 200 puts a ruler of 60 at 170. The far limit is
    // applied by positionContent().
    _axis.move(*_ruler, std::max(0.0, pointer - _axis.lengthOf(*_ruler) / 2));
    positionContent();
}

void ClassicScrollWindow::turnWheel(MouseEvent& event)
{
    // The stage listens in both phases, so a turn over something inside it arrives while capturing
    // and again while bubbling. Skipping the second keeps one turn from scrolling twice.
    if (event.eventPhase == Event::Phase::Bubbling || event.delta == 0 || !stage() ||
        !_options.view.contains(globalToLocal(event.stagePoint())))
        return;
    // A delta of 3 with a ruler of 60 moves it 3 * 60 / 15 = 12 towards the start.
    const double movement = -event.delta * _axis.lengthOf(*_ruler) / WHEEL_STEPS_PER_RULER;
    _axis.move(*_ruler, std::max(0.0, _axis.positionOf(*_ruler) + movement));
    positionContent();
    // The content eases after the ruler, as it does when the ruler is let go.
    _stepsLeft = STEPS_AFTER_RELEASE;
    addEventListener(Event::ENTER_FRAME, {this, &ClassicScrollWindow::step});
}

void ClassicScrollWindow::listenOnStage()
{
    // The stage is remembered so that the listeners can be taken off it even after the window has
    // left it.
    if (stage())
        _listenedStage = stage();
    if (!_listenedStage)
        return;
    for (const bool capture : {true, false}) {
        _listenedStage->setEventListener(_armed, MouseEvent::MOUSE_UP, {this, &ClassicScrollWindow::release},
                                         {capture});
        _listenedStage->setEventListener(_armed, MouseEvent::MOUSE_WHEEL, {this, &ClassicScrollWindow::turnWheel},
                                         {capture});
    }
}

void ClassicScrollWindow::activateListeners(bool state)
{
    // Stored before listenOnStage() reads it, and kept for the time when the window reaches a
    // stage later.
    _armed = state;
    _ruler->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ClassicScrollWindow::pressRuler});
    _track->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ClassicScrollWindow::pressTrack});
    listenOnStage();
    if (!state) {
        // Once the stage listeners are off, no release of the button would end a drag in progress.
        release();
        removeEventListener(Event::ENTER_FRAME, {this, &ClassicScrollWindow::step});
    }
}

void ClassicScrollWindow::destroy()
{
    // Naming the class runs this version even where a derived class overrides it.
    ClassicScrollWindow::activateListeners(false);
    Tween::killTweensOf(this);
    _onLoadMore = {};
    // Must come before the content is exchanged below, while `_content` still refers to the
    // owner's. That content also loses its children here.
    _content->removeEventListeners(this);
    _content->removeChildren();
    // From here on the window works on content of its own, and leaves the owner's alone.
    _options.content = _content = make<Sprite>();
    removeChildren();
}

} // namespace vistrel
