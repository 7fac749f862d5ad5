/*
 * Runs an exercise in which elements are dragged from a tray onto the matching places of a series.
 * nextImage generates an exercise from _settings, makes the place objects and the tray sprites,
 * and draws the places. A drop passes through hitPlace to correctObj, which lays a full copy over
 * the place, ticks finished rows and adds the medal. _correctId holds solved places as indexes
 * into both _exercise.places and _objectList, so those two must be renewed together. Loading fills
 * the same members from a stored state and goes through the same drawing steps.
 */
#include "tools/reeksAfmaken/ReeksAfmakenDocClass_569.h"

#include "core/util/data/ArrayUtil.h"
#include "core/util/display/DestroyUtil.h"
#include "core/util/display/DisplayUtil.h"
#include "platform/data/Values.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "tools/reeksAfmaken/reeksAfmakenObject.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"

namespace vistrel {

namespace {

using namespace SeriesRules;

constexpr double ICON_BUTTON = 27;
constexpr double BUTTON_HEIGHT = 27;
// Shared by the dividers, the checkbox texts (30 less) and the flyout window (20 more), so that
// they change together.
constexpr double CONTENT_WIDTH = 205;
constexpr double SLOT = 60;
constexpr double SLOT_GAP = 2;
// The tray row's place within its panel; shapes start 20 lower than pictures.
constexpr QPointF SHAPES_ROW{40, 45};
constexpr QPointF PICTURES_ROW{40, 25};
constexpr Duration GLIDE_BACK = 1s;
constexpr Rgb LABEL_COLOR = 0x004067;
constexpr Rgb AID_COLOR = 0xBBC7E4;
constexpr Rgb WHITE = 0xFFFFFF;

Ref<Sprite> divider()
{
    return DisplayUtil::createDivider(1, AID_COLOR, {0, 0}, {CONTENT_WIDTH, 0});
}

} // namespace

void registerReeksAfmaken()
{
    TabletToolLoader::add<ReeksAfmakenDocClass_569>(569);
}

ReeksAfmakenDocClass_569::ReeksAfmakenDocClass_569()
{
    _languageType = "xml";
}

void ReeksAfmakenDocClass_569::appInit()
{
    // A second call would build the page and the menu again, so an existing panel ends it.
    if (_exercisePanel)
        return;
    setupPage();
    setupToolMenu();
    // Comes before nextImage, because new tray sprites take their listening state from _listening.
    activateListeners(true);
    nextImage();
}

// The order of adding is the drawing order: solved copies lie over the places, and the tray comes
// last, so that a sprite dragged out of it stays above both. The target and solved layers share
// one offset, which lets the same element coordinates serve in either.
void ReeksAfmakenDocClass_569::setupPage()
{
    _exercisePanel = _app->addChild(DisplayUtil::createPanel({.box = {0, 20, 850, 355}, .fillColor = WHITE}));
    _exercisePanel->setName("exercisePanel");
    _targetLayer = _app->addChild(make<Sprite>());
    _targetLayer->setPosition(0, 20);
    _targetLayer->setName("targetLayer");
    _solvedLayer = _app->addChild(make<Sprite>());
    _solvedLayer->setPosition(0, 20);
    _solvedLayer->setName("solvedLayer");
    _trayPanel = _app->addChild(DisplayUtil::createPanel({.box = {0, 390, 850, 100}, .fillColor = WHITE}));
    _trayPanel->setName("trayPanel");
    _trayRow = _trayPanel->addChild(make<Sprite>());
    _trayRow->setName("trayRow");
    _trayRow->setPosition(SHAPES_ROW);
}

// Makes a row of radio buttons with the first one selected. The labels' order matters, as
// setAantal and showSettings work with the buttons' indexes. Each button is named after its group
// and index, such as "rows0".
Ref<ZdRadioGroup> ReeksAfmakenDocClass_569::addChoices(const Ref<Sprite>& column, const QStringList& labels,
                                                       const QString& name, Callback<void()> onChange)
{
    const auto group = make<ZdRadioGroup>(std::move(onChange));
    const auto row = make<XRow>(0, 0);
    for (qsizetype index = 0; index < labels.size(); ++index) {
        const auto button = row->addMC(make<ZdRadioButton>(labels.at(index)), {.constrainWidth = 50});
        button->setName(QString("%1%2").arg(name).arg(index));
        group->addItem(button);
        button->setSelected(index == 0);
    }
    row->positionObjects();
    column.as<YColumn>()->addMC(row);
    return group;
}

void ReeksAfmakenDocClass_569::setupToolMenu()
{
    _buttons = _menu->addChild(make<XRow>(0, 8));
    _buttons
        ->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("nieuw"),
                                                 .width = 100,
                                                 .height = BUTTON_HEIGHT,
                                                 .onClick = {this, [this] { nextImage(); }}}))
        ->setName("nieuw");
    _buttons->positionObjects();
    // The click handler reads _flyout when it is pressed, so the flyout can be made further down,
    // once its content is ready.
    _settingsButton =
        _menu->addChild(make<ZdButton>(ZdButton::Options{.width = ICON_BUTTON,
                                                         .height = ICON_BUTTON,
                                                         .icon = toolBridge->getIcon(Icons::ICONSETTINGS),
                                                         .onClick = {this, [this] { _flyout->toggleVisibility(); }}}));
    _settingsButton->setName("settingsButton");
    _settingsButton->setX(getMenuRightPosition() - ICON_BUTTON + MENU_OFFSET - 12);

    const auto column = make<YColumn>(0, 6);
    // The order of these keys fixes the ids: 0 stands for shapes and 1 for pictures in setType and
    // showSettings.
    _typeGroup = make<ZdRadioGroup>(Callback<void()>{this, &ReeksAfmakenDocClass_569::setType});
    for (const char* key : {"vormen", "illustraties"}) {
        const auto button = column->addMC(make<ZdRadioButton>(lang->get(key)));
        button->setName(key);
        _typeGroup->addItem(button);
    }
    _typeGroup->items().front()->setSelected(true);
    column->addMC(divider(), {.extraOffset = 20});
    column->addMC(make<ZdLabelSizeColor>(lang->get("aantal_reeksen"), 13, LABEL_COLOR));
    _rowsGroup = addChoices(column, {"1", "2", "3"}, "rows", {this, &ReeksAfmakenDocClass_569::setAantal});
    column->addMC(divider(), {.extraOffset = 10});
    column->addMC(make<ZdLabelSizeColor>(lang->get("vormen_per_reeks"), 13, LABEL_COLOR));
    _unitGroup = addChoices(column, {"2", "3", "4"}, "unit", {this, &ReeksAfmakenDocClass_569::setAantal});
    column->addMC(divider(), {.extraOffset = 10});
    column->addMC(make<ZdLabelSizeColor>(lang->get("ondersteuning"), 13, LABEL_COLOR));
    const auto box = [&](const char* key) {
        const auto made =
            column->addMC(make<ZdCheckbox>(lang->get(key), Callback<void()>{this, &ReeksAfmakenDocClass_569::setAll}));
        made->setName(key);
        made->setTextWidth(CONTENT_WIDTH - 30);
        return made;
    };
    _shadowBox = box("schaduwfiguur");
    _dotBox = box("stipfiguur");
    _flyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = column,
                                                                       .direction = ZdFlyoutArea::Direction::Up,
                                                                       .titleBar = true,
                                                                       .title = lang->get("weergave"),
                                                                       .closeButton = true}));
    _flyout->setWindowWidth(CONTENT_WIDTH + 20);
    _flyout->getRectangleFrom(_settingsButton);
    _flyout->setShiftBackX(-88);
    _flyout->setName("settingsFlyout");
}

// Starts afresh with the current settings. The order counts: the solved places are forgotten
// first, and the tray is filled before drawShadow, since that may call correctObj, which hides the
// tray sprites of a finished row.
void ReeksAfmakenDocClass_569::nextImage()
{
    if (!_exercisePanel)
        return;
    _correctId.clear();
    emptySolved();
    _exercise = generate(_settings);
    generateObject();
    addObjListToRow();
    drawShadow();
}

// Each call gives a new object, drawn in full. Tray sprites and solved copies stay that way, while
// drawShadow changes the look of the places.
Ref<reeksAfmakenObject> ReeksAfmakenDocClass_569::makeElement(const Element& element) const
{
    return make<reeksAfmakenObject>(assetLibrary, reeksAfmakenObject::Options{.x = element.x,
                                                                              .y = element.y,
                                                                              .shape = element.shape,
                                                                              .color = element.color,
                                                                              .rotation = element.rotation,
                                                                              .vormOn = element.vorm,
                                                                              .illustratieIndex = element.picture,
                                                                              .typeShadowDot = reeksAfmakenObject::FULL,
                                                                              .illustratieType = element.set});
}

// Each list is emptied before its objects are destroyed, so nothing called meanwhile finds a
// half-destroyed list. Tweens are stopped first, as a sprite may still be gliding back to its
// slot.
void ReeksAfmakenDocClass_569::clearObjects()
{
    for (const auto& sprite : std::exchange(_dragFigureList, {})) {
        Tween::killTweensOf(sprite);
        sprite->destroy();
    }
    for (const auto& place : std::exchange(_objectList, {})) {
        place->removeFromParent();
        place->destroy();
    }
}

void ReeksAfmakenDocClass_569::generateObject()
{
    clearObjects();
    // Keeps the order of the places, so that an index means the same place in both lists.
    for (const Element& element : _exercise.places)
        _objectList.push_back(makeElement(element));
}

// Makes one sprite for each tray element and spreads them over shuffled slots. _dragFigureList
// itself keeps the order of _exercise.tray, on which the "index" setting and the row arithmetic in
// correctObj rely.
void ReeksAfmakenDocClass_569::addObjListToRow()
{
    for (const auto& sprite : std::exchange(_dragFigureList, {}))
        sprite->destroy();
    _trayRow->setPosition(_settings.kind == Kind::Shapes ? SHAPES_ROW : PICTURES_ROW);
    for (std::size_t index = 0; index < _exercise.tray.size(); ++index) {
        const Element& element = _exercise.tray.at(index);
        const auto sprite = make<SimpleMultiTouchDraggableSprite>(
            DragOptions{.objectSettings = {{"shape", element.shape},
                                           {"color", element.color},
                                           {"rotation", element.rotation},
                                           {"centerX", 0},
                                           {"centerY", 0},
                                           {"index", int(index)},
                                           {"illustratieIndex", element.picture},
                                           {"illustratieType", element.set},
                                           {"keepX", 0},
                                           {"keepY", 0}},
                        .pickupFunction = {this, &ReeksAfmakenDocClass_569::pickupObj},
                        .moveFunction = {this, &ReeksAfmakenDocClass_569::moveObj},
                        .dropFunction = {this, &ReeksAfmakenDocClass_569::dropObj},
                        .dragShadowOn = true,
                        .dropShadowOn = true});
        sprite->addChild(makeElement(element));
        // QRectF takes a width and a height, hence the differences.
        sprite->constrainTo(QRectF(DRAG_LEFT, DRAG_TOP, DRAG_RIGHT - DRAG_LEFT, DRAG_BOTTOM - DRAG_TOP));
        sprite->setDropShadowActive(true);
        sprite->setDropShadowDragActive(true);
        sprite->activateListeners(_listening);
        _dragFigureList.push_back(sprite);
    }
    // Each element keeps its slot, also when the elements of a finished row leave the tray.
    const auto slots = ArrayUtil::shuffleArray(ArrayUtil::generateNumberArray(int(_dragFigureList.size())));
    // Slots are 62 apart, so the fourth starts at 186.
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const auto& sprite = _dragFigureList.at(std::size_t(slots.at(slot)));
        sprite->setPosition(double(slot) * (SLOT + SLOT_GAP), 0);
        _trayRow->addChild(sprite);
    }
}

// Draws all places in the look that the shadow and dot settings ask for, then solves the places
// that are given from the start. It leaves _solvedLayer's content alone, so progress survives a
// change of the support settings.
void ReeksAfmakenDocClass_569::drawShadow()
{
    // The places stay alive through _objectList and are added again below.
    _targetLayer->removeChildren();
    const int kind = placeKind(_settings.shadow, _settings.dots);
    for (const auto& place : _objectList) {
        place->setPosition(place->xx, place->yy);
        place->typeShadowDot = kind;
        place->fillOn = place->vormOn && kind == reeksAfmakenObject::SHADOW;
        place->fillColor = kind == reeksAfmakenObject::SHADOW ? AID_COLOR : reeksAfmakenObject::OWN_COLOR;
        place->lineColor = kind == reeksAfmakenObject::DOT ? AID_COLOR : WHITE;
        place->drawShape();
        _targetLayer->addChild(place);
    }
    // A given place already in _correctId is passed over; otherwise each redraw would lay another
    // copy on it.
    for (const int index : givenPlaces(_settings))
        if (index < int(_objectList.size()) && !ArrayUtil::in_array(index, _correctId)) {
            _correctId.push_back(index);
            correctObj(index);
        }
}

void ReeksAfmakenDocClass_569::emptySolved()
{
    DestroyUtil::deepDestroyContainer(_solvedLayer);
}

// Shows a place as solved and updates the ticks and the medal. The caller must have put the index
// in _correctId already, because rowComplete judges by that list.
void ReeksAfmakenDocClass_569::correctObj(int index)
{
    const Element& element = _exercise.places.at(std::size_t(index));
    // Added before the copy, so this white square lies beneath it, covering 15 to 25 from the
    // place's origin in both directions.
    const auto cover = _solvedLayer->addChild(make<Sprite>());
    cover->graphics().lineStyle(1, WHITE);
    cover->graphics().beginFill(WHITE);
    cover->graphics().drawRect(0, 0, 10, 10);
    cover->graphics().endFill();
    cover->setPosition(element.x + 15, element.y + 15);
    const auto copy = _solvedLayer->addChild(makeElement(element));
    copy->setPosition(element.x, element.y);
    copy->setName(QString("solved%1").arg(index));

    bool all = true;
    for (int row = 0; row < MAX_ROWS; ++row) {
        const bool done = rowComplete(row, _settings, _correctId);
        // Counted before the continue below, so that rows ticked earlier still count towards the
        // medal.
        all = all && done;
        const QString name = QString("check%1").arg(row);
        // The names keep marks from being added twice. They vanish with the layer's content in
        // emptySolved, so the next exercise can earn them again.
        if (!done || _solvedLayer->getChildByName(name))
            continue;
        const auto mark = _solvedLayer->addChild(assetLibrary->instanceClip("reeksAfmaken_Symbol_correct"));
        mark->setName(name);
        mark->setPosition(checkMark(row, places()));
        // Tray elements are grouped by row: with three to a row, row 1 owns the items 3, 4 and 5.
        // They are hidden rather than destroyed, which keeps the indexes of the others valid.
        for (int item = row * _settings.unit; item < (row + 1) * _settings.unit; ++item)
            if (item < int(_dragFigureList.size())) {
                const auto& sprite = _dragFigureList.at(std::size_t(item));
                sprite->activateListeners(false);
                sprite->setVisible(false);
            }
    }
    if (all && !_solvedLayer->getChildByName("medal")) {
        const auto medalClip = _solvedLayer->addChild(assetLibrary->instanceClip("reeksAfmaken_Symbol_medal"));
        medalClip->setName("medal");
        medalClip->setPosition(medal(places()));
    }
}

// A change of kind discards the current exercise, along with its solved places.
void ReeksAfmakenDocClass_569::setType()
{
    if (_restoring)
        return;
    _settings.kind = _typeGroup->selectedId() == 1 ? Kind::Pictures : Kind::Shapes;
    nextImage();
}

void ReeksAfmakenDocClass_569::setAantal()
{
    if (_restoring)
        return;
    const auto on = [](const Ref<ZdRadioGroup>& group, int index) {
        return group->items().at(std::size_t(index))->selected();
    };
    // Turns button indexes into counts: rows are the index plus 1 and units the index plus 2, with
    // the third button as the remaining case. showSettings does the reverse, so a unit of 3
    // selects index 1.
    _settings.rows = on(_rowsGroup, 0) ? 1 : on(_rowsGroup, 1) ? 2 : 3;
    _settings.unit = on(_unitGroup, 0) ? 2 : on(_unitGroup, 1) ? 3 : 4;
    nextImage();
}

// Keeps the exercise and redraws the places, unlike the other settings.
void ReeksAfmakenDocClass_569::setAll()
{
    if (_restoring)
        return;
    _settings.shadow = _shadowBox->selected();
    _settings.dots = _dotBox->selected();
    drawShadow();
}

// Copies _settings into the menu. While _restoring is set the change handlers return at once, so a
// control that reports its new value can neither overwrite settings not yet shown nor start a new
// exercise.
void ReeksAfmakenDocClass_569::showSettings()
{
    _restoring = true;
    _typeGroup->selectItem(_settings.kind == Kind::Shapes ? 0 : 1);
    _rowsGroup->selectItem(_settings.rows - 1);
    _unitGroup->selectItem(_settings.unit - 2);
    _shadowBox->setSelected(_settings.shadow);
    _dotBox->setSelected(_settings.dots);
    _restoring = false;
}

void ReeksAfmakenDocClass_569::pickupObj(const Ref<DragItem>& item)
{
    if (_flyout->visible())
        _flyout->close();
    DisplayUtil::orderToFront(item);
    // The slot to return to after the drop, right or wrong.
    item->start = item->position();
    item->objectSettings["keepX"] = item->x();
    item->objectSettings["keepY"] = item->y();
}

void ReeksAfmakenDocClass_569::moveObj(const Ref<DragItem>& item)
{
    DisplayUtil::orderToFront(item);
}

// Returns the index of the first unsolved place that equals the element and lies under the item,
// or -1. Equal elements are interchangeable: one that fits several places solves whichever it is
// dropped on.
int ReeksAfmakenDocClass_569::hitPlace(const Ref<DragItem>& item, const Element& element) const
{
    for (int index = 0; index < int(_objectList.size()); ++index) {
        if (ArrayUtil::in_array(index, _correctId))
            continue;
        const Element& place = _exercise.places.at(std::size_t(index));
        const auto& shown = _objectList.at(std::size_t(index));
        // Shapes must agree in shape, colour and rotation, and the place's origin must lie on the
        // dragged item. Pictures must agree in number and set, and their origin is compared with
        // the place's.
        if (element.vorm) {
            if (place.shape != element.shape || place.color != element.color || place.rotation != element.rotation)
                continue;
            if (item->hitTestPoint(shown->localToGlobal({0, 0}), true))
                return index;
        } else {
            if (place.picture != element.picture || place.set != element.set)
                continue;
            // Both origins are brought into the coordinates of _app, as the item and the place
            // have different parents.
            if (pictureHits(_app->globalToLocal(item->localToGlobal({0, 0})),
                            _app->globalToLocal(shown->localToGlobal({0, 0}))))
                return index;
        }
    }
    return -1;
}

void ReeksAfmakenDocClass_569::dropObj(const Ref<DragItem>& item)
{
    const int index = toInt(item->objectSettings["index"]);
    if (index < 0 || index >= int(_exercise.tray.size()))
        return;
    const int hit = hitPlace(item, _exercise.tray.at(std::size_t(index)));
    const auto sprite = as<SimpleMultiTouchDraggableSprite>(item.get());
    if (hit >= 0) {
        _correctId.push_back(hit);
        // The sprite returns to its slot at once and a copy fills the place, so the element can be
        // used again until its row is finished.
        item->setPosition(item->start);
        correctObj(hit);
        return;
    }
    // Deaf while it glides: a pickup halfway would store that position as the new start, and the
    // sprite would lose its slot.
    sprite->activateListeners(false);
    // The callback holds the sprite weakly, so a running glide does not keep it alive.
    const Weak<SimpleMultiTouchDraggableSprite> back = sprite;
    // At the end the sprite listens again, unless listening was turned off meanwhile or its row
    // was finished and the sprite hidden.
    Tween::to(item, GLIDE_BACK,
              {.x = item->start.x(), .y = item->start.y(), .onComplete = {this, [this, back] {
                                                                              if (back && _listening && back->visible())
                                                                                  back->activateListeners(true);
                                                                          }}});
}

State ReeksAfmakenDocClass_569::current() const
{
    State state{.settings = _settings, .exercise = _exercise, .solved = _correctId};
    // The look of each place is taken from the object on screen, as drawShadow sets it there and
    // not in _exercise.
    for (std::size_t index = 0; index < state.exercise.places.size() && index < _objectList.size(); ++index)
        state.exercise.places.at(index).kind = _objectList.at(index)->typeShadowDot;
    return state;
}

QString ReeksAfmakenDocClass_569::saveState()
{
    // The former state goes in along with the current one, and the result is kept as the base for
    // the next save.
    _loadedState = writeState(_loadedState, current());
    return jsonObjectToXMLstring(_loadedState);
}

void ReeksAfmakenDocClass_569::setLoadedData(const Xml& xml)
{
    if (_stateLoadedDataApplied)
        return;
    _loadedState = XMLtoJsonObject(xml);
    // A state without both keys leaves the flag unset, so a later call can still load one.
    if (!_loadedState.contains("settings") || !_loadedState.contains("figure"))
        return;
    _stateLoadedDataApplied = true;
    // Gives a playable exercise in case the state cannot be read; otherwise everything it made is
    // replaced below.
    nextImage();
    const auto state = readState(_loadedState);
    if (!state)
        return;
    _settings = state->settings;
    showSettings();
    _exercise = state->exercise;
    generateObject();
    emptySolved();
    addObjListToRow();
    // Has to precede drawShadow, which would otherwise solve the given places itself, after which
    // the loop below would draw them a second time.
    _correctId = state->solved;
    drawShadow();
    for (const int index : state->solved)
        correctObj(index);
}

// Equal states are ignored, and so is a call before the page exists.
void ReeksAfmakenDocClass_569::activateListeners(bool state)
{
    if (!_exercisePanel || state == _listening)
        return;
    _listening = state;
    // Hidden sprites belong to finished rows and stay off. A gliding sprite is passed over too, as
    // the end of its glide reads _listening.
    for (const auto& sprite : _dragFigureList)
        if (sprite->visible() && !Tween::isTweening(sprite))
            sprite->activateListeners(state);
}

void ReeksAfmakenDocClass_569::destroy()
{
    if (_exercisePanel) {
        // Stops the glides and destroys the tray sprites and places while the layers that hold
        // them still exist.
        clearObjects();
        emptySolved();
    }
    destroyAndReset(_typeGroup, _rowsGroup, _unitGroup, _flyout, _buttons);
    // Checked one by one, so that destroying a tool whose page was not built does nothing here.
    for (const auto& panel : {_exercisePanel, _targetLayer, _solvedLayer, _trayPanel})
        if (panel) {
            panel->removeFromParent();
            DestroyUtil::deepDestroyContainer(panel);
        }
    ToolAppBase::destroy();
}

} // namespace vistrel
