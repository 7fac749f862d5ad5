/*
 * Lays the windows for naming a folder and the flyout with a folder's settings over a browser
 * view. The constructor makes them once, and later calls fill and open them. toggleSettings()
 * stores the tapped folder in _folder, which the rename, transfer and delete actions then read, so
 * it has to run before them. Adding and renaming go through the path's data controller, while
 * transfer and deletion are handed to the owner's callbacks.
 */
#include "plugins/vistrelLoadSave/view/browse/FolderActions.h"

#include "core/util/display/DestroyUtil.h"
#include "plugins/vistrelLoadSave/logic/ViewModeController.h"
#include "plugins/vistrelLoadSave/view/common/FolderWindows.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"

namespace vistrel {

FolderActions::FolderActions(const Options& options) : _options(options)
{
    const DataController::OnReply listAgain{options.path, &PathController::updateCurrentFolder};
    _newFolder = addNameWindow("windowNewFolderTitle", {this, [this, listAgain](const QString& name) {
                                                            _options.path->dataController()->addFolder(
                                                                _options.path->getCurrentFolder(), name, listAgain);
                                                        }});
    // _folder is read when the name is saved, not when the window is made, so one window serves
    // whichever folder's settings were opened last.
    _rename =
        addNameWindow("windowRenameTitle", {this, [this, listAgain](const QString& name) {
                                                _options.path->dataController()->renameFolder(_folder, name, listAgain);
                                            }});
    _settings = make<FolderSettingsWindow>({.onRename = action({this, [this] { _rename->ask(_folder->name); }}),
                                            .onCopy = action({this, [this] { _options.onTransfer(_folder, true); }}),
                                            .onMove = action({this, [this] { _options.onTransfer(_folder, false); }}),
                                            .onDelete = action({this, &FolderActions::askToDelete})});
    _flyout = addChild(make<ZdFlyoutArea>(
        {.content = _settings, .titleBar = true, .title = "-", .closeButton = true, .closeOnClickOutside = true}));
    _flyout->setPositionInBounds(options.viewArea);
    // The button is held weakly, as its item may be gone by the time the flyout closes; hence the
    // check.
    _flyout->onCloseCallFunction({this, [this] {
                                      if (_settingsButton)
                                          _settingsButton->setChecked(false);
                                  }});
    options.path->addEventListener(PathControllerEvent::CURRENTFOLDERCHANGED, {_flyout, &ZdFlyoutArea::close});
}

Ref<FolderRenameWindow> FolderActions::addNameWindow(const QString& titleKey,
                                                     const Callback<void(const QString&)>& onSave)
{
    auto window = addChild(make<FolderRenameWindow>({.title = kit::text(titleKey), .onSave = onSave}));
    kit::centre(*window, _options.size);
    return window;
}

Callback<void()> FolderActions::action(const Callback<void()>& act)
{
    // Closing leaves _folder set, so the action can still use it.
    return {this, [this, act] {
                _flyout->close();
                act();
            }};
}

void FolderActions::askForNewFolder()
{
    _newFolder->ask();
}

void FolderActions::toggleSettings(const Ref<BrowserFolderItem>& item)
{
    // Read before close(), which hides the flyout. A second tap on the same button thus only
    // closes the settings, while a tap on another folder's button closes them and opens them again
    // for that folder.
    const bool wasOpen = _flyout->visibleStatus() && _settingsButton == item->btnSettings();
    _flyout->close();
    if (wasOpen)
        return;
    _folder = item->model().as<FolderModel>();
    // Replaced after the old flyout is closed, since the close callback unchecks whichever button
    // is held here.
    _settingsButton = item->btnSettings();
    _settingsButton->setChecked(true);
    _settings->setCloudMode(_folder->permissionModel.hasRight(PermissionModel::ISCLOUDITEM));
    const bool isList = ViewModeController::getViewMode() == ViewModeController::LISTVIEW;
    _flyout->setFlyoutDirection(isList ? ZdFlyoutArea::Direction::Left : ZdFlyoutArea::Direction::Up);
    _flyout->setTitle(_folder->name.left(60));
    _flyout->recalcDimensions();
    _flyout->setAttachToRectangle(_settingsButton->getBounds(this));
    _flyout->open();
}

void FolderActions::askToDelete()
{
    // The name is escaped so that one such as "a<b" is not read as markup. The folder is captured
    // by value, so the answer applies to the folder that was asked about even if _folder has
    // changed meanwhile.
    kit::confirm(*this, "windowDeleteFolderAlertTitle",
                 kit::text("windowDeleteFolderAlertText").replace("$folderName", TextField::escapeHtml(_folder->name)),
                 kit::mainText("verwijderen"), {this, [this, folder = _folder] { _options.onDelete(folder); }});
}

void FolderActions::closeAll()
{
    _flyout->close();
    _newFolder->close();
    _rename->close();
}

void FolderActions::destroy()
{
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
