/*
 * Ties a colour picker to a button and a flyout. The button toggles the flyout, whose open and
 * close callbacks put it on the display list and take it off again. A chosen colour comes back
 * from the picker to chosen(), which tells the owner and closes the flyout.
 */
#include "widgets/ui/pickers/ZdColorChooser.h"

#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

// The flyout is built from the picker's chooser, so _picker must stay declared before _flyout.
ZdColorChooser::ZdColorChooser(const Options& options)
    : _picker(make<ZdColorPicker>({.onColorChanged = {this, &ZdColorChooser::chosen}, .swatchSize = {23, 23}})),
      _flyout(make<ZdFlyoutArea>(
          {.content = _picker->colorChooser(), .titleBar = options.closeButton, .closeButton = options.closeButton})),
      _onChange(options.onChange)
{
    setColor(options.color);
    _button = addChild(make<ZdButton>({.width = width(),
                                       .icon = _picker->colorSwatch(),
                                       .onClick = {this, [this] { _flyout->toggleVisibility(false); }}}));
    _flyout->getRectangleFrom(_button);
    _flyout->onOpenCallFunction({this, &ZdColorChooser::opened});
    _flyout->onCloseCallFunction({this, &ZdColorChooser::closed});
    if (!options.label.isEmpty())
        addChild(make<ZdLabelSizeColor>(options.label, BaseStyles::fontSize12))->setPosition(30, 4);
}

double ZdColorChooser::width() const
{
    // A fixed measure, so neither the label nor an open flyout, both children, changes the size
    // that owners lay out by.
    return ZdButton::DEFAULT_HEIGHT;
}

void ZdColorChooser::opened()
{
    // A flyout that already has a parent is raised there. Otherwise it is about to become a child
    // of this chooser, so the chooser itself has to rise.
    if (_forceOnTop)
        _flyout->parent() ? _flyout->raise() : raise();
    if (!_flyout->parent()) {
        addChild(_flyout);
        // The chooser may have moved since the last time.
        _flyout->updateDisplayState();
    }
    _onClick();
}

void ZdColorChooser::closed()
{
    removeChild(_flyout);
}

void ZdColorChooser::chosen()
{
    _onChange();
    _flyout->close();
}

void ZdColorChooser::destroy()
{
    _onChange = _onClick = {};
    _flyout->destroy();
    _picker->destroy();
    _button->destroy();
    removeChildren();
}

} // namespace vistrel
