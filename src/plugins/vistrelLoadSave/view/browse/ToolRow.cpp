/*
 * Shows the buttons and boxes that go with the current folder and with what is selected in the
 * view. folderChanged() sets the state for a new folder and ends in showControls(), which picks
 * the visible controls, has lineUp() place them and then has selectionChanged() enable them. The
 * multi-select box enters that chain at showControls(). _uploadKind decides both whether the add
 * button shows and whether finished uploads list the folder again, so it must be set before either
 * is updated.
 */
#include "plugins/vistrelLoadSave/view/browse/ToolRow.h"

#include "core/config/Config.h"
#include "core/constants/Devices.h"
#include "core/interfaces/media/IDataUploader.h"
#include "core/util/display/DestroyUtil.h"
#include "plugins/vistrelLoadSave/view/browse/BrowserView.h"
#include "plugins/vistrelLoadSave/view/browse/ListingBoxes.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "widgets/ui/choices/ZdCheckbox.h"

namespace vistrel {

namespace {

struct Library {
    const char* key;
    const char* labelKey;
    LocalDataTypes kind;
};

// Finds the library whose key occurs anywhere in the folder's key, or null for a folder that takes
// no uploads here.
const Library* libraryOf(const QString& folderKey)
{
    // Static, so that the pointer returned below stays valid after the call.
    static constexpr std::array<Library, 3> LIBRARIES{
        {{SpecialFolderTypes::LIBRARYIMAGE, "addImage", LocalDataTypes::IMAGE},
         {SpecialFolderTypes::LIBRARYSOUND, "addSound", LocalDataTypes::AUDIO},
         {SpecialFolderTypes::LIBRARYIMPORT, "addFile", LocalDataTypes::IMPORT}}};
    // On these devices the sound and import libraries give null, which hides the add button and
    // stops the following of uploads there.
    const bool picturesOnly = Config::device == Devices::IOS || Config::device == Devices::ANDROID;
    for (const Library& library : LIBRARIES) {
        if (folderKey.contains(library.key))
            return picturesOnly && library.kind != LocalDataTypes::IMAGE ? nullptr : &library;
    }
    return nullptr;
}

} // namespace

ToolRow::ToolRow(const Options& options) : _options(options)
{
    _newFolder = addChild(kit::button(kit::text("newFolder"), Icons::ICONNEWFOLDER, options.onNewFolder, 142));
    _copy = addChild(kit::button(kit::mainText("kopieren"), Icons::ICONCOPY, options.onCopy));
    _move = addChild(kit::button(kit::mainText("verplaatsen"), Icons::ICONMOVEFILE, options.onMove));
    _delete = addChild(kit::button(kit::mainText("verwijderen"), Icons::ICONTRASHCAN, options.onDelete));
    _restore = addChild(kit::button(kit::text("restore"), Icons::ICONRESTORE, options.onRestore));
    _emptyBin = addChild(kit::button(kit::text("emptyBin"), Icons::ICONTRASHCAN, options.onEmptyBin));
    // The upload kind must be set when this runs; showControls() shows the button just when it is.
    _add = addChild(kit::button(kit::text("addImage"), Icons::ICONIMPORT,
                                {this, [this] { kit::Bridge::host()->uploadFile(*_uploadKind); }}, 170));
    _multiSelect =
        addChild(make<ZdCheckbox>({.label = kit::text("checkMultiSelect"), .onClick = {this, &ToolRow::showControls}}));
    const auto selectAll = [this] {
        _selectAll->selected() ? _options.view->selectAll() : _options.view->deselectAll();
    };
    // The selection is changed first, so that selectionChanged() judges the new one. If the view
    // has nothing to select, that call takes the tick away again.
    _selectAll = addChild(make<ZdCheckbox>({.label = kit::mainText("selectAll"), .onClick = {this, [this, selectAll] {
                                                                                                 selectAll();
                                                                                                 selectionChanged();
                                                                                             }}}));
    kit::lineUpFromRight({options.width, 3}, {_multiSelect, _selectAll});
    _viewMode = addChild(createViewModeBox());
    _sortOrder = addChild(createSortBox(options.path));
    // Label and width are kept from the start, because lineUp() may strip the buttons down to
    // their icons and needs both to restore them.
    for (const auto& button : {_copy, _move, _delete})
        _labelled.emplace_back(button, button->text(), button->width());
}

bool ToolRow::inBin() const
{
    return _options.path->getCurrentFolder()->dbID == SpecialFolderTypes::DELETED;
}

void ToolRow::folderChanged()
{
    const auto folder = _options.path->getCurrentFolder();
    setVisible(folder != _options.path->dataController()->rootFolder());
    rightsChanged();
    // Cleared before showControls() reads it, so a new folder starts without multi-selection.
    _multiSelect->setSelected(false);
    _multiSelect->setVisible(folder->dbID != SpecialFolderTypes::LIBRARY &&
                             !folder->permissionModel.hasRight(PermissionModel::ISCLOUDITEM));
    const Library* library = libraryOf(folder->dbID);
    // Set for each folder, also to nothing, so that the kind of a library just left does not
    // linger.
    _uploadKind = library ? std::optional(library->kind) : std::nullopt;
    if (library)
        _add->setLabelText(kit::text(library->labelKey));
    followUploads();
    showControls();
}

void ToolRow::rightsChanged()
{
    _newFolder->setButtonEnabled(
        _options.path->getCurrentFolder()->permissionModel.hasRight(PermissionModel::SHOWADDNEWFOLDER));
}

void ToolRow::followUploads()
{
    const auto uploader = kit::Bridge::host()->uploader();
    // The reply goes to the path controller, which updates whatever folder is current when the
    // upload ends.
    if (_uploadKind)
        uploader->addItemUploadedCallBack(kit::Bridge::GROUP, {_options.path, &PathController::updateCurrentFolder},
                                          *_uploadKind);
    else
        uploader->removeItemUploadedCallBack(kit::Bridge::GROUP);
}

void ToolRow::showControls()
{
    using enum BrowserView::Selecting;
    const bool many = _multiSelect->selected();
    // Ticked, the box allows many items anywhere. Otherwise the bin still allows one, since
    // restoring needs a selection, and other folders allow none.
    _options.view->setSelecting(many ? Many : inBin() ? One : Off);
    _selectAll->setVisible(many);
    _newFolder->setVisible(!many && !inBin());
    _add->setVisible(!many && _uploadKind);
    // Copy, move and delete act on a multiple selection outside the bin; restore and empty take
    // their place inside it, whether or not the box is ticked.
    for (const auto& button : {_copy, _move, _delete})
        button->setVisible(many && !inBin());
    for (const auto& button : {_restore, _emptyBin})
        button->setVisible(inBin());
    // Placing comes after all visibility is settled, because the check for room skips hidden
    // controls.
    lineUp();
    selectionChanged();
}

void ToolRow::lineUp()
{
    const std::vector<Ref<DisplayObject>> row{_newFolder, _copy,     _move,      _delete, _restore,
                                              _emptyBin,  _viewMode, _sortOrder, _add};
    // Compares the right end of the last visible control in the row with the left end of the first
    // visible box. If neither box is visible, the full width counts as the limit.
    const auto fits = [&] {
        double end = 0, start = _options.width;
        for (const auto& control : row)
            end = control->visible() ? std::max(end, control->x() + control->width()) : end;
        for (const auto& box : {_selectAll, _multiSelect})
            start = box->visible() ? std::min(start, box->x()) : start;
        return end + kit::MARGIN <= start;
    };
    // Full labels are put back first, so a row that was shortened earlier gets them again once
    // there is room.
    for (const auto& [button, label, width] : _labelled) {
        button->setLabelText(label);
        button->resizeWidth(width);
    }
    kit::lineUp({}, row);
    if (fits())
        return;
    // Long labels leave the boxes at the right end no room: the buttons for the selection keep their icons alone.
    for (const auto& [button, label, width] : _labelled) {
        button->setLabelText({});
        button->resizeWidth(kit::BUTTON);
    }
    // This result is not checked again, as there is no shorter form to fall back on.
    kit::lineUp({}, row);
}

void ToolRow::selectionChanged()
{
    const auto items = _options.view->selectedItems();
    // The test for emptiness is needed because all_of() is true for an empty range, which would
    // enable the buttons with nothing selected. One item without the right is enough to disable a
    // button.
    const auto allHave = [&](unsigned right) {
        return !items.empty() &&
               std::ranges::all_of(items, [&](const auto& item) { return item->permissionModel.hasRight(right); });
    };
    // Keeps the tick in step with selections made in the view: with 4 of 5 selectable items chosen
    // it is off, with the fifth it comes on. An empty view leaves it off, though 0 equals 0.
    _selectAll->setSelected(!items.empty() && std::ssize(items) == _options.view->numSelectable());
    _emptyBin->setButtonEnabled(items.empty() ? _options.view->numItems() > 0
                                              : !_options.path->getCurrentFolder()->files.empty());
    _restore->setButtonEnabled(!items.empty());
    _copy->setButtonEnabled(allHave(PermissionModel::CANVIEW));
    _move->setButtonEnabled(allHave(PermissionModel::CANMODIFY));
    _delete->setButtonEnabled(allHave(PermissionModel::CANMODIFY));
}

void ToolRow::destroy()
{
    // Without a kind, followUploads() takes its removing branch, so the uploader no longer calls
    // back for this group once the row is gone.
    _uploadKind.reset();
    followUploads();
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
