/*
 * Draws a box with a page counter and two step buttons, around a stored page index and page total.
 * A button's click goes through setCurrentPage() to setValues(), which stores both numbers,
 * refreshes the text and the buttons and then runs the change callback. The constructor lays out
 * from the right: next button, previous button, then the text in the room that is left.
 */
#include "widgets/ui/menus/ZdPagingControlsSimple.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/text/TextField.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/Centring.h"

namespace vistrel {

namespace {

constexpr double BUTTON_SIZE = 23;
constexpr double MARGIN = 2;

} // namespace

ZdPagingControlsSimple::ZdPagingControlsSimple(const Options& options)
    : _separator(options.sepString), _onChange(options.onChange)
{
    DrawRoundedBox::drawContentBox(graphics(), {0, 0, options.width, options.height});
    _next = addButton(options.nextIcon, 1, options.width - MARGIN - BUTTON_SIZE);
    // At the default width of 135 the next button stands at 110 and this one at 86, one pixel
    // clear of it.
    _previous = addButton(options.prevIcon, -1, _next->x() - 1 - BUTTON_SIZE);
    _text = addChild(make<TextField>({.format = BaseStyles::uiTextFormat(), .autoSize = AutoSize::Left}));
    // The text has to be filled before its height can be used to centre it.
    updateDisplay(0);
    _text->setY(centredOnPixel(_text->height(), options.height));
}

Ref<ZdButton> ZdPagingControlsSimple::addButton(const Ref<DisplayObject>& icon, int step, double x)
{
    auto button = addChild(make<ZdButton>(
        {.width = BUTTON_SIZE, .height = BUTTON_SIZE, .icon = icon, .onClick = {this, [this, step] {
                                                                                    setCurrentPage(_currentPage + step);
                                                                                }}}));
    button->setPosition(x, MARGIN);
    return button;
}

void ZdPagingControlsSimple::setValues(int currentPage, int totalPages, bool triggerCallback)
{
    // A negative page becomes 0, but a page past the total is kept.
    _currentPage = std::max(0, currentPage);
    _totalPages = std::max(0, totalPages);
    // The text counts from 1, so index 1 of 5 pages reads "2 - 5".
    updateDisplay(_currentPage + 1);
    if (triggerCallback)
        _onChange();
}

void ZdPagingControlsSimple::updateDisplay(int shownPage)
{
    _text->setText(QString("%1 %2 %3").arg(QString::number(shownPage), _separator, QString::number(_totalPages)));
    _text->setX(centredOnPixel(_text->width(), _previous->x()));
    // An index equal to the total, one past the last page, can still be left backwards; beyond
    // that both buttons are off.
    _previous->setButtonEnabled(_currentPage > 0 && _currentPage <= _totalPages);
    _next->setButtonEnabled(_currentPage + 1 < _totalPages);
}

void ZdPagingControlsSimple::activateListeners(bool state)
{
    _previous->activateListeners(state);
    _next->activateListeners(state);
}

void ZdPagingControlsSimple::destroy()
{
    _onChange = {};
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
