/*
 * Builds the menu, settings and typing page of an equation tool and saves and restores its state.
 * A task ax+b = cx+d sits in _task, and the box counts in play sit in _counts. Both reNew and
 * loadTool bring a task in through showTask and then generateQC, so texts, boxes and written rows
 * stay in step. The settings checkboxes are the source of the mode flags, which setAll copies
 * before it shows either the balance or the typing page. A typed step runs from checkWriting to
 * showNext, which opens the following row. A state can be loaded only after appInit has built the
 * controls.
 */
#include "tools/wiskundeWeegschaal/WiskundeWeegschaalDocClass_572.h"

#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"

#include <QJsonArray>

namespace vistrel {

namespace {

constexpr double ICON_BUTTON = 27, MENU_GAP = 4;
constexpr Rgb RIGHT_COLOR = 0x66CC66, WRONG_COLOR = 0xFF4444, TYPING_COLOR = 0x666666;
constexpr Rgb FRAME = 0xC8D9EB;
constexpr double SETTINGS_WIDTH = 230;
// Limits a restored state twice: at most 60 boxes are put back per side, and their x is held
// within 10 * 60 = 600.
constexpr int MAX_REMOVED = 60;
// The order is that of the equation types, with index 0 for type 1. The length must match
// _typeButtons, since the menu reads both with the same index.
constexpr std::array KIND_EXAMPLES{" 1: 6x = 12", " 2: 6x = 4x+8", " 3: 6x+4 = 10", " 4: 6x+4 = 4x+8"};

// Returns -1 for a number outside 0 to high, and also for NaN, because both comparisons then fail.
// Fractions are cut off after the range test: with high 6, 4.8 gives 4 but 6.5 gives -1.
int boundedCount(const QJsonValue& value, int high)
{
    const double number = toNumber(value);
    return number >= 0 && number <= high ? int(number) : -1;
}

} // namespace

void registerWiskundeWeegschaal()
{
    TabletToolLoader::add<WiskundeWeegschaalDocClass_572>(572);
}

WiskundeWeegschaalDocClass_572::WiskundeWeegschaalDocClass_572()
{
    _languageType = "xml";
    _checkForInfo = true;
}

// Returns a reference into _counts, so a caller can change the number in place. In ax+b = cx+d the
// left pan owns a and b, the right pan c and d.
int& WiskundeWeegschaalDocClass_572::count(Side side, Box type)
{
    return side == Side::Left ? (type == Box::X ? _counts.a : _counts.b) : (type == Box::X ? _counts.c : _counts.d);
}

// The same mapping as count, but read from the task itself: for 6x+4 = 4x+8 the right side gives 4
// for X and 8 for the other box type.
int WiskundeWeegschaalDocClass_572::keep(Side side, Box type) const
{
    return side == Side::Left ? (type == Box::X ? _task.a : _task.b) : (type == Box::X ? _task.c : _task.d);
}

// The order matters: setupWritten hangs its panel in _middlePanel, reNew fills the rows that
// setupWritten made, and setAll reads the checkboxes that setupToolMenu made. The first reNew
// therefore works with the default flags from the class.
void WiskundeWeegschaalDocClass_572::appInit()
{
    setupPage();
    setupWritten();
    setupToolMenu();
    reNew();
    setAll();
}

void WiskundeWeegschaalDocClass_572::setupToolMenu()
{
    _buttons = _menu->addChild(make<XRow>(0, 8));
    _buttons
        ->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("nieuw"),
                                                 .width = 100,
                                                 .onClick = {this, &WiskundeWeegschaalDocClass_572::opnieuwClicked}}))
        ->setName("nieuw");
    _buttons->positionObjects();
    const double right = getMenuRightPosition() - ICON_BUTTON + MENU_OFFSET - 12;
    // The click handler looks up _settings when it runs, so the button can be made before the
    // flyout, which in turn needs the button for its placement.
    _settingsButton = _menu->addChild(
        make<ZdButton>(ZdButton::Options{.width = ICON_BUTTON,
                                         .height = ICON_BUTTON,
                                         .icon = toolBridge->getIcon(Icons::ICONSETTINGS),
                                         .onClick = {this, [this] { _settings->toggleVisibility(); }}}));
    _settingsButton->setName("settingsButton");
    _settingsButton->setX(right);
    // The info button is optional. When present it lands 27 + 4 = 31 to the left of the settings
    // button.
    if (const auto info = _menu->find<ZdButton>("info"))
        info->setX(right - ICON_BUTTON - MENU_GAP);

    const auto column = _settingsColumn = make<YColumn>(0, 6);
    const auto box = [&](const char* key, const char* name, Callback<void()> onClick) {
        const auto made = column->addMC(make<ZdCheckbox>(lang->get(key), std::move(onClick)));
        made->setName(name);
        made->setTextWidth(170);
        // Starts checked to agree with the mode flags, which start as true; setAll would otherwise
        // switch the modes off at startup.
        made->setSelected(true);
        return made;
    };
    const Callback<void()> all{this, &WiskundeWeegschaalDocClass_572::setAll};
    _checboxBalans = box("balans", "checboxBalans", all);
    _checboxSchalenVullen =
        box("schalen", "checboxSchalenVullen", {this, &WiskundeWeegschaalDocClass_572::setAutoFill});
    _checboxDisplay = box("display", "checboxDisplay", all);
    _checboxMemo = box("memo", "checboxMemo", all);
    const auto divider = column->addMC(make<Sprite>());
    divider->setName("settingsDivider");
    divider->graphics().lineStyle(1, FRAME);
    divider->graphics().moveTo(0, 5);
    divider->graphics().lineTo(200, 5);
    divider->graphics().lineStyle();
    // The fully transparent rectangle gives the thin line a drawn area 10 high, so the column has
    // a height to lay out around it.
    divider->graphics().beginFill(0, 0);
    divider->graphics().drawRect(0, 0, 200, 10);
    divider->graphics().endFill();
    column->addMC(make<ZdLabelSizeColor>(lang->get("sort_vergelijking"), 13, 0x004067));
    _checkBoxGroup = make<ZdRadioGroup>(Callback<void()>{this, &WiskundeWeegschaalDocClass_572::setType});
    for (std::size_t kind = 0; kind < _typeButtons.size(); ++kind) {
        _typeButtons.at(kind) = column->addMC(make<ZdRadioButton>(lang->get("type") + KIND_EXAMPLES.at(kind)));
        _typeButtons.at(kind)->setName(QString("checkboxType%1").arg(kind + 1));
        _checkBoxGroup->addItem(_typeButtons.at(kind));
    }
    // Selecting an item from code can run setType just as a click does. The flag keeps that from
    // drawing a new task while the menu is still being built.
    _selectingType = true;
    // Group items count from 0 and equation types from 1, so the default type 2 selects item 1.
    _checkBoxGroup->selectItem(_functionType - 1);
    _selectingType = false;
    _settings = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = column,
                                                                         .direction = ZdFlyoutArea::Direction::Up,
                                                                         .titleBar = true,
                                                                         .title = lang->get("instellingen"),
                                                                         .closeButton = true,
                                                                         .divider = true}));
    _settings->setWindowWidth(SETTINGS_WIDTH);
    _settings->getRectangleFrom(_settingsButton);
    _settings->setShiftBackX(-95);
    _settings->setName("settingsFlyout");
}

void WiskundeWeegschaalDocClass_572::setupWritten()
{
    _balansPanel2 = _middlePanel->addChild(createPanel(20, 50, 510, 430, true, FRAME));
    _balansPanel2->setName("balansPanel2");
    _balansPanel2->addChild(make<ZdLabelSizeColor>(lang->get("probeer_maar_eens"), 18, 0x004067))->setPosition(14, 10);
    _rightPanel2 = _app->addChild(createPanel(570, 0, 230, 500, true, FRAME));
    _rightPanel2->setName("rightPanel2");
    _rightPanel2->addChild(make<ZdLabelSizeColor>(lang->get("zo_schrijf_je_het_op"), 16, 0x004067))
        ->setPosition(12, 10);
    _labelTask = _rightPanel2->addChild(make<ZdLabelSizeColor>(QString(), 20, 0x004067));
    _labelTask->setPosition(12, 44);
    _labelTask->setName("labelC0");
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        WrittenRowView& view = _rows.at(index);
        // The handlers below capture this copy by value, so they still know their row after the
        // loop has ended.
        const int row = int(index);
        view.row = _balansPanel2->addChild(make<Sprite>());
        // Rows stand 120 apart, at y 56, 176 and 296.
        view.row->setPosition(20, 56 + 120.0 * double(index));
        view.hintButton = view.row->addChild(assetLibrary->instanceClip("wiskundeWeegschaal_Symbol_Q"));
        view.hintButton->setPosition(0, 4);
        view.hintButton->setButtonMode(true);
        view.hintButton->setName(QString("hint%1").arg(index));
        view.hintButton->addEventListener(MouseEvent::CLICK, {this, [this, row](MouseEvent&) { showHint(row); }});
        view.answer = view.row->addChild(make<ZdInputField>(" ", QString(), 320));
        view.answer->setPosition(44, 0);
        view.answer->setName(QString("Input_%1").arg(index));
        view.answer->textField()->setDefaultTextFormat(
            {.size = 22, .color = TYPING_COLOR, .bold = true, .align = TextAlign::Center});
        view.answer->setInputHeight(36);
        // loadTool cuts restored text to the same 30 characters; change both together.
        view.answer->setMaxChars(30);
        // Checking on key up means the field already holds the new character when its text is
        // compared.
        view.answer->textField()->addEventListener(KeyboardEvent::KEY_UP,
                                                   {this, [this, row](KeyboardEvent&) { checkWriting(row); }});
        view.hint = view.row->addChild(make<ZdLabelSizeColor>(lang->get("tel_aan_beide_kanten_op"), 16, WRONG_COLOR));
        view.hint->setTextWidth(440);
        view.hint->setPosition(44, 44);
        view.hint->setVisible(false);

        // The button, step, arrow and operation are shown and hidden one by one, so the button can
        // stand there while the step is still secret. The arrow and operation have a negative y,
        // which lifts them towards the line above.
        view.correctRow = _rightPanel2->addChild(make<Sprite>());
        view.correctRow->setPosition(12, 90 + 60.0 * double(index));
        view.correctButton = view.correctRow->addChild(assetLibrary->instanceClip("wiskundeWeegschaal_Symbol_C"));
        view.correctButton->setButtonMode(true);
        view.correctButton->setName(QString("correct%1").arg(index));
        view.correctButton->addEventListener(MouseEvent::CLICK, {this, [this, row](MouseEvent&) { showCorrect(row); }});
        view.correct = view.correctRow->addChild(make<ZdLabelSizeColor>(QString(), 18, 0x004067));
        view.correct->setPosition(36, 2);
        view.correct->setName(QString("labelC%1").arg(index + 1));
        view.correctArrow =
            view.correctRow->addChild(assetLibrary->instanceClip("wiskundeWeegschaal_Symbol_arrow_red"));
        view.correctArrow->setPosition(150, -20);
        view.correctOperation = view.correctRow->addChild(make<ZdLabelSizeColor>(QString(), 16, 0xF04633));
        view.correctOperation->setPosition(178, -14);
    }
    _rightPanel2->addEventListener(FocusEvent::FOCUS_IN, {this, [this](FocusEvent&) { turnOffPanel(); }});
}

void WiskundeWeegschaalDocClass_572::showTask(const Terms& task)
{
    _task = task;
    // The solution is derived again with the task, so the two cannot drift apart. For 6x+4 = 4x+8,
    // 2x = 4 and x = 2.
    _result = BalanceTask::solution(task);
    const QString text = BalanceTask::taskText(task);
    _textBoxFunctie->setText(text);
    _memo = text;
    _memoTextfield->setText(text);
    _labelTask->setText(text);
    // Boxes taken off belong to the previous task. loadTool therefore puts its saved ones back
    // only after showTask.
    emptyRemovedBox();
}

void WiskundeWeegschaalDocClass_572::reNew()
{
    // _functionType and _balansOn must be up to date before this call, as they decide which task
    // is drawn.
    showTask(BalanceTask::generate(_functionType, _balansOn));
    // Without automatic filling the counts start at zero, and the pupil brings the boxes to the
    // pans.
    _counts = _schalenAutoVullenOn ? _task : Terms{};
    pickBoxes();
    reCalculate();
    moveWeight();
    generateQC();
    _isLastStep = _functionType == 1;
    _readyMoveBoxDown = false;
}

// Clears typed answers and derives the rows from both the type and the task, so _functionType must
// already belong to _task. Restored answers have to be filled in after this call.
void WiskundeWeegschaalDocClass_572::generateQC()
{
    _written = BalanceTask::writtenRows(_functionType, _task);
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        WrittenRowView& view = _rows.at(index);
        const BalanceTask::WrittenRow& row = _written.at(index);
        view.answer->setText(" ");
        view.answer->textField()->setTextColor(TYPING_COLOR);
        // Puts the row's own value in place of [value] in the translated hint. An unused row gets
        // a single space.
        view.hint->setText(row.used() ? QString(lang->get(row.hintKey)).replace("[value]", row.hintValue) : " ");
        view.hint->setVisible(false);
        view.correct->setText(row.used() ? row.step : " ");
        view.correctOperation->setText(row.used() ? row.operation : " ");
        for (const auto& shown : {view.correct.as<DisplayObject>(), view.correctArrow.as<DisplayObject>(),
                                  view.correctOperation.as<DisplayObject>()})
            shown->setVisible(false);
        // Only the first row starts open; showNext opens later ones as steps come out right.
        view.row->setVisible(index == 0);
        view.correctButton->setVisible(index == 0);
    }
}

// Runs on each key release. An unfinished answer keeps the neutral typing colour here; red comes
// only from checkCorrect.
void WiskundeWeegschaalDocClass_572::checkWriting(int row)
{
    const WrittenRowView& view = _rows.at(std::size_t(row));
    const bool right = BalanceTask::answerMatches(view.answer->text(), _written.at(std::size_t(row)).step);
    view.answer->textField()->setTextColor(right ? RIGHT_COLOR : TYPING_COLOR);
    if (right)
        showNext(row);
}

// Reveals the finished step and opens the next row. With type 4, a right row 0 opens row 1 and
// shows step 0, and a right row 2 only shows step 2. With types 2 and 3, a right row 1 changes
// nothing further.
void WiskundeWeegschaalDocClass_572::showNext(int row, bool typing)
{
    const auto showStep = [this](int index) {
        const WrittenRowView& view = _rows.at(std::size_t(index));
        view.correct->setVisible(true);
        view.correctArrow->setVisible(true);
        view.correctOperation->setVisible(true);
    };
    const auto open = [this](int index) {
        _rows.at(std::size_t(index)).row->setVisible(true);
        _rows.at(std::size_t(index)).correctButton->setVisible(true);
    };
    // Type 1, such as 6x = 12, has one row, type 4 has three, and types 2 and 3 have two.
    const int rows = _functionType == 1 ? 1 : _functionType == 4 ? 3 : 2;
    if (rows == 1)
        return;
    if (row + 1 < rows) {
        open(row + 1);
        showStep(row);
        // The focus moves only for live typing and only while the tool is on a stage; restoring a
        // state leaves it alone.
        if (const auto root = stage(); root && typing)
            root->setFocus(_rows.at(std::size_t(row) + 1).answer->textField());
    } else if (rows == 3) {
        showStep(row);
    }
}

// A reopened task shows the rows that its typed steps had opened, and each step in them, so that a second save writes
// back what the first one held rather than rows that nobody can see.
void WiskundeWeegschaalDocClass_572::openTypedRows()
{
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        const WrittenRowView& view = _rows.at(index);
        // The first unused row ends the walk, since used rows come first.
        if (!_written.at(index).used())
            break;
        // An empty answer is stored as one space, so the text is trimmed before it counts as
        // typed. A wrong step keeps its row visible too.
        if (!view.answer->text().trimmed().isEmpty()) {
            view.row->setVisible(true);
            view.correctButton->setVisible(true);
        }
        if (BalanceTask::answerMatches(view.answer->text(), _written.at(index).step))
            showNext(int(index), false);
    }
}

// Judges the rows together and marks wrong ones red. The colour stays until the next key release
// in that field or the next generateQC.
void WiskundeWeegschaalDocClass_572::checkCorrect()
{
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        const WrittenRowView& view = _rows.at(index);
        const bool right = BalanceTask::answerMatches(view.answer->text(), _written.at(index).step);
        view.answer->textField()->setTextColor(right ? RIGHT_COLOR : WRONG_COLOR);
    }
}

void WiskundeWeegschaalDocClass_572::showHint(int row)
{
    turnOffPanel();
    const auto& hint = _rows.at(std::size_t(row)).hint;
    hint->setVisible(!hint->visible());
}

// Reveals this row's step without opening the next one, and then colours the answers of the other
// rows as well.
void WiskundeWeegschaalDocClass_572::showCorrect(int row)
{
    turnOffPanel();
    const WrittenRowView& view = _rows.at(std::size_t(row));
    view.correct->setVisible(true);
    view.correctArrow->setVisible(true);
    view.correctOperation->setVisible(true);
    checkCorrect();
}

// Copies the checkboxes into the flags first, because everything below, including a possible
// reNew, depends on the new values.
void WiskundeWeegschaalDocClass_572::setAll()
{
    _balansOn = _checboxBalans->selected();
    _schalenAutoVullenOn = _checboxSchalenVullen->selected();
    _displayOn = _checboxDisplay->selected();
    _memoOn = _checboxMemo->selected();
    _balansPanel->setVisible(_balansOn);
    _balansPanel2->setVisible(!_balansOn);
    _textBoxWeeg->setVisible(_displayOn);
    _rightPanel->setVisible(_balansOn && _memoOn);
    _rightPanel2->setVisible(!_balansOn);
    // The supply boxes can be dragged only when the pupil fills the pans by hand.
    for (const auto& supply : {_objBoxX, _objBox1}) {
        supply->activateListeners(!_schalenAutoVullenOn);
        supply->setMouseEnabled(!_schalenAutoVullenOn);
    }
    // A pan cannot hold a negative number of boxes. A task such as 6x-4 = 8, with b = -4, is
    // therefore replaced when the balance is switched on.
    if (_balansOn && (_task.a < 0 || _task.b < 0 || _task.c < 0 || _task.d < 0))
        reNew();
    if (!_balansOn)
        if (const auto root = stage())
            root->setFocus(_rows.front().answer->textField());
    // These three settings concern the balance page alone, so they disappear while the steps are
    // typed.
    for (const auto& box : {_checboxSchalenVullen, _checboxDisplay, _checboxMemo})
        box->setVisible(_balansOn);
    // The hidden boxes give up their room, and the box of the settings follows its content.
    _settingsColumn->positionObjects();
    _settings->recalcDimensions();
    // The fixed width is set after the recalculation, so it has the last word over the measured
    // content.
    _settings->setWindowWidth(SETTINGS_WIDTH);
    _settings->updateDisplayState();
}

// Changing the filling mode starts a new task, which also clears the memo, the typed steps and the
// boxes taken off.
void WiskundeWeegschaalDocClass_572::setAutoFill()
{
    _schalenAutoVullenOn = _checboxSchalenVullen->selected();
    for (const auto& supply : {_objBoxX, _objBox1}) {
        supply->activateListeners(!_schalenAutoVullenOn);
        supply->setMouseEnabled(!_schalenAutoVullenOn);
    }
    reNew();
    _counts = _schalenAutoVullenOn ? _task : Terms{};
    // Set after reNew, which leaves _start as it was; the boxes are then picked and weighed again.
    _start = _schalenAutoVullenOn;
    pickBoxes();
    reCalculate();
    moveWeight();
}

// An empty selection leaves the current type in place. Otherwise item 0 becomes type 1, and a new
// task follows unless code made the selection.
void WiskundeWeegschaalDocClass_572::setType()
{
    const int selected = _checkBoxGroup->selectedId();
    if (selected == ZdRadioGroup::NONE)
        return;
    _functionType = selected + 1;
    if (!_selectingType)
        reNew();
}

void WiskundeWeegschaalDocClass_572::opnieuwClicked()
{
    turnOffPanel();
    reNew();
}

// Saved state --------------------------------------------------------------------------------------------------

QString WiskundeWeegschaalDocClass_572::saveState()
{
    // The balance flag is written under two spellings; loadTool reads the one without the k.
    // Renaming a key would make older saved states lose that setting.
    QJsonObject settings{{"checkboxBalans", _balansOn},
                         {"checboxBalans", _balansOn},
                         {"checboxSchalenVullen", _schalenAutoVullenOn},
                         {"checboxDisplay", _displayOn},
                         {"checboxMemo", _memoOn}};
    // Stores one flag per type, true for the current one alone. loadTool takes the first true flag
    // it meets.
    for (int kind = BalanceTask::FIRST_KIND; kind <= BalanceTask::LAST_KIND; ++kind)
        settings[QString("checkboxType%1").arg(kind)] = kind == _functionType;
    QJsonObject status{{"a", _counts.a},
                       {"b", _counts.b},
                       {"c", _counts.c},
                       {"d", _counts.d},
                       {"start", _start},
                       {"memoTextfield", _memo},
                       {"textRemoveL1", _textRemoveL1->saveData()},
                       {"textRemoveR1", _textRemoveR1->saveData()}};
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        status[QString("textfieldQ%1").arg(index)] = _rows.at(index).answer->text();
        status[QString("labelArrow%1").arg(index)] = _labelArrow.at(index).label->text();
        status[QString("labelArrow%1Visible").arg(index)] = _labelArrow.at(index).row->visible();
    }
    // Only these entries are replaced, so other keys that came with a loaded state are written
    // back unchanged.
    _loadedStatsData["settings"] = settings;
    _loadedStatsData["status"] = status;
    // The task is stored apart from the counts, because the counts change during play while the
    // written steps still come from the original terms.
    _loadedStatsData["initValue"] =
        QJsonObject{{"keep_a", _task.a}, {"keep_b", _task.b}, {"keep_c", _task.c}, {"keep_d", _task.d}};
    for (const Side side : {Side::Left, Side::Right}) {
        QJsonArray boxes;
        const auto row = removedOf(side);
        for (int index = 0; index < row->numChildren(); ++index) {
            const auto box = row->getChildAt(index).as<DragItem>();
            // A box without a stored tier counts as lying on the first one, at 45.
            const double tier = box->objectSettings["tier"].toDouble(45);
            boxes.append(QJsonObject{{"type", box->objectSettings["type"]},
                                     {"id", index},
                                     {"pos", box->objectSettings["pos"]},
                                     {"x", int(box->x())},
                                     {"y", tier}});
        }
        _loadedStatsData[side == Side::Left ? "boxMovedLeft" : "boxMovedRight"] = boxes;
    }
    return jsonObjectToXMLstring(_loadedStatsData);
}

// Takes over one state at most. A state without both objects leaves the flag unset, so a later,
// complete one can still be applied.
void WiskundeWeegschaalDocClass_572::setLoadedData(const Xml& state)
{
    _loadedStatsData = XMLtoJsonObject(state);
    if (_stateLoadedDataApplied || !_loadedStatsData["settings"].isObject() || !_loadedStatsData["status"].isObject())
        return;
    _stateLoadedDataApplied = true;
    loadTool();
}

void WiskundeWeegschaalDocClass_572::loadTool()
{
    const QJsonObject settings = _loadedStatsData["settings"].toObject();
    const QJsonObject status = _loadedStatsData["status"].toObject();
    // The checkboxes are set before setAll, which would otherwise overwrite the loaded modes with
    // the old ones.
    _checboxBalans->setSelected(toBool(settings["checboxBalans"]));
    _checboxSchalenVullen->setSelected(toBool(settings["checboxSchalenVullen"]));
    _checboxDisplay->setSelected(toBool(settings["checboxDisplay"]));
    _checboxMemo->setSelected(toBool(settings["checboxMemo"]));
    for (int kind = BalanceTask::FIRST_KIND; kind <= BalanceTask::LAST_KIND; ++kind)
        if (toBool(settings[QString("checkboxType%1").arg(kind)])) {
            _selectingType = true;
            _checkBoxGroup->selectItem(kind - 1);
            _selectingType = false;
            // Set directly, so the type is right whether or not selecting the item ran setType.
            _functionType = kind;
            break;
        }
    setAll();

    // A stored task is taken only when drawing could have made it, and counts only between none and the task.
    const QJsonObject init = _loadedStatsData["initValue"].toObject();
    const Terms stored{
        .a = toInt(init["keep_a"]), .b = toInt(init["keep_b"]), .c = toInt(init["keep_c"]), .d = toInt(init["keep_d"])};
    // The check uses the restored type and balance mode, so both must be in place by now. A
    // refused task leads to a new one, and the saved counts, answers and boxes are ignored.
    if (!BalanceTask::valid(stored, _functionType, _balansOn)) {
        reNew();
        return;
    }
    showTask(stored);
    // Must come before the answers are restored below, since it blanks them.
    generateQC();
    _isLastStep = false;
    _readyMoveBoxDown = false;
    // A count that is out of range falls back to the full task amount. With a task value of 6, a
    // saved 4 stays 4 and a saved 9 becomes 6; with a task value of -3 the result is 0.
    const auto bounded = [](const QJsonValue& value, int task) {
        const int found = boundedCount(value, std::max(task, 0));
        return found < 0 ? std::max(task, 0) : found;
    };
    _counts = {.a = bounded(status["a"], _task.a),
               .b = bounded(status["b"], _task.b),
               .c = bounded(status["c"], _task.c),
               .d = bounded(status["d"], _task.d)};
    _start = toBool(status["start"]);
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        const QString typed = toText(status[QString("textfieldQ%1").arg(index)]).left(30);
        // A single space stands for an empty answer, as in generateQC.
        _rows.at(index).answer->setText(typed.isEmpty() ? " " : typed);
        _labelArrow.at(index).label->setText(toText(status[QString("labelArrow%1").arg(index)]).left(12));
        _labelArrow.at(index).row->setVisible(toBool(status[QString("labelArrow%1Visible").arg(index)]));
    }
    // showTask has just put the bare task in the memo, so the saved lines go in after it.
    _memo = toText(status["memoTextfield"]).left(200);
    _memoTextfield->setText(_memo);
    // Colours the restored answers, wrong ones in red, before openTypedRows decides which rows are
    // visible.
    checkCorrect();
    openTypedRows();
    pickBoxes();
    reCalculate();
    moveWeight();
    for (const Side side : {Side::Left, Side::Right}) {
        const QJsonArray boxes = _loadedStatsData[side == Side::Left ? "boxMovedLeft" : "boxMovedRight"].toArray();
        // Extra entries beyond the limit are dropped, so a huge list cannot flood the row.
        for (qsizetype index = 0; index < std::min<qsizetype>(boxes.size(), MAX_REMOVED); ++index) {
            const QJsonObject box = boxes.at(index).toObject();
            const QString type = box["type"].toString();
            if (type != "X" && type != "1")
                continue;
            const double y = toNumber(box["y"]);
            // Snaps a saved height to one of three tiers: 45 and below gives 45, 80 gives 110, and
            // 111 or more gives 140.
            const double tier = y <= 45 ? 45 : y <= 110 ? 110 : 140;
            const double x = std::clamp(toNumber(box["x"]), 0.0, 10.0 * MAX_REMOVED);
            // The box keeps the side of the row it lies in.
            addRemoved(side, type == "X" ? Box::X : Box::Unit, {x, tier}, tier);
        }
    }
    // The counters come after the boxes, so their saved values are the last ones written.
    for (const auto& [side, key] : {std::pair(Side::Left, "textRemoveL1"), std::pair(Side::Right, "textRemoveR1")})
        if (status[key].isObject())
            restoreCounter(side, status[key].toObject());
}

// Guards on _middlePanel because tweens and removed boxes exist only once the page has been built.
// The tweens stop first, so none keeps moving an object that is being taken down.
void WiskundeWeegschaalDocClass_572::destroy()
{
    if (_middlePanel) {
        for (const Ref<DisplayObject>& object : std::array<Ref<DisplayObject>, 3>{_leftWeeg, _rightWeeg, _weeghand})
            Tween::killTweensOf(object);
        emptyRemovedBox();
    }
    // The tool's own controls go before the base class tears down the rest.
    destroyAndReset(_checkBoxGroup);
    destroyAndReset(_settings);
    destroyAndReset(_settingsColumn);
    destroyAndReset(_buttons);
    ToolAppBase::destroy();
}

} // namespace vistrel
