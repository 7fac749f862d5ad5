/*
 * Shows an example figure built from shapes and lets the user rebuild it by dragging pieces from a
 * tray onto matching places. A figure passes through generateObject, addObjListToColumn,
 * addObjListToRow and drawShadow in that order, whether nextImage or setLoadedData starts it.
 * _objectList holds the places and _objectListRow the tray's pieces, with one index for both;
 * _correctId lists the places that are filled. dropObj tests a piece and placeOn puts it down;
 * when _countWin reaches the number of places, setupPrikken starts the reward, which endPrikken
 * clears away.
 */
#include "tools/figurenNaleggen/FigurenNaleggenDocClass_568.h"

#include "core/util/data/ArrayUtil.h"
#include "core/util/display/DestroyUtil.h"
#include "core/util/display/DisplayUtil.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/Filters.h"
#include "platform/time/Timer.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "toolFramework/objectTypes/rewards/Balon.h"
#include "toolFramework/objectTypes/rewards/Confettie.h"
#include "tools/figurenNaleggen/figurenObject.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"

#include <algorithm>

namespace vistrel {

namespace {

using namespace FigureRules;

constexpr double ICON_BUTTON = 27;
constexpr double BUTTON_HEIGHT = 27;
constexpr double PAGE_BUTTONS_Y = 320; // the example panel's Previous and Next
constexpr double BUTTON_CLEARANCE = 8;
constexpr QRectF EXAMPLE_BOX{20, 20, 400, 355};
constexpr QRectF REBUILD_BOX{430, 20, 400, 355};
constexpr QRectF TRAY_BOX{20, 390, 810, 100};
// Lies 2 inside TRAY_BOX on all sides: 810 - 4 = 806 wide and 100 - 4 = 96 high.
constexpr QRectF TRAY_LAYER_BOX{22, 392, 806, 96};
constexpr double SLOT = 42;
constexpr double SLOT_GAP = 2;
constexpr int BALLOONS = 4;
constexpr Duration REWARD_TIME = 5000ms;
constexpr Duration GLIDE_BACK = 1s;
constexpr Rgb LABEL_COLOR = 0x004067;

const DropShadowFilter FILLED_SHADOW{
    .distance = 2, .angle = 45, .color = 0x333333, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 0.3};

} // namespace

void registerFigurenNaleggen()
{
    TabletToolLoader::add<FigurenNaleggenDocClass_568>(568);
}

FigurenNaleggenDocClass_568::FigurenNaleggenDocClass_568()
{
    _languageType = "xml";
}

void FigurenNaleggenDocClass_568::appInit()
{
    // setupPage makes this panel first, so it doubles as the sign that the page exists; nextImage
    // and activateListeners test it too.
    if (_examplePanel)
        return;
    _catalogue = loadFiguren(config["figuurVorm"]);
    setupPage();
    setupToolMenu();
    // Has to come after setupPage, or it returns without effect, and before nextImage, whose new
    // pieces take over _listening.
    activateListeners(true);
    nextImage(0);
    setAll();
}

const QStringList& FigurenNaleggenDocClass_568::figures() const
{
    return _catalogue.lists.at(std::size_t(_currentFigureType));
}

void FigurenNaleggenDocClass_568::setupPage()
{
    const DisplayUtil::Panel panel{.fillColor = 0xFFFFFF, .lineColor = BaseStyles::colorBlue};
    _examplePanel = _app->addChild(DisplayUtil::createPanel({.box = EXAMPLE_BOX, .fillColor = panel.fillColor}));
    _examplePanel->setName("examplePanel");
    _exampleLayer = _examplePanel->addChild(make<Sprite>());
    _exampleLayer->setName("exampleLayer");
    _rebuildPanel = _app->addChild(DisplayUtil::createPanel({.box = REBUILD_BOX, .fillColor = panel.fillColor}));
    _rebuildPanel->setName("rebuildPanel");
    // Later children lie on top: the places over the rebuild panel, and the tray layer with its
    // pieces over both.
    _targetLayer = _app->addChild(make<Sprite>());
    _targetLayer->setName("targetLayer");
    _trayPanel = _app->addChild(DisplayUtil::createPanel({.box = TRAY_BOX, .fillColor = panel.fillColor}));
    _trayLayer = _app->addChild(make<Sprite>());
    _trayLayer->setPosition(TRAY_LAYER_BOX.topLeft());
    _trayLayer->graphics().beginFill(0xFFFFFF);
    _trayLayer->graphics().drawRect(0, 0, TRAY_LAYER_BOX.width(), TRAY_LAYER_BOX.height());
    _trayLayer->graphics().endFill();
    _trayLayer->setName("trayLayer");
    for (auto& row : _rows)
        row = _trayLayer->addChild(make<XRow>(SLOT / 2, SLOT_GAP));

    // The step goes to nextImage, -1 for back and 1 for ahead; the language key serves as the
    // button's name as well.
    const auto button = [&](const char* key, double x, int step) {
        const auto made = _examplePanel->addChild(make<ZdButton>(ZdButton::Options{
            .label = lang->get(key), .width = 100, .height = BUTTON_HEIGHT, .onClick = {this, [this, step] {
                                                                                            nextImage(step);
                                                                                        }}}));
        made->setPosition(x, PAGE_BUTTONS_Y);
        made->setName(key);
    };
    button("vorige", 30, -1);
    button("volgende", 260, 1);
}

void FigurenNaleggenDocClass_568::setupToolMenu()
{
    _buttons = _menu->addChild(make<XRow>(0, 8));
    _buttons
        ->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("nieuw"),
                                                 .width = 100,
                                                 .height = BUTTON_HEIGHT,
                                                 .onClick = {this, [this] { nextImage(0); }}}))
        ->setName("nieuw");
    _buttons->positionObjects();
    // The handler looks up _flyout when it is clicked, so it can refer to it here before it is
    // made.
    _settingsButton =
        _menu->addChild(make<ZdButton>(ZdButton::Options{.width = ICON_BUTTON,
                                                         .height = ICON_BUTTON,
                                                         .icon = toolBridge->getIcon(Icons::ICONSETTINGS),
                                                         .onClick = {this, [this] { _flyout->toggleVisibility(); }}}));
    _settingsButton->setName("settingsButton");
    _settingsButton->setX(getMenuRightPosition() - ICON_BUTTON + MENU_OFFSET - 12);

    const auto column = make<YColumn>(0, 6);
    column->addMC(make<ZdLabelSizeColor>(lang->get("aantal_vormen"), 13, LABEL_COLOR));
    _rangeGroup = make<ZdRadioGroup>(Callback<void()>{this, &FigurenNaleggenDocClass_568::setAantal});
    for (std::size_t range = 0; range < _rangeButtons.size(); ++range) {
        _rangeButtons.at(range) = column->addMC(make<ZdRadioButton>(RANGE_TABLE.at(range).label + lang->get("vormen")));
        _rangeButtons.at(range)->setName(QString("range%1").arg(range));
        _rangeGroup->addItem(_rangeButtons.at(range));
    }
    _rangeButtons.at(0)->setSelected(true);
    column->addMC(DisplayUtil::createDivider(1, AID_COLOR, {0, 0}, {180, 0}), {.extraOffset = 10});
    column->addMC(make<ZdLabelSizeColor>(lang->get("ondersteuning"), 13, LABEL_COLOR));
    // Both boxes call setAll, which reads all the controls itself, so the callback need not say
    // which box changed.
    const auto box = [&](const char* key, bool on) {
        const auto made = column->addMC(
            make<ZdCheckbox>(lang->get(key), Callback<void()>{this, &FigurenNaleggenDocClass_568::setAll}));
        made->setName(key);
        made->setTextWidth(170);
        made->setSelected(on);
        return made;
    };
    _shadowBox = box("schaduwfiguur", _schaduwOn);
    _dotBox = box("stipfiguur", _stipOn);
    _flyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = column,
                                                                       .direction = ZdFlyoutArea::Direction::Up,
                                                                       .titleBar = true,
                                                                       .title = lang->get("weergave"),
                                                                       .closeButton = true}));
    // The flyout hangs in _menu, like the button whose rectangle it takes, so the tool's bounds
    // below are moved into the menu's coordinates: with the menu at (10, 500), a tool corner at
    // (0, 0) becomes (-10, -500).
    _flyout->getRectangleFrom(_settingsButton);
    _flyout->setShiftBackX(-58);
    // A longer text than the box was made for widens it; it then moves further left rather than past the tool.
    _flyout->setPositionInBounds(getFixedBounds().translated(-_menu->x(), -_menu->y()));
    _flyout->setName("settingsFlyout");
}

// The index is a step that stepIndex applies to the current position in the range, not a position
// itself. setAantal passes false for hideFlyOut, so the settings stay open while a range is
// chosen.
void FigurenNaleggenDocClass_568::nextImage(int index, bool hideFlyOut)
{
    if (!_examplePanel)
        return;
    if (hideFlyOut && _flyout->visible())
        _flyout->close();
    // The reward and the filled places belong to the old figure. drawShadow looks up the indexes
    // in _correctId with `at`, so one left over from a longer figure would throw.
    endPrikken();
    _correctId.clear();
    _countWin = 0;
    _currentFigureIndex = stepIndex(_currentFigureIndex, index, int(figures().size()));
    FigureRules::Figure figure;
    // An empty range, or a text that parseFigure cannot read, gives a figure without shapes, and
    // the steps below then leave an empty board.
    if (!figures().isEmpty())
        figure = parseFigure(figures().at(_currentFigureIndex)).value_or(FigureRules::Figure{});
    generateObject(figure);
    addObjListToColumn();
    addObjListToRow();
    drawShadow();
}

void FigurenNaleggenDocClass_568::clearObjects()
{
    for (const auto& sprite : _dragFigureList) {
        // A piece may still be gliding back to the tray, so its tween stops before the sprite
        // goes.
        Tween::killTweensOf(sprite);
        sprite->destroy();
    }
    _dragFigureList.clear();
    for (const auto& list : {&_objectList, &_objectListRow})
        for (const auto& shape : std::exchange(*list, {})) {
            shape->removeFromParent();
            shape->destroy();
        }
}

void FigurenNaleggenDocClass_568::generateObject(const FigureRules::Figure& figure)
{
    clearObjects();
    // Makes two shapes for a piece: the place, with its coordinates in the figure, and the tray's
    // copy at 0, 0. Adding both in the same round gives them the same index, on which
    // addObjListToRow and setLoadedData rely.
    for (const Piece& piece : figure) {
        _objectList.push_back(make<figurenObject>(piece.x, piece.y, piece.shape, piece.color, true, piece.rotation));
        _objectListRow.push_back(make<figurenObject>(0, 0, piece.shape, piece.color, true, piece.rotation));
    }
}

void FigurenNaleggenDocClass_568::addObjListToColumn()
{
    const auto drawExample = [this](QPointF shift) {
        _exampleLayer->graphics().clear();
        for (const auto& shape : _objectList)
            shape->drawShapeOnPanel(*_exampleLayer, shape->xx + shift.x(), shape->yy + shift.y(), true, 0xFFFFFF, 0);
    };
    // The figure is drawn twice: first unshifted at scale 1 to measure it, then with the shift
    // that follows from those bounds.
    _exampleLayer->setScale(1);
    drawExample({});
    const QRectF drawn = _objectList.empty() ? QRectF() : _exampleLayer->getBounds(_exampleLayer);
    _scaleY = scaleFor(drawn.height());
    for (const auto& layer : {_exampleLayer, _targetLayer, _trayLayer})
        layer->setScale(_scaleY);
    QPointF shift(_examplePanel->width() / 2 - drawn.center().x(), _examplePanel->height() / 2 - drawn.center().y());
    // A tall figure, centred, reaches down over Previous and Next: it rises until it stands clear of them, as far as
    // the panel's top allows. The targets follow, so each stays beside its example shape.
    const double lowest = (PAGE_BUTTONS_Y - BUTTON_CLEARANCE) / _scaleY - drawn.bottom();
    const double highest = BUTTON_CLEARANCE / _scaleY - drawn.top();
    // The outer max gives the panel's top the last word. At scale 1 in a panel 355 high, a figure
    // from 0 to 300 would be centred by a shift of 27.5; lowest is 312 - 300 = 12 and highest is
    // 8, so it gets 12. One from 0 to 320 has a lowest of -8 and gets 8.
    shift.setY(std::max(std::min(shift.y(), lowest), highest));
    drawExample(shift);
    _targetLayer->setPosition(REBUILD_BOX.topLeft() + shift);
    // The places keep the figure's own coordinates; the layer carries the shift for all of them.
    for (const auto& place : _objectList) {
        place->setPosition(place->xx, place->yy);
        _targetLayer->addChild(place);
    }
}

void FigurenNaleggenDocClass_568::addObjListToRow()
{
    for (const auto& row : _rows)
        row->clearItems(false);
    for (const auto& sprite : std::exchange(_dragFigureList, {}))
        sprite->destroy();
    for (std::size_t index = 0; index < _objectListRow.size(); ++index) {
        const auto& piece = _objectListRow.at(index);
        const auto& place = _objectList.at(index);
        // The settings travel with the sprite: dropObj reads shape, colour and rotation from them
        // to find a match, and the index tells which entry of the two lists the piece came from.
        const auto sprite = make<SimpleMultiTouchDraggableSprite>(
            DragOptions{.objectSettings = {{"shape", piece->symbolIndex},
                                           {"color", piece->colorIndex},
                                           {"rotation", piece->fRotation},
                                           {"index", int(index)},
                                           {"centerX", place->xx},
                                           {"centerY", place->yy}},
                        .pickupFunction = {this, &FigurenNaleggenDocClass_568::pickupObj},
                        .moveFunction = {this, &FigurenNaleggenDocClass_568::moveObj},
                        .dropFunction = {this, &FigurenNaleggenDocClass_568::dropObj},
                        .dropShadowOn = true});
        sprite->addChild(piece);
        piece->setVisible(true);
        sprite->setDropShadowActive(true);
        // While the tool does not listen, a new piece does not either; activateListeners switches
        // it on later.
        sprite->activateListeners(_listening);
        _dragFigureList.push_back(sprite);
    }
    // The index in a sprite's settings was fixed before the shuffle, so it still leads to the
    // right shape wherever the piece ends up in the tray.
    const auto shuffled = ArrayUtil::shuffleArray(_dragFigureList);
    // If this gives 3 for five pieces, indexes 0 to 2 go to the first row and 3 and 4 to the
    // second.
    const int first = firstRowCount(int(shuffled.size()));
    for (int index = 0; index < int(shuffled.size()); ++index)
        _rows.at(index < first ? 0 : 1)->addMC(shuffled.at(std::size_t(index)), {.constrainWidth = SLOT});
    const bool secondEmpty = int(shuffled.size()) <= first;
    for (std::size_t row = 0; row < _rows.size(); ++row) {
        _rows.at(row)->positionObjects();
        // Takes 21 + 2 off the row's width, so 201 becomes 178; the max keeps an empty row from
        // coming out negative.
        const double width = std::max(0.0, _rows.at(row)->rowWidth() - SLOT / 2 - SLOT_GAP);
        _rows.at(row)->setPosition(rowX(width), rowY(int(row), secondEmpty));
    }
}

void FigurenNaleggenDocClass_568::drawShadow()
{
    for (std::size_t index = 0; index < _objectList.size(); ++index) {
        const auto& place = _objectList.at(index);
        const PlaceLook look = placeLook(_schaduwOn, _stipOn, index + 1 == _objectList.size());
        place->fillOn = bool(look.fill);
        place->fillColor = look.fill.value_or(figurenObject::OWN_COLOR);
        place->lineColor = look.line;
        // Takes away the shadow that drawFilled may have left on this place.
        place->setFilters({});
        place->drawShape();
    }
    // Comes after the loop above, which has drawn the filled places as empty ones too.
    for (const int index : _correctId)
        drawFilled(_objectList.at(std::size_t(index)));
}

void FigurenNaleggenDocClass_568::drawFilled(const Ref<figurenObject>& place)
{
    place->fillOn = true;
    place->fillColor = figurenObject::OWN_COLOR;
    place->lineColor = 0xFFFFFF;
    place->drawShape();
    place->setFilters({FILLED_SHADOW});
}

void FigurenNaleggenDocClass_568::setAantal()
{
    const int selected = _rangeGroup->selectedId();
    // setLoadedData selects a range from code; without _restoring that would load a figure from
    // the catalogue in the middle of the restore. NONE means that there is no range to switch to.
    if (selected == ZdRadioGroup::NONE || _restoring)
        return;
    _currentFigureType = selected;
    _currentFigureIndex = 0;
    nextImage(0, false);
}

void FigurenNaleggenDocClass_568::setAll()
{
    _schaduwOn = _shadowBox->selected();
    _stipOn = _dotBox->selected();
    // With no button selected the range is 2, which setLoadedData counts on when a state names
    // none. The figure on show stays; the range takes effect when nextImage next runs.
    _currentFigureType = _rangeButtons.at(0)->selected() ? 0 : _rangeButtons.at(1)->selected() ? 1 : 2;
    drawShadow();
}

void FigurenNaleggenDocClass_568::pickupObj(const Ref<DragItem>& item)
{
    if (_flyout->visible())
        _flyout->close();
    DisplayUtil::orderToFront2(item);
    // dropObj sends a misplaced piece back to this position.
    item->start = item->position();
}

void FigurenNaleggenDocClass_568::moveObj(const Ref<DragItem>& item)
{
    DisplayUtil::orderToFront(item);
}

bool FigurenNaleggenDocClass_568::hits(const Ref<DragItem>& item, const Ref<figurenObject>& place) const
{
    // The kind of shape decides the test. Where boxes are not used, the place's origin has to fall
    // on the drawn part of the piece, so touching at the edge is not enough.
    if (testsByBoxes(place->symbolIndex))
        return item->hitTestObject(place);
    return item->hitTestPoint(place->localToGlobal({0, 0}), true);
}

void FigurenNaleggenDocClass_568::dropObj(const Ref<DragItem>& item)
{
    const Piece piece{.shape = toInt(item->objectSettings["shape"]),
                      .color = toInt(item->objectSettings["color"]),
                      .rotation = toInt(item->objectSettings["rotation"])};
    // The first free place that fits and is hit takes the piece. fits gets no coordinates, so of
    // several alike places any will do, and _correctId records the place that was filled.
    for (int index = 0; index < int(_objectList.size()); ++index) {
        const auto& place = _objectList.at(std::size_t(index));
        if (ArrayUtil::in_array(index, _correctId) ||
            !fits(piece, {.shape = place->symbolIndex, .color = place->colorIndex, .rotation = place->fRotation}) ||
            !hits(item, place))
            continue;
        placeOn(item, index);
        _correctId.push_back(index);
        if (++_countWin == int(_objectList.size()))
            setupPrikken();
        return;
    }
    const auto sprite = as<SimpleMultiTouchDraggableSprite>(item.get());
    // Picking the piece up during the glide would make pickupObj store a point on the way as its
    // start, so it does not listen until it has arrived.
    sprite->activateListeners(false);
    // A new figure can destroy the sprite within that second, so the callback holds it weakly and
    // tests it first.
    const Weak<SimpleMultiTouchDraggableSprite> back = sprite;
    Tween::to(item, GLIDE_BACK,
              {.x = item->start.x(), .y = item->start.y(), .onComplete = {this, [this, back] {
                                                                              if (back && _listening)
                                                                                  back->activateListeners(true);
                                                                          }}});
}

// Shared by a drop and by the restore of a saved state; the callers keep _correctId and _countWin
// up to date themselves.
void FigurenNaleggenDocClass_568::placeOn(const Ref<DragItem>& item, int index)
{
    const auto& place = _objectList.at(std::size_t(index));
    const auto sprite = as<SimpleMultiTouchDraggableSprite>(item.get());
    Tween::killTweensOf(item);
    // The piece stays a child of its tray row, so the place's origin goes by way of global
    // coordinates into those of the row.
    if (const auto row = item->parent())
        item->setPosition(row->globalToLocal(place->localToGlobal({0, 0})));
    sprite->activateListeners(false);
    drawFilled(place);
    // From here on the place itself shows the shape, so the tray's copy inside the sprite is
    // hidden.
    for (const auto& piece : _objectListRow)
        if (piece->parent() == item)
            piece->setVisible(false);
    sprite->setDropShadowActive(false);
}

void FigurenNaleggenDocClass_568::setupPrikken()
{
    endPrikken();
    _rewardLayer = _app->addChild(make<Sprite>());
    _rewardLayer->setName("rewardLayer");
    // The balloons rise from below the tool and sway beyond its sides; they show within it only.
    _rewardLayer->setScrollRect(getFixedBounds());
    _confetti = _rewardLayer->addChild(make<confettie>());
    // Without this clip in the library _balloons stays empty, and the timer's loop has nothing to
    // burst.
    if (assetLibrary->hasDefinition("figurenNaleggen_ballon"))
        for (int count = 0; count < BALLOONS; ++count) {
            const auto balloon = _rewardLayer->addChild(
                make<balon>(assetLibrary->instanceClip("figurenNaleggen_ballon"),
                            balon::BurstCallback{this, &FigurenNaleggenDocClass_568::burstBalons}));
            _balloons.push_back(balloon);
            balloon->start();
        }
    _rewardTimer = make<Timer>(REWARD_TIME, 1);
    _rewardTimer->addEventListener(TimerEvent::TIMER, {this, [this] {
                                                           // No point is passed, so burstBalons takes the mouse
                                                           // position for the confetti.
                                                           for (const auto& balloon : _balloons) {
                                                               burstBalons(balloon, std::nullopt);
                                                               balloon->stopAnimating();
                                                           }
                                                       }});
    _rewardTimer->start();
}

void FigurenNaleggenDocClass_568::endPrikken()
{
    // Members are emptied as they are taken, so a call without a reward, or a second one, does
    // nothing. The timer goes first because its handler uses the balloons, and the layer last
    // because it holds the rest.
    if (_rewardTimer)
        std::exchange(_rewardTimer, {})->stop();
    for (const auto& balloon : std::exchange(_balloons, {})) {
        balloon->stopAnimating();
        balloon->destroy();
    }
    if (_confetti)
        std::exchange(_confetti, {})->destroy();
    if (const auto layer = std::exchange(_rewardLayer, {})) {
        layer->removeFromParent();
        DestroyUtil::deepDestroyContainer(layer);
    }
}

void FigurenNaleggenDocClass_568::burstBalons(const Ref<balon>& balloon, std::optional<QPointF> at)
{
    balloon->setStartParams();
    // The balloon has started over by now, even when there is no confetti left to burst.
    if (!_confetti)
        return;
    const QPointF point = at.value_or(_app->mousePosition());
    _confetti->burstConfetti(point.x(), point.y(), Random::between(20, 40), 2, 200);
}

FigureRules::Figure FigurenNaleggenDocClass_568::currentFigure() const
{
    // Read from the places rather than the catalogue, so a restored figure is saved as it stands.
    // The order is that of _objectList, to which the indexes in _correctId refer.
    FigureRules::Figure figure;
    for (const auto& place : _objectList)
        figure.push_back({.x = place->xx,
                          .y = place->yy,
                          .shape = place->symbolIndex,
                          .color = place->colorIndex,
                          .rotation = place->fRotation});
    return figure;
}

QString FigurenNaleggenDocClass_568::saveState()
{
    State state{.shadow = _schaduwOn, .dots = _stipOn, .figure = currentFigure(), .filled = _correctId};
    for (std::size_t range = 0; range < state.ranges.size(); ++range)
        state.ranges.at(range) = _rangeButtons.at(range)->selected();
    // The data loaded before goes into writeState and its result is kept, so the next save builds
    // on this one.
    _loadedState = writeState(_loadedState, state);
    return jsonObjectToXMLstring(_loadedState);
}

void FigurenNaleggenDocClass_568::setLoadedData(const Xml& xml)
{
    if (_stateLoadedDataApplied)
        return;
    _loadedState = XMLtoJsonObject(xml);
    const auto state = readState(_loadedState);
    if (!state)
        return;
    // Set once a state could be read, so an unreadable one does not shut out a later one.
    _stateLoadedDataApplied = true;
    // Clears the reward, the filled places and the count before the saved figure comes in. This
    // call and the lines below need the page and the menu that appInit makes.
    nextImage(0);
    _restoring = true;
    // With no range word set, no range shows as chosen; the figure is still looked for among the largest.
    if (std::ranges::any_of(state->ranges, std::identity{}))
        _rangeGroup->selectItem(selectedRange(*state));
    else
        for (const auto& button : _rangeButtons)
            button->setSelected(false);
    _restoring = false;
    _shadowBox->setSelected(state->shadow);
    _dotBox->setSelected(state->dots);
    generateObject(state->figure);
    addObjListToColumn();
    addObjListToRow();
    _correctId.clear();
    // Takes the range, shadow and dots from the controls just set, as setAantal was held back by
    // _restoring.
    setAll();
    for (const auto& sprite : _dragFigureList) {
        // A piece is alike to the place with its index, so it can fill that one. No reward starts
        // here even if this completes the figure, as dropObj alone calls setupPrikken.
        const int index = toInt(sprite->objectSettings["index"]);
        if (!ArrayUtil::in_array(index, state->filled))
            continue;
        placeOn(sprite, index);
        ++_countWin;
    }
    _correctId = state->filled;
    drawShadow();
}

void FigurenNaleggenDocClass_568::activateListeners(bool state)
{
    if (!_examplePanel || state == _listening)
        return;
    _listening = state;
    for (const auto& sprite : _dragFigureList) {
        const int index = toInt(sprite->objectSettings["index"]);
        // A piece that is gliding back is left alone; its onComplete switches it on if the tool
        // listens by then.
        if (!ArrayUtil::in_array(index, _correctId) && !Tween::isTweening(sprite))
            sprite->activateListeners(state);
    }
}

void FigurenNaleggenDocClass_568::destroy()
{
    endPrikken();
    // Without appInit there are no panel and no rows, hence the tests here and below.
    if (_examplePanel)
        clearObjects();
    for (const auto& row : _rows)
        if (row)
            row->clearItems(false);
    destroyAndReset(_rangeGroup, _flyout, _buttons);
    ToolAppBase::destroy();
}

} // namespace vistrel
