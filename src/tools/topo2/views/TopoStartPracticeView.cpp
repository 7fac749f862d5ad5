/*
 * Lays out a centred card with a check box per category in two columns, a box that ticks them all,
 * and a start button. The ticks in the boxes are the only record of the choice: changed() derives
 * the state of the select-all box and the start button from them. A category is known by its index
 * in categoryLanguages(), and that index is what gets saved, restored and handed to the practice.
 * Starting switches the view first and then sets up the practice with the chosen indices.
 */
#include "tools/topo2/views/TopoStartPracticeView.h"

#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "tools/topo2/logic/TopoController.h"
#include "tools/topo2/logic/TopoPracticeController.h"
#include "tools/topo2/views/TopoViewController.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"

#include <QJsonArray>
#include <cmath>

namespace vistrel {

namespace {

constexpr double CARD_WIDTH = 520, ROW = 30, COLUMN = 240;

} // namespace

TopoStartPracticeView::TopoStartPracticeView(TopoViewController& views, double width, double height) : _views(views)
{
    setName("startPracticeView");
    graphics().beginFill(0xEFF4F9);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    const TopoController& engine = views.topoController();
    const QStringList& names = engine.categoryLanguages();
    // Rounds up, so that an odd last name still gets a row: 7 names take 4 rows, and the card is
    // 150 + 4 * 30 + 70 = 340 high.
    const int rows = int((names.size() + 1) / 2);
    const double cardHeight = 150 + rows * ROW + 70;
    // The card keeps at least 10 from the top; when it is too tall to centre, it extends downwards
    // instead.
    const QRectF card((width - CARD_WIDTH) / 2, std::max(10.0, (height - cardHeight) / 2), CARD_WIDTH, cardHeight);
    DrawRoundedBox::drawContentBox(graphics(), card, {.rounding = 14, .borderWidth = 2});

    const auto title = addChild(make<TextField>(
        TextField::Options{.text = engine.text("startPracticeTitle"),
                           .format = BaseStyles::h1TextFormat().with({.size = 24, .align = TextAlign::Center}),
                           .width = CARD_WIDTH - 40,
                           .height = 34,
                           .mouseEnabled = false}));
    title->setName("startPracticeTitle");
    title->setPosition(card.x() + 20, card.y() + 22);
    const auto subtitle = addChild(make<TextField>(TextField::Options{
        .text = engine.text("startPracticeSubTitle"),
        .format = BaseStyles::uiTextFormatRegular().with({.size = 15, .color = 0x333333, .align = TextAlign::Center}),
        .width = CARD_WIDTH - 40,
        .height = 24,
        .mouseEnabled = false}));
    subtitle->setPosition(card.x() + 20, card.y() + 62);

    // The two columns take 480 of the card's 520, so the left edge lies 20 + 10 = 30 inside the
    // card.
    const double left = card.x() + (CARD_WIDTH - 2 * COLUMN) / 2 + 10, top = card.y() + 106;
    const auto assets = engine.assets();
    for (int index = 0; index < names.size(); ++index) {
        const auto box =
            addChild(make<ZdCheckbox>(names.at(index), Callback<void()>{this, &TopoStartPracticeView::changed}));
        box->setName(QString("practiceCategory%1").arg(index));
        box->setTextWidth(COLUMN - 60);
        // Fills row by row: index 3 lands in the right column (3 % 2 = 1) of the second row
        // (floor(1.5) = 1).
        const double x = left + (index % 2) * COLUMN + 24, y = top + std::floor(index / 2.0) * ROW;
        box->setPosition(x, y);
        // There may be fewer icons than names, or an icon without a clip in the assets; the box
        // then stands without one.
        if (index < engine.categoryIcons().size() && assets->hasDefinition(engine.categoryIcons().at(index)))
            addChild(assets->instanceClip(engine.categoryIcons().at(index)))->setPosition(x - 14, y + 9);
        _boxes.push_back(box);
    }
    _all =
        addChild(make<ZdCheckbox>(engine.text("selectAll"), Callback<void()>{this, [this] {
                                                                                 for (const auto& box : _boxes)
                                                                                     box->setChecked(_all->checked());
                                                                                 changed();
                                                                             }}));
    _all->setName("selectAll");
    _all->setTextWidth(COLUMN - 40);
    _all->setPosition(left + 24, top + rows * ROW + 10);
    _start = addChild(make<ZdButton>(ZdButton::Options{.label = engine.text("start"),
                                                       .height = 32,
                                                       .onClick = {this, &TopoStartPracticeView::start},
                                                       .autoSize = true,
                                                       .autoSizePadding = 40,
                                                       .multiLine = false,
                                                       .fontSize = 15}));
    _start->setName("start");
    _start->setPosition(card.right() - 20 - _start->buttonWidth(), card.bottom() - 20 - 32);
    // Comes last because changed() reaches through both _all and _start.
    changed();
}

std::vector<int> TopoStartPracticeView::chosen() const
{
    std::vector<int> indices;
    for (std::size_t index = 0; index < _boxes.size(); ++index)
        if (_boxes[index]->checked())
            indices.push_back(int(index));
    return indices;
}

void TopoStartPracticeView::choose(int index, bool on)
{
    // An index out of range is ignored.
    if (index >= 0 && std::size_t(index) < _boxes.size())
        _boxes[std::size_t(index)]->setChecked(on);
    changed();
}

void TopoStartPracticeView::changed()
{
    const auto picked = chosen();
    // Without the test for empty, a card with no categories would show select-all ticked, since 0
    // == 0.
    _all->setChecked(!_boxes.empty() && picked.size() == _boxes.size());
    _start->setButtonEnabled(!picked.empty());
}

void TopoStartPracticeView::start()
{
    const auto picked = chosen();
    // Guards direct calls too, which do not pass through the disabled button.
    if (picked.empty())
        return;
    _views.gotoView(TopoViewController::MAPPRACTICEVIEW);
    _views.topoController().topoPracticeController()->setupPractice(picked);
}

QJsonObject TopoStartPracticeView::saveState() const
{
    QJsonArray picked;
    for (const int index : chosen())
        picked.append(index);
    return {{"chosen", picked}};
}

void TopoStartPracticeView::loadState(const QJsonObject& data)
{
    // Data without the array leaves the present choice alone, whereas an empty array unticks
    // everything.
    if (!data["chosen"].isArray())
        return;
    for (const auto& box : _boxes)
        box->setChecked(false);
    // The range is checked on the double, before the conversion to an index. A fraction is cut
    // off, so 2.7 ticks box 2.
    for (const auto& index : data["chosen"].toArray())
        if (index.isDouble() && index.toDouble() >= 0 && index.toDouble() < double(_boxes.size()))
            _boxes.at(std::size_t(index.toDouble()))->setChecked(true);
    changed();
}

// Once this has run, changed() may no longer be called, as _all and _start are empty.
void TopoStartPracticeView::destroy()
{
    for (const auto& box : _boxes)
        box->destroy();
    _boxes.clear();
    _all = {};
    _start = {};
    removeChildren();
}

} // namespace vistrel
