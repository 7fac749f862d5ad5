/*
 * Keeps one current folder and fills it from listings that arrive later. setCurrentFolder() swaps
 * the folder, asks for a page and announces the change before the reply is in; listed() then fills
 * the folder or marks it with the error. list(), setSearchFolder(), clearCurrentFolder() and
 * destroy() raise the same counter, which outdates whatever listing is still under way.
 */
#include "plugins/vistrelLoadSave/logic/PathController.h"

namespace vistrel {

PathController::PathController(const Ref<DataController>& dataController)
    : _data(dataController), _current(dataController->rootFolder())
{}

void PathController::setCurrentFolder(const Ref<FolderModel>& folder, int page, bool refreshSearch)
{
    if (!folder)
        return;
    // The locations are shared by all views, and stay.
    if (_current && _current != _data->rootFolder())
        _current->clearContent();
    _current = folder;
    preUpdateCallback(refreshSearch);
    _current->isLoaded = false;
    list(page);
    announce();
}

void PathController::showSearchResults()
{
    setCurrentFolder(FolderModel::fromEntry(SimpleFolderModel{.key = SpecialFolderTypes::SEARCH}, _data->rootFolder()),
                     0, false);
}

void PathController::setSearchFolder(const Ref<FolderModel>& folder)
{
    ++_request;
    _current = folder;
    announce();
}

void PathController::clearCurrentFolder()
{
    ++_request;
    if (_current && _current != _data->rootFolder())
        _current->clearContent();
    announce();
}

void PathController::list(int page)
{
    ListingOptions options = listing;
    options.page = page;
    // The callback keeps the counter's value at the time of asking. If page 0 went out as request
    // 4 and another folder as request 5, the reply to 4 finds _request at 5 and is ignored.
    _data->getFolderContent(_current, options, {this, [this, request = ++_request](const FileServiceReply& reply) {
                                                    if (request == _request)
                                                        listed(reply);
                                                }});
}

void PathController::listed(const FileServiceReply& reply)
{
    const Ref<FolderModel> folder = _current;
    if (!reply.success)
        return folder->fillWithError(reply.status);
    // A reply that names another folder is dropped, with neither content nor error.
    if (reply.result["key"] != folder->dbID)
        return;
    const bool isRoot = folder == _data->rootFolder();
    folder->fillWithJSON(reply.result, _data->fileTypes(), !isRoot);
    // Needs the root filled just above. A root without folders stays current.
    if (isRoot && !folder->folders.empty())
        setCurrentFolder(folder->folders.front());
}

void PathController::announce()
{
    dispatchEvent(Event(PathControllerEvent::CURRENTFOLDERCHANGED));
}

void PathController::destroy()
{
    // Keeps a late reply from filling the folder again after it is emptied below.
    ++_request;
    preUpdateCallback = nullptr;
    if (_current && _current != _data->rootFolder())
        _current->clearContent();
}

} // namespace vistrel
