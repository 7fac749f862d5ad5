/*
 * Keeps a list of card rows in step in two places: _rows gives the order for saving and selection,
 * and _column lays the rows out inside the scroll area. The add button and loadData both create
 * rows through onBtAddFlashCard, which wires each row's callbacks back to removeRow and selectRow.
 * Removal by a row's button and reset() share removeRow, so a row leaves both places before it is
 * destroyed.
 */
#include "tools/flashCards/views/FlashCardCreateCombiView.h"

#include "core/style/BaseStyles.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/flashCards/views/FlashCardCombiPreview.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/YColumn.h"
#include "widgets/ui/scrolling/ThinScrollBar.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel::flashcards {

FlashCardCreateCombiView::FlashCardCreateCombiView(FlashCardsDocClass_593& tool, bool withText)
    : _tool(tool), _withText(withText)
{
    const Ref<IToolsIntface> bridge = ToolAppBase::toolBridge;
    DrawRoundedBox::drawContentBox(graphics(), {0, 0, WIDTH, HEIGHT}, {.rounding = BaseStyles::cornerStyle4});
    // The scroll area measures its content from the first row down, so the rows start at its top.
    _column = make<YColumn>(0, 0);
    _scroll = addChild(make<ZdThrowScroll>({.content = _column, .bounds = {0, 0, 377, 294}, .useScrollBar = true}));
    _scroll->setPosition(12, 12);
    ButtonStyle style = BaseStyles::subButtonStyle;
    style.outColor = BaseStyles::colorWhite;
    _btAdd = addChild(make<ZdButton>(
        {.width = ZdButton::DEFAULT_HEIGHT, .onClick = {this, [this] { onBtAddFlashCard(); }}, .style = style}));
    _btAdd->addIcon(
        bridge->getIcon(Icons::ICONNEWITEM, BaseStyles::colorBlue),
        {.checkedIcon = bridge->getIcon(Icons::ICONNEWITEM, BaseStyles::colorYellow), .toggleOnMouseMove = true});
    _btAdd->setName("addCard");
    _btAdd->setPosition(WIDTH - ZdButton::DEFAULT_HEIGHT - 12, HEIGHT - ZdButton::DEFAULT_HEIGHT - 12);
}

Ref<FlashCardCombiPreview> FlashCardCreateCombiView::onBtAddFlashCard()
{
    const auto row = make<FlashCardCombiPreview>(
        _tool, _withText, Callback<void(const Ref<FlashCardCombiPreview>&)>{this, &FlashCardCreateCombiView::removeRow},
        Callback<void(const Ref<FlashCardCombiPreview>&)>{this, &FlashCardCreateCombiView::selectRow});
    row->setX(6);
    // The slot is 76 + 10 = 86 high, which leaves a gap of 10 under each row, so the 294 high
    // window shows a little over three rows.
    _column->addMC(row, {.constrainHeight = row->height() + 10});
    _rows.push_back(row);
    // Comes before the test of the scroll bar, so that the test takes the new row into account.
    _scroll->update();
    if (_scroll->scrollBar() && _scroll->scrollBar()->active())
        _scroll->scrollToYValue(1, true, 1s);
    return row;
}

void FlashCardCreateCombiView::selectRow(const Ref<FlashCardCombiPreview>& row)
{
    // Visits the whole list, so the row selected before loses its highlight in the same pass.
    for (const auto& each : _rows)
        each->updateView(each == row);
}

void FlashCardCreateCombiView::removeRow(const Ref<FlashCardCombiPreview>& given)
{
    // Held here, as the row handed in may be the list's own entry, which erasing it moves on to the next row.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is the point
    const Ref<FlashCardCombiPreview> row = given;
    const auto found = std::ranges::find(_rows, row);
    // A row that has already left the list is ignored, so it is not destroyed a second time from
    // here.
    if (found == _rows.end())
        return;
    _rows.erase(found);
    _column->removeMC(row);
    row->removeFromParent();
    _scroll->update();
    if (!_scroll->scrollBar() || !_scroll->scrollBar()->active())
        _scroll->scrollToYValue(0, true, 1s);
    // Comes last, when the list, the column and the display have let go of the row and the local
    // Ref still holds it. A picture still awaited is reported as not loaded at this point.
    row->destroy();
}

void FlashCardCreateCombiView::reset()
{
    // Ends because removeRow erases the entry it is given, so the list shrinks by one each time.
    while (!_rows.empty())
        removeRow(_rows.front());
}

std::vector<CardRow> FlashCardCreateCombiView::saveData() const
{
    std::vector<CardRow> rows;
    rows.reserve(_rows.size());
    for (const auto& row : _rows)
        rows.push_back(row->saveData());
    return rows;
}

void FlashCardCreateCombiView::loadData(const std::vector<CardRow>& rows)
{
    // Existing rows stay: loading 3 rows into a list of 2 gives 5. Call reset() first to replace
    // them.
    for (const CardRow& row : rows)
        onBtAddFlashCard()->loadData(row);
}

void FlashCardCreateCombiView::activateListeners(bool on)
{
    _scroll->activateListeners(on);
}

void FlashCardCreateCombiView::destroy()
{
    // _rows is emptied before the first row is destroyed, so a call back into this view meanwhile
    // finds no half-destroyed rows.
    for (const auto& row : std::exchange(_rows, {}))
        row->destroy();
    destroyAndReset(_btAdd, _column, _scroll);
    removeChildren();
}

} // namespace vistrel::flashcards
