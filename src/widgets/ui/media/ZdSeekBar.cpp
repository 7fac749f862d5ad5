/*
 * Draws progress through a medium as a filled bar, a time text and a draggable marker, and turns a
 * user's pick into a share from 0 to 1. Everything shown comes in through update(), which also
 * serves the setters for time, total and progress. The progress bar holds the current share, and
 * the current time is worked out from it and the total. A click on the bar and the end of a marker
 * drag both go through choose(), which only reports; moving the display is left to the owner.
 */
#include "widgets/ui/media/ZdSeekBar.h"

#include "core/style/BaseStyles.h"
#include "core/util/data/DataHelper.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "widgets/ui/media/HandleDrag.h"
#include "widgets/ui/progress/ZdProgressBar.h"

namespace vistrel {

namespace {

constexpr double MARKER_Y = -12;
constexpr double LABEL_HEIGHT = 18;

Ref<Sprite> createMarker()
{
    const auto marker = make<Sprite>();
    Graphics& graphics = marker->graphics();
    graphics.fillRect({-11.5, 0, 23, 18}, 0, 0);
    graphics.lineStyle(2, BaseStyles::colorWhite);
    graphics.beginFill(BaseStyles::defaultColorYellow);
    // The outline is symmetrical about x = 0, so the marker's x is the position on the bar, with
    // no offset to add or take away.
    graphics.moveTo(-6.9, 0);
    graphics.curveTo(-11.5, 0, -9.2, 3.6);
    graphics.lineTo(-2.3, 14.4);
    graphics.curveTo(0, 18, 2.3, 14.4);
    graphics.lineTo(9.2, 3.6);
    graphics.curveTo(11.5, 0, 6.9, 0);
    graphics.endFill();
    marker->setButtonMode(true);
    return marker;
}

} // namespace

ZdSeekBar::ZdSeekBar(double barWidth, double barHeight)
    : _bar(addChild(make<ZdProgressBar>())),
      _time(addChild(make<TextField>({.format = {.font = BaseStyles::defaultFont,
                                                 .size = BaseStyles::fontSize12,
                                                 .color = BaseStyles::colorWhite,
                                                 .bold = true,
                                                 .align = TextAlign::Center},
                                      .mouseEnabled = false}))),
      _marker(addChild(createMarker()))
{
    _bar->setMouseChildren(false);
    HandleDrag::keepPresses(*_bar);
    _bar->addEventListener(MouseEvent::MOUSE_UP, {this, &ZdSeekBar::barReleased});
    // The track is a function, so a drag takes the current bar width even after setDimensions()
    // has changed it.
    _drag = make<HandleDrag>({.handle = _marker,
                              .track = {this, [this] { return QRectF(0, MARKER_Y, _barWidth, 0); }},
                              .onFrame = {this, [this] { onDragCallback(); }},
                              .onRelease = {this, [this] { choose(_marker->x()); }}});
    // This must come after the drag is made, because placeMarker() asks it whether a drag is
    // running.
    setDimensions(barWidth, barHeight);
    initialize(0);
}

ZdSeekBar::~ZdSeekBar() = default;

void ZdSeekBar::update(double currentTime, double totalTime)
{
    _totalTime = totalTime;
    // A total of 0 gives no progress instead of a division by zero, and times outside the range
    // are held at the ends. With 30,000 of 120,000 ms the share is 0.25, which puts the marker at
    // 50 on a bar 200 wide.
    _bar->setProgress(totalTime > 0 ? qBound(0.0, currentTime / totalTime, 1.0) : 0);
    const QString text = DataHelper::getTimeString(currentTime) + " / " + DataHelper::getTimeString(totalTime);
    if (text != _time->text())
        _time->setText(text);
    placeMarker();
}

void ZdSeekBar::setDimensions(double barWidth, double barHeight)
{
    _barWidth = barWidth;
    _bar->setDimensions(barWidth, barHeight);
    _time->setSize(barWidth - 10, LABEL_HEIGHT);
    _time->setPosition(-2, std::ceil((barHeight - LABEL_HEIGHT) / 2));
    placeMarker();
}

double ZdSeekBar::progress() const
{
    return _bar->progress();
}

void ZdSeekBar::placeMarker()
{
    // During a drag the marker stays where the user holds it, while the bar and the text go on
    // following update().
    if (!_drag->dragging())
        _marker->setPosition(_barWidth * progress(), MARKER_Y);
}

void ZdSeekBar::choose(double x)
{
    // A release beyond an end counts as that end: x = 250 on a bar 200 wide gives 1.
    onClickCallback(qBound(0.0, x / _barWidth, 1.0));
}

void ZdSeekBar::barReleased(MouseEvent& event)
{
    HandleDrag::swallow(event);
    // The stage point is converted to this object's coordinates, the same ones the marker's x is
    // in, so both ways of choosing share one calculation.
    choose(globalToLocal(event.stagePoint()).x());
}

void ZdSeekBar::destroy()
{
    onClickCallback = nullptr;
    onDragCallback = nullptr;
    _drag->destroy();
    _bar->destroy();
    removeChildren();
}

} // namespace vistrel
