// The parsing tool's menu bar, the flyouts that choose the signs, and the sign panel that they fill.
#include "tools/ontleden/ParsingTool.h"

#include "core/log/Logger.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "tools/ontleden/rules/SignTypes.h"
#include "tools/ontleden/view/SentenceBlock.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"
#include "widgets/ui/scrolling/ZdScrollWindow.h"

namespace vistrel::ontleden {

namespace {

// The frame runs from y 5 to 355 and the panel from 362 to 482, which leaves 7 between them.
constexpr QRectF FRAME{5, 5, 840, 350};
constexpr QRectF PANEL{5, 362, 840, 120};
constexpr QPointF COLUMN_OFFSET{3, 2};
// The width also serves panelSignMoved() as the width over which a block can be hit.
constexpr QSizeF SCROLL_VIEW{797, 320};
constexpr Rgb CAPTION_COLOR = 0x2A65AB;
constexpr double SLOT_GAP = 2, PANEL_INSET = 12;
constexpr double ICON_BUTTON = 27, MENU_GAP = 4;

const DrawRoundedBox::Outlined BOX_LOOK{.fillColor = BaseStyles::colorWhite};

} // namespace

// Menu and flyouts -----------------------------------------------------------------------------------------------

void ParsingTool::buildMenu()
{
    _buttons = _menu->addChild(make<XRow>(0, 8));
    _buttons
        ->addMC(make<ZdButton>(
            ZdButton::Options{.label = lang->get("nieuw"), .width = 100, .onClick = {this, &ParsingTool::restart}}))
        ->setName(QStringLiteral("ontledenRestart"));
    // Made here and not in settingsContent(), which only places it. The box has to exist before
    // either flyout branch below runs, and linesToggled() and settingsString() read it for both
    // bar types.
    _lineCheckbox = make<ZdCheckbox>(lang->get("linen_zichtbaar"), Callback<void()>(this, &ParsingTool::linesToggled));
    _lineCheckbox->setTextWidth(130);
    _lineCheckbox->setName(QStringLiteral("ontledenLines"));

    double right = getMenuRightPosition() - ICON_BUTTON + MENU_OFFSET - 12;
    _settingsButton = _menu->addChild(
        make<ZdButton>(ZdButton::Options{.width = ICON_BUTTON,
                                         .icon = toolBridge->getIcon(Icons::ICONSETTINGS),
                                         .onClick = {this, [this] { _settings->toggleVisibility(); }}}));
    _settingsButton->setName(QStringLiteral("ontledenSettings"));
    if (const auto info = _menu->find<ZdButton>(QStringLiteral("info"))) {
        // The info button moves to the left of the settings button: with the latter at x 700, it
        // comes at 700 - 27 - 4 = 669.
        info->setX(right - ICON_BUTTON - MENU_GAP);
        if (_variant.libraryInfoButton) {
            const auto picture = assetLibrary->instanceClip(_variant.prefix + "_icon_info_button");
            picture->setWidth(ICON_BUTTON);
            picture->setHeight(ICON_BUTTON);
            info->addIcon(picture);
        }
    }
    _settingsButton->setX(right);

    if (_variant.barType == 1) {
        // Filled before the flyout contents are built, because those write their check boxes into
        // these entries. Entry 0 holds the sentence parts and entry 1 the word classes, the same
        // order as the flyouts and mode buttons below.
        _choices = {{.firstType = FIRST_SENTENCE_PART}, {.firstType = FIRST_WORD_CLASS}};
        _settings = addFlyout(settingsContent(), lang->get("instellingen"), 160);
        const auto parts = addFlyout(sentencePartContent(), lang->get("redekundig"), 180);
        const auto classes = addFlyout(wordClassContent(), lang->get("taalkundig"), 420);
        _signFlyouts = {parts, classes};
        for (int mode = 0; mode < 2; ++mode) {
            const auto flyout = _signFlyouts[mode];
            _modeButtons[mode] = _buttons->addMC(
                make<ZdButton>(ZdButton::Options{.label = lang->get(mode == 0 ? "redekundig" : "taalkundig"),
                                                 .width = 100,
                                                 .onClick = {this, [flyout] { flyout->toggleVisibility(); }}}),
                {.attached = flyout});
            _modeButtons[mode]->setName(mode == 0 ? QStringLiteral("redekundig") : QStringLiteral("taalkundig"));
        }
        // _tool starts at 1, the sentence parts, so their button is the visible one until
        // modeChanged() swaps the two.
        _modeButtons[1]->setVisible(false);
        _buttons->positionObjects();
        _settings->setShiftBackX(-75);
    } else {
        _choices = {{.firstType = FIRST_CHOSEN_SECONDARY}};
        _settings = addFlyout(settingsContent(), lang->get("instellingen"), 200);
        _settings->setShiftBackX(-95);
    }
    _settings->getRectangleFrom(_settingsButton);
    _settings->setName(QStringLiteral("settingsFlyout"));
}

Ref<ZdFlyoutArea> ParsingTool::addFlyout(const Ref<Sprite>& content, const QString& title, double width)
{
    const auto flyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{
        .content = content, .titleBar = true, .title = title, .closeButton = true, .divider = true}));
    flyout->setWindowWidth(width);
    return flyout;
}

Ref<ZdCheckbox> ParsingTool::addChoiceBox(Choice& choice, int index, const QString& label)
{
    // The place of a box in the list fixes its sign: type = firstType + index. rebuildPanel() and
    // the saved settings count on that order, so boxes must be added in order of type. The caller
    // still has to put the box on display.
    const auto box = make<ZdCheckbox>(label, Callback<void()>(this, &ParsingTool::choiceChanged));
    box->setName(QString("box%1").arg(choice.firstType + index));
    choice.boxes.push_back(box);
    return box;
}

Ref<Sprite> ParsingTool::settingsContent()
{
    const auto column = make<YColumn>(0, 6);
    column->addMC(_lineCheckbox);
    if (_variant.barType == 1) {
        _modes = make<ZdRadioGroup>(Callback<void()>(this, &ParsingTool::modeChanged));
        for (const char* key : {"redekundig_ontleden", "taalkundig_benoemen"}) {
            const auto radio = column->addMC(make<ZdRadioButton>(lang->get(key)));
            radio->setName(key);
            _modes->addItem(radio);
        }
        // At this moment neither the mode buttons nor the panel have been made, which is why
        // modeChanged() tests for both.
        _modes->selectItem(0);
        return column;
    }
    Choice& choice = _choices.front();
    choice.all =
        column->addMC(make<ZdCheckbox>(lang->get("alle_tekens"), Callback<void()>(this, [this] { allToggled(0); })));
    choice.all->setTextWidth(150);
    choice.all->setName(QStringLiteral("ontledenAll"));
    // All boxes are made before the grid, so the list runs by type while the rows below take one
    // box from each half. They get no label, as a drawn preview of the sign stands beside each.
    for (int index = 0; index < CHOSEN_SECONDARY; ++index)
        addChoiceBox(choice, index, {});
    constexpr double COLUMN = 100, PREVIEW_X = 28;
    for (int row = 0; row < CHOSEN_SECONDARY / 2; ++row) {
        const auto line = column->addMC(make<Sprite>());
        for (int side = 0; side < 2; ++side) {
            // Fills the grid by columns: row 0 holds box 0 on the left and box CHOSEN_SECONDARY /
            // 2 on the right.
            const int index = row + side * CHOSEN_SECONDARY / 2;
            const int type = FIRST_CHOSEN_SECONDARY + index;
            line->addChild(choice.boxes[index])->setX(side * COLUMN);
            // Line marks are drawn lower than the other signs, at y 8 instead of -3. The width
            // changes one type earlier: type 10 is 25 wide, type 11 is 45 wide but still at -3,
            // and type 12 is 45 wide at 8.
            const bool lineMark = type >= 12;
            const auto preview = line->addChild(make<Sprite>());
            preview->addChild(make<ParsingSign>(_variant, assetLibrary,
                                                SignFields{.type = type,
                                                           .y1 = lineMark ? 8 : -3,
                                                           .x2 = type <= 10 ? 25 : 45,
                                                           .y2 = lineMark ? 8 : -3,
                                                           .brushSize = 2}));
            preview->setPosition(side * COLUMN + PREVIEW_X + 6, lineMark ? 2 : 3);
            preview->setName(QString("preview%1").arg(type));
            preview->setButtonMode(true);
            // The preview works as a larger target for its box. The box is switched from code
            // here, so the panel is rebuilt explicitly. The index is captured rather than the box,
            // which is looked up at the click.
            preview->addEventListener(MouseEvent::MOUSE_UP, {this, [this, index](MouseEvent& event) {
                                                                 event.stopPropagation();
                                                                 const auto& box = _choices.front().boxes.at(index);
                                                                 box->setSelected(!box->selected());
                                                                 rebuildPanel();
                                                             }});
            _previews.push_back(preview);
        }
    }
    return column;
}

Ref<Sprite> ParsingTool::sentencePartContent()
{
    const auto column = make<YColumn>(0, 6);
    Choice& choice = _choices[0];
    choice.all =
        column->addMC(make<ZdCheckbox>(lang->get("alle_tekens"), Callback<void()>(this, [this] { allToggled(0); })));
    choice.all->setTextWidth(150);
    choice.all->setName(QStringLiteral("ontledenAll"));
    // The title keys start with the sentence parts and go on with the word classes, so here the
    // index is used as it is, while wordClassContent() adds SENTENCE_PARTS.
    for (int index = 0; index < SENTENCE_PARTS; ++index)
        column->addMC(addChoiceBox(choice, index, lang->get(PRIMARY_TITLE_KEYS.at(index))))->setTextWidth(150);
    return column;
}

Ref<Sprite> ParsingTool::wordClassContent()
{
    const auto content = make<Sprite>();
    Choice& choice = _choices[1];
    choice.all = content->addChild(
        make<ZdCheckbox>(lang->get("alle_tekens"), Callback<void()>(this, [this] { allToggled(1); })));
    choice.all->setTextWidth(180);
    choice.all->setName(QStringLiteral("ontledenAll"));
    constexpr int PER_COLUMN = 9;
    for (int index = 0; index < WORD_CLASSES; ++index) {
        const auto box =
            content->addChild(addChoiceBox(choice, index, lang->get(PRIMARY_TITLE_KEYS.at(SENTENCE_PARTS + index))));
        box->setTextWidth(180);
        // Nine boxes to a column, below the "all" box: index 10 falls in column 1, row 1, and so
        // stands at x 210, y 25 + 25 = 50.
        const int column = index / PER_COLUMN, row = index % PER_COLUMN;
        box->setPosition(column * 210.0, 25 + row * 25.0);
    }
    return content;
}

void ParsingTool::allToggled(int index)
{
    Choice& choice = _choices.at(index);
    // Copies the state of the "all" box to every box of its choice, on or off. restart() uses this
    // to clear the signs, after it has switched the "all" box off.
    for (const auto& box : choice.boxes)
        box->setSelected(choice.all->selected());
    rebuildPanel();
}

void ParsingTool::choiceChanged()
{
    rebuildPanel();
}

void ParsingTool::modeChanged()
{
    // The radio buttons count from 0 and _tool from 1: id 1 gives tool 2, the word classes, and
    // every other id gives tool 1.
    _tool = _modes->selectedId() == 1 ? 2 : 1;
    // Selecting the first radio button while the menu is being built can come here before the
    // buttons exist.
    if (_modeButtons[0]) {
        _modeButtons[0]->setVisible(_tool == 1);
        _modeButtons[1]->setVisible(_tool == 2);
        _buttons->positionObjects();
    }
    if (_panelContent)
        rebuildPanel();
}

void ParsingTool::turnOffSetting()
{
    // Only flyouts that are open are closed. With bar type 2 this list is empty and the settings
    // flyout is the only one.
    for (const auto& flyout : _signFlyouts) {
        if (flyout->visibleStatus())
            flyout->close();
    }
    if (_settings && _settings->visibleStatus())
        _settings->close();
}

void ParsingTool::linesToggled()
{
    // Kept in a field as well, since appendBlock() hands it to blocks that are made later.
    _lineOn = _lineCheckbox->selected();
    for (const auto& block : _blocks)
        block->setBGLine(_lineOn);
}

// Work area and panel --------------------------------------------------------------------------------------------

void ParsingTool::buildWorkArea()
{
    _frame = _app->addChild(make<Sprite>());
    DrawRoundedBox::doDraw(_frame->graphics(), FRAME, BOX_LOOK);
    // The blocks are not children of the frame, so a press on them does not pass through here;
    // appendBlock() gives each block the same listener. This one serves the empty space around
    // them.
    _frame->addEventListener(MouseEvent::MOUSE_DOWN, {this, &ParsingTool::pressed});
    _scrollArea = _app->addChild(make<Sprite>());
    _scrollArea->setPosition(FRAME.topLeft() + COLUMN_OFFSET);
    _column = _scrollArea->addChild(make<Sprite>());
    _scroll = _scrollArea->addChild(make<ZdScrollWindow>(
        ZdScrollWindow::Options{.content = _column, .view = {{0, 0}, SCROLL_VIEW}, .scrollBarOffset = 5}));
    _panel = _app->addChild(make<Sprite>());
    DrawRoundedBox::doDraw(_panel->graphics(), PANEL, BOX_LOOK);
    _panelContent = _panel->addChild(make<Sprite>());
    _panelContent->setPosition(PANEL.topLeft());
    // Comes last: it fills _panelContent, and it needs the choices that buildMenu() has set up.
    rebuildPanel();
}

ParsingTool::Choice& ParsingTool::currentChoice()
{
    // The second choice exists only with bar type 1, so the bar type is tested along with the
    // mode; with bar type 2 the answer is entry 0.
    return _choices.at(_variant.barType == 1 && _tool == 2 ? 1 : 0);
}

void ParsingTool::rebuildPanel()
{
    // The draggable holders are destroyed one by one before the panel is emptied; captions are no
    // holders and are simply removed.
    for (const auto& child : _panelContent->children()) {
        if (const auto holder = child.as<SimpleDraggableSprite>())
            holder->destroy();
    }
    _panelContent->removeChildren();
    Choice& choice = currentChoice();
    // Sign 1 is offered whatever is ticked, and sign 2 as well with bar type 2. The ticked signs
    // follow in order of type.
    std::vector<int> types{1};
    if (_variant.barType == 2)
        types.push_back(2);
    for (int index = 0; index < int(choice.boxes.size()); ++index) {
        if (choice.boxes[index]->selected())
            types.push_back(choice.firstType + index);
    }
    const bool primary = _variant.barType == 1;
    const bool captions = primary && _tool == 1;
    // The number of signs in the first row: 6 for sentence parts, 10 for word classes and 11 with
    // bar type 2. Eleven slots of 70 with gaps of 2 end at x 12 + 11 * 72 = 804, inside the
    // panel's 840.
    const int firstRow = primary ? (_tool == 1 ? 6 : 10) : 11;
    // The width reserved for a sign. Sentence parts need different widths because their captions
    // differ in length; the other two panels have no captions and use nearly even slots.
    const auto slot = [&](int type) -> double {
        if (!primary)
            return 70;
        if (_tool == 2)
            return type == 1 ? 63 : 75;
        switch (type) {
        case 1:
            return 60;
        case 2:
        case 3:
        case 11:
            return 100;
        case 6:
        case 8:
            return 140;
        default:
            return 155;
        }
    };
    double x = PANEL_INSET;
    for (int place = 0; place < int(types.size()); ++place) {
        // x goes back to the left once, so there are two rows, and every sign from this place on
        // goes in the second.
        if (place == firstRow)
            x = PANEL_INSET;
        const int type = types[place];
        // Rows with captions start higher, at 14 and 66 instead of 22 and 72, which leaves room
        // for the text under each sign. Line marks are set 20 lower, so one in the second row
        // without captions comes at 92.
        const double rowY = place < firstRow ? (captions ? 14 : 22) : (captions ? 66 : 72);
        const double lower = isLineMark(_variant, type) ? 20 : 0;
        const double width = slot(type);
        const double span = panelSpan(_variant, type);
        std::optional<QString> caption;
        // Sign 1 has no title key; the keys begin at FIRST_SENTENCE_PART.
        if (captions && type > 1)
            caption = lang->get(PRIMARY_TITLE_KEYS.at(type - FIRST_SENTENCE_PART));
        // Centres the sign in its slot: one of span 40 in a slot of 70 starts 15 from the slot's
        // left edge.
        placePanelSign(type, x + (width - span) / 2, rowY + lower, caption);
        x += width + SLOT_GAP;
    }
    // The "all" box follows the others: ticking the last open box switches it on and unticking any
    // box switches it off. Only the choice now on the panel is brought up to date.
    choice.all->setSelected(std::ranges::all_of(choice.boxes, [](const auto& box) { return box->selected(); }));
}

void ParsingTool::placePanelSign(int type, double x, double y, std::optional<QString> caption)
{
    const auto holder = _panelContent->addChild(
        make<SimpleDraggableSprite>(DragOptions{.objectSettings = {{"status", 0}},
                                                .pickupFunction = {this, &ParsingTool::panelSignPicked},
                                                .moveFunction = {this, &ParsingTool::panelSignMoved},
                                                .dropFunction = {this, &ParsingTool::panelSignDropped}}));
    // The sign is drawn from the holder's own origin over its full span, so the holder's position
    // is the sign's left end.
    holder->addChild(make<ParsingSign>(
        _variant, assetLibrary,
        SignFields{.type = type, .x2 = panelSpan(_variant, type), .brushSize = _variant.panelBrushSize}));
    holder->setPosition(x, y);
    holder->setName(QString("sign%1").arg(type));
    if (!caption)
        return;
    const auto label = _panelContent->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{
        .text = *caption, .size = BaseStyles::fontSize12, .color = CAPTION_COLOR, .width = 160}));
    // The caption is centred under the sign: with the sign at x 100, a span of 40 and a label 60
    // wide, it starts at 100 + 20 - 30 = 90. It is a child of the panel and not of the holder, so
    // it stays behind when the sign is dragged.
    label->setPosition(x + panelSpan(_variant, type) / 2.0 - label->width() / 2, y + 26);
}

void ParsingTool::panelSignPicked(const Ref<DragItem>& holder)
{
    turnOffSetting();
    holder->raise();
    // Remembers the sign's place on the panel, to which panelSignDropped() returns it. The hit and
    // the moved flag are cleared here, so that a press without a move adds nothing to a sentence.
    _keep = holder->position();
    _movedThisDrag = false;
    _hitBlockId = -1;
}

void ParsingTool::panelSignMoved(const Ref<DragItem>& holder)
{
    holder->raise();
    _movedThisDrag = true;
    _hitBlockId = -1;
    const Ref<Stage> root = stage();
    // The sign and the blocks have different parents, and the blocks scroll, so both rectangles
    // are taken in the coordinates of the stage before they are compared.
    const QRectF dragged = holder->getBounds(root);
    for (int index = 0; index < int(_blocks.size()); ++index) {
        const auto& block = _blocks[index];
        // Every block is cleared on each move, also those after a hit, so the loop does not stop
        // early. When the sign overlaps two blocks, the later and therefore lower one is taken.
        block->markColorBlocks(-1);
        block->visibleIcon(false);
        const QRectF area =
            block->concatenatedMatrix().mapRect(QRectF(0, 0, SCROLL_VIEW.width(), block->layoutHeight()));
        if (area.intersects(dragged))
            _hitBlockId = index;
    }
    if (_hitBlockId >= 0)
        _blocks.at(_hitBlockId)->markColor(holder);
}

void ParsingTool::panelSignDropped(const Ref<DragItem>& holder)
{
    // The index dates from the last move, so it is checked against the present number of blocks
    // before use.
    if (_movedThisDrag && _hitBlockId >= 0 && _hitBlockId < int(_blocks.size())) {
        const auto block = _blocks.at(_hitBlockId);
        if (block->addNewFigure(holder))
            _scroll->setAbsoluteY(COLUMN_TOP - block->y());
        block->markColorBlocks(-1);
    }
    _hitBlockId = -1;
    _movedThisDrag = false;
    // Hit or miss, the holder goes back to its place, so the panel keeps offering the sign.
    holder->setPosition(_keep);
}

} // namespace vistrel::ontleden
