/*
 * Ties tool numbers to rows of starting choices and runs one map engine for each tool. appInit
 * builds the engine and puts its view on the stage; the starting choices are then made at once, or
 * held back until it is clear whether a stored state takes their place. setLoadedData and
 * startWithoutState settle that later, sharing _stateApplied. The remaining calls pass through to
 * the engine, which lives from appInit to destroy.
 */
#include "tools/topo2/countries/TopoCountryDocClass.h"

#include "toolFramework/TabletToolLoader.h"
#include "tools/topo2/logic/MapController.h"
#include "tools/topo2/logic/TopoController.h"
#include "tools/topo2/views/MapItem.h"
#include "tools/topo2/views/TopoSlideMenuView.h"
#include "tools/topo2/views/TopoViewController.h"

namespace vistrel {

namespace {

/// The category of the capitals, whose names show from the start.
constexpr int CAPITALS = 1;
/// The map type shown first: the political map.
constexpr int FIRST_MAP_TYPE = 1;

} // namespace

void registerTopo2()
{
    using Row = TopoCountryDocClass::Row;
    // Fields left out keep the defaults of Row: here a stored state comes over the choices, the
    // capitals get their names and the items fade.
    TabletToolLoader::add<TopoCountryDocClass>(288, Row{.selected = {0}, .applied = {1, 2, 3, 4, 5}, .names = true});
    TabletToolLoader::add<TopoCountryDocClass>(
        401, Row{.stateReplacesChoices = true, .selected = {0, 1, 2}, .applied = {0, 1, 2}, .fade = false});
    TabletToolLoader::add<TopoCountryDocClass>(589, Row{.selected = {0, 1, 2}, .applied = {3, 4, 5, 6}});
    TabletToolLoader::add<TopoCountryDocClass>(415, Row{.selected = {1, 2}, .applied = {0, 3, 4, 5, 6}});
    TabletToolLoader::add<TopoCountryDocClass>(565, Row{.selected = {1, 5}, .applied = {0, 2, 3, 4, 6, 7}});
    TabletToolLoader::add<TopoCountryDocClass>(413, Row{.selected = {0}, .applied = {1, 2, 3, 4, 5}, .names = true});
    TabletToolLoader::add<TopoCountryDocClass>(
        595, Row{.stateReplacesChoices = true, .selected = {0, 1}, .applied = {0, 1}, .fade = false});
    TabletToolLoader::add<TopoCountryDocClass>(586, Row{.stateReplacesChoices = true,
                                                        .selected = {0, 2},
                                                        .applied = {0, 2},
                                                        .names = true,
                                                        .capitalNames = false,
                                                        .fade = false});
}

TopoCountryDocClass::TopoCountryDocClass(Row row) : _row(std::move(row)) {}

void TopoCountryDocClass::appInit()
{
    // A second call would otherwise build another engine and add its view over the first.
    if (_engine)
        return;
    _engine = make<TopoController>(*this, _menu, lang, config);
    _app->addChild(_engine->topoViewController());
    // Only a replacing row with a state on its way waits; in the other cases the choices are made
    // now.
    if (!_row.stateReplacesChoices || !stateFollows())
        setStartingChoices();
}

void TopoCountryDocClass::setStartingChoices()
{
    const auto menu = _engine->topoViewController()->topoSlideMenuView();
    const auto map = _engine->mapController();
    if (_row.stateReplacesChoices)
        menu->changeMap(FIRST_MAP_TYPE);
    for (const int index : _row.selected)
        menu->select(index, true);
    // A category shown from the start zooms the map in to its nearest places, as a tick in the menu does: the
    // United States show their capitals from the first level on, so the map opens at that level.
    for (const int index : _row.applied)
        menu->toggleLayer(index);
    menu->setNamesChecked(_row.names);
    menu->toggleNames();
    // Comes after toggleNames, so that a row with names off still ends with its capitals named.
    // With a single category the test is 1 < 1, and the step is skipped.
    if (_row.capitalNames && std::size_t(CAPITALS) < map->itemCategories().size())
        for (const auto& item : map->itemCategories().at(CAPITALS))
            item->setActive(true);
    // fadeItems passes over categories not selected in the menu, so it has to follow the selecting
    // above.
    if (_row.fade)
        map->fadeItems();
    if (!_row.stateReplacesChoices)
        menu->changeMap(FIRST_MAP_TYPE);
}

bool TopoCountryDocClass::isEngineState(const QJsonObject& state)
{
    // One key is enough: an object with just "mapData" counts, an empty one does not.
    return std::ranges::any_of(
        std::initializer_list<const char*>{"viewMode", "mapData", "slideMenuData", "practiceData"},
        [&state](const char* key) { return state.contains(key); });
}

void TopoCountryDocClass::setLoadedData(const Xml& state)
{
    // A replacing row takes each state that arrives; another row takes the first and ignores later
    // ones.
    if (!_engine || (_stateApplied && !_row.stateReplacesChoices))
        return;
    const QJsonObject data = XMLtoJsonObject(state);
    // A state of another kind, one kept under a retired id say, leaves the tool as it starts.
    if (!isEngineState(data)) {
        startWithoutState();
        return;
    }
    _stateApplied = true;
    _engine->loadState(data);
}

void TopoCountryDocClass::startWithoutState()
{
    // Other rows made their choices in appInit, and a state already applied must not be
    // overwritten.
    if (_engine && _row.stateReplacesChoices && !_stateApplied)
        setStartingChoices();
}

QString TopoCountryDocClass::saveState()
{
    return jsonObjectToXMLstring(_engine->saveState());
}

bool TopoCountryDocClass::asking() const
{
    return _engine && _engine->topoViewController() && _engine->topoViewController()->pauseAlertShown();
}

QString TopoCountryDocClass::stateBeforeQuestion()
{
    // Relies on asking() having returned true, which covers both the engine and its view.
    return jsonObjectToXMLstring(_engine->topoViewController()->stateBeforePause());
}

void TopoCountryDocClass::activateListeners(bool state)
{
    if (_engine)
        _engine->activateListeners(state);
}

void TopoCountryDocClass::destroy()
{
    // The member is emptied before the engine goes down, so a call arriving meanwhile, or a second
    // destroy, finds no engine.
    if (_engine)
        std::exchange(_engine, {})->destroy();
    ToolAppBase::destroy();
}

} // namespace vistrel
