/*
 * Draws the result list of a practice and leads from a line back to its exercise. The constructor
 * makes the fixed parts: background, title, panel and column headers. buildView() then fills the
 * panel and can be called again, since it first throws away the former rows, list and scroller.
 * The view keeps its own copy of the records, and a press on a row hands that copy with the row's
 * index to the controller.
 */
#include "tools/mab/views/finishView/MABFinishView.h"

#include "core/style/BaseStyles.h"
#include "toolFramework/IToolsIntface.h"
#include "tools/mab/MABDocClass_427.h"
#include "tools/mab/views/MABViewController.h"
#include "tools/mab/views/finishView/MABFinishRow.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

#include <cmath>
#include <limits>

namespace vistrel {

namespace {

// Ten rows just fit: the last one starts at 26 + 9 * 32 = 314 and its band ends at 345, inside the
// panel's 346.
constexpr double LEFT = 55, TITLE_Y = 41, PANEL_Y = 65, PANEL_WIDTH = 740, PANEL_HEIGHT = 346, ROW_X = 5, ROW_Y = 26,
                 ROW_STEP = 32, BAND = 31, HEADER_BAND = 25;

// Only the vertical place is settled here. The x of the sum and answer headers follows in
// buildView(), once there are rows to measure.
Ref<ZdLabelSizeColor> header(Sprite& panel, const QString& text)
{
    const auto label = panel.addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{
        .text = text, .size = BaseStyles::fontSize12, .color = BaseStyles::colorBlue, .width = 200}));
    label->setY(std::round((HEADER_BAND - label->height()) / 2));
    return label;
}

} // namespace

MABFinishView::MABFinishView(MABViewController& controller, double width, double height) : _controller(controller)
{
    setName("finishView");
    graphics().beginFill(BaseStyles::colorBlue);
    graphics().drawRoundRect(0, 0, width, height, 2, 2);
    graphics().endFill();
    const auto& doc = controller.doc();
    _title = addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{
        .text = doc.text("madeExercise"), .size = BaseStyles::fontSize18, .color = BaseStyles::colorWhite}));
    _title->setPosition(LEFT, TITLE_Y);
    _practiceName = addChild(make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.size = BaseStyles::fontSize18, .color = BaseStyles::colorBlue_25}));
    _practiceName->setName("practiceName");
    _panel->setPosition(LEFT, PANEL_Y);
    _panel->graphics().beginFill(BaseStyles::colorWhite);
    _panel->graphics().drawRect(0, 0, PANEL_WIDTH, PANEL_HEIGHT);
    _panel->graphics().endFill();
    _nr = header(*_panel, doc.text("nr"));
    _nr->setX(std::round(ROW_X + (31 - _nr->width()) / 2));
    _sum = header(*_panel, doc.text("sum"));
    _sum->setName("headerSum");
    _userAnswer = header(*_panel, doc.text("userAnswer"));
    _rightAnswer = header(*_panel, doc.text("rightAnswer"));
}

// Brings the view back to an empty panel. The members are emptied with std::exchange, so a second
// call, or a call before the first buildView(), finds nothing to do. The headers and _finishData
// stay.
void MABFinishView::clear()
{
    for (const auto& row : _rows)
        row->destroy();
    _rows.clear();
    if (_scroll)
        std::exchange(_scroll, {})->destroy();
    if (_list)
        std::exchange(_list, {})->removeFromParent();
}

void MABFinishView::buildView(const std::vector<MABFinishSumModel>& finishData, unsigned mode)
{
    // As clear() leaves _finishData alone, the argument may even be this view's own list.
    clear();
    _finishData = finishData;
    const bool scrolls = finishData.size() > FLAT_ROWS;
    const double rowWidth = scrolls ? 698 : 730;
    _list = make<Sprite>();
    _list->setName("finishList");
    const auto bridge = ToolAppBase::toolBridge;
    for (std::size_t index = 0; index < finishData.size(); ++index) {
        const auto& record = finishData[index];
        const double y = double(index) * ROW_STEP;
        if (index % 2 == 0) {
            _list->graphics().beginFill(BaseStyles::colorBlue_15);
            _list->graphics().drawRect(0, y, rowWidth, BAND);
            _list->graphics().endFill();
        }
        // The row turns its number back into an index, so the picked value points into
        // _finishData. The whole list goes along with it, not just the one record.
        const auto row = _list->addChild(make<MABFinishRow>(MABFinishRow::Options{
            .width = rowWidth,
            .number = QString::number(index + 1),
            .userAnswer = record.userAnswer,
            .rightAnswer = record.rightAnswer,
            .mark = record.right() ? bridge->getIcon(Icons::ICONCHECK, BaseStyles::colorGreen)
                                   : bridge->getIcon(Icons::ICONCLOSE, BaseStyles::colorRed),
            .onPress = {this, [this](int picked) { _controller.doSumLookback(_finishData, picked); }},
            .sum = mode == MABViewController::SOLVE_SUM ? record.sum : QString()}));
        row->setY(y);
        _rows.push_back(row);
    }
    if (scrolls) {
        // The scroller gets the list as its content, so the list is not added to the panel here.
        // It ends at 26 + 316 = 342, within the panel.
        _scroll = _panel->addChild(make<ZdThrowScroll>(
            ZdThrowScroll::Options{.content = _list, .bounds = {0, 0, 703, 316}, .useScrollBar = true}));
        _scroll->showTopAndBottomDivider(true, 5);
        _scroll->setPosition(ROW_X, ROW_Y);
        _scroll->activateListeners(true);
    } else {
        _panel->addChild(_list);
        _list->setPosition(ROW_X, ROW_Y);
    }
    // Each header stands a little right of the leftmost label of its column.
    const auto leftmost = [&](Ref<ZdLabelSizeColor> MABFinishRow::* label) {
        // The highest double stands for "no label found", as in the sum column outside SOLVE_SUM,
        // and then gives 0. Otherwise a label at 330 puts its header at 330 + 5 + 5 = 340, because
        // the row's x counts from the list, which itself starts at ROW_X.
        double x = std::numeric_limits<double>::max();
        for (const auto& row : _rows)
            if (const auto& found = (*row).*label)
                x = std::min(x, found->x());
        return x == std::numeric_limits<double>::max() ? 0.0 : x + ROW_X + 5;
    };
    _sum->setX(leftmost(&MABFinishRow::lblSum));
    _userAnswer->setX(leftmost(&MABFinishRow::lblUserAnswer));
    _rightAnswer->setX(leftmost(&MABFinishRow::lblRightAnswer));
    const auto& doc = _controller.doc();
    const bool withSums = mode == MABViewController::SOLVE_SUM;
    _sum->setVisible(withSums);
    _practiceName->setText(doc.text(withSums                           ? "finishSolveSum"
                                    : mode == MABViewController::COUNT ? "finishCountBlocks"
                                                                       : "finishAddBlocks"));
    _practiceName->setPosition(_title->x() + _title->width() + 5, _title->y());
    if (_scroll)
        _scroll->update();
}

void MABFinishView::activateListeners(bool state)
{
    // A list of ten rows or fewer has no scroller. The rows registered their own clicks when they
    // were made, and this does not switch them.
    if (_scroll)
        _scroll->activateListeners(state);
}

void MABFinishView::destroy()
{
    clear();
    _finishData.clear();
    removeChildren();
    removeFromParent();
}

} // namespace vistrel
