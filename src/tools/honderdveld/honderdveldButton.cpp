/*
 * Draws one tile from a coloured square, a number field and a cloud clip, and keeps whether it is
 * turned. A pointer release, changeSide and loadState each set _turned and then call redraw, which
 * derives colour and number visibility from it. Only the first two play the cloud; a restored tile
 * appears without it.
 */
#include "tools/honderdveld/honderdveldButton.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"

namespace vistrel {

namespace {

constexpr int ROW = 10;
constexpr double ANIMATION_X = 5, NUMBER_SIZE = 23, NUMBER_HEIGHT = 30, SMALLEST_SIZE = 12;
/// What the number may take of the tile's width, so that "100" keeps clear of the tile's edges.
constexpr double NUMBER_ROOM = honderdveldButton::SIZE - 2 * TextField::GUTTER - 2;

} // namespace

// The row's parity picks the covered colour: indexes 0 to 9 are row 0 and even, 10 to 19 are row 1
// and odd.
honderdveldButton::honderdveldButton(int index, const Ref<MovieClip>& animation)
    : _id(index), _isEven(index / ROW % 2 == 0)
{
    _background = addChild(make<Sprite>());
    _number = addChild(make<TextField>(
        TextField::Options{.text = QString::number(index + 1),
                           .format = {.size = NUMBER_SIZE, .color = 0x000000, .align = TextAlign::Center},
                           .width = SIZE,
                           .height = NUMBER_HEIGHT,
                           .mouseEnabled = false}));
    fitNumber();
    _animation = addChild(animation);
    _animation->setX(ANIMATION_X);
    _animation->gotoAndStop(1);
    // The cloud stands still on its first frame; once it wraps round to it, it stops there.
    _animation->setFrameCallback(1, {this, [this] { _animation->stop(); }});
    setButtonMode(true);
    setMouseChildren(false);
    addEventListener(MouseEvent::MOUSE_UP, {this, &honderdveldButton::released});
    redraw(false);
}

Rgb honderdveldButton::color() const
{
    if (_turned)
        return TURNED;
    return _isEven ? EVEN_ROW : ODD_ROW;
}

void honderdveldButton::changeSide(bool back)
{
    // Tiles already on the wanted side return here, so turning the whole field puffs clouds only
    // over tiles that change.
    if (back == _turned)
        return;
    _turned = back;
    redraw(true);
}

void honderdveldButton::released(MouseEvent&)
{
    doUp();
}

void honderdveldButton::doUp()
{
    _turned = !_turned;
    redraw(true);
}

void honderdveldButton::redraw(bool animate)
{
    Graphics& graphics = _background->graphics();
    graphics.clear();
    graphics.beginFill(color());
    graphics.drawRect(0, 0, SIZE, SIZE);
    graphics.endFill();
    _number->setVisible(_turned);
    // Play starts at frame 2 because the callback on frame 1 would stop it at once. A clip of one
    // frame has nothing to play.
    if (animate && _animation->totalFrames() > 1)
        _animation->gotoAndPlay(2);
}

void honderdveldButton::fitNumber()
{
    // Starting from the full size each time lets a shorter text grow back after a longer one. The
    // size drops by 1 from 23 until the text fits or reaches 12.
    double size = NUMBER_SIZE;
    _number->applyFormat({.size = size});
    while (_number->textWidth() > NUMBER_ROOM && size > SMALLEST_SIZE) {
        --size;
        _number->applyFormat({.size = size});
    }
    // The text begins one gutter below the field's top, so the gutter is taken off to centre the
    // glyphs themselves.
    _number->setY((SIZE - _number->textHeight()) / 2 - TextField::GUTTER);
}

QJsonObject honderdveldButton::saveState() const
{
    return {{"id", _id}, {"turned", _turned}, {"text", _number->text()}};
}

void honderdveldButton::loadState(const QJsonObject& state)
{
    // The place in the field is fixed; a stored index names it only.
    if (state.contains("turned"))
        _turned = toBool(state["turned"]);
    // A stored text is cut to three characters, so "1000" becomes "100", and is then fitted again.
    if (state["text"].isString())
        _number->setText(state["text"].toString().left(3));
    fitNumber();
    redraw(false);
}

void honderdveldButton::destroy()
{
    removeEventListener(MouseEvent::MOUSE_UP, {this, &honderdveldButton::released});
    if (_animation)
        DestroyUtil::deepDestroyContainer(_animation);
    _animation = {};
    _number = {};
    _background = {};
    Sprite::destroy();
}

} // namespace vistrel
