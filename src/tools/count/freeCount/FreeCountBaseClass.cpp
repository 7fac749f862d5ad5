/*
 * Builds a counting tool from the clips that a variant names: every source in the row makes
 * draggable pictures, each worth 1, in the drop zone. The drop zone's children are the only record
 * of what has been counted. Dropping, clearing and switching the till all end in calcValueOnStage,
 * which adds up the values afresh and rewrites the label, so no running total can drift. The
 * display members are filled by appInit and released by destroy.
 */
#include "tools/count/freeCount/FreeCountBaseClass.h"

#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "toolFramework/objectTypes/dragDrop/ShrinkAway.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

constexpr double SOURCE_WIDTH = 85;
constexpr double SOURCE_SCALE = 0.7;
constexpr double BUTTON_WIDTH = 100;
constexpr double BUTTON_HEIGHT = 27;

} // namespace

FreeCountBaseClass::FreeCountBaseClass(Variant variant) : _variant(std::move(variant))
{
    _languageType = "xml";
}

void FreeCountBaseClass::appInit()
{
    // Tests and sets the flag in one step, so a second call adds no second content clip or button
    // row.
    if (std::exchange(_appInitialized, true))
        return;
    _content = _app->addChild(assetLibrary->instanceClip(_variant.content));
    _content->setName("content");
    _dropzone = _content->find<MovieClip>("dropzone");
    _counter = _content->find<MovieClip>("counter");
    _counter->find<TextField>("title")->setText(lang->get(_variant.titleKey));
    _tillLabel = _content->find<TextField>("label");
    _onOff = _content->find<MovieClip>("onOff");
    _onOff->setButtonMode(true);
    _onOff->addEventListener(MouseEvent::MOUSE_DOWN, {this, &FreeCountBaseClass::switchTill});

    _myButtonRow = _menu->addChild(make<XRow>());
    _opnieuwButton =
        _myButtonRow->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("opnieuw"),
                                                             .width = BUTTON_WIDTH,
                                                             .height = BUTTON_HEIGHT,
                                                             .onClick = {this, &FreeCountBaseClass::clearAll},
                                                             .multiLine = false}));
    _opnieuwButton->setName("opnieuw");
    // Comes last because the sources go into a clip inside _content and create their items in
    // _dropzone.
    buildSources();
}

void FreeCountBaseClass::buildSources()
{
    _menuRow = _content->find<MovieClip>("menu")->addChild(make<XRow>());
    // Clip names count from 1: with six sources, the prefix is followed by 1 to 6. Zero sources
    // leave an empty row.
    for (int number = 1; number <= _variant.sources; ++number) {
        const QString className = _variant.sourcePrefix + QString::number(number);
        const auto source = make<DragCreateObject>(
            DragCreateObject::Options{.objectSettings = {{"value", 1}},
                                      .makeItem = {this,
                                                   [this, className] {
                                                       // Runs for each item made, so every item gets a clip
                                                       // of its own and the source keeps its picture.
                                                       // className is captured by copy because it ends with
                                                       // this pass of the loop.
                                                       const auto item = make<DragItem>();
                                                       item->addChild(assetLibrary->instanceClip(className));
                                                       return item;
                                                   }},
                                      .createInMC = _dropzone,
                                      .dragShadowOn = true,
                                      .dropShadowOn = true,
                                      .dropFunction = {this, &FreeCountBaseClass::dropped}});
        source->dropSize = _variant.dropSize;
        source->dragSize = _variant.dragSize;
        source->setName(className);
        const auto picture = source->addChild(assetLibrary->instanceClip(className));
        picture->setScale(SOURCE_SCALE);
        // The pictures are drawn about their middle; the source's box begins at its left edge.
        picture->setX(SOURCE_WIDTH / 2);
        _menuRow->addMC(source, {.constrainWidth = SOURCE_WIDTH});
        _sources.push_back(source);
    }
    _menuRow->positionObjects();
}

void FreeCountBaseClass::dropped(const Ref<DragItem>& item)
{
    const auto onStage = stage();
    // An item stays only if the pointer, not the item's own box, is inside the counter's bounds.
    // Both are taken in stage coordinates; without a stage the item is sent away.
    if (!onStage || !_counter->getBounds(onStage).contains(onStage->mousePosition()))
        shrinkAway(item, {this, &FreeCountBaseClass::calcValueOnStage});
    // Counts the items that stay; for one sent away, the callback handed to shrinkAway counts
    // again.
    calcValueOnStage();
}

void FreeCountBaseClass::clearAll()
{
    for (const auto& child : _dropzone->children()) {
        // Children of the drop zone that are not drag items are left alone.
        if (const auto item = child.as<DragItem>())
            shrinkAway(item, {this, &FreeCountBaseClass::calcValueOnStage});
    }
    calcValueOnStage();
}

void FreeCountBaseClass::switchTill(MouseEvent& event)
{
    event.stopPropagation();
    // The press has already been stopped above, so an unarmed switch still keeps it from the
    // parents.
    if (!_switchArmed)
        return;
    _kassaBedragVisible = !_kassaBedragVisible;
    calcValueOnStage();
}

void FreeCountBaseClass::calcValueOnStage()
{
    // Covers calls before appInit or after destroy, such as a late callback from shrinkAway.
    if (!_dropzone)
        return;
    int total = 0;
    for (const auto& child : _dropzone->children()) {
        if (const auto item = child.as<DragItem>())
            total += int(item->objectSettings["value"].toDouble());
    }
    // Kept while the till is off too: with three items total() gives 3 while the label shows dots.
    _total = total;
    // Nine dots while the till is off, whatever lies there.
    _tillLabel->setText(_kassaBedragVisible ? QString::number(total) : QStringLiteral("........."));
}

void FreeCountBaseClass::activateListeners(bool state)
{
    // Calls before appInit change nothing, so the switch starts armed. A variant with
    // switchAlwaysArmed never gets past this test and stays armed.
    if (_appInitialized && !_variant.switchAlwaysArmed)
        _switchArmed = state;
}

void FreeCountBaseClass::destroy()
{
    // Empties the member before destroying the sources, so a repeated call finds none left.
    for (const auto& source : std::exchange(_sources, {}))
        source->destroy();
    // Tweens on the children end before the children are removed, so none goes on working on an
    // item that has left.
    if (_dropzone) {
        for (const auto& child : _dropzone->children())
            Tween::killTweensOf(child);
        _dropzone->removeChildren();
    }
    destroyAndReset(_menuRow, _myButtonRow, _opnieuwButton);
    if (_onOff)
        _onOff->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &FreeCountBaseClass::switchTill});
    _content.reset();
    _dropzone.reset();
    _counter.reset();
    _onOff.reset();
    _tillLabel.reset();
    removeChildren();
    ToolAppBase::destroy();
}

} // namespace vistrel
