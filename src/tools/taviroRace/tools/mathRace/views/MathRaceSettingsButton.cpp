/*
 * Draws a settings button from a library clip and reports its presses to the page. Pointer events,
 * setState() and doOver() change the flags for on and hover, then draw() picks the clip's frame
 * from them. Only press() calls onPress, so a page can switch its buttons with setState() without
 * being called back.
 */
#include "tools/taviroRace/tools/mathRace/views/MathRaceSettingsButton.h"

#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "toolFramework/AssetLibraryLoader.h"

namespace vistrel {

MathRaceSettingsButton::MathRaceSettingsButton(const Ref<AssetLibraryLoader>& library, Options options)
    : _options(std::move(options))
{
    _clip = addChild(library->instanceClip(CLIP));
    _clip->setMouseChildren(false);
    setButtonMode(true);
    setName("button_" + _options.label);
    addEventListener(MouseEvent::CLICK, {this, &MathRaceSettingsButton::press});
    addEventListener(MouseEvent::ROLL_OVER, {this, &MathRaceSettingsButton::over});
    addEventListener(MouseEvent::ROLL_OUT, {this, &MathRaceSettingsButton::out});
    draw();
}

void MathRaceSettingsButton::setState(bool on)
{
    _on = on;
    // A choice that the page takes back looks off, unless the pointer is on it.
    if (!on)
        _hovered = _pointerOver;
    draw();
}

QString MathRaceSettingsButton::look() const
{
    return _clip ? _clip->currentLabel() : QString();
}

void MathRaceSettingsButton::doOver()
{
    // Leaves _pointerOver alone, so setState(false) also ends a hover look that no pointer caused.
    _hovered = true;
    draw();
}

void MathRaceSettingsButton::press(MouseEvent&)
{
    // A button that does not toggle stays on when pressed again, and onPress is still called with
    // true.
    _on = _options.toggles ? !_on : true;
    draw();
    _options.onPress(_options.id, _on);
}

void MathRaceSettingsButton::over(MouseEvent&)
{
    _pointerOver = true;
    _hovered = true;
    draw();
}

void MathRaceSettingsButton::out(MouseEvent&)
{
    _pointerOver = false;
    _hovered = false;
    draw();
}

void MathRaceSettingsButton::draw()
{
    if (!_clip)
        return;
    // On wins over hover, so a chosen button looks the same under the pointer.
    _clip->gotoAndStop(_on ? "on" : (_hovered ? "over" : "off"));
    if (const auto field = _clip->getChildByName("label").as<TextField>())
        field->setText(_options.label);
}

void MathRaceSettingsButton::destroy()
{
    // Once the clip is released, draw() does nothing and look() gives an empty text.
    removeEventListener(MouseEvent::CLICK, {this, &MathRaceSettingsButton::press});
    removeEventListener(MouseEvent::ROLL_OVER, {this, &MathRaceSettingsButton::over});
    removeEventListener(MouseEvent::ROLL_OUT, {this, &MathRaceSettingsButton::out});
    removeChildren();
    _clip.reset();
}

} // namespace vistrel
