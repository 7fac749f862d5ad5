/*
 * Builds the menu buttons and the counter, and owns the pictures on show and how many of them are
 * counted. A new random set and a stored one both start with clearItems and create their pictures
 * through makeItem; they differ in how these are placed and scaled. A tapped picture calls
 * increaseCounter and then getFloatToPosition, in that order. The count is not saved but built up
 * again from the clicked pictures on loading.
 */
#include "tools/count/countTo20Core/CountTo20ViewController.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"
#include "tools/count/countTo20Core/CountTo20BaseClass.h"
#include "tools/count/countTo20Core/CountTo20CountableItem.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/YColumn.h"
#include "widgets/ui/practice/ZdCounterView.h"

namespace vistrel {

namespace {

constexpr double BUTTON_HEIGHT = 27;
constexpr double RESTART_WIDTH = 120;
constexpr double RANGE_WIDTH = 100;
constexpr double GAP = 5;
constexpr int COUNTER_WIDTH = 80;
constexpr int COUNTER_HEIGHT = 35;
constexpr double COUNTER_RIGHT = 840;
constexpr double COUNTER_TOP = 10;
constexpr Duration GROW_TIME = 0.6s;
constexpr Duration GROW_STEP = 0.03s;
constexpr double SHOWN_SCALE = 0.7;
// Has to equal the scale to which a tapped picture shrinks, or a loaded set would show its counted
// pictures at another size.
constexpr double COUNTED_SCALE = 0.4;
constexpr double SCATTER = 50;
constexpr double TURN = 60;
// Moves the candy places down the tool: their lowest row at y = 237.95 comes to 412.95, before any
// scatter.
constexpr double DROP = 175;

// The range is the full width, centred on zero: for next() between 0 and 1, a range of 50 gives
// -25 to 25.
double randomOffset(double range)
{
    return range * Random::next() - range / 2;
}

} // namespace

// The tool owns this controller, so _tool is a weak reference; two strong ones would keep each
// other alive.
CountTo20ViewController::CountTo20ViewController(const Ref<CountTo20BaseClass>& tool) : _tool(tool)
{
    const auto& lang = tool->language();
    const auto& menu = tool->menu();
    _restartButton = menu->addChild(make<ZdButton>(ZdButton::Options{.label = lang->get("restart"),
                                                                     .width = RESTART_WIDTH,
                                                                     .height = BUTTON_HEIGHT,
                                                                     .onClick = {this, [this] { generateNewItems(); }},
                                                                     .multiLine = false}));
    _restartButton->setName("restart");
    // The click handler reads _maxItemsFlyout when it runs, so the flyout can be made further
    // down.
    _maxItemsButton = menu->addChild(
        make<ZdButton>(ZdButton::Options{.label = lang->get("itemAmount"),
                                         .height = BUTTON_HEIGHT,
                                         .onClick = {this, [this] { _maxItemsFlyout->toggleVisibility(true); }},
                                         .autoSize = true,
                                         .autoSizePadding = 50,
                                         .multiLine = false,
                                         .wordWrap = false}));
    _maxItemsButton->setName("itemAmount");
    _maxItemsButton->setX(RESTART_WIDTH + GAP);

    const auto column = make<YColumn>(0, GAP);
    // The order has to match rangeFor, because the position of a key is the index that its button
    // passes to chooseRange.
    const std::array<const char*, 4> keys{"OneToFive", "FiveToTen", "FiveToFifteen", "FiveToTwenty"};
    for (std::size_t index = 0; index < keys.size(); ++index) {
        // Each handler captures its own copy of the index, which stays valid after the loop.
        const int k = int(index);
        _maxItemsButtons.at(index) =
            column->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get(keys.at(index)),
                                                           .width = RANGE_WIDTH,
                                                           .height = BUTTON_HEIGHT,
                                                           .onClick = {this, [this, k] { chooseRange(k); }},
                                                           .multiLine = false}));
        _maxItemsButtons.at(index)->setName(keys.at(index));
    }
    column->positionObjects();
    _maxItemsFlyout = menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{
        .content = column, .direction = ZdFlyoutArea::Direction::Up, .closeOnClickOutside = true}));
    _maxItemsFlyout->setName("itemAmountFlyout");
    _maxItemsFlyout->getRectangleFrom(_maxItemsButton);
    _maxItemsFlyout->close();

    const Ref<IToolsIntface> bridge = ToolAppBase::toolBridge;
    _counter = tool->appHolder()->addChild(make<ZdCounterView>(
        COUNTER_WIDTH, COUNTER_HEIGHT, bridge->getIcon("mcIconEye"), bridge->getIcon("mcIconEyeClosed")));
    _counter->setName("counter");
    // The position is that of the left edge: 840 - 80 = 760 puts the right edge at 840.
    _counter->setPosition(COUNTER_RIGHT - COUNTER_WIDTH, COUNTER_TOP);
    _counter->setHiddenText("...");
    _counter->setFontSize(14);
    _counter->setAnswer("");
    _counter->update();
}

void CountTo20ViewController::clearItems()
{
    // The list is emptied before its items are destroyed, so _items does not hold a destroyed
    // picture in the meantime.
    for (const auto& item : std::exchange(_items, {}))
        item->destroy();
    _clickedCount = 0;
    _counter->setAnswer("0");
    _counter->update();
}

Ref<CountTo20CountableItem> CountTo20ViewController::makeItem(const QString& spriteName)
{
    const Ref<CountTo20BaseClass> tool = _tool;
    const auto item = make<CountTo20CountableItem>(tool->assetLibrary->instanceSprite(spriteName),
                                                   tool->assetLibrary->instanceSprite("bubble"), spriteName,
                                                   Ref<CountTo20ViewController>(this));
    // Named by the length of the list before the item joins it, so each set starts again at item0.
    item->setName(QString("item%1").arg(_items.size()));
    _items.push_back(item);
    tool->appHolder()->addChild(item);
    return item;
}

void CountTo20ViewController::generateNewItems()
{
    clearItems();
    const Ref<CountTo20BaseClass> tool = _tool;
    const auto& types = tool->itemType();
    // Without picture names there is nothing to pick from, and the set stays empty.
    if (types.empty())
        return;
    const int count = Random::between(_minItems, _maxItems);
    for (int index = 0; index < count; ++index) {
        // Each picture is drawn independently, so the same one can appear several times in a set.
        const QString& type = types.at(std::size_t(Random::between(0, int(types.size()) - 1)));
        const auto item = makeItem(type);
        QPointF at = tool->itemPositions().at(std::size_t(index));
        // The drop belongs to the scattered layout only; tree places are used as they are. A candy
        // place at y = 149.7 moves to 324.7 and then up to 25 either way.
        if (tool->addRandomOffset())
            at += QPointF(randomOffset(SCATTER), randomOffset(SCATTER) + DROP);
        item->setPosition(at);
        // The delays make the pictures appear one after another: the first starts after 0.03 s,
        // the twentieth after 0.6 s, so a full set is grown after 1.2 s.
        Tween::to(item, GROW_TIME,
                  {.scale = SHOWN_SCALE,
                   .rotation = randomOffset(TURN),
                   .ease = Ease::cubicOut,
                   .delay = GROW_STEP * (index + 1)});
    }
    // The counter card stays above the pictures.
    tool->appHolder()->addChild(_counter);
}

// The range also holds for later restarts, but it is not part of the saved set.
void CountTo20ViewController::chooseRange(int index)
{
    const auto range = countTo20::rangeFor(index);
    _minItems = range.min;
    _maxItems = range.max;
    generateNewItems();
}

// Meant to be called after increaseCounter; at a count of 0 slotFor would give the first slot.
QPointF CountTo20ViewController::getFloatToPosition() const
{
    return countTo20::slotFor(_clickedCount);
}

void CountTo20ViewController::increaseCounter()
{
    ++_clickedCount;
    _counter->setAnswer(QString::number(_clickedCount));
    _counter->update();
}

countTo20::SavedSet CountTo20ViewController::saveState() const
{
    // The optional is always filled here, so a saved set carries the state of the eye button.
    countTo20::SavedSet set{.counterAnswerVisible = _counter->revealed()};
    for (const auto& item : _items)
        set.items.push_back({.spriteName = item->spriteName(),
                             .clicked = item->clicked(),
                             .x = item->x(),
                             .y = item->y(),
                             .rotation = item->rotation()});
    return set;
}

void CountTo20ViewController::loadState(const countTo20::SavedSet& set)
{
    clearItems();
    const Ref<CountTo20BaseClass> tool = _tool;
    for (const auto& saved : set.items) {
        // Taken before makeItem adds the picture, so it is the picture's own index in the table of
        // places.
        const std::size_t index = _items.size();
        const auto item = makeItem(saved.spriteName);
        item->setPosition(saved.x, saved.y);
        item->setRotation(saved.rotation);
        item->setScale(saved.clicked ? COUNTED_SCALE : SHOWN_SCALE);
        // Counting here restores the total and gives the number that the slot below depends on.
        if (saved.clicked) {
            item->setClicked(true);
            increaseCounter();
        }
        // Replaces the zero position of an item that was stored off the tool. If it is the third
        // counted one, it goes to slot (160.5, 34) and rests at y = 64. An uncounted one takes the
        // place of its index, with the drop but without random scatter.
        if (!saved.placed)
            item->setPosition(saved.clicked ? countTo20::slotFor(_clickedCount) + QPointF(0, countTo20::SLOT_DROP)
                              : tool->addRandomOffset() ? tool->itemPositions().at(index) + QPointF(0, DROP)
                                                        : tool->itemPositions().at(index));
    }
    // The pictures were added after the counter, so adding it again brings it back on top.
    tool->appHolder()->addChild(_counter);
    // With no stored value the counter keeps showing or hiding its answer as before.
    if (set.counterAnswerVisible)
        _counter->setRevealed(*set.counterAnswerVisible);
    _counter->update();
}

void CountTo20ViewController::destroy()
{
    // Does not go through clearItems, which would also write to the counter that is about to go.
    for (const auto& item : std::exchange(_items, {}))
        item->destroy();
    // The range buttons sit in the flyout's column, so they are released before the flyout.
    for (auto& button : _maxItemsButtons)
        destroyAndReset(button);
    destroyAndReset(_restartButton, _maxItemsButton, _counter, _maxItemsFlyout);
}

} // namespace vistrel
