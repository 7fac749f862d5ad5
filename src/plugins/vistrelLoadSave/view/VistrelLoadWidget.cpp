/*
 * Puts a search bar at the top right of the base screen, and clears or disables it as the current
 * folder changes.
 */
#include "plugins/vistrelLoadSave/view/VistrelLoadWidget.h"

#include "plugins/vistrelLoadSave/view/search/SearchBarView.h"

namespace vistrel {

VistrelLoadWidget::VistrelLoadWidget(VistrelLoadSaveDocClass& browser, QSizeF size)
    : VistrelLoadSaveWidget(browser, size, false), _searchBar(addChild(make<SearchBarView>(pathController())))
{
    _searchBar->setPosition(size.width() - SearchBarView::WIDTH, PATH_TOP);
    pathController()->preUpdateCallback = {this, [this](bool refreshSearch) {
                                               if (refreshSearch)
                                                   clearSearch();
                                           }};
}

void VistrelLoadWidget::clearSearch()
{
    // The hits are themselves the current folder, so a refresh that comes with them leaves the bar
    // as it is.
    if (pathController()->getCurrentFolder()->dbID != SpecialFolderTypes::SEARCH)
        _searchBar->clear();
}

void VistrelLoadWidget::offerFileTypes(const std::vector<int>& ids)
{
    _searchBar->offerFileTypes(ids);
}

void VistrelLoadWidget::folderChanged()
{
    // Set at each change of folder, so the bar works again once the user leaves the cloud.
    _searchBar->setEnabled(
        !pathController()->getCurrentFolder()->permissionModel.hasRight(PermissionModel::ISCLOUDITEM));
    VistrelLoadSaveWidget::folderChanged();
}

} // namespace vistrel
