/*
 * Lets the user fill a bar with time blocks and then counts the bar's total down. Palette creators
 * make blocks that dropMe offers to the bar, whose callbacks refresh the total and the buttons.
 * onStart fixes the length and start time, and onTimer then derives counter and pointer from the
 * clock until the time is over. _isCountingDown stays true from start to stop, past the end of the
 * time, while _finished tells that the time has run out. The blocks are saved and loaded by class
 * name.
 */
#include "tools/WorkPlanner/WorkPlannerDocClass_511.h"

#include "core/util/data/DataHelper.h"
#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Values.h"
#include "platform/media/Sound.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "toolFramework/objectTypes/dragDrop/ShrinkAway.h"
#include "toolFramework/objectTypes/valueContainers/ValueContainers.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <cmath>
#include <ranges>

namespace vistrel {

namespace {

using Self = WorkPlannerDocClass_511;

constexpr const char* BLOCK_PREFIX = "WorkPlanner_Block";
constexpr const char* CLASS_NAME = "com.zendrik.tools.WorkPlanner::WorkPlannerDocClass_511";
constexpr QSizeF SIZE{664, 178};
constexpr double DIVIDER_Y = 100;
constexpr QPointF BAR_CENTRE{332, 66};
constexpr double LABEL_Y = 12, TOTAL_WIDTH = 110;
constexpr double COUNTER_Y = 7;
constexpr double PALETTE_X = 40, PALETTE_PITCH = 56, PALETTE_Y = 128, PALETTE_SCALE = 0.9;
constexpr double MINUTES_Y = 150;
constexpr double BUTTON_Y = 124, BUTTON_GAP = 8, EDGE = 18;
constexpr double RESET_WIDTH = 90, START_WIDTH = 81;
constexpr Duration FADE = 0.5s;
constexpr double MS_PER_SECOND = 1000;

QString blockName(int value)
{
    return BLOCK_PREFIX + QString::number(value);
}

// Divides by a double, so a block that isn't a whole number of minutes keeps its fraction: 30000
// ms gives 0.5.
QString minutesText(int value)
{
    return LocaleNumbers::format(value * Self::UNIT_MS / 60000.0);
}

Ref<TextField> makeLabel(const QString& text, double size, Rgb color, double width, const QString& font)
{
    const auto label = make<TextField>(
        TextField::Options{.text = text,
                           .format = {.font = font, .size = size, .color = color, .align = TextAlign::Center},
                           .width = width,
                           .height = size * 1.5,
                           .mouseEnabled = false});
    return label;
}

} // namespace

void registerWorkPlanner()
{
    TabletToolLoader::add<WorkPlannerDocClass_511>(511);
}

// Rounds up to whole seconds, so 1500 ms left reads as 2 seconds and zero shows only when the time
// is up. The tiny subtraction keeps floating-point noise just above a whole second from adding one
// more, and negative input counts as zero.
QString Self::counterText(double remainingMs)
{
    const double seconds = std::ceil(std::max(0.0, remainingMs) / MS_PER_SECOND - 1e-9);
    return DataHelper::getTimeString(seconds * MS_PER_SECOND);
}

WorkPlannerDocClass_511::WorkPlannerDocClass_511()
{
    _languageType = "xml";
    useMenuBar = false;
}

void Self::appInit()
{
    _endSound = assetLibrary->instanceSound("WorkPlanner_SoundEnd");
    buildBackground();
    _bar = _app->addChild(make<ZdValueContainerRectangle>(BAR_SIZE, MAXIMUM));
    _bar->setName("bar");
    _bar->setPosition(BAR_CENTRE);
    _bar->onDropFailed = {this, &Self::onDropFailed};
    _bar->onDropSucces = {this, &Self::onDropSucces};
    buildLabels();
    buildPalette();
    buildButtons();
    updateButtonStates();
}

void Self::buildBackground()
{
    auto& graphics = _app->graphics();
    DrawRoundedBox::doDraw(graphics, {1.5, 1.5, SIZE.width() - 3, SIZE.height() - 3},
                           {.color = BaseStyles::colorBlue, .borderWidth = 3, .fillColor = BaseStyles::colorWhite});
    graphics.fillRect({1.5, DIVIDER_Y - 1.5, SIZE.width() - 3, 3}, BaseStyles::colorBlue);
}

void Self::buildLabels()
{
    const double barLeft = BAR_CENTRE.x() - BAR_SIZE.width() / 2;
    const double barRight = BAR_CENTRE.x() + BAR_SIZE.width() / 2;
    _startLabel = _app->addChild(makeLabel("00:00:00", 18, BaseStyles::colorBlue, TOTAL_WIDTH, "Ubuntu_Medium"));
    _startLabel->setDefaultTextFormat({.align = TextAlign::Left});
    _startLabel->setText("00:00:00");
    _startLabel->setPosition(barLeft - 2, LABEL_Y);
    _totalLabel = _app->addChild(makeLabel("00:00:00", 18, BaseStyles::colorBlue, TOTAL_WIDTH, "Ubuntu_Bold"));
    _totalLabel->setName("total");
    _totalLabel->setPosition(barRight - TOTAL_WIDTH + 12, LABEL_Y);

    // Not placed yet: onStart puts the pointer into the bar and onStop takes it out.
    _pointer = assetLibrary->instanceSprite("WorkPlanner_TimerPointer");
    _pointer->setName("timerPointer");
    _pointer->setMouseEnabled(false);
    _counterView = _app->addChild(assetLibrary->instanceSprite("Workplanner_TimerView"));
    _counterView->setMouseEnabled(false);
    _counterView->setMouseChildren(false);
    const double viewWidth = _counterView->width();
    _counterView->setPosition(std::round((SIZE.width() - viewWidth) / 2), COUNTER_Y);
    _counterLabel = _counterView->addChild(makeLabel("00:00:00", 17, 0xFFD411, viewWidth, "digital-7"));
    _counterLabel->setName("counter");
    _counterLabel->setY(std::round((_counterView->height() - _counterLabel->height()) / 2) + 2);
    _counterView->setAlpha(0);
}

void Self::buildPalette()
{
    _palette = _app->addChild(make<Sprite>());
    _palette->setName("palette");
    _minuteLabels = _app->addChild(make<Sprite>());
    double x = PALETTE_X;
    for (const int value : BLOCKS) {
        const auto creator = _palette->addChild(createItem(blockName(value), value));
        creator->setPosition(x, PALETTE_Y);
        const auto minutes = _minuteLabels->addChild(makeLabel(minutesText(value), 14, 0x1D2630, 50, "Ubuntu_Medium"));
        // The label is 50 wide, so moving it left by 25 centres it on the creator's x.
        minutes->setPosition(x - 25, MINUTES_Y);
        x += PALETTE_PITCH;
    }
}

// Makes a palette entry that shows the "_round" picture but produces blocks with the plain one.
// The entry is also kept under its class name, which is how setLoadedData finds the maker of a
// saved block.
Ref<DragCreateObject> Self::createItem(const QString& className, int value)
{
    const auto creator = make<DragCreateObject>(
        DragCreateObject::Options{.makeItem = {this,
                                               [this, className, value]() -> Ref<DragItem> {
                                                   return make<ValueItem>(*assetLibrary, className, value);
                                               }},
                                  .createInMC = _app,
                                  .dragShadowOn = true,
                                  .pickupFunction = {this, &Self::onPickup},
                                  .dropFunction = {this, &Self::dropMe}});
    creator->setName(className);
    const auto face = creator->addChild(make<ValueItem>(*assetLibrary, className + "_round", value));
    face->setScale(PALETTE_SCALE);
    _dragableItems.emplace_back(className, creator);
    return creator;
}

Ref<DragCreateObject> Self::creatorOf(const QString& className) const
{
    for (const auto& [name, creator] : _dragableItems)
        if (name == className)
            return creator;
    return {};
}

void Self::buildButtons()
{
    // From the right edge: 664 - 18 - 81 puts start and stop at x 565, and reset goes to 565 - 8 -
    // 90 = 467. Start and stop share a place because updateButtonStates shows just one of them.
    const double startX = SIZE.width() - EDGE - START_WIDTH;
    _resetButton = _app->addChild(make<ZdButton>(
        {.label = lang->get("reset"), .width = RESET_WIDTH, .onClick = {this, &Self::onReset}, .multiLine = false}));
    _resetButton->setName("reset");
    _resetButton->setPosition(startX - BUTTON_GAP - RESET_WIDTH, BUTTON_Y);
    _startButton = _app->addChild(make<ZdButton>(
        {.label = lang->get("start"), .width = START_WIDTH, .onClick = {this, &Self::onStart}, .multiLine = false}));
    _startButton->setName("start");
    _startButton->setPosition(startX, BUTTON_Y);
    _stopButton = _app->addChild(make<ZdButton>(
        {.label = lang->get("stop"), .width = START_WIDTH, .onClick = {this, &Self::onStop}, .multiLine = false}));
    _stopButton->setName("stop");
    _stopButton->setPosition(startX, BUTTON_Y);
    _stopButton->setVisible(false);
}

// An overlap of the two bounding boxes, both measured in _app, counts as a hit; the block need not
// lie fully on the bar.
void Self::dropMe(const Ref<DragItem>& block)
{
    if (_bar && block->getBounds(_app).intersects(_bar->getBounds(_app)))
        _bar->addItem(block.as<IValueItem>());
    else
        onDropFailed(block.as<IValueItem>());
}

void Self::onPickup(const Ref<DragItem>& block)
{
    // Ends running animations first, so that none goes on changing the block while it is dragged.
    Tween::killTweensOf(block);
    const auto item = block.as<IValueItem>();
    const auto& held = _bar->currentItems();
    // A block fresh from the palette isn't in the bar, so there is no total to correct.
    if (std::ranges::find(held, item) == held.end())
        return;
    // Measured before removeItem and the change of parent, so that the block keeps its place on
    // the screen when it leaves the bar.
    const QPointF place = _app->globalToLocal(block->localToGlobal({}));
    _bar->removeItem(item);
    _app->addChild(block);
    block->setPosition(place);
    updateTotal();
    updateButtonStates();
}

void Self::onDropFailed(const Ref<IValueItem>& block)
{
    const auto piece = block.as<Sprite>();
    shrinkAway(piece, {this, [piece] { piece->destroy(); }});
}

void Self::onDropSucces(const Ref<IValueItem>&)
{
    updateTotal();
    updateButtonStates();
}

void Self::updateTotal()
{
    _totalLabel->setText(DataHelper::getTimeString(_bar->currentValue() * UNIT_MS));
}

void Self::updateButtonStates()
{
    _stopButton->setVisible(_isCountingDown);
    _startButton->setVisible(!_isCountingDown);
    _resetButton->setVisible(!_isCountingDown);
    const bool filled = _bar->currentValue() > 0;
    _startButton->setButtonEnabled(filled);
    _resetButton->setButtonEnabled(filled);
}

void Self::fadeEditing(bool shown)
{
    // Editing parts and counter fade in opposite directions in the same time. Alpha alone doesn't
    // block input, which is why onStart and onStop also switch the palette's mouse handling.
    for (const Ref<DisplayObject>& part : {_palette.as<DisplayObject>(), _minuteLabels.as<DisplayObject>(),
                                           _startLabel.as<DisplayObject>(), _totalLabel.as<DisplayObject>()})
        Tween::to(part, FADE, {.alpha = shown ? 1 : 0});
    Tween::to(_counterView, FADE, {.alpha = shown ? 0 : 1});
}

void Self::onStart()
{
    if (_isCountingDown || _bar->currentValue() <= 0)
        return;
    _isCountingDown = true;
    _finished = false;
    _palette->setMouseChildren(false);
    _bar->fillContainerWithCurrentItems();
    fadeEditing(false);
    _counterMiliSec = _bar->currentValue() * UNIT_MS;
    _counterLabel->setText(counterText(_counterMiliSec));
    _bar->addChild(_pointer);
    // The bar's origin is its centre, so its top left corner lies at minus half its size.
    _pointer->setPosition(-BAR_SIZE.width() / 2, -BAR_SIZE.height() / 2);
    _startedAt = Clock::millis();
    // Second 0 is already on show through the text and position set above, so onTimer first
    // redraws when second 1 begins.
    _shownSecond = 0;
    startTicking();
    updateButtonStates();
}

void Self::startTicking()
{
    // Drops an earlier registration, so that two frame functions don't run side by side.
    stopTicking();
    _tick = TimerUtils::instance().addFrameFunction({this, &Self::onTimer});
}

void Self::stopTicking()
{
    // 0 stands for no registration; exchange clears the handle together with the removal, so a
    // second call does nothing.
    if (_tick != 0)
        TimerUtils::instance().removeFunction(std::exchange(_tick, 0));
}

void Self::onTimer()
{
    // Read from the clock rather than summed per frame, so slow or missing frames cost no time.
    // With 90000 ms to run and 30400 elapsed, second is 30, the counter shows 60 seconds and the
    // pointer stands at a third of the bar.
    const double elapsed = double(Clock::millis() - _startedAt);
    const auto second = std::int64_t(elapsed / MS_PER_SECOND);
    const bool over = elapsed >= _counterMiliSec;
    // Redraws once a second, but the end passes even within a second already shown, as it must
    // still stop the count.
    if (second == _shownSecond && !over)
        return;
    _shownSecond = second;
    const double shown = over ? _counterMiliSec : double(second) * MS_PER_SECOND;
    const double fraction = _counterMiliSec > 0 ? shown / _counterMiliSec : 1;
    _counterLabel->setText(counterText(_counterMiliSec - shown));
    _pointer->setX(-BAR_SIZE.width() / 2 + BAR_SIZE.width() * fraction);
    if (!over)
        return;
    stopTicking();
    // _isCountingDown is left true, so stop stays on show until pressed; this flag keeps
    // activateListeners from starting the count, and the sound, again.
    _finished = true;
    if (_endSound)
        _endSound->play();
}

void Self::onStop()
{
    if (!_isCountingDown)
        return;
    _bar->shrinkContainerItems();
    _isCountingDown = false;
    _finished = false;
    fadeEditing(true);
    _pointer->removeFromParent();
    stopTicking();
    _palette->setMouseChildren(true);
    updateButtonStates();
}

void Self::onReset()
{
    stopTicking();
    // A list of its own, because the bar is reset before the blocks are destroyed.
    const auto blocks = _bar->currentItems();
    _bar->reset();
    for (const auto& block : blocks)
        block->destroy();
    updateTotal();
    updateButtonStates();
}

std::vector<int> Self::barValues() const
{
    std::vector<int> values;
    if (_bar)
        for (const auto& block : _bar->currentItems())
            values.push_back(int(std::lround(block->value())));
    return values;
}

QString Self::totalText() const
{
    return _totalLabel ? _totalLabel->text() : QString();
}

QString Self::counterText() const
{
    return _counterLabel ? _counterLabel->text() : QString();
}

// Writes one item per block, in bar order, holding just its class name; the value is part of that
// name. A running count isn't stored.
QString Self::saveState()
{
    const Xml root = Xml::create("item");
    root.append("clsRef").setText(CLASS_NAME);
    root.append("x").setText(x());
    root.append("y").setText(y());
    for (const int value : barValues())
        root.append("item").append("clsRef").setText(blockName(value));
    return root.toString();
}

void Self::setLoadedData(const Xml& state)
{
    // No saved bar holds more blocks than the smallest fits into it; a document with more is not ours.
    const auto mostBlocks = std::size_t(MAXIMUM / BLOCKS.front());
    const auto entries = state.children("item");
    // Entries with an unknown name are skipped but still count towards the limit.
    for (const Xml& entry : entries | std::views::take(mostBlocks)) {
        const auto creator = creatorOf(entry.child("clsRef").text().trimmed());
        if (!creator)
            continue;
        const auto block = creator->createItem({});
        _bar->addItem(block.as<IValueItem>());
    }
    updateTotal();
    updateButtonStates();
}

void Self::closeTool()
{
    // The start time is kept: the count goes on where it would be when the tool comes back.
    stopTicking();
    ToolAppBase::closeTool();
}

void Self::activateListeners(bool state)
{
    if (state && _isCountingDown && !_finished && _tick == 0) {
        // No elapsed second equals -1, so the onTimer call below redraws at once. If the time ran
        // out while the tool was closed, that call also ends the count and plays the sound.
        _shownSecond = -1;
        startTicking();
        onTimer();
    }
}

void Self::destroy()
{
    // Stops the frame function first, since onTimer uses the bar and labels taken apart below.
    stopTicking();
    for (const auto& [name, creator] : std::exchange(_dragableItems, {}))
        creator->destroy();
    for (const Ref<Object>& part :
         std::initializer_list<Ref<Object>>{_bar, _startLabel, _totalLabel, _counterLabel, _palette, _minuteLabels,
                                            _resetButton, _startButton, _stopButton})
        if (part)
            part->destroy();
    _pointer = {};
    _counterView = {};
    _endSound = {};
    ToolAppBase::destroy();
}

} // namespace vistrel
