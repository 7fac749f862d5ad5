/*
 * Builds the three parts of the map tool, the map, the practice and the views, and carries state
 * between them. The constructor reads the language table and the configuration into plain lists,
 * makes the parts and then initialises them, so that from the first init on each can reach the
 * others through this object. Saving puts each part's state under its own key; loading switches
 * the view first, because the later steps depend on which view is current.
 */
#include "tools/topo2/logic/TopoController.h"

#include "platform/data/Values.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/topo2/logic/MapController.h"
#include "tools/topo2/logic/TopoPracticeController.h"
#include "tools/topo2/views/TopoPracticeAnswerView.h"
#include "tools/topo2/views/TopoSlideMenuView.h"
#include "tools/topo2/views/TopoStartPracticeView.h"
#include "tools/topo2/views/TopoViewController.h"
#include "tools/topo2/views/ZdZoomMap.h"

#include <QJsonArray>
#include <cmath>

namespace vistrel {

namespace {

// A missing or non-array value gives an empty list, since toArray then returns an empty array.
QStringList texts(const QJsonValue& list)
{
    QStringList result;
    for (const auto& value : list.toArray())
        result.append(toText(value));
    return result;
}

} // namespace

TopoController::TopoController(ToolAppBase& main, const Ref<Sprite>& menuBar, const Ref<LanguageObject>& lang,
                               const QJsonObject& config)
    : _main(main), _lang(lang), _config(config)
{
    _categoryLanguages = texts(lang->member("categories"));
    _categoryIcons = texts(config["assetCategoryIcons"]);
    for (const auto& level : config["zoomLevels"].toArray())
        if (const double scale = toNumber(level); scale > 0 && std::isfinite(scale))
            _zoomLevels.push_back(scale);
    // A place's zoom level is an index into this list, so the order matters: [4, 0, 1, 2] becomes
    // {1, 2, 4}, and level 1 means scale 2.
    std::ranges::sort(_zoomLevels);
    const QStringList sources = texts(config["mapSources"]);
    if (sources.isEmpty())
        throw std::runtime_error("The configuration names no map picture");

    // While a part is being constructed, the accessors for the parts made after it still return
    // null; work that needs the others belongs in init.
    _mapController = make<MapController>(*this, sources);
    _topoPracticeController = make<TopoPracticeController>(*this);
    _topoViewController = make<TopoViewController>(*this, menuBar);
    _mapController->init();
    _topoViewController->init();
    _topoPracticeController->init();
    if (config["categories"].isArray())
        _mapController->loadMapItems(config["categories"].toArray());
    if (const auto zoomMap = _mapController->zoomMap())
        zoomMap->updateMap();
}

Ref<AssetLibraryLoader> TopoController::assets() const
{
    return _main.assetLibrary;
}

QString TopoController::itemName(const QString& key) const
{
    const QJsonValue name = _lang->member("mapItems").toObject().value(key);
    return name.isString() ? name.toString() : QString();
}

QJsonObject TopoController::saveState() const
{
    const int view = _topoViewController->currentView();
    QJsonObject state{{"viewMode", view},
                      {"slideMenuData", _topoViewController->topoSlideMenuView()->saveState()},
                      {"mapData", _mapController->saveState()},
                      {"startPracticeData", _topoViewController->topoStartPracticeView()->saveState()},
                      {"practiceData", _topoPracticeController->saveState()}};
    // loadState reads the answers back under the same condition, with their view current.
    if (view == TopoViewController::PRACTICEANSWERVIEW)
        state["answerData"] = _topoViewController->topoPracticeAnswerView()->saveState();
    return state;
}

void TopoController::loadState(const QJsonObject& data)
{
    const auto views = _topoViewController;
    if (const QJsonValue view = data["viewMode"]; view.isDouble()) {
        const double mode = view.toDouble();
        // The range and the whole-number test come before the cast, so a fraction such as 1.5 is
        // ignored instead of being cut to 1.
        if (mode >= TopoViewController::MAPSTANDARDVIEW && mode <= TopoViewController::PRACTICEANSWERVIEW &&
            mode == std::floor(mode))
            views->gotoView(int(mode));
    }
    if (data["slideMenuData"].isObject())
        views->topoSlideMenuView()->loadState(data["slideMenuData"].toObject());
    if (data["mapData"].isObject())
        _mapController->loadState(data["mapData"].toObject());
    if (data["startPracticeData"].isObject())
        views->topoStartPracticeView()->loadState(data["startPracticeData"].toObject());
    // The practice loads after the map, because loading it can ask a question, which raises a
    // place and zooms the map.
    if (views->currentView() == TopoViewController::MAPPRACTICEVIEW && data["practiceData"].isObject()) {
        _topoPracticeController->loadState(data["practiceData"].toObject());
        // A practice left paused comes back as it was left: its alert asks whether to go on.
        if (_topoPracticeController->state() == TopoPracticeController::PAUSED)
            views->showPauseAlert();
    }
    // The view is read afresh: a running practice restored with nothing left to ask has by now
    // moved on to the answer view.
    if (views->currentView() == TopoViewController::PRACTICEANSWERVIEW && data["answerData"].isObject())
        views->topoPracticeAnswerView()->loadState(data["answerData"].toObject());
}

void TopoController::activateListeners(bool state)
{
    _mapController->activateListeners(state);
    // In the other views the mouse controller of the map is left as it is, whether listeners go on
    // or off.
    if (_topoViewController->currentView() == TopoViewController::MAPSTANDARDVIEW)
        _mapController->activateMouseController(state);
}

void TopoController::destroy()
{
    // The parts go first, while the language table and the configuration that they reach through
    // this object still exist.
    for (const Ref<IDestroyableComponent>& part : std::initializer_list<Ref<IDestroyableComponent>>{
             _mapController, _topoPracticeController, _topoViewController})
        if (part)
            part->destroy();
    _categoryLanguages.clear();
    _categoryIcons.clear();
    _zoomLevels.clear();
    _config = {};
    _lang = {};
}

} // namespace vistrel
