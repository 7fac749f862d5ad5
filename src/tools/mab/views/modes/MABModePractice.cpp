/*
 * Runs a practice in which the user counts blocks, lays a number or solves a sum, and afterwards
 * shows the answers given. The constructor only builds the screen; continueInit() or loadState()
 * must follow to supply exercises. These wait in _numbers or _sums, whose front is the one on
 * screen. check() moves it into _finishData and showNext() shows the next, or calls the finish
 * screen when none is left. setResultData() switches to look-back, where the same two arrow
 * buttons step through _lookback instead.
 */
#include "tools/mab/views/modes/MABModePractice.h"

#include "core/config/Config.h"
#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "toolFramework/IToolsIntface.h"
#include "tools/mab/MABDocClass_427.h"
#include "tools/mab/views/MABDropContainer.h"
#include "tools/mab/views/MABInventoryView.h"
#include "tools/mab/views/MABViewController.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/practice/ZdScoreViewGoodWrong.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

// The heights add up from above: the area ends at 57 + 253 = 310, and the supply starts at 320 and
// ends at 450.
constexpr double BAR_HEIGHT = 47, AREA_Y = 57, AREA_HEIGHT = 253, SUPPLY_HEIGHT = 130, GAP = 10, BUTTON = 27;
/// Counting has no supply, so its blocks take that room too, down to the top of the score card.
constexpr double COUNT_AREA_HEIGHT = 345;
constexpr int DIGITS = 4;
constexpr double DIGITS_WIDTH = 150, MAX_DIGITS_WIDTH = 320;

Ref<ZdLabelSizeColor> barLabel(Rgb color)
{
    return make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.size = BaseStyles::fontSize25, .color = color, .width = 400});
}

/// A whole number within the range, or none.
std::optional<int> wholeIn(const QJsonValue& value, int low, int high)
{
    // Text, null or a missing value fails isDouble(). A fraction is refused rather than rounded:
    // 3.0 gives 3, but 3.5 gives none. The range is tested before the cast, so that a huge number
    // never reaches int.
    const double number = value.toDouble(NAN);
    if (!value.isDouble() || number != std::floor(number) || number < low || number > high)
        return std::nullopt;
    return int(number);
}

} // namespace

MABModePractice::MABModePractice(MABViewController& controller, const MABSettings& settings, double width,
                                 double /*height*/)
    : _controller(controller), _settings(settings), _width(width)
{
    setName(counting() ? "modeCount" : sums() ? "modeSum" : "modeAddBlocks");
    const auto& doc = controller.doc();
    _bar->graphics().beginFill(BaseStyles::colorBlue_15);
    _bar->graphics().lineStyle(1, BaseStyles::colorBlue_50);
    _bar->graphics().drawRect(0, 0, width, BAR_HEIGHT);
    _bar->graphics().endFill();
    _task = _bar->addChild(barLabel(BaseStyles::colorBlue_50));
    _task->setName("task");
    _task->setText(doc.text(counting() ? "countTheBlocks" : sums() ? "solveWithBlocks" : "addWithBlocks"));
    _number = _bar->addChild(barLabel(BaseStyles::colorBlue));
    _number->setName("number");
    const auto icon = [&](const char* name) { return ToolAppBase::toolBridge->getIcon(name); };
    // This button has two tasks: it hands in the answer during the practice and goes to the next
    // record in look-back. check() chooses between them by _resultMode.
    _check = _bar->addChild(make<ZdButton>(ZdButton::Options{.width = BUTTON,
                                                             .height = BUTTON,
                                                             .icon = icon(Icons::ICONARROWRIGHT),
                                                             .onClick = {this, &MABModePractice::check}}));
    _check->setName("check");
    _check->setPosition(width - GAP - BUTTON, std::round((BAR_HEIGHT - BUTTON) / 2));
    _check->setButtonEnabled(false);
    _previous =
        _bar->addChild(make<ZdButton>(ZdButton::Options{.width = BUTTON,
                                                        .height = BUTTON,
                                                        .icon = icon(Icons::ICONARROWLEFT),
                                                        .onClick = {this, [this] { showResult(_resultId - 1); }}}));
    _previous->setName("previous");
    _previous->setPosition(_check->x() - 5 - BUTTON, _check->y());
    _previous->setVisible(false);

    // Scheme 0 stands for the setting being off; otherwise the highest value of the practice
    // decides.
    const int scheme = settings.positionSchemeEnabled ? PlaceValue::schemeFor(settings.maxValue) : 0;
    const bool colored = settings.blockType == 1;
    if (counting()) {
        const TextFormat style{.size = BaseStyles::fontSize24, .color = BaseStyles::colorBlue, .bold = true};
        // The field is wide enough for its prompt in every language.
        const auto prompt = make<TextField>(TextField::Options{.text = doc.text("typeAnswer"),
                                                               .format = BaseStyles::uiTextFormat().with(style),
                                                               .autoSize = AutoSize::Left});
        // A prompt 200 wide gives a field of 216, one of 100 is raised to 150, and one of 400 is
        // held at 320.
        _digitsWidth = std::clamp(std::ceil(prompt->width()) + 16, DIGITS_WIDTH, MAX_DIGITS_WIDTH);
        _digits = _bar->addChild(make<ZdInputField>(QString(), doc.text("typeAnswer"), _digitsWidth));
        _digits->setName("digits");
        _digits->setRestrict("0-9");
        _digits->setMaxChars(DIGITS);
        _digits->setInputHeight(37);
        _digits->setInputTextStyle(style);
        // On a tablet the number is typed in the program's own text panel.
        _digits->setTabletFullScreenInput(Config::tabletVersion,
                                          ToolAppBase::toolBridge->getTabletFullscreenInterface());
        _digits->setUseDelayedChangeCall(false);
        _digits->setOnChange({this, &MABModePractice::updateCheck});
        // Enter does the same as the button and obeys the same condition, so an empty field cannot
        // be handed in this way.
        _digits->setOnKeyDown({this, [this](KeyboardEvent& event) {
                                   if (event.keyCode == Keyboard::ENTER && _check->buttonEnabled())
                                       check();
                               }});
        _digits->setY(5);
    } else {
        _inventory = addChild(make<MABInventoryView>(controller, width, SUPPLY_HEIGHT, colored, this));
        _inventory->setY(AREA_Y + AREA_HEIGHT + GAP);
        // The first two flags follow the highest value: 500 gives false and true, 1000 gives true
        // for both. The last two are on in either case.
        _inventory->updateBlocks(settings.maxValue >= 1000, settings.maxValue >= 100, true, true);
    }
    _container = addChild(make<MABDropContainer>(controller, width, counting() ? COUNT_AREA_HEIGHT : AREA_HEIGHT,
                                                 settings.helpEnabled && sums()));
    _container->setY(AREA_Y);
    _container->setBackgroundTo(scheme);
    _container->setBlockType(colored);
    _container->setOnBlockChangeCallback({this, &MABModePractice::updateCheck});
    // Counted blocks stay where they were laid out; breaking one keeps its value and helps to count it.
    _container->setMovable(!counting());
    // The score card belongs to the controller and may be absent, so each use in this class tests
    // for it. It gets its first counts here only if it exists before the mode is made.
    if (const auto score = controller.scoreView()) {
        score->setTodoCount(QString::number(settings.nrOfSums));
        score->setCurrentCount("1");
    }
}

// Fills one of the two queues and leaves the other empty. Code that asks what is left must
// therefore pick the queue by sums().
void MABModePractice::makeExercises()
{
    _numbers.clear();
    _sums.clear();
    if (sums())
        _sums = PlaceValue::drawSums(_settings.nrOfSums, _settings.maxValue, int(_settings.sumType));
    else
        _numbers = PlaceValue::drawNumbers(_settings.nrOfSums, _settings.maxValue);
}

// Starts a run with freshly drawn exercises. It does not empty _finishData, so reset() does that
// first; a stored practice goes through loadState(), which draws nothing.
void MABModePractice::continueInit()
{
    _resultMode = false;
    makeExercises();
    showNext();
}

// Shows the front exercise without removing it. It stays in the queue until check() takes it, so a
// state saved halfway through still holds the exercise on screen.
void MABModePractice::showNext()
{
    const bool left = sums() ? !_sums.empty() : !_numbers.empty();
    if (!left) {
        _controller.showFinishScreen(_finishData, _settings.mode);
        return;
    }
    if (counting()) {
        _number->setText({});
        _digits->setText({});
        _container->generateBlocks(_numbers.front(), _settings.blockType == 1);
    } else {
        _number->setText(sums() ? _sums.front().text() : QString::number(_numbers.front()));
    }
    // Placing comes after the texts are set, because the number's width counts towards the
    // centring.
    placeTask(false);
    updateCheck();
}

void MABModePractice::placeTask(bool left)
{
    // When counting, the input field takes the place of the number, so its width is used. In a bar
    // of 850, a task of 200 with a number of 60 takes 270 and starts at 290; the number follows at
    // 500.
    const double fieldWidth = _digits ? _digitsWidth : _number->width();
    const double width = _task->width() + 10 + fieldWidth;
    const double x = left ? 10 : std::round((_width - width) / 2);
    _task->setPosition(x, std::round((BAR_HEIGHT - _task->height()) / 2));
    _number->setPosition(x + _task->width() + 10, _task->y());
    if (_digits)
        _digits->setX(x + _task->width() + 10);
}

// Gives the answer as plain decimal text, or an empty string when there is nothing to hand in. A
// typed 0 counts as an answer, but a work area with value 0 does not.
QString MABModePractice::answer() const
{
    if (counting()) {
        // Leading zeros are no part of the number.
        const QString typed = _digits->text().trimmed();
        // "007" becomes "7", the form in which the right answer is written too.
        return typed.isEmpty() ? QString() : QString::number(typed.toInt());
    }
    const int value = _container->blockValue();
    return value > 0 ? QString::number(value) : QString();
}

void MABModePractice::updateCheck()
{
    // In look-back the button's state depends on the position in the list, which showResult()
    // sets.
    if (_resultMode)
        return;
    _check->setButtonEnabled(!answer().isEmpty());
    // The prompt in the empty field is light, so that it does not read as an answer.
    if (_digits)
        _digits->textField()->setTextColor(_digits->text().isEmpty() ? BaseStyles::colorBlue_50
                                                                     : BaseStyles::colorBlue);
}

void MABModePractice::check()
{
    if (_resultMode) {
        showResult(_resultId + 1);
        return;
    }
    // The answer is read before anything is removed or cleared, since for laid blocks it comes
    // from the container.
    const QString given = answer();
    if (given.isEmpty() || (sums() ? _sums.empty() : _numbers.empty()))
        return;
    MABFinishSumModel record;
    if (sums()) {
        const auto sum = _sums.front();
        _sums.erase(_sums.begin());
        record.sum = sum.text();
        record.rightAnswer = QString::number(sum.answer());
    } else {
        const int number = _numbers.front();
        _numbers.erase(_numbers.begin());
        record.sum = record.rightAnswer = QString::number(number);
    }
    record.userAnswer = given;
    // The blocks are stored as they lie now, before clearBlocks() below. Look-back restores them
    // from this.
    record.sumData = {{"container", _container->saveState()}};
    if (const auto score = _controller.scoreView()) {
        if (record.right())
            score->increaseGoodCount();
        else
            score->increaseWrongCount();
    }
    _finishData.push_back(record);
    const int done = int(_finishData.size());
    // The card shows the exercise that comes next, held at the total: after 4 of 10 it says 5, and
    // after the last it stays at 10.
    if (const auto score = _controller.scoreView())
        score->setCurrentCount(QString::number(std::min(done + 1, _settings.nrOfSums)));
    if (!counting())
        _container->clearBlocks();
    showNext();
}

bool MABModePractice::dropBlock(const Ref<MABBlock>& block)
{
    // Refuses blocks in look-back, where the shown answer must not change, and when counting,
    // where the blocks are the question.
    if (_resultMode || counting())
        return false;
    return _container->dropBlock(block);
}

void MABModePractice::reset()
{
    _container->clearBlocks();
    // Look-back paints the area in the colour of the verdict, so a new run sets the neutral
    // colours again.
    _container->setColor(BaseStyles::colorBlue_50, BaseStyles::colorBlue_7);
    _finishData.clear();
    _lookback.clear();
    _resultId = -1;
    _resultMode = false;
    if (const auto score = _controller.scoreView()) {
        score->reset();
        score->setTodoCount(QString::number(_settings.nrOfSums));
        score->setCurrentCount("1");
    }
    continueInit();
}

// Turns the mode into a viewer of the given records, starting at currentId. An empty list changes
// nothing. The label, verdict and answer button are made on the first call and used again later;
// they must exist before showResult(), which uses them without a test.
void MABModePractice::setResultData(const std::vector<MABFinishSumModel>& data, int currentId)
{
    if (data.empty())
        return;
    _lookback = data;
    _resultMode = true;
    if (!_resultLabel) {
        const auto& doc = _controller.doc();
        _resultLabel = _bar->addChild(barLabel(BaseStyles::colorBlue_50));
        _resultLabel->setName("resultLabel");
        _resultLabel->setText(doc.text("userAnswerIs") + ":");
        _verdict = _bar->addChild(barLabel(BaseStyles::colorGreen));
        _verdict->setName("verdict");
        _showAnswer = addChild(make<ZdButton>(ZdButton::Options{.label = doc.text("showRightAnswer"),
                                                                .onClick = {this, &MABModePractice::toggleAnswer},
                                                                .autoSize = true,
                                                                .autoSizePadding = 30,
                                                                .multiLine = false}));
        _showAnswer->setName("showAnswer");
    }
    _previous->setVisible(true);
    if (_inventory)
        _inventory->activateListeners(false);
    _container->activateListeners(false);
    if (_digits)
        _digits->activateListeners(false);
    showResult(currentId);
}

void MABModePractice::showResult(int index)
{
    if (_lookback.empty())
        return;
    // A step past either end stays on the last valid record: with 5 records, index 5 becomes 4 and
    // -1 becomes 0.
    index = std::clamp(index, 0, int(_lookback.size()) - 1);
    _resultId = index;
    const auto& record = _lookback.at(std::size_t(index));
    // toggleAnswer() flips this flag, so setting it to true makes each record open with the user's
    // own answer. _resultId must already be set, because toggleAnswer() finds the record by it.
    _showingRight = true;
    toggleAnswer();
    if (!counting())
        _number->setText(record.sum);
    if (_digits)
        _digits->setVisible(false);
    if (const auto score = _controller.scoreView())
        score->setCurrentCount(QString::number(index + 1));
    // In look-back the task moves to the left, to make room for the verdict.
    _task->setPosition(10, std::round((BAR_HEIGHT - _task->height()) / 2));
    _number->setPosition(_task->x() + _task->width() + 10, _task->y());
    // The verdict keeps its place at 425 while stepping through the records, unless a long sum
    // pushes it on: a number that ends at 450 moves it to 470.
    const double resultX = std::max(425.0, _number->x() + _number->width() + 20);
    _resultLabel->setPosition(resultX, _task->y());
    const bool right = record.right();
    const auto& doc = _controller.doc();
    _verdict->setText(counting() ? record.userAnswer + "  " + doc.text(right ? "right" : "wrong")
                                 : doc.text(right ? "right" : "wrong"));
    _verdict->setLabelColor(right ? BaseStyles::colorGreen : BaseStyles::colorRed);
    _verdict->setPosition(_resultLabel->x() + _resultLabel->width() + 5, _task->y());
    _container->setColor(right ? BaseStyles::colorGreen : BaseStyles::colorRed,
                         right ? BaseStyles::colorGreen_10 : BaseStyles::colorRed_10);
    _showAnswer->setVisible(!right);
    _showAnswer->setPosition(_width - 10 - _showAnswer->buttonWidth(),
                             _container->y() + _container->areaHeight() - 10 - _showAnswer->height());
    // The arrows stop at the ends: the first record has no previous and the last no next, so with
    // a single record both are off.
    _previous->setButtonEnabled(index > 0);
    _check->setButtonEnabled(index < int(_lookback.size()) - 1);
}

// Swaps between the user's answer and the right one for the current record. Without a valid
// _resultId it does nothing.
void MABModePractice::toggleAnswer()
{
    if (_resultId < 0 || _resultId >= int(_lookback.size()))
        return;
    const auto& record = _lookback.at(std::size_t(_resultId));
    _showingRight = !_showingRight;
    const bool colored = _settings.blockType == 1;
    if (counting()) {
        // The blocks were the question, so they stay; the right answer is the number that they make.
        if (!_showingRight) {
            _container->loadState(record.sumData["container"].toObject());
            // If the stored blocks do not add up to the number asked, a new set is laid out, so
            // that the picture agrees with the answer.
            if (_container->blockValue() != record.rightAnswer.toInt())
                _container->generateBlocks(record.rightAnswer.toInt(), colored);
        }
        _number->setText(_showingRight ? record.rightAnswer : QString());
    } else if (_showingRight) {
        _container->generateBlocks(record.rightAnswer.toInt(), colored);
    } else {
        _container->loadState(record.sumData["container"].toObject());
    }
    // The look is set again after the blocks are replaced, so that it follows the settings of this
    // practice.
    _container->setBlockType(colored);
    if (_showAnswer)
        _showAnswer->setLabelText(_controller.doc().text(_showingRight ? "showUserAnswer" : "showRightAnswer"));
}

void MABModePractice::finishedSumLookback()
{
    // saveState() then writes -1, which loadState() refuses as an index, so the practice does not
    // come back in look-back.
    _resultId = -1;
}

// Stores the open exercises in order, the one on screen first. Under "sums" a sum is an array of
// first, second and 1 or 0 for subtracting; in the other modes an entry is a plain number.
QJsonObject MABModePractice::saveState() const
{
    QJsonArray left;
    if (sums()) {
        for (const auto& sum : _sums)
            left.append(QJsonArray{sum.first, sum.second, sum.subtract ? 1 : 0});
    } else {
        for (const int number : _numbers)
            left.append(number);
    }
    QJsonArray finished;
    for (const auto& record : _finishData)
        finished.append(record.saveState());
    return {{"settings", _settings.saveState()},
            {"sums", left},
            {"dropContainer", _container->saveState()},
            {"finishData", finished},
            {"resultId", _resultId}};
}

// Restores a run under the settings given to the constructor; the stored settings are not read
// here. Entries that do not fit are skipped, and records and exercises together never exceed
// nrOfSums.
void MABModePractice::loadState(const QJsonObject& data)
{
    const int max = _settings.maxValue;
    _numbers.clear();
    _sums.clear();
    _finishData.clear();
    for (const QJsonValue record : data["finishData"].toArray())
        if (int(_finishData.size()) < _settings.nrOfSums)
            _finishData.push_back(MABFinishSumModel::fromState(record.toObject()));
    // With 10 exercises and 4 records, at most 6 open ones are taken.
    const int room = _settings.nrOfSums - int(_finishData.size());
    for (const QJsonValue entry : data["sums"].toArray()) {
        if (int(_numbers.size() + _sums.size()) >= room)
            break;
        if (sums()) {
            const QJsonArray parts = entry.toArray();
            const auto first = wholeIn(parts.at(0), 0, max), second = wholeIn(parts.at(1), 0, max);
            const bool subtract = parts.at(2).toDouble() == 1;
            // The -1 only fills the place of a missing operand; the test below drops such a sum.
            // The answer must also lie between 0 and the highest value.
            const PlaceValue::Sum sum{.first = first.value_or(-1), .second = second.value_or(-1), .subtract = subtract};
            if (first && second && sum.answer() >= 0 && sum.answer() <= max)
                _sums.push_back(sum);
        } else if (const auto number = wholeIn(entry, 1, max)) {
            _numbers.push_back(*number);
        }
    }
    // Laid blocks can go back now, because showNext() does not touch them in these modes. When
    // counting it generates new ones, so there the stored blocks have to wait until after that
    // call.
    if (!counting())
        _container->loadState(data["dropContainer"].toObject());
    _container->setBlockType(_settings.blockType == 1);
    if (const auto score = _controller.scoreView()) {
        // The card tells what the restored exercises hold, not what a damaged file says of them.
        const int done = int(_finishData.size());
        const auto good =
            std::count_if(_finishData.begin(), _finishData.end(), [](const auto& r) { return r.right(); });
        const bool left = sums() ? !_sums.empty() : !_numbers.empty();
        score->setTodoCount(QString::number(_settings.nrOfSums));
        // With 4 done and more to come the card shows 5; with nothing left it shows the number
        // done.
        score->setCurrentCount(QString::number(left ? done + 1 : done));
        score->setGoodCount(QString::number(good));
        score->setWrongCount(QString::number(done - int(good)));
    }
    showNext();
    // Counted blocks come back as they lay, broken ones too, as long as they still show the number asked.
    if (counting() && !_numbers.empty()) {
        _container->loadState(data["dropContainer"].toObject());
        if (_container->blockValue() != _numbers.front())
            _container->generateBlocks(_numbers.front(), _settings.blockType == 1);
    }
    // Without records the range is 0 to -1, which fits no index. Look-back is restored only when
    // no exercise is open, and after showNext() has called up the finish screen.
    const auto resultId = wholeIn(data["resultId"], 0, int(_finishData.size()) - 1);
    const bool finished = sums() ? _sums.empty() : _numbers.empty();
    if (resultId && finished)
        _controller.doSumLookback(_finishData, *resultId);
    updateCheck();
}

void MABModePractice::activateListeners(bool state)
{
    _active = state;
    // Look-back wins over the caller: even with state true, the supply, the blocks and the field
    // stay off.
    if (_inventory)
        _inventory->activateListeners(state && !_resultMode);
    _container->activateListeners(state && !_resultMode);
    if (_digits)
        _digits->activateListeners(state && !_resultMode);
}

void MABModePractice::destroy()
{
    _container->destroy();
    if (_inventory)
        _inventory->destroy();
    if (_digits)
        _digits->destroy();
    // The answer button exists only once look-back has been opened, so it can still be null here.
    for (const auto& button : {_check, _previous, _showAnswer})
        if (button)
            button->destroy();
    _finishData.clear();
    _lookback.clear();
    removeChildren();
    removeFromParent();
}

} // namespace vistrel
