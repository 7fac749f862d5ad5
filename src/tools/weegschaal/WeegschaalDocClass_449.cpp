/*
 * Runs a kitchen scale on which produce is dragged from a tray to the pan. Each tray source
 * creates items inside _placer, and pickupMe and dropMe hear of their moves. Whatever changes the
 * load or the dial ends in calcValueOnStage, which adds up the items lying in _placer and passes
 * the total to animateToNewValue for rod, pan, needle and sign. The children of _placer are thus
 * the one record of what is on the pan, and _maximum must match the frame that the dial shows.
 */
#include "tools/weegschaal/WeegschaalDocClass_449.h"

#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"

namespace vistrel {

namespace {

constexpr double TRAY_SIZE = 0.55, ITEM_SIZE = 0.75;
constexpr double RESET_WIDTH = 100, MAXIMUM_WIDTH = 150, DIAL_WIDTH = 150;
constexpr Duration SETTLE = 0.1s, FADE = 0.5s, MOVE = 1s, SIGN_DELAY = 0.5s;

} // namespace

void registerWeegschaal()
{
    TabletToolLoader::add<WeegschaalDocClass_449>(449);
}

WeegschaalDocClass_449::WeegschaalDocClass_449()
{
    _languageType = "xml";
}

void WeegschaalDocClass_449::appInit()
{
    _content = _app->addChild(assetLibrary->instanceClip("weegschaal_content"));
    _scale = _content->find<MovieClip>("weegschaal");
    _pan = _scale->find<MovieClip>("schaal");
    _hitzone = _pan->find<MovieClip>("hitzone");
    _placer = _pan->find<Sprite>("placer");
    _rod = _scale->find<MovieClip>("stang");
    _needle = _scale->find<MovieClip>("wijzer");
    _dial = _scale->find<MovieClip>("lijnwerk");
    _maxWeight = _scale->find<MovieClip>("maxweight");
    _tray = _content->find<MovieClip>("menu");
    _maxWeight->setVisible(false);
    _maxWeight->setAlpha(0);
    // The zone is there to be measured in dropMe and takes no mouse events itself.
    _hitzone->setMouseEnabled(false);
    _dial->gotoAndStop(KitchenScale::GRAMS.frame);
    setupToolMenu();
    fillTray();
}

void WeegschaalDocClass_449::setupToolMenu()
{
    _row = _menu->addChild(make<XRow>(0, 10));
    _resetButton =
        _row->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("opnieuw"),
                                                     .width = RESET_WIDTH,
                                                     .onClick = {this, &WeegschaalDocClass_449::clearCounter}}));
    _resetButton->setName("opnieuw");
    // The flyout is created further down; the callback reads _dialFlyout at the press, when it
    // exists.
    _maximumButton =
        _row->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("maximum"),
                                                     .width = MAXIMUM_WIDTH,
                                                     .onClick = {this, [this] { _dialFlyout->toggleVisibility(); }}}));
    _maximumButton->setName("maximum");
    _row->positionObjects();

    const auto column = make<YColumn>(0, 4);
    // The key is both the language key of the label and the name of the button. The click callback
    // outlives this function, so it copies the method pointer instead of referring to the local
    // one.
    const auto choice = [&](const char* key, void (WeegschaalDocClass_449::*choose)()) {
        column
            ->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get(key),
                                                     .width = DIAL_WIDTH,
                                                     .onClick = {this,
                                                                 [this, choose] {
                                                                     (this->*choose)();
                                                                     ZdFlyoutArea::hideAll();
                                                                 }}}))
            ->setName(key);
    };
    choice("grammen", &WeegschaalDocClass_449::schaalToGrammen);
    choice("kilos", &WeegschaalDocClass_449::schaalToKilos);
    column->positionObjects();
    _dialFlyout = _menu->addChild(
        make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = column, .direction = ZdFlyoutArea::Direction::Up}));
    _dialFlyout->getRectangleFrom(_maximumButton);
    _dialFlyout->setName("dialFlyout");
}

void WeegschaalDocClass_449::fillTray()
{
    // Two passes, because trayPlaces needs the widths of all pictures before the first can be
    // placed.
    std::vector<Ref<MovieClip>> pictures;
    std::vector<double> widths;
    for (const KitchenScale::Produce& produce : KitchenScale::PRODUCE) {
        const auto picture = assetLibrary->instanceClip(produce.className);
        // Scaled before its width is read, so the tray is laid out with the sizes that show.
        picture->setScale(TRAY_SIZE);
        widths.push_back(picture->width());
        pictures.push_back(picture);
    }
    const std::vector<QPointF> places = KitchenScale::trayPlaces(widths);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const KitchenScale::Produce& produce = KitchenScale::PRODUCE.at(index);
        const QString className = produce.className;
        // The weight travels with the item as its "value", which calcValueOnStage reads back.
        // makeItem builds a new picture for each item, so the one in the tray stays where it is.
        const auto source = _tray->addChild(make<DragCreateObject>(
            DragCreateObject::Options{.objectSettings = {{"value", produce.grams}},
                                      .makeItem = {this,
                                                   [this, className] {
                                                       const auto item = make<DragItem>();
                                                       item->addChild(assetLibrary->instanceClip(className));
                                                       return item;
                                                   }},
                                      .createInMC = _placer,
                                      .dragShadowOn = true,
                                      .dropShadowOn = true,
                                      .pickupFunction = {this, &WeegschaalDocClass_449::pickupMe},
                                      .dropFunction = {this, &WeegschaalDocClass_449::dropMe}}));
        source->dragSize = source->dropSize = ITEM_SIZE;
        source->setName(className);
        // The pictures are drawn about their middle: the row line runs through it.
        const auto& picture = pictures.at(index);
        source->addChild(picture);
        const QRectF box = picture->getBounds(source);
        // Taking off the left edge puts the picture's edge, not its middle, on the place: one 80
        // wide has its left at -40, so for a place at 84 the source goes to 124 and the picture
        // begins at 84.
        source->setPosition(places.at(index).x() - box.left(), places.at(index).y());
        _sources.push_back(source);
    }
}

void WeegschaalDocClass_449::pickupMe(const Ref<DragItem>& item)
{
    // Caught again while it faded away.
    Tween::killTweensOf(item);
    item->setAlpha(1);
    // An item that is held is not in the Dropped state, so the scale goes down without its weight.
    calcValueOnStage();
}

void WeegschaalDocClass_449::dropMe(const Ref<DragItem>& item)
{
    const QRectF zone = _hitzone->getBounds(stage());
    // The pointer decides, not the outline of the item: one that overlaps the pan is still removed
    // when the pointer is outside the zone.
    if (!stage() || !zone.contains(stage()->mousePosition())) {
        removeItem(item);
        return;
    }
    // The item is placed by its middle, so half its height above the placer's origin rests its
    // lower edge there: 90 high gives y = -45.
    const double standing = -item->getBounds(_placer).height() / 2;
    // Its weight is counted once it has settled, 0.1 seconds after the drop.
    Tween::to(item, SETTLE, {.y = standing, .onComplete = {this, [this] { calcValueOnStage(); }}});
}

// The item stays a child of its parent while it shrinks and fades, and the recount follows after
// it is taken out. The callback holds its own reference, so the item lasts until then.
void WeegschaalDocClass_449::removeItem(const Ref<DragItem>& item)
{
    Tween::to(item, FADE,
              {.scale = 0, .alpha = 0, .ease = Ease::cubicOut, .onComplete = {this, [this, item] {
                                                                                  // It may have lost its parent by another way before
                                                                                  // the fade ends.
                                                                                  if (item->parent())
                                                                                      item->parent()->removeChild(item);
                                                                                  calcValueOnStage();
                                                                              }}});
}

void WeegschaalDocClass_449::calcValueOnStage()
{
    if (!_placer)
        return;
    // Added up afresh each time, so no order of picking up, dropping and clearing can make the
    // total drift. A lemon of 160 and a plum of 40 give 200, just enough for the sign on the gram
    // dial.
    double total = 0;
    for (int index = 0; index < _placer->numChildren(); ++index) {
        const auto item = _placer->getChildAt(index).as<DragItem>();
        if (item && item->itemState == DragItem::State::Dropped)
            total += item->objectSettings["value"].toDouble();
    }
    _total = total;
    animateToNewValue();
}

void WeegschaalDocClass_449::animateToNewValue()
{
    const KitchenScale::Pose pose = KitchenScale::pose(_total, _maximum);
    // The sign changes only when the maximum is crossed. Without _maxReached each recount above it
    // would set the sign back to transparent and start the fade again.
    if (pose.atMaximum && !_maxReached) {
        _maxWeight->setVisible(true);
        _maxWeight->setAlpha(0);
        // It starts half a second into the needle's turn and is full half a second after the
        // needle arrives.
        Tween::to(_maxWeight, MOVE, {.alpha = 1, .delay = SIGN_DELAY});
        _maxReached = true;
    } else if (!pose.atMaximum && _maxReached) {
        _maxWeight->setAlpha(1);
        Tween::to(_maxWeight, MOVE, {.autoAlpha = 0});
        _maxReached = false;
    }
    Tween::to(_rod, MOVE, {.height = pose.rod});
    Tween::to(_pan, MOVE, {.y = pose.panY});
    // The angle is tweened through _shownAngle, so a new total in mid-turn goes on from the angle
    // last shown. It also tells 360 from 0, which look alike, so the needle turns all the way back
    // from a full turn.
    Tween::to(_needle, MOVE,
              {.properties = {{"angle",
                               {this, [this] { return _shownAngle; }},
                               {this,
                                [this](double angle) {
                                    _shownAngle = angle;
                                    _needle->setRotation(angle);
                                }},
                               pose.needle}}});
}

void WeegschaalDocClass_449::clearCounter()
{
    if (!_placer)
        return;
    // The loop can count upwards because removeItem only starts a fade; the children leave the
    // placer later, when it ends.
    for (int index = 0; index < _placer->numChildren(); ++index) {
        if (const auto item = _placer->getChildAt(index).as<DragItem>())
            removeItem(item);
    }
}

// The load stays and only its reading changes: 200 grams turn the needle 360 degrees on the gram
// dial and 36 on the kilo dial. Maximum and frame are set together, before the recount uses them.
void WeegschaalDocClass_449::setDial(const KitchenScale::Dial& dial)
{
    _maximum = dial.maximum;
    _dial->gotoAndStop(dial.frame);
    calcValueOnStage();
}

void WeegschaalDocClass_449::activateListeners(bool state)
{
    // Only the tray is switched; items already on the pan are left as they are.
    for (const auto& source : _sources)
        source->setMouseEnabled(state);
}

void WeegschaalDocClass_449::destroy()
{
    for (auto& source : _sources)
        destroyAndReset(source);
    _sources.clear();
    if (_placer) {
        // Tweens of settling or fading items are ended before the items go, since their callbacks
        // would count the pan again.
        for (int index = 0; index < _placer->numChildren(); ++index)
            Tween::killTweensOf(_placer->getChildAt(index));
        _placer->removeChildren();
    }
    destroyAndReset(_dialFlyout, _resetButton, _maximumButton, _row);
    ToolAppBase::destroy();
}

} // namespace vistrel
