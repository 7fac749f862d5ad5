/*
 * Lays out the score and a scrolling list of answers at the left and a clipped frame for the map
 * at the lower right. setData() corrects the total, writes the score and rebuilds the rows, which
 * layOutRows() then stacks at the width that is left. A press on a row goes to showAnswer(), which
 * colours that row and has the map controller show the answer's places. Rows and answers share
 * their indexes, so both lists have to be filled together and in the same order. Only the score
 * goes into the saved state.
 */
#include "tools/topo2/views/TopoPracticeAnswerView.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/topo2/logic/MapController.h"
#include "tools/topo2/logic/TopoController.h"
#include "tools/topo2/models/TopoPracticeAnswerModel.h"
#include "tools/topo2/views/MapItem.h"
#include "tools/topo2/views/TopoSlideMenuView.h"
#include "tools/topo2/views/TopoViewController.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

#include <cmath>

namespace vistrel {

namespace {

// LIST_TOP clears the score above it: the subtitle starts at 14 + 34 = 48 and is 40 high, so it
// ends at 88, and the list begins at 92. ROW is the least height of a row, not a fixed one.
constexpr double MARGIN = 14, ROW = 24, LIST_TOP = 92, NAME_LEFT = 24;
/// The texts and the list start right of the settings tab at the left edge.
constexpr double LEFT = TopoSlideMenuView::TAB_WIDTH + MARGIN;

} // namespace

TopoPracticeAnswerView::TopoPracticeAnswerView(TopoViewController& views, double width, double height)
    : _views(views), _height(height)
{
    setName("practiceAnswerView");
    graphics().beginFill(0xEFF4F9);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    const TopoController& engine = views.topoController();
    _title = addChild(make<TextField>(TextField::Options{.text = engine.text("practiceAnswerTitle"),
                                                         .format = BaseStyles::h1TextFormat().with({.size = 22}),
                                                         .autoSize = AutoSize::Left,
                                                         .mouseEnabled = false}));
    _title->setPosition(LEFT, MARGIN);
    _subtitle = addChild(make<TextField>(
        TextField::Options{.format = BaseStyles::uiTextFormatRegular().with({.size = 14, .color = 0x333333}),
                           .width = width - LEFT - MARGIN,
                           .height = 40,
                           .multiline = true,
                           .wordWrap = true,
                           .mouseEnabled = false}));
    _subtitle->setName("practiceFinishSubTitle");
    _subtitle->setPosition(LEFT, MARGIN + 34);

    const double mapWidth = TopoController::WIDTH * MAP_SCALE, mapHeight = TopoController::HEIGHT * MAP_SCALE;
    const QRectF frame(width - MARGIN - mapWidth, height - MARGIN - mapHeight, mapWidth, mapHeight);
    // Drawn 2 further out on each side than the map's frame, as wide as its border, so that the
    // map does not cover the border.
    DrawRoundedBox::drawContentBox(graphics(), frame.adjusted(-2, -2, 2, 2), {.rounding = 8, .borderWidth = 2});
    _maskedContent->setName("maskedContent");
    _maskedContent->setPosition(frame.topLeft());
    // Clips the map to the frame: what is panned or scaled beyond it stays out of the list and the
    // texts.
    _maskedContent->setScrollRect(QRectF(0, 0, mapWidth, mapHeight));
    _listWidth = frame.left() - 8 - LEFT;
    _scroll =
        addChild(make<ZdThrowScroll>(ZdThrowScroll::Options{.content = _list,
                                                            .bounds = {0, 0, _listWidth, height - LIST_TOP - MARGIN},
                                                            .drawBackground = false,
                                                            .useScrollBar = true,
                                                            .useThrow = false}));
    _scroll->setName("answerList");
    _scroll->setPosition(LEFT, LIST_TOP);
    _scroll->activateListeners(true);
}

QString TopoPracticeAnswerView::subtitle() const
{
    return _subtitle->text();
}

void TopoPracticeAnswerView::setData(const std::vector<Ref<TopoPracticeAnswerModel>>& answers, int good, int total)
{
    _answers = answers;
    _good = good;
    // The total can't fall below the right answers or the listed ones: with 3 right of 5 but 7
    // answers listed, it becomes 7.
    _total = std::max({total, good, int(answers.size())});
    // No row is chosen after new data; the map is left as it is until showAnswer() is called.
    _shown = -1;
    QString text = _views.topoController().text("practiceFinishSubTitle");
    text.replace("[nrGood]", QString::number(good)).replace("[nrTotal]", QString::number(_total));
    _subtitle->setText(text);
    // The exchange empties `_rows` before the new rows are added, so that their indexes start at 0
    // again, in step with `_answers`.
    for (const auto& row : std::exchange(_rows, {}))
        _list->removeChild(row);
    const auto bridge = ToolAppBase::toolBridge;
    for (std::size_t index = 0; index < answers.size(); ++index) {
        const auto& answer = answers[index];
        const auto row = _list->addChild(make<Sprite>());
        row->setName(QString("answer%1").arg(index));
        const auto icon = row->addChild(bridge->getIcon(answer->right() ? Icons::ICONCHECK : Icons::ICONCLOSE,
                                                        answer->right() ? 0x8BC472 : 0xF76E54));
        icon->setScale(0.7);
        // An answer can lack its right item; its row then stays in the list with an empty name,
        // which keeps the indexes matching. The name gets no width here: layOutRows() sets it and
        // reads the height that follows.
        const auto asked = answer->rightItem();
        row->addChild(make<TextField>(TextField::Options{
                          .text = asked ? asked->text() : QString(),
                          .format = BaseStyles::uiTextFormatRegular().with({.size = 13, .color = 0x1A1A1A}),
                          .autoSize = AutoSize::Left,
                          .multiline = true,
                          .wordWrap = true,
                          .mouseEnabled = false}))
            ->setName("answerName");
        // The handler keeps its own copy of the index, since it runs long after the loop has
        // ended.
        const int at = int(index);
        row->addEventListener(MouseEvent::CLICK, {this, [this, at](MouseEvent&) { showAnswer(at); }});
        _rows.push_back(row);
    }
    // The answers stand in one column beside the map; a name too long for it goes on over a second line, and a
    // list longer than the room scrolls, with its bar taking the column's right edge.
    const double room = _height - LIST_TOP - MARGIN;
    // The first pass, at full width, decides whether a bar is needed. The second makes the rows
    // narrower, which can add wrapped lines but not take them away, so the decision still holds.
    const bool scrolls = layOutRows(_listWidth) > room;
    if (scrolls)
        layOutRows(_listWidth - ThinScrollBar::THICKNESS);
    _scroll->updateDimensions({0, 0, scrolls ? _listWidth - ThinScrollBar::THICKNESS : _listWidth, room});
    _scroll->positionContent();
    _scroll->update();
}

// Runs twice for a long list, so it sets each place and fill anew rather than adding to what is
// there.
double TopoPracticeAnswerView::layOutRows(double width)
{
    double y = 0;
    for (const auto& row : _rows) {
        const auto name = row->getChildByName("answerName").as<TextField>();
        name->setWidth(width - NAME_LEFT - 6);
        name->setPosition(NAME_LEFT, 1);
        // A name 18 high needs 22 and gets the least height, 24; one of two lines, 34 high, gets
        // 38 and pushes the later rows down.
        const double height = std::max(ROW, name->height() + 4);
        row->setPosition(0, y);
        row->graphics().clear();
        // All but invisible, the fill makes the whole row take a press, also between the icon and
        // the name and right of a short name.
        row->graphics().beginFill(0xFFFFFF, 0.01);
        row->graphics().drawRect(0, 0, width - 6, height - 2);
        row->graphics().endFill();
        y += height;
    }
    return y;
}

void TopoPracticeAnswerView::showAnswer(int index)
{
    if (index < 0 || std::size_t(index) >= _answers.size())
        return;
    _shown = index;
    for (std::size_t row = 0; row < _rows.size(); ++row) {
        auto& graphics = _rows[row]->graphics();
        // Read before the clear, since the old fill is part of the row's bounds and would be
        // missing from them afterwards.
        const QRectF bounds = _rows[row]->getBounds(_rows[row]);
        graphics.clear();
        // The rows that are not chosen get the faint fill back, so that they can still be pressed
        // across their width.
        graphics.beginFill(int(row) == index ? 0xD6E6F5 : 0xFFFFFF, int(row) == index ? 1 : 0.01);
        graphics.drawRoundRect(bounds.x(), bounds.y(), bounds.width(), bounds.height(), 8, 8);
        graphics.endFill();
    }
    const auto map = _views.topoController().mapController();
    const auto answer = _answers[std::size_t(index)];
    map->showMapItems(answer);
    // Without a right item there is no place to bring into view, so the names and the window are
    // left alone.
    if (const auto item = answer->rightItem()) {
        map->toggleNames(true);
        // The map stands where the practice started; a right place outside that window comes into it.
        map->bringIntoView(item->x(), item->y());
    }
}

QJsonObject TopoPracticeAnswerView::saveState() const
{
    return {{"good", _good}, {"total", _total}};
}

void TopoPracticeAnswerView::loadState(const QJsonObject& data)
{
    // The answers are not kept, so only the score comes back.
    const auto count = [&data](const char* key) {
        const double value = data[key].toDouble();
        return std::isfinite(value) ? std::clamp(int(value), 0, 99999) : 0;
    };
    // No answers means no rows, also if some were listed before. The total is corrected here as
    // well: 5 right of a saved 3 comes back as 5 of 5.
    setData({}, count("good"), count("total"));
}

void TopoPracticeAnswerView::destroy()
{
    _answers.clear();
    _rows.clear();
    destroyAndReset(_scroll);
    removeChildren();
}

} // namespace vistrel
