/*
 * Runs a practice of words with a gap, each filled by pressing one of two options, and keeps the
 * score. The series hands out positions, setData() shows the item, clickOptie() judges the press,
 * and a delayed next() brings another item until the series is done and showFinish() takes over.
 * Changed settings go through setTotal() to refresh(), which starts over, whereas loadTool()
 * restores a saved moment. These paths share _statusClick (0 while unanswered, else the pressed
 * option), _finished and _pendingStep; a waiting step must be cancelled before another item is
 * shown, or it would replace that item.
 */
#include "tools/ofof/OfOf2DocClass_519.h"

#include "platform/data/Values.h"
#include "platform/display/Shape.h"
#include "platform/graphics/Filters.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/ofof/views/ResultRow.h"
#include "tools/ofof/views/dropContainer.h"
#include "tools/ofof/views/itemContainer.h"
#include "widgets/audio/SamplePlayer.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"
#include "widgets/ui/practice/ZdProgressPractice.h"
#include "widgets/ui/scrolling/ZdScrollWindow.h"

#include <QJsonArray>

namespace vistrel {

namespace {

// These two colour an answered option and, at the finish, the counts of right and wrong answers on
// the same two buttons.
constexpr Rgb RIGHT_COLOUR = 0x54AE03;
constexpr Rgb WRONG_COLOUR = 0xC43828;
constexpr Rgb HOVER_COLOUR = 0xFEB626;
constexpr Rgb PANEL_FILL = 0xDCE9FC;
constexpr double PLAY_X = 175;
constexpr double OPTION_SIZE = 80;
// Measured within the play area, which itself stands PLAY_X to the right: option A lands at 124 +
// 175 = 299 in the tool.
constexpr QPointF OPTION_A{124, 350};
constexpr QPointF OPTION_B{300, 350};
// As long as FADE_OUT, so the next item comes when the fade of the answered one ends.
constexpr Duration NEXT_STEP = 500ms;
constexpr Duration FADE_OUT = 500ms;
constexpr double ROW_STEP = 25;
constexpr int FINISH_CATEGORY = 100;
// Runs in step with AMOUNTS: one index gives the amount, its checkbox and its key in the saved
// settings. Another name here would lose that choice in documents already saved.
constexpr std::array<const char*, 5> AMOUNT_KEYS{"checkbox10", "checkbox20", "checkbox40", "checkbox50",
                                                 "checkboxUnlimit"};

const DropShadowFilter OPTION_SHADOW{
    .distance = 3, .angle = 45, .color = 0x333333, .blurX = 4, .blurY = 4, .strength = 0.3};

// Without a colour the option is blue and changes under the pointer. With one it keeps that colour
// in each state, the disabled one included, because an answered option is disabled and must still
// show its result.
ButtonStyle optionStyle(std::optional<Rgb> colour)
{
    const Rgb fill = colour.value_or(BaseStyles::colorBlue);
    return {.outColor = fill,
            .outTextColor = 0xFFFFFF,
            .overColor = colour ? fill : HOVER_COLOUR,
            .overTextColor = 0xFFFFFF,
            .disabledColor = colour ? fill : BaseStyles::colorBlue,
            .disabledTextColor = 0xFFFFFF};
}

/// A whole number of a saved state, within its bounds.
int bounded(const QJsonValue& value, int low, int high)
{
    const double number = toNumber(value);
    // Clamping happens before the conversion, since a double outside the range of int has no
    // defined result there; a value that is not finite becomes the lower bound. Within 0 and 2,
    // 1.6 gives 2 and 7 gives 2 as well.
    return std::isfinite(number) ? int(std::clamp(std::round(number), double(low), double(high))) : low;
}

} // namespace

void registerOfof()
{
    TabletToolLoader::add<OfOf2DocClass_519>(519);
}

OfOf2DocClass_519::OfOf2DocClass_519()
{
    _languageType = QStringLiteral("xml");
}

void OfOf2DocClass_519::appInit()
{
    // The flag is set and its old value tested in one step, so a second call builds nothing twice.
    if (std::exchange(_built, true))
        return;
    _series = ofof::Series(ofof::readItems(config["images"]));
    // The place of a name in this list is the number of its category: the checkboxes, the flags
    // for the series and the saved optionArray all count in this order.
    _categoryNames = lang->get("Optielijst").split(',');
    for (QString& name : _categoryNames)
        name = name.trimmed();
    // Has to exist before buildMenu(), which places the player's mute icon in the menu.
    _sounds = make<SamplePlayer>(SamplePlayer::createMuteIcon());
    _sounds->addSound("wrong", assetLibrary->instanceSound("ofof_soundFout"));
    _sounds->addSound("tick", assetLibrary->instanceSound("ofof_tick"));
    buildViews();
    buildMenu();
    buildFlyout();
    // Comes after the views, the menu and the flyout, because it ends in refresh(), which writes
    // to all three. It also brings the first item on screen.
    setTotal(ofof::Series::MAX_ITEMS);
    writeScore();
    activateListeners(true);
}

void OfOf2DocClass_519::buildViews()
{
    const auto panel = _app->addChild(make<Shape>());
    panel->graphics().lineStyle(3, BaseStyles::colorBlue);
    panel->graphics().beginFill(PANEL_FILL);
    panel->graphics().drawRoundRect(1.5, 1.5, 847, 487, 20, 20);
    panel->graphics().endFill();

    _playView = _app->addChild(make<Sprite>());
    _playView->setName("playView");
    _playArea = _playView->addChild(make<Sprite>());
    _playArea->setX(PLAY_X);
    // Both arrows pass true, so a press on one closes the flyout; the delayed step calls
    // next(false) and leaves it as it is.
    const auto arrow = [this](const char* picture, double x, void (OfOf2DocClass_519::*walk)(bool)) {
        const auto icon = assetLibrary->instanceClip(picture);
        const auto button = _playArea->addChild(make<ZdButton>(
            ZdButton::Options{.width = 31, .icon = icon, .onClick = {this, [this, walk] { (this->*walk)(true); }}}));
        button->setName(picture);
        button->setScale(1.5);
        button->setPosition(x, 225);
        return button;
    };
    _previous = arrow("ofof_icon_previousPage", 57, &OfOf2DocClass_519::previous);
    _next = arrow("ofof_icon_nextPage", 398, &OfOf2DocClass_519::next);
    _item = _playArea->addChild(make<itemContainer>(onlineLocationAssets() + "assets/"));
    _item->setName("item");
    _item->setY(15);
    _optionA = makeOption(1);
    _optionB = makeOption(2);
    _progress = _playArea->addChild(make<ZdProgressPractice>());
    _progress->setName("progress");
    _progress->setPosition(600, 15);

    // The list scrolls in a window of its own; the rows stand in the panel that it masks.
    _resultView = _app->addChild(make<Sprite>());
    _resultView->setName("resultView");
    _resultView->setPosition((getFixedBounds().width() - 600) / 2, 5);
    _resultView->setVisible(false);
    _resultPanel = _resultView->addChild(make<Sprite>());
    _resultPanel->setY(50);
    _resultWindow = _resultView->addChild(
        make<ZdScrollWindow>(ZdScrollWindow::Options{.content = _resultPanel, .view = {0, 0, 600, 400}}));
    // Stands outside both views: showResult() hides one of them each time, and this button must
    // remain for the way back.
    _resultButton = _app->addChild(make<ZdButton>(ZdButton::Options{
        .label = lang->get("show_result"), .onClick = {this, &OfOf2DocClass_519::showResult}, .multiLine = false}));
    _resultButton->setName("show_result");
    _resultButton->setPosition((getFixedBounds().width() - 100) / 2, 450);
    _resultButton->setVisible(false);
}

Ref<ZdButton> OfOf2DocClass_519::makeOption(int option)
{
    // The number is captured by value, since the callback outlives this call. It names the button,
    // not the answer: which text the button carries is decided anew for each item.
    const auto button =
        _playArea->addChild(make<ZdButton>(ZdButton::Options{.width = OPTION_SIZE,
                                                             .height = OPTION_SIZE,
                                                             .labelY = 12,
                                                             .onClick = {this, [this, option] { clickOptie(option); }},
                                                             .style = optionStyle({}),
                                                             .multiLine = false,
                                                             .callbackOnMouseUp = false,
                                                             .fontSize = 40}));
    button->setName(option == 1 ? "optionA" : "optionB");
    button->setPosition(option == 1 ? OPTION_A : OPTION_B);
    button->setFilters({OPTION_SHADOW});
    return button;
}

void OfOf2DocClass_519::buildMenu()
{
    _menuRow = _menu->addChild(make<XRow>(0, 0));
    _opnieuw = _menuRow->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("opnieuw"),
                                                                .onClick = {this, &OfOf2DocClass_519::opnieuwClicked},
                                                                .multiLine = false}),
                               {.constrainWidth = 130});
    _opnieuw->setName("opnieuw");
    const auto label = [this](Rgb colour, const char* name) {
        const auto field =
            _menuRow->addMC(make<TextField>(TextField::Options{
                                .format = {.font = "Ubuntu_Bold", .size = 13, .color = colour, .bold = true},
                                .width = 70,
                                .height = 22,
                                .mouseEnabled = false}),
                            {.constrainWidth = 100});
        field->setName(name);
        field->setY(4);
        return field;
    };
    _goodLabel = label(0x00AA00, "goodLabel");
    _wrongLabel = label(0xAA0000, "wrongLabel");
    _menuRow->positionObjects();

    _muteToggle = _menu->addChild(_sounds->muteMC());
    _muteToggle->setPosition(770, (ZdButton::DEFAULT_HEIGHT - _muteToggle->height()) / 2);
    _settingsButton = _menu->addChild(
        make<ZdButton>(ZdButton::Options{.width = 27,
                                         .icon = toolBridge->getIcon("mcIconSettings", BaseStyles::colorWhite),
                                         .onClick = {this, &OfOf2DocClass_519::showFlyout}}));
    _settingsButton->setName("settings");
    _settingsButton->setX(800);
}

void OfOf2DocClass_519::buildFlyout()
{
    const auto column = make<YColumn>(0, 4);
    const auto box = [](const QString& text, Callback<void()> onClick, double width) {
        const auto made = make<ZdCheckbox>(text, std::move(onClick));
        made->setTextWidth(width);
        return made;
    };
    _checkboxAll = column->addMC(box(lang->get("alle"), {this, &OfOf2DocClass_519::checkAll}, 160));
    _checkboxAll->setName("checkboxAll");
    // Two names share a row, so five names give rows of two, two and one; the inner bound stops at
    // the last name when their number is odd.
    for (int index = 0; index < int(_categoryNames.size()); index += 2) {
        const auto row = column->addMC(make<XRow>(0, 4));
        for (int at = index; at < std::min(index + 2, int(_categoryNames.size())); ++at) {
            const auto made = row->addMC(box(_categoryNames.at(at), {this, &OfOf2DocClass_519::selectOption}, 62),
                                         {.constrainWidth = 96});
            made->setName(QString("category%1").arg(at));
            // Just the first category starts selected, the same one that selectOption() and
            // loadTool() fall back on when none is.
            made->setSelected(at == 0);
            _checkboxOptionList.push_back(made);
        }
        row->positionObjects();
    }
    const auto divider = [&column] {
        const auto line = make<Shape>();
        line->graphics().lineStyle(1, BaseStyles::colorBlue_50);
        line->graphics().moveTo(0, 0);
        line->graphics().lineTo(190, 0);
        column->addMC(line, {.extraOffset = 4, .constrainHeight = 6});
    };
    divider();
    _checkboxScore = column->addMC(box(lang->get("Score_zichtbaar"), {this, &OfOf2DocClass_519::showScore}, 160));
    _checkboxScore->setName("checkboxScore");
    _checkboxScore->setSelected(true);
    divider();
    column->addMC(make<ZdLabel>(ZdLabel::Options{.text = lang->get("aantallen"), .width = 190}));
    const Ref<XRow> rows[] = {column->addMC(make<XRow>(0, 4)), column->addMC(make<XRow>(0, 4)),
                              column->addMC(make<XRow>(0, 4))};
    // Half the index picks the row: 0 and 1 go to the first, 2 and 3 to the second, 4 to the
    // third. MAX_ITEMS is labelled with the word for all instead of its number.
    for (size_t index = 0; index < AMOUNTS.size(); ++index) {
        const int amount = AMOUNTS.at(index);
        const QString text = amount == ofof::Series::MAX_ITEMS ? lang->get("alle") : QString::number(amount);
        const auto made =
            rows[index / 2]->addMC(box(text, {this, [this, amount] { setTotal(amount); }}, 55), {.constrainWidth = 96});
        made->setName(AMOUNT_KEYS.at(index));
        _amountBoxes.at(index) = made;
    }
    for (const auto& row : rows)
        row->positionObjects();
    column->positionObjects();
    _flyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = column,
                                                                       .direction = ZdFlyoutArea::Direction::Up,
                                                                       .titleBar = true,
                                                                       .title = lang->get("Categorien"),
                                                                       .closeButton = true}));
    _flyout->setName("settingsFlyout");
    // The flyout is a child of the menu, while the fixed bounds are the tool's. They are therefore
    // shifted back by the menu's position before the flyout is fitted into them.
    _flyout->getRectangleFrom(_settingsButton);
    // Centred on the settings button at the right end of the bar it would reach past the tool: it moves left instead.
    _flyout->setPositionInBounds(getFixedBounds().translated(-_menu->x(), -_menu->y()));
    _flyout->close();
}

// One flag for each category, in the order of the names, which is how the series is told what to
// draw from.
std::vector<bool> OfOf2DocClass_519::categoryFlags() const
{
    std::vector<bool> flags;
    flags.reserve(_checkboxOptionList.size());
    for (const auto& box : _checkboxOptionList)
        flags.push_back(box->selected());
    return flags;
}

void OfOf2DocClass_519::next(bool closing)
{
    if (closing)
        closeFlyout();
    // An arrow pressed while the step after an answer still waits takes its place; otherwise that
    // step would come later and move on once more.
    cancelStep();
    // A finished series keeps its finish on screen.
    if (_series.done())
        return;
    showPosition(_series.next());
}

void OfOf2DocClass_519::previous(bool closing)
{
    if (closing)
        closeFlyout();
    cancelStep();
    if (_series.done())
        return;
    showPosition(_series.previous());
}

// The series gives no position when it has nothing to show, and that case is caught here for
// next(), previous() and loadTool() alike.
void OfOf2DocClass_519::showPosition(std::optional<int> position)
{
    if (position)
        setData(_series.item(*position));
    else
        showEmpty();
}

void OfOf2DocClass_519::setData(const ofof::Item& item)
{
    // Opens the item for an answer: clickOptie() refuses a press while this is not 0.
    _statusClick = 0;
    _item->newItem(item);
    // About half of the items show their options the other way round. The finish keeps its order,
    // for showFinish() colours the first button as the right count and the second as the wrong
    // one.
    const bool swap = item.picture != lang->get("finish") && Random::next() >= 0.5;
    _optionA->setLabelText(swap ? item.option2 : item.option1);
    _optionB->setLabelText(swap ? item.option1 : item.option2);
    colourOption(_optionA, {});
    colourOption(_optionB, {});
    setOptionsOpen(true);
}

void OfOf2DocClass_519::showEmpty()
{
    // The chosen categories hold nothing: no word, no picture, and nothing to press.
    _statusClick = 0;
    _item->newItem({});
    _optionA->setLabelText({});
    _optionB->setLabelText({});
    colourOption(_optionA, {});
    colourOption(_optionB, {});
    setOptionsOpen(false);
    setArrowsEnabled(false);
}

void OfOf2DocClass_519::setOptionsOpen(bool open)
{
    for (const auto& button : {_optionA, _optionB}) {
        button->setButtonEnabled(open);
        button->setMouseEnabled(open);
    }
}

void OfOf2DocClass_519::setArrowsEnabled(bool enabled)
{
    _previous->setButtonEnabled(enabled);
    _next->setButtonEnabled(enabled);
}

void OfOf2DocClass_519::colourOption(const Ref<ZdButton>& button, std::optional<Rgb> colour)
{
    button->setStyle(optionStyle(colour));
}

void OfOf2DocClass_519::clickOptie(int option)
{
    // An item takes one answer for each time that it is shown; at the finish or with an empty
    // selection a press does nothing.
    if (_statusClick != 0 || _finished || _series.total() == 0)
        return;
    _statusClick = option;
    closeFlyout();
    const auto pressed = optionButton(option);
    // The answer is judged by the button's text and not by its number, because setData() may have
    // swapped the two labels.
    const QString answer = pressed->text();
    const bool right = _item->checkValue(answer);
    // Keeps the correct word beside the word as it was answered. _storedRight grows in the same
    // step, since showResult() reads both lists with one index.
    _storedList.emplace_back(_item->getCorrectWord(), _item->item().filledWith(answer));
    _storedRight.push_back(right);
    setOptionsOpen(false);
    colourOption(pressed, right ? RIGHT_COLOUR : WRONG_COLOUR);
    if (right) {
        _item->showWord();
        _sounds->play("tick");
        ++_goedCount;
        // Only a right answer is marked in the series. A wrong one raises _foutCount and leaves
        // the progress where it was.
        _series.markRight(_series.position());
        // Three right answers out of ten items give 0.3; the lower bound of 1 keeps the division
        // from ever being by zero.
        _progress->setProgress(double(_series.rightCount()) / std::max(1, _series.total()));
    } else {
        _sounds->play("wrong");
        ++_foutCount;
    }
    _item->imgFadeOut(FADE_OUT);
    writeScore();
    // A wrong answer marks nothing, so only a right one can complete the series. The return keeps
    // a next step from being planned behind the finish.
    if (right && _series.done()) {
        _progress->setProgress(1);
        showFinish();
        return;
    }
    // The callback clears the id before it calls next(), so that cancelStep() in there does not
    // try to cancel the call that is already running.
    _pendingStep = EventLoop::delayedCall(NEXT_STEP, {this, [this] {
                                                          _pendingStep = 0;
                                                          next(false);
                                                      }});
}

// Brings the buttons in line with the series after a restart or a load. An empty selection closes
// arrows and options, an answered item only the options, and a finished series goes to the finish.
void OfOf2DocClass_519::checkAllCorrect()
{
    if (_series.done()) {
        showFinish();
        return;
    }
    setArrowsEnabled(_series.total() > 0);
    setOptionsOpen(_series.total() > 0 && _statusClick == 0);
}

void OfOf2DocClass_519::showFinish()
{
    cancelStep();
    _finished = true;
    // The finish is shown as an item whose options are the two counts. It is thereby saved like
    // any other item, and loadTool() recognises it by its picture and its empty word.
    setData({.category = FINISH_CATEGORY,
             .picture = lang->get("finish"),
             .option1 = QString::number(_goedCount),
             .option2 = QString::number(_foutCount),
             .correct = 1});
    // These follow setData(), which opens the options and takes their colours away.
    setArrowsEnabled(false);
    setOptionsOpen(false);
    colourOption(_optionA, RIGHT_COLOUR);
    colourOption(_optionB, WRONG_COLOUR);
    _resultButton->setVisible(true);
}

// Switches between the practice and the list of answers, with one button for both ways.
void OfOf2DocClass_519::showResult()
{
    const bool showList = !_resultView->visible();
    _resultView->setVisible(showList);
    _playView->setVisible(!showList);
    _resultButton->setLabelText(lang->get(showList ? "back" : "show_result"));
    // The rows are built anew at each switch, so answers given since the last one are included.
    _resultPanel->removeChildren();
    for (size_t index = 0; index < _storedList.size(); ++index) {
        const auto& [word, answered] = _storedList.at(index);
        const auto row = _resultPanel->addChild(make<ResultRow>(*assetLibrary, word, answered, _storedRight.at(index)));
        row->setName(QString("result%1").arg(index));
        // Rows stand 25 apart below a margin of 20: the third, with index 2, is at 70.
        row->setPosition(0, 20 + ROW_STEP * double(index));
    }
    // An invisible square below the last row lengthens the content, so the list can scroll a
    // little past its end. After ten rows it covers 270 to 290.
    const auto spacer = _resultPanel->addChild(make<Shape>());
    spacer->graphics().beginFill(0, 0);
    spacer->graphics().drawRect(0, 0, 20, 20);
    spacer->setY(20 + ROW_STEP * double(_storedList.size()));
    // The rows are 315 wide; the list stands in the middle of the window.
    _resultPanel->setX((600 - 315) / 2.0);
    // The window has to place its content again, since the panel has moved and its height depends
    // on the number of answers.
    _resultWindow->positionContent();
}

void OfOf2DocClass_519::opnieuwClicked()
{
    closeFlyout();
    refresh();
}

void OfOf2DocClass_519::refresh()
{
    cancelStep();
    _finished = false;
    // The series gets its categories and limit before it restarts, and next() takes the first item
    // only after that. The counts and the stored answers are cleared together, so the list and the
    // score start from the same point.
    _series.setCategories(categoryFlags());
    _series.setLimit(_totalLimit);
    _series.restart();
    _goedCount = 0;
    _foutCount = 0;
    _storedList.clear();
    _storedRight.clear();
    next(false);
    writeScore();
    // Opens the arrows again after a finish or an empty selection had closed them; setData() opens
    // only the options.
    checkAllCorrect();
    _progress->setProgress(0, false);
    _resultButton->setVisible(false);
    _resultButton->setLabelText(lang->get("show_result"));
    _resultView->setVisible(false);
    _resultWindow->toTop();
    _playView->setVisible(true);
}

// Makes the amount boxes act as one choice: just the box of this amount ends up selected, even
// when the press had cleared it. Each call starts the practice over, also with the same amount.
void OfOf2DocClass_519::setTotal(int amount)
{
    _totalLimit = amount;
    for (size_t index = 0; index < AMOUNTS.size(); ++index)
        _amountBoxes.at(index)->setSelected(AMOUNTS.at(index) == amount);
    refresh();
}

void OfOf2DocClass_519::selectOption()
{
    // At least one category stays chosen: clearing the last box selects the first.
    if (!_checkboxOptionList.empty() &&
        std::ranges::none_of(_checkboxOptionList, [](const auto& box) { return box->selected(); }))
        _checkboxOptionList.front()->setSelected(true);
    // A change of categories also drops a smaller amount chosen earlier, and restarts through
    // setTotal().
    setTotal(ofof::Series::MAX_ITEMS);
}

// Cleared, it leaves no category selected, upon which selectOption() puts the first one back.
void OfOf2DocClass_519::checkAll()
{
    for (const auto& box : _checkboxOptionList)
        box->setSelected(_checkboxAll->selected());
    selectOption();
}

// Only the labels are hidden; the counting goes on, and the finish still shows both numbers.
void OfOf2DocClass_519::showScore()
{
    _goodLabel->setVisible(_checkboxScore->selected());
    _wrongLabel->setVisible(_checkboxScore->selected());
}

void OfOf2DocClass_519::showFlyout()
{
    _flyout->toggleVisibility(true);
}

void OfOf2DocClass_519::closeFlyout()
{
    if (_flyout && _flyout->visible())
        _flyout->close();
}

void OfOf2DocClass_519::cancelStep()
{
    // An id of 0 means that no step waits. It is reset as it is handed over, so a second call does
    // nothing.
    if (_pendingStep != 0)
        EventLoop::cancel(std::exchange(_pendingStep, 0));
}

void OfOf2DocClass_519::writeScore()
{
    _goodLabel->setText(lang->get("goedLabel") + QString::number(_goedCount));
    _wrongLabel->setText(lang->get("foutLabel") + QString::number(_foutCount));
}

QString OfOf2DocClass_519::saveState()
{
    QJsonArray options;
    for (const auto& box : _checkboxOptionList)
        options.append(box->selected());
    QJsonObject settings{{"checkboxAll", _checkboxAll->selected()},
                         {"checkboxScore", _checkboxScore->selected()},
                         {"optionArray", options}};
    for (size_t index = 0; index < AMOUNTS.size(); ++index)
        settings[AMOUNT_KEYS.at(index)] = _amountBoxes.at(index)->selected();
    // Only settings and currentData are replaced; other keys of a loaded document go back as they
    // came.
    _loadedStatsData["settings"] = settings;
    // The texts of both buttons are saved beside the item, because they alone tell in which order
    // its options were shown.
    _loadedStatsData["currentData"] = QJsonObject{
        {"goedCount", _goedCount},           {"foutCount", _foutCount},           {"statusClick", _statusClick},
        {"btOption1Text", _optionA->text()}, {"btOption2Text", _optionB->text()}, {"wItem", _item->saveObj()}};
    return jsonObjectToXMLstring(_loadedStatsData);
}

void OfOf2DocClass_519::setLoadedData(const Xml& state)
{
    // The object is kept, and written back with its own keys, even where it is not this tool's to apply.
    const QJsonObject data = XMLtoJsonObject(state);
    _loadedStatsData = data;
    if (!data["settings"].isObject() || !data["currentData"].isObject())
        return;
    loadTool(data);
}

bool OfOf2DocClass_519::knownPicture(const QString& name) const
{
    // A document names only pictures of the tool's own list; nothing else is fetched.
    return name == lang->get("finish") ||
           std::ranges::any_of(_series.items(), [&name](const ofof::Item& item) { return item.picture == name; });
}

// Restores in a fixed order: the settings, the series that depends on them, the counts, and then
// the item with its options. It ends in one of three ways: at the finish, with a new item, or with
// the saved item and its answer, if it had one.
void OfOf2DocClass_519::loadTool(const QJsonObject& state)
{
    cancelStep();
    const QJsonObject settings = state["settings"].toObject();
    const QJsonObject current = state["currentData"].toObject();
    _checkboxAll->setSelected(settings["checkboxAll"].toBool());
    _checkboxScore->setSelected(settings["checkboxScore"].toBool(true));
    const QJsonArray options = settings["optionArray"].toArray();
    // A saved list shorter than the boxes leaves the rest unselected, and flags beyond the last
    // box are passed over.
    for (size_t index = 0; index < _checkboxOptionList.size(); ++index)
        _checkboxOptionList.at(index)->setSelected(int(index) < options.size() && options.at(int(index)).toBool());
    if (!_checkboxOptionList.empty() && std::ranges::none_of(categoryFlags(), [](bool on) { return on; }))
        _checkboxOptionList.front()->setSelected(true);
    _totalLimit = ofof::Series::MAX_ITEMS;
    // The first amount that is on wins, and with none on the limit is MAX_ITEMS. The loop below
    // then selects just that box, whatever the state had on.
    for (size_t index = 0; index < AMOUNTS.size(); ++index) {
        if (settings[AMOUNT_KEYS.at(index)].toBool()) {
            _totalLimit = AMOUNTS.at(index);
            break;
        }
    }
    for (size_t index = 0; index < AMOUNTS.size(); ++index)
        _amountBoxes.at(index)->setSelected(AMOUNTS.at(index) == _totalLimit);
    showScore();
    _series.setCategories(categoryFlags());
    _series.setLimit(_totalLimit);
    _series.restart(false);
    // The state holds the counts but not the answers behind them, so the result list starts empty.
    _storedList.clear();
    _storedRight.clear();

    _goedCount = bounded(current["goedCount"], 0, ofof::Series::MAX_ITEMS);
    // Wrong answers may outnumber the items, because a wrong answer does not mark its item as
    // done; hence the wider bound than for the right ones.
    _foutCount = bounded(current["foutCount"], 0, 100 * ofof::Series::MAX_ITEMS);
    writeScore();
    const QJsonObject saved = current["wItem"].toObject();
    // The state holds no whole word: an item of the list that it matches gives it, for the result list.
    const auto listed = std::ranges::find_if(_series.items(), [&saved](const ofof::Item& item) {
        // The saved address carries a folder before the picture's name, which the item itself
        // lacks. A saved number other than 1 counts as 2, so it can still match.
        return "image/" + item.picture == toText(saved["imgUrl"]) && item.gapWord == toText(saved["word"]) &&
               item.option1 == toText(saved["opt1"]) && item.option2 == toText(saved["opt2"]) &&
               item.correct == (toNumber(saved["correct"]) == 1 ? 1 : 2);
    });
    if (listed != _series.items().end())
        _item->newItem(*listed);
    else
        _item->loadObj(saved, [this](const QString& name) { return knownPicture(name); });
    const ofof::Item& shown = _item->item();
    const QString one = toText(current["btOption1Text"]);
    const QString two = toText(current["btOption2Text"]);
    // The buttons carry the item's two options, in the order that was shown.
    const bool swapped = one == shown.option2 && two == shown.option1;
    // The saved texts decide only the order. The labels come from the item, so a text that belongs
    // to neither option is not shown.
    _optionA->setLabelText(swapped ? shown.option2 : shown.option1);
    _optionB->setLabelText(swapped ? shown.option1 : shown.option2);
    colourOption(_optionA, {});
    colourOption(_optionB, {});
    _statusClick = 0;

    const bool atFinish = shown.picture == lang->get("finish") && shown.gapWord.isEmpty();
    if (atFinish) {
        // It was saved at the finish: it opens finished, with the counts that it had.
        _series.finishAll();
        _progress->setProgress(1, false);
        // Makes the finish item anew from the counts, which is why they are read before this
        // point.
        showFinish();
        return;
    }
    _finished = false;
    _progress->setProgress(0, false);
    _resultButton->setVisible(false);
    // With an empty selection or a saved item without a word there is nothing to resume: the
    // series gives an item, or the empty screen shows.
    if (_series.total() == 0 || shown.gapWord.isEmpty()) {
        showPosition(_series.next());
        checkAllCorrect();
        return;
    }
    // Runs while _statusClick is still 0 and so opens the options; the block below closes them
    // again for an item that was already answered.
    checkAllCorrect();
    const int status = bounded(current["statusClick"], 0, 2);
    if (status != 0) {
        // Saved between an answer and the next item: the answer shows again, and is not counted twice.
        _statusClick = status;
        // The button's text is judged again to find its colour. No delayed step is planned here:
        // the arrows, opened above, lead on to another item.
        const auto pressed = optionButton(status);
        const bool right = _item->checkValue(pressed->text());
        colourOption(pressed, right ? RIGHT_COLOUR : WRONG_COLOUR);
        if (right)
            _item->showWord();
        setOptionsOpen(false);
    }
}

void OfOf2DocClass_519::activateListeners(bool state)
{
    // Before appInit() there is no sound player to switch, and a repeated state is passed over, as
    // appInit() has already switched the listeners on itself.
    if (!_built || state == _listening)
        return;
    _listening = state;
    _sounds->activateListeners(state);
}

void OfOf2DocClass_519::destroy()
{
    // Waiting calls go first, since they would otherwise reach views that are taken down below.
    cancelStep();
    EventLoop::cancelAll(this);
    // The player is missing when appInit() never ran, so this and the views below are tested
    // before use.
    if (_sounds)
        _sounds->destroy();
    _sounds.reset();
    destroyAndReset(_resultWindow);
    if (_resultView)
        _resultView->removeChildren();
    destroyAndReset(_progress);
    destroyAndReset(_menuRow);
    destroyAndReset(_item);
    destroyAndReset(_flyout);
    if (_resultPanel)
        _resultPanel->removeChildren();
    if (_playView)
        _playView->removeChildren();
    _checkboxOptionList.clear();
    _loadedStatsData = {};
    ToolAppBase::destroy();
}

} // namespace vistrel
