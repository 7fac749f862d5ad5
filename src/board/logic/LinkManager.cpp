/*
 * Stores links as text on page objects and acts on that text when a link is followed. The methods
 * first settle which object is meant, through orSelected(), and those that write a link then
 * spread a multiple selection over its members with targetsOf(). Following a link tries a page of
 * the document first, then a shared file, and leaves the rest to the UI controller. Links to pages
 * hold page numbers, so a change of order needs storeOldIndexOrder() before it and
 * updatePageLinks() after it.
 */
#include "board/logic/LinkManager.h"

#include "board/Vistrel.h"
#include "board/commands/ViewCommands.h"
#include "board/controller/UIController.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/LinkUtil.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/selection/SelectAndTransform.h"
#include "board/stageObjects/StageObject.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "core/config/Config.h"

#include <map>

namespace vistrel {

namespace {

/// How far a page slides in when a link leads to it.
constexpr double SLIDE_DISTANCE = 40;

// Keeps the order and leaves out objects that cannot carry a link.
std::vector<Ref<ILinkable>> linkables(const std::vector<Ref<StageObject>>& objects)
{
    std::vector<Ref<ILinkable>> result;
    for (const auto& object : objects) {
        if (const auto linkable = object.as<ILinkable>())
            result.push_back(linkable);
    }
    return result;
}

/// The members of a multiple selection, or else the object itself.
std::vector<Ref<ILinkable>> targetsOf(const Ref<ILinkable>& object)
{
    // Nothing given and nothing selected ends in an empty list, so the loops of the callers simply
    // do not run.
    if (!object)
        return {};
    const auto group = object.as<StageObjectGroup>();
    // Only the group that stands for a multiple selection is spread. A group of another type
    // carries the link itself.
    if (group && group->objectType() == StageObjectTypes::TEMPGROUP_OBJECT)
        return linkables(group->getObjectsInGroup());
    return {object};
}

// Also reaches objects inside groups. The link is parsed into a value of its own before the visit,
// so the visitor may give the object a new link.
template <class Visitor>
void forEachPageLink(const std::vector<Ref<Page>>& pages, Visitor visit)
{
    for (const auto& page : pages) {
        for (const auto& object : linkables(page->smartObjectsLayer()->listObjectsAndMembers())) {
            if (const LinkModel link = LinkUtil::getGotoLinkObject(object->linkTo()); link.isGotoLink)
                visit(object, link);
        }
    }
}

} // namespace

// The result is null if nothing is given and the selected target is missing or cannot carry a
// link.
Ref<ILinkable> LinkManager::orSelected(const Ref<ILinkable>& object) const
{
    return object || !_mainApp.mySat ? object : _mainApp.mySat->getCurrentTarget().as<ILinkable>();
}

void LinkManager::addLinkToObject(const QString& link, const Ref<ILinkable>& object)
{
    for (const auto& target : targetsOf(orSelected(object))) {
        if (const auto blockable = target.as<IBuildingBlockable>())
            blockable->removeBuildingBlock();
        target->setLinkTo(LinkUtil::validateLink(link));
        checkObjectLinkIcon(target);
    }
}

void LinkManager::removeLinkFromObject(const Ref<ILinkable>& object)
{
    for (const auto& target : targetsOf(orSelected(object))) {
        target->setLinkTo({});
        // Comes after the link is cleared, so that the icon is switched off.
        checkObjectLinkIcon(target);
    }
}

QString LinkManager::getLink() const
{
    // Asks the selected target itself. A multiple selection is not spread here, as it is when a
    // link is set.
    const auto selected = orSelected({});
    return selected ? selected->linkTo() : QString();
}

void LinkManager::activateLink(const Ref<ILinkable>& object)
{
    const auto target = orSelected(object);
    if (!target || !target->hasLink())
        return;
    // Read before the selection is dropped, so nothing that deselecting does to the target can
    // change which link is followed.
    const QString link = target->linkTo();
    _mainApp.mySat->deselectAll();
    activateStringLink(link);
}

void LinkManager::activateStringLink(const QString& link)
{
    if (const LinkModel pageLink = LinkUtil::getGotoLinkObject(link); pageLink.isGotoLink) {
        goToPage(pageLink);
        return;
    }
    // False only on the web with a maximum of 0 documents. A share link is then opened like any
    // other address.
    const bool opensFiles = _mainApp.myDocumentManager->maxNumberOfDocuments() > 0 || Config::device != Devices::WEB;
    if (const auto key = LinkUtil::checkForShareLink(link); key && opensFiles) {
        _mainApp.currentDocument()->loadSaveManager()->loadSharedFile(*key, true);
        return;
    }
    _mainApp.myUIcontroller->startLink(link);
}

void LinkManager::goToPage(const LinkModel& link)
{
    const auto document = _mainApp.myDocumentManager->currentDocument();
    const auto pages = document->pageManager();
    const auto zoomPan = _mainApp.myZoomPan;
    // A sector outside the list falls back to the middle one: "goto:3,0" is parsed to page index 2
    // and sector -1, and shows the middle of that page.
    const bool isSector = link.sector >= 0 && link.sector < int(ZoomPan::SECTORINDEXES.size());
    const QString& sector = ZoomPan::SECTORINDEXES.at(isSector ? link.sector : WorkAreas::MIDDLECENTER);

    if (link.pageNumber == pages->currentPageNumber()) {
        zoomPan->zoomToBounds(sector, {.keepSelection = true});
        return;
    }
    // The move to the other page goes through the history. The zooms below are kept out of it, so
    // they add no undo steps of their own.
    if (const auto page = pages->getPage(link.pageNumber))
        document->undoQueue()->addCommand(make<CommandMovePage>(document, pages->currentPage(), page));
    // The view first jumps to the sector in no time, is then shifted sideways, and last zooms to
    // the same sector again, which makes the page slide in. Without the jump the slide would start
    // from the view of the page that was left.
    zoomPan->zoomToBounds(sector, {.addToCommandQueue = false, .keepSelection = true, .zoomTime = 0s});
    zoomPan->panSetOffset({SLIDE_DISTANCE, 0});
    zoomPan->zoomToBounds(sector, {.addToCommandQueue = false, .keepSelection = true});
}

void LinkManager::toggleLinkIcon(bool state)
{
    _linksVisible = state;
    checkLinkIconsForPage();
}

// Works on the current page only, so it has to be called again when another page comes up while
// the icons are on.
void LinkManager::checkLinkIconsForPage()
{
    const auto pages = _mainApp.myDocumentManager->currentPageManager();
    if (!pages || !pages->currentPage())
        return;
    for (const auto& object : linkables(pages->currentSmartObjectsLayer()->listObjects())) {
        if (object->hasLink())
            object->setLinkVisibility(_linksVisible);
    }
}

void LinkManager::checkObjectLinkIcon(const Ref<ILinkable>& object)
{
    // Unlike checkLinkIconsForPage(), this also switches the icon off on an object without a link.
    if (const auto target = orSelected(object))
        target->setLinkVisibility(_linksVisible && target->hasLink());
}

void LinkManager::storeOldIndexOrder(const std::vector<Ref<Page>>& pages)
{
    for (int index = 0; const auto& page : pages)
        page->setOldIndex(index++);
}

// The index counts in the numbering that the links still hold, so for an old index this has to run
// before updatePageLinks() rewrites them.
void LinkManager::removeLinksToPage(const std::vector<Ref<Page>>& pages, int index)
{
    forEachPageLink(pages, [&](const Ref<ILinkable>& object, const LinkModel& link) {
        if (link.pageNumber != index)
            return;
        object->setLinkTo({});
        checkObjectLinkIcon(object);
    });
}

void LinkManager::updatePageLinks(const std::vector<Ref<Page>>& pages)
{
    // Maps old indexes to new ones. If the last of three pages moves to the front, the map is 2 to
    // 0, 0 to 1 and 1 to 2, and "goto:3,5" becomes "goto:1,5". Every page needs its old index
    // stored beforehand, as two pages with the same one would overwrite each other here.
    std::map<int, int> newIndexes;
    for (int index = 0; const auto& page : pages)
        newIndexes[page->oldIndex()] = index++;
    forEachPageLink(pages, [&](const Ref<ILinkable>& object, const LinkModel& link) {
        // A link to a page that is not in the list keeps its number.
        if (const auto moved = newIndexes.find(link.pageNumber); moved != newIndexes.end())
            object->setLinkTo(LinkUtil::gotoLink(moved->second, link.sector));
    });
}

} // namespace vistrel
