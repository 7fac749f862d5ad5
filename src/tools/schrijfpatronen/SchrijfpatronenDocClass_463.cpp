/*
 * Shows one numbered sheet at a time as a frame of a single clip, and lets the user pick another
 * from a flyout of picture tiles. A tile click, a loaded state and the start of the tool all go
 * through show, which keeps the current number within range. The loaded object is kept whole and
 * only its item key is replaced on saving. A state may arrive before or after appInit, because
 * show stores the number even when there is no clip yet.
 */
#include "tools/schrijfpatronen/SchrijfpatronenDocClass_463.h"

#include "platform/data/Values.h"
#include "platform/library/MovieClip.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/buttons/ButtonGroup.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double MENU_BUTTON_WIDTH = 150;
constexpr double FLYOUT_SHIFT = 140;

} // namespace

void registerSchrijfpatronen()
{
    TabletToolLoader::add<SchrijfpatronenDocClass_463>(463);
}

SchrijfpatronenDocClass_463::SchrijfpatronenDocClass_463()
{
    _languageType = QStringLiteral("xml");
}

void SchrijfpatronenDocClass_463::appInit()
{
    // A second call would otherwise add another sheet and another menu on top of the first.
    if (_sheet)
        return;
    _sheet = _app->addChild(assetLibrary->instanceClip(toolBridge->tabletBuild() ? "schrijfpatronen_patronenTablet"
                                                                                 : "schrijfpatronen_patronen"));
    _sheet->setName("sheet");
    // Uses the stored number rather than 1, so a sheet chosen by a state loaded earlier appears
    // now.
    show(_currentItem);
    setupToolMenu();
}

void SchrijfpatronenDocClass_463::setupToolMenu()
{
    _menuButton = _menu->addChild(
        make<ZdButton>(ZdButton::Options{.label = lang->get("schrijfpatronen"),
                                         .width = MENU_BUTTON_WIDTH,
                                         .onClick = {this, &SchrijfpatronenDocClass_463::showSettingsFlyout},
                                         .multiLine = false}));
    _menuButton->setName("schrijfpatronen");

    GridPreset grid = BaseStyles::getGridTypeImage50();
    grid.itemColumnCount = 4;
    grid.itemWidth = 100;
    grid.itemHeight = 75;
    std::vector<ButtonGroup::Item> entries;
    for (int sheet = 1; sheet <= SHEETS; ++sheet)
        entries.push_back({.source = QString("schrijfpatronen_icon%1").arg(sheet),
                           .label = QStringLiteral("tekst"),
                           .param = QString::number(sheet)});
    // A tile chooses the sheet of its own number, whatever tiles are missing before it.
    _icons = make<ButtonGroup>(grid, entries, ButtonGroup::Report{},
                               ButtonGroup::Report{this, [this](int, const Ref<ButtonGroup::Button>& button) {
                                                       iconMenuClicked(int(toNumber(button->param)));
                                                   }});
    for (const auto& button : _icons->buttonGroupItems())
        button->setName("pattern" + toText(button->param));
    _flyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = _icons->buttonGroupMC,
                                                                       .direction = ZdFlyoutArea::Direction::Up,
                                                                       .titleBar = true,
                                                                       .title = lang->get("schrijfpatronen"),
                                                                       .closeButton = true,
                                                                       .closeOnClickOutside = true}));
    _flyout->setName("patternsFlyout");
    _flyout->setShiftBackX(FLYOUT_SHIFT);
    // The flyout takes its place from the menu button, so the button must have been created by
    // now.
    _flyout->getRectangleFrom(_menuButton);
    // Leaves the flyout shut at the start, until the menu button toggles it.
    _flyout->close();
}

void SchrijfpatronenDocClass_463::showSettingsFlyout()
{
    _flyout->toggleVisibility(true);
}

void SchrijfpatronenDocClass_463::iconMenuClicked(int sheet)
{
    show(sheet);
    ZdFlyoutArea::hideAll();
}

void SchrijfpatronenDocClass_463::show(int sheet)
{
    // Sheet numbers double as frame numbers, counted from 1. Anything outside 1 to 12 falls back
    // to 1, so 0 and 13 both show the first sheet.
    _currentItem = sheet >= 1 && sheet <= SHEETS ? sheet : 1;
    if (_sheet)
        _sheet->gotoAndStop(_currentItem);
}

QString SchrijfpatronenDocClass_463::saveState()
{
    // Writing into the loaded object carries its other keys through a load and save unchanged.
    // With nothing loaded, the result holds the item alone.
    _loadedStatsData["item"] = _currentItem;
    return jsonObjectToXMLstring(_loadedStatsData);
}

void SchrijfpatronenDocClass_463::setLoadedData(const Xml& state)
{
    // The object is kept, and written back with its own keys, whether or not it names a sheet.
    const QJsonObject data = XMLtoJsonObject(state);
    _loadedStatsData = data;
    if (!data.contains("item"))
        return;
    // A number that names no sheet shows the first.
    const double item = toNumber(data["item"]);
    // The range is tested on the double before the cast, since converting a number too large for
    // an int is undefined. A fraction such as 3.5 also gives sheet 1, and so does a value that is
    // not a number, because it fails every comparison.
    show(item >= 1 && item <= SHEETS && item == std::trunc(item) ? int(item) : 1);
    // There is no flyout yet when the state comes before appInit.
    if (_flyout)
        _flyout->close();
}

void SchrijfpatronenDocClass_463::destroy()
{
    // The tile group goes before the flyout that has its clip as content. Each check allows for a
    // tool that is destroyed without having been built.
    if (_icons)
        _icons->destroy();
    _icons.reset();
    destroyAndReset(_flyout);
    destroyAndReset(_menuButton);
    if (_sheet)
        _sheet->removeFromParent();
    destroyAndReset(_sheet);
    _loadedStatsData = {};
    ToolAppBase::destroy();
}

} // namespace vistrel
