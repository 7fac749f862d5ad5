/*
 * Starts with two copies of one symbol on the same spot, one white and one amber, and shows
 * exactly one of them. The pointer methods and setChecked() pick the copy through highlight(); an
 * armed item hands its index to the callback, at the press or at the release but not at both.
 */
#include "widgets/ui/bars/ZdBarItem.h"

#include "core/style/BaseStyles.h"
#include "platform/library/MovieClip.h"

namespace vistrel {

ZdBarItem::ZdBarItem(const Options& options, Callback<void(int)> callBack)
    : _options(options),
      _callBack(std::move(callBack)),
      _offIcon(addChild(options.icon.create())),
      _onIcon(addChild(options.icon.create()))
{
    constexpr double DEFAULT_CELL = 32;
    setButtonMode(false);
    _offIcon->setTint(BaseStyles::colorWhite);
    _onIcon->setTint(BaseStyles::colorAmber);
    if (options.iconSize) {
        for (const auto& icon : {_offIcon, _onIcon}) {
            icon->setWidth(options.iconSize->width());
            icon->setHeight(options.iconSize->height());
        }
    }
    if (options.frontIcon)
        addChild(options.frontIcon);
    highlight(false);
    setDimensions(DEFAULT_CELL, DEFAULT_CELL);
}

void ZdBarItem::setChecked(bool checked)
{
    _checked = checked;
    highlight(false);
}

void ZdBarItem::highlight(bool on)
{
    _onIcon->setVisible(on || _checked);
    _offIcon->setVisible(!_onIcon->visible());
}

void ZdBarItem::setIcon(const Ref<DisplayObject>& icon)
{
    removeChild(_offIcon);
    _offIcon = addChild(icon);
    icon->setPosition((_cell.width() - icon->width()) / 2, _onIcon->y());
    icon->setVisible(!_onIcon->visible());
}

void ZdBarItem::setDimensions(double minWidth, double height)
{
    // For an icon 20 wide, a wanted width of 33.3 becomes 33, so the cell ends on a whole unit.
    _cell = {std::trunc(std::max(_onIcon->width(), minWidth)), height};
    layoutButton();
}

void ZdBarItem::layoutButton()
{
    graphics().clear();
    // Drawn with no opacity: it cannot be seen, yet it gives the cell an area that takes the
    // pointer beside the icon's strokes.
    graphics().fillRect({{}, _cell}, 0, 0);
    for (const auto& icon : {_offIcon, _onIcon})
        icon->setPosition((_cell.width() - icon->width()) / 2, (_cell.height() - icon->height()) / 2);
    if (_options.frontIcon && _options.frontIconPosition)
        _options.frontIcon->setPosition(*_options.frontIconPosition + QPointF(_offIcon->x(), 0));
}

void ZdBarItem::doOver()
{
    highlight(_armed);
}

void ZdBarItem::doOut()
{
    highlight(false);
}

void ZdBarItem::doDown()
{
    if (!listenOnMouseDown())
        return;
    if (_armed)
        _callBack(_index);
    // Runs after the callback, so the amber stays if the item is checked by then and goes if it is
    // not.
    highlight(false);
}

void ZdBarItem::doUp()
{
    if (_armed && !listenOnMouseDown())
        _callBack(_index);
}

void ZdBarItem::activateListeners(bool state)
{
    _armed = state;
    setButtonMode(state);
}

void ZdBarItem::destroy()
{
    _callBack = {};
    graphics().clear();
    removeChildren();
}

} // namespace vistrel
