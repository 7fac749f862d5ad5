/*
 * Shows a chart of three pages, held as the frames of one clip, and steps through them with a
 * button. Both a press and a restored state go through showPage(), which keeps the saved number
 * and the visible frame the same.
 */
#include "tools/sommentabel/SommenTabelDocClass_376.h"

#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "toolFramework/TabletToolLoader.h"

#include <cmath>

namespace vistrel {

void registerSommentabel()
{
    TabletToolLoader::add<SommenTabelDocClass_376>(376);
}

SommenTabelDocClass_376::SommenTabelDocClass_376()
{
    _loadLanguage = false;
    useMenuBar = false;
}

void SommenTabelDocClass_376::appInit()
{
    _chart = _app->addChild(assetLibrary->instanceClip("sommentabel_content"));
    _next = _chart->find("nextFrameButton");
    if (const auto button = _next.as<Sprite>())
        button->setButtonMode(true);
    activateListeners(true);
}

void SommenTabelDocClass_376::activateListeners(bool state)
{
    if (!_next)
        return;
    if (state)
        _next->addEventListener(MouseEvent::MOUSE_DOWN, {this, &SommenTabelDocClass_376::nextPressed});
    else
        _next->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &SommenTabelDocClass_376::nextPressed});
}

void SommenTabelDocClass_376::nextPressed(MouseEvent& event)
{
    event.stopPropagation();
    // Frames count from 1, so the remainder is taken before adding: 1 gives 2, 2 gives 3, and 3
    // gives 1 again.
    showPage(_chart->currentFrame() % PAGES + 1);
}

void SommenTabelDocClass_376::showPage(int page)
{
    _selectedItem = page;
    _chart->gotoAndStop(page);
}

QString SommenTabelDocClass_376::saveState()
{
    QJsonObject state = _state;
    state["somCount"] = _selectedItem;
    return jsonObjectToXMLstring(state);
}

void SommenTabelDocClass_376::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    // Only the first state that holds a page is applied; a later one would pull the chart back
    // from where the user has gone.
    if (_stateApplied || !data.contains("somCount"))
        return;
    _stateApplied = true;
    _state = data;
    // The chart has only its pages; any other number leaves it on the first.
    const double page = toNumber(data["somCount"]);
    showPage(page >= 1 && page <= PAGES && page == std::trunc(page) ? int(page) : 1);
}

void SommenTabelDocClass_376::destroy()
{
    // Comes before _next is dropped, as activateListeners() does nothing without the button.
    activateListeners(false);
    _state = {};
    _next.reset();
    if (_chart)
        _chart->removeFromParent();
    destroyAndReset(_chart);
    ToolAppBase::destroy();
}

} // namespace vistrel
