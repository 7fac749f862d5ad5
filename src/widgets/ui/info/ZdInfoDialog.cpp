/*
 * Stacks heading, message and added items in one column and draws the panel behind it. Whatever
 * changes the content or the fitting ends in updateDisplayState(), which measures the column and
 * draws the background anew.
 */
#include "widgets/ui/info/ZdInfoDialog.h"

#include "platform/events/Event.h"
#include "platform/text/TextField.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/labels/ZdLabelH1.h"

namespace vistrel {

ZdInfoDialog::ZdInfoDialog(const Options& options)
    : _size(options.width, options.height), _autoSize(options.autoSize), _modal(options.modal)
{
    // Fixed here with the padding of that moment, 12: a width of 300 leaves 276. A later
    // setPadding() does not wrap the text again.
    const double textWidth = options.width - 2 * _padding;
    if (!options.heading.isEmpty())
        _heading = _column->addMC(make<ZdLabelH1>({.text = options.heading, .width = textWidth}));
    if (!options.message.isEmpty()) {
        const TextFormat format{.size = 12.5, .color = BaseStyles::colorGrey, .letterSpacing = 1};
        _column->addMC(make<TextField>({.text = options.message,
                                        .format = BaseStyles::uiTextFormat().with(format),
                                        .width = textWidth,
                                        .autoSize = AutoSize::Left,
                                        .multiline = true,
                                        .wordWrap = true}));
    }
    _column->setPosition(_padding, _padding);
    if (!_modal) {
        _background->setFilters({DropShadowFilter{.distance = 3, .alpha = 0.4, .blurX = 8}});
        addEventListener(Event::ENTER_FRAME, {this, &ZdInfoDialog::keepOnPage});
    }
    updateDisplayState(_autoSize);
}

void ZdInfoDialog::keepOnPage()
{
    _onPage.keep(*this, _background->getBounds(this));
}

void ZdInfoDialog::addMC(const Ref<DisplayObject>& item, double offset)
{
    _column->addMC(item, {.extraOffset = offset});
    updateDisplayState(_autoSize);
}

void ZdInfoDialog::updateDisplayState(bool autoSize)
{
    // Remembered, so that a later addMC() keeps the same fitting; a call without an argument
    // switches it off.
    _autoSize = autoSize;
    QRectF panel({}, _size);
    if (autoSize) {
        const QSizeF content(_column->width(), _column->height());
        // In a modal area of 400 by 300, content of 200 by 100 goes to (100, 100), and the panel
        // round it, with a padding of 12, runs from (88, 88) to (312, 212).
        if (_modal)
            _column->setPosition((_size - content).width() / 2, (_size - content).height() / 2);
        panel = QRectF(_column->position(), content).adjusted(-_padding, -_padding, _padding, _padding);
    }
    _background->graphics().clear();
    // Fully transparent, but it covers the whole area and not just the panel.
    if (_modal)
        _background->graphics().fillRect({{}, _size}, 0, 0);
    DrawRoundedBox::drawContentBox(_background->graphics(), panel);
}

void ZdInfoDialog::destroy()
{
    _column->destroy();
    _heading.reset();
    removeChildren();
}

} // namespace vistrel
