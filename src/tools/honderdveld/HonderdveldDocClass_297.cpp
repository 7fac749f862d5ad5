/*
 * Builds a field of ten by ten tiles with two buttons beside it, one covering the whole field and
 * one showing it. The buttons go through turnAll to each tile's changeSide, while a pressed tile
 * turns itself. Saving lists the tiles' records in field order, and loading hands them back by
 * that same position, so appInit must have built the tiles before a state can reach them.
 */
#include "tools/honderdveld/HonderdveldDocClass_297.h"

#include "platform/data/Values.h"
#include "toolFramework/IToolsIntface.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/honderdveld/honderdveldButton.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <QJsonArray>

namespace vistrel {

namespace {

constexpr int ROW = 10;
// BUTTONS_X comes to 433, so a button of 27 ends at 460, inside the fixed bounds of 485.
constexpr double MARGIN = 5, STEP = 42, BUTTON = 27, BUTTONS_X = 5 + 42 * 10 + 8, BUTTON_GAP = 5;

} // namespace

void registerHonderdveld()
{
    TabletToolLoader::add<HonderdveldDocClass_297>(297);
}

HonderdveldDocClass_297::HonderdveldDocClass_297()
{
    _loadLanguage = false;
    useMenuBar = false;
}

void HonderdveldDocClass_297::appInit()
{
    for (int index = 0; index < TILES; ++index) {
        const auto tile =
            _app->addChild(make<honderdveldButton>(index, assetLibrary->instanceClip("honderdveld_wolkAnim")));
        // Index 23 gives row 2 and column 3, so the tile stands at x 131 and y 89.
        const int row = index / ROW;
        tile->setPosition(MARGIN + STEP * double(index % ROW), MARGIN + STEP * double(row));
        tile->setName(QString("tile%1").arg(index + 1));
        _tiles.push_back(tile);
    }
    // The lower edge of the last row: 5 + 420 - 2 = 423. Covering then sits at y 396 and showing
    // above it at y 364.
    const double bottom = MARGIN + STEP * ROW - (STEP - honderdveldButton::SIZE);
    _coverAll = _app->addChild(make<ZdButton>(ZdButton::Options{
        .width = BUTTON, .height = BUTTON, .icon = toolBridge->getIcon("mcIconHide"), .onClick = {this, [this] {
                                                                                                      turnAll(false);
                                                                                                  }}}));
    _coverAll->setPosition(BUTTONS_X, bottom - BUTTON);
    _coverAll->setName("coverAll");
    _showAll = _app->addChild(make<ZdButton>(ZdButton::Options{
        .width = BUTTON, .height = BUTTON, .icon = toolBridge->getIcon("mcIconShow"), .onClick = {this, [this] {
                                                                                                      turnAll(true);
                                                                                                  }}}));
    _showAll->setPosition(BUTTONS_X, bottom - 2 * BUTTON - BUTTON_GAP);
    _showAll->setName("showAll");
}

void HonderdveldDocClass_297::turnAll(bool back)
{
    for (const auto& tile : _tiles)
        tile->changeSide(back);
}

QString HonderdveldDocClass_297::saveState()
{
    QJsonArray tiles;
    for (const auto& tile : _tiles)
        tiles.append(tile->saveState());
    return jsonObjectToXMLstring(QJsonObject{{"version", 1}, {"tiles", tiles}});
}

void HonderdveldDocClass_297::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    // A refused state leaves _stateApplied unset, so a later valid one can still be applied; after
    // that, further states are ignored.
    if (_stateApplied || !data.contains("version") || toNumber(data["version"]) > 1 || !data["tiles"].isArray())
        return;
    _stateApplied = true;
    const QJsonArray records = data["tiles"].toArray();
    // A short list leaves the remaining tiles as they are, and surplus records are dropped. An
    // entry that is no object is skipped without shifting those after it.
    for (qsizetype index = 0; index < records.size() && index < qsizetype(_tiles.size()); ++index) {
        if (records.at(index).isObject())
            _tiles.at(std::size_t(index))->loadState(records.at(index).toObject());
    }
}

void HonderdveldDocClass_297::destroy()
{
    for (auto& tile : _tiles)
        destroyAndReset(tile);
    _tiles.clear();
    destroyAndReset(_showAll, _coverAll);
    ToolAppBase::destroy();
}

} // namespace vistrel
