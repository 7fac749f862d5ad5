/*
 * Holds the kinds of block that show something over their object: a link icon, a cover, a mark or
 * a glowing border. The base class measures the object and passes its box to drawTo, and the
 * button area to placeButtons, so each kind only fits its own content. TogglingBlock keeps the
 * shown state: an accepted click changes it, measures again before showing, starts the fade and
 * then calls toggled.
 */
#include "board/buildingBlocks/BuildingBlocks.h"

#include "board/Vistrel.h"
#include "board/buildingBlocks/BlockSoundControls.h"
#include "board/logic/ToolManager.h"
#include "platform/graphics/Geometry.h"
#include "platform/media/Sound.h"
#include "platform/tween/Tween.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

namespace {

constexpr double BUTTON_SIZE = BlockSoundControls::BUTTON_SIZE;
constexpr Duration FADE_TIME = 0.5s;
constexpr double COVER_MARGIN = 3, MAX_MARK_MARGIN = 100, BORDER_THICKNESS = 8, GLOW_BLUR = 13;

/// Keeps its proportions. Its own bounds start at 0, 0.
void scaleToFit(DisplayObject& object, QSizeF room)
{
    const QSizeF size = object.getBounds().size();
    // The tighter side decides: a 50 by 100 object in a room of 100 by 100 gets scale 1, not 2.
    // The lower limit of 0 keeps an object from being mirrored when a margin has made the room
    // negative.
    object.setScale(std::max(0.0, std::min(room.width() / size.width(), room.height() / size.height())));
}

} // namespace

BuildingBlockLink::BuildingBlockLink(const Setup& setup)
    : BuildingBlockBase(setup),
      _icon(upright->addChild(make<ZdButton>(
          {.width = BUTTON_SIZE, .height = BUTTON_SIZE, .icon = mainApp.getIcon("mcIconLink"), .addListeners = false})))
{
    _icon->setMouseEnabled(false);
    _icon->setMouseChildren(false);
}

void BuildingBlockLink::placeButtons(const QRectF& box, double scale)
{
    // Room for the two sound buttons and their gaps: 54 at scale 1. The icon then starts 78 left
    // of the box's right edge and ends 3 before the play button.
    const double soundButtons = hasAudio() ? 2 * (BUTTON_SIZE + BlockSoundControls::GAP) : 0;
    _icon->setScale(scale);
    _icon->setPosition(box.right() - (soundButtons + BUTTON_SIZE) * scale, box.bottom());
}

TogglingBlock::TogglingBlock(const Setup& setup, bool shown) : BuildingBlockBase(setup), _shown(shown)
{
    picture->setMouseEnabled(false);
    picture->setMouseChildren(false);
    picture->setVisible(shown);
    picture->setAlpha(shown ? 1 : 0);
}

void TogglingBlock::processClick()
{
    const QString tool = mainApp.myToolManager->getActiveTool();
    const bool typing = tool == ToolManager::TOOLTEXT;
    if (!typing && tool != ToolManager::TOOLARROW)
        return;
    // With the text tool the result is false whatever the state was, so a click can hide the
    // picture but never show it.
    _shown = !_shown && !typing;
    // The object may have changed size while the picture was hidden.
    if (_shown)
        rescale();
    // A click during a fade replaces the running tween, so the picture turns back from where it
    // is.
    Tween::to(picture, typing ? 0s : FADE_TIME, {.autoAlpha = _shown ? 1 : 0, .overwriteAll = true});
    toggled(_shown);
}

BuildingBlockHideWithQuestionMark::BuildingBlockHideWithQuestionMark(const Setup& setup, const Ref<DisplayObject>& mark)
    : TogglingBlock(setup, true), _mark(mark ? picture->addChild(mark) : nullptr)
{}

void BuildingBlockHideWithQuestionMark::drawTo(const QRectF& box)
{
    picture->graphics().clear();
    picture->graphics().fillRect(box, BaseStyles::defaultColorBlue);
    if (!_mark)
        return;
    // The scale has to be set before the position, which is worked out from the scaled width and
    // height.
    scaleToFit(*_mark, grown(box, -COVER_MARGIN).size());
    _mark->setPosition(std::floor((box.width() - _mark->width()) / 2),
                       std::floor((box.height() - _mark->height()) / 2));
}

BuildingBlockHideShowIcon::BuildingBlockHideShowIcon(const Setup& setup, const Ref<DisplayObject>& mark)
    : TogglingBlock(setup, false)
{
    picture->addChild(mark);
}

void BuildingBlockHideShowIcon::drawTo(const QRectF& box)
{
    scaleToFit(*picture, box.size() / 2);
    // The margin to the right and lower edges is a tenth of the side, at most 100. A mark 100 wide
    // on a side of 200 starts at 80; one 1000 wide on a side of 2000 starts at 900.
    const auto start = [](double side, double size) { return side - size - std::min(side / 10, MAX_MARK_MARGIN); };
    picture->setPosition(start(box.width(), picture->width()), start(box.height(), picture->height()));
}

BuildingBlockGlowingBorder::BuildingBlockGlowingBorder(const Setup& setup, Rgb color, QString soundName)
    : TogglingBlock(setup, false), _color(color), _soundName(std::move(soundName))
{
    picture->setFilters({GlowFilter{.color = color, .blurX = GLOW_BLUR, .blurY = GLOW_BLUR, .strength = 1}});
}

void BuildingBlockGlowingBorder::drawTo(const QRectF& box)
{
    picture->graphics().clear();
    picture->graphics().setLineStyle({.thickness = BORDER_THICKNESS, .color = _color, .scales = false});
    picture->graphics().drawRect(box);
}

void BuildingBlockGlowingBorder::toggled(bool shown)
{
    // Runs on hiding as well, and before a new sound starts, so that the block holds one channel
    // at most.
    destroyAndReset(_channel);
    if (shown && !_soundName.isEmpty())
        _channel = Sound::fromSymbol(_soundName)->play();
}

void BuildingBlockGlowingBorder::destroy()
{
    destroyAndReset(_channel);
    TogglingBlock::destroy();
}

} // namespace vistrel
