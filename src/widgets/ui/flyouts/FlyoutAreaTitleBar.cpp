#include "widgets/ui/flyouts/FlyoutAreaTitleBar.h"

#include "platform/text/TextField.h"
#include "widgets/ui/buttons/IconButtons.h"

namespace vistrel {

FlyoutAreaTitleBar::FlyoutAreaTitleBar(const Options& options)
    : _hasDivider(options.divider), _hasButtonRow(bool(options.buttonRow))
{
    if (!options.title.isEmpty()) {
        _label = addChild(make<TextField>({.text = options.title,
                                           .format = BaseStyles::uiTextFormat(),
                                           .autoSize = AutoSize::Left,
                                           .mouseEnabled = false}));
        _label->setY(6);
    }
    if (options.buttonRow)
        addChild(options.buttonRow);
    if (options.onClose) {
        _closeButton = addChild(makeCloseButton(options.onClose));
        _closeButton->setName("flyoutCloseButton");
    }
}

QString FlyoutAreaTitleBar::getTitle() const
{
    return _label ? _label->text() : QString();
}

void FlyoutAreaTitleBar::setTitle(const QString& title)
{
    if (_label)
        _label->setText(title);
}

void FlyoutAreaTitleBar::addIcon(const Ref<DisplayObject>& icon)
{
    removeChild(_icon);
    _icon = icon;
    if (icon)
        addChildAt(icon, 0);
}

double FlyoutAreaTitleBar::layOut(double contentWidth, double padding)
{
    if (_icon)
        _icon->setX(1);
    if (_label)
        _label->setX(_icon ? _icon->x() + _icon->width() + padding : 0);

    if (_closeButton) {
        const double titleEnd = _label ? _label->x() + _label->width() : 0;
        if (_label && contentWidth - _closeButton->width() < titleEnd + 5)
            contentWidth = titleEnd + 6 + _closeButton->width();
        _closeButton->setX(contentWidth - _closeButton->width());

        graphics().clear();
        if (_hasDivider) {
            _barHeight = 2 * padding + ZdButton::DEFAULT_HEIGHT;
            graphics().fillRect({0, _barHeight - padding - 1, contentWidth, 1}, BaseStyles::colorBlue_50);
        } else {
            // With nothing else to show, the button floats over the content's corner.
            _barHeight = _label || _hasButtonRow ? padding + ZdButton::DEFAULT_HEIGHT : 0;
        }
    }
    if (_icon)
        _icon->setY((_barHeight - 2 * padding - (_hasDivider ? 1 : 0) - _icon->height()) / 2);
    return contentWidth;
}

void FlyoutAreaTitleBar::destroy()
{
    destroyAndReset(_closeButton);
    _icon.reset();
    removeChildren();
}

} // namespace vistrel
