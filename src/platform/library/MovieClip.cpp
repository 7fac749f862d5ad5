/*
 * Plays a timeline by keeping the clip's children in step with the current frame. Navigation and
 * the frame event both go through showFrame, which lays out the parts and then runs the frame's
 * callback. _placed pairs each object the timeline made with its part, and that is how the layout
 * tells its own children from those that code added.
 */
#include "platform/library/MovieClip.h"

#include "platform/display/Shape.h"
#include "platform/library/Library.h"
#include "platform/library/Timeline.h"

namespace vistrel {

MovieClip::MovieClip(std::shared_ptr<const svg::Timeline> timeline)
{
    setTimeline(std::move(timeline));
}

void MovieClip::setTimeline(std::shared_ptr<const svg::Timeline> timeline)
{
    // The old pieces go before _timeline is replaced, as each Placed points into the parts of the
    // timeline that made it. The new timeline must not be null.
    for (const Placed& placed : std::exchange(_placed, {}))
        removeChild(placed.object);
    _timeline = std::move(timeline);
    _frame = 1;
    if (_timeline->box)
        graphics().fillRect(*_timeline->box, 0, 0); // NOLINT(bugprone-unchecked-optional-access): checked above
    if (_timeline->grid)
        setScale9Grid(_timeline->grid);
    placeParts();
    if (_timeline->clip) {
        auto window = addChild(make<Shape>());
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checked above
        svg::draw(window->graphics(), {{*_timeline->clip, Qt::black}});
        setMask(window, true);
    }
    setPlaying(_timeline->plays);
}

int MovieClip::totalFrames() const
{
    return _timeline ? _timeline->totalFrames : 1;
}

QString MovieClip::currentLabel() const
{
    if (!_timeline)
        return {};
    // With labels at 1 and 5, frame 4 finds 5 as the next label and steps back to 1. Before the
    // first label the result is empty.
    const auto next = _timeline->labels.upper_bound(_frame);
    return next == _timeline->labels.begin() ? QString() : std::prev(next)->second;
}

int MovieClip::frameOf(const QString& label) const
{
    if (!_timeline)
        return 0;
    const auto found =
        std::ranges::find_if(_timeline->labels, [&](const auto& entry) { return entry.second == label; });
    return found == _timeline->labels.end() ? 0 : found->first;
}

int MovieClip::requiredFrame(const QString& label) const
{
    if (const int frame = frameOf(label))
        return frame;
    throw LibraryError("The clip has no frame labelled " + label);
}

void MovieClip::gotoAndStop(int frame)
{
    // Stopping comes before the move, so a frame callback that calls play() has the last word.
    stop();
    showFrame(frame);
}

void MovieClip::gotoAndPlay(int frame)
{
    play();
    showFrame(frame);
}

void MovieClip::setFrameCallback(int frame, Callback<void()> callback)
{
    _frameCallbacks[frame] = std::move(callback);
}

void MovieClip::destroy()
{
    stop();
    _frameCallbacks.clear();
    Sprite::destroy();
}

void MovieClip::setPlaying(bool playing)
{
    playing = playing && totalFrames() > 1;
    if (std::exchange(_playing, playing) != playing)
        setEventListener(playing, Event::ENTER_FRAME, {this, &MovieClip::advance});
}

void MovieClip::advance()
{
    // With ten frames and no looping, 9 goes to 10 and ends the run. Played again from 10, next is
    // 11, which showFrame clamps back to 10, and COMPLETE goes out again.
    const int next = _frame == totalFrames() && _timeline->loops ? 1 : _frame + 1;
    const bool ends = _timeline->stops.contains(next) || (next >= totalFrames() && !_timeline->loops);
    // Stopped before the frame is shown, so that its callback can start the clip again; COMPLETE
    // comes last, after the layout.
    if (ends)
        stop();
    showFrame(next);
    if (ends)
        dispatchEvent(Event(Event::COMPLETE));
}

void MovieClip::showFrame(int frame)
{
    frame = std::clamp(frame, 1, totalFrames());
    // Going to the frame already shown neither lays out parts nor calls back. A clip without a
    // timeline stays at frame 1, so it returns here before placeParts would need one.
    if (std::exchange(_frame, frame) == frame)
        return;
    placeParts();
    if (const auto found = _frameCallbacks.find(frame); found != _frameCallbacks.end())
        found->second();
}

void MovieClip::placeParts()
{
    std::vector<Placed> leaving = std::exchange(_placed, {});
    std::vector<Ref<DisplayObject>> arriving;
    for (const svg::Part& part : _timeline->parts) {
        if (!part.isIn(_frame))
            continue;
        const auto kept = std::ranges::find_if(leaving, [&](const Placed& old) { return part.continues(*old.part); });
        if (kept != leaving.end()) {
            if ((kept->part != &part || part.moves()) && kept->object->parent() == this)
                part.place(*kept->object, _frame);
            _placed.push_back({&part, kept->object});
            leaving.erase(kept);
            continue;
        }
        const Ref<DisplayObject> object = arriving.emplace_back(part.instantiate());
        object->setName(part.name);
        object->setVisible(part.visible);
        part.place(*object, _frame);
        if (part.isHitShape)
            setHitArea(object);
        _placed.push_back({&part, object});
    }

    for (const Placed& old : leaving)
        removeChild(old.object);
    // A copy, as listeners to the additions may change the frame.
    int index = 0;
    for (const Placed& placed : std::vector(_placed)) {
        // A new object goes right above the pieces placed before it: with A kept at 0, B new and C
        // kept at 1, B enters at 1 and pushes C to 2. The maximum keeps the index from falling
        // back where code has reordered children.
        if (std::ranges::find(arriving, placed.object) != arriving.end())
            addChildAt(placed.object, index);
        index = std::max(index, getChildIndex(placed.object) + 1);
    }
    for (const Placed& placed : _placed) {
        if (placed.part->maskName.isEmpty())
            continue;
        // Masks are matched last, since a mask may come later in the list than what it masks. If
        // it is not in this frame, a null reference is set instead.
        const auto mask = std::ranges::find_if(_placed, [&](const Placed& other) {
            return other.object != placed.object && other.part->name == placed.part->maskName;
        });
        placed.object->setMask(mask != _placed.end() ? mask->object : Ref<DisplayObject>());
    }
}

} // namespace vistrel
