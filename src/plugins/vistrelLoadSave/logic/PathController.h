#pragma once

#include "plugins/vistrelLoadSave/logic/DataController.h"

namespace vistrel {

struct PathControllerEvent {
    /// Comes before the listing, of which the folder itself tells.
    static constexpr EventType<Event> CURRENTFOLDERCHANGED{"PathControllerEvent.currentFolderChanged"};
};

/// The current folder of one browser view, listed page by page. Only the reply to its latest request counts.
class PathController final : public EventDispatcher {
public:
    explicit PathController(const Ref<DataController>& dataController);

    const Ref<DataController>& dataController() const { return _data; }
    Ref<FolderModel> defaultFolder() const { return _data->defaultFolder(); }
    /// At first the root.
    const Ref<FolderModel>& getCurrentFolder() const { return _current; }

    /// Empties the folder that was current, and lists this one. The root leads on to the first location.
    void setCurrentFolder(const Ref<FolderModel>& folder, int page = 0, bool refreshSearch = true);
    /// Lists the hits of a search in all folders, as a new folder below the root.
    void showSearchResults();
    /// Makes a folder current that is filled already.
    void setSearchFolder(const Ref<FolderModel>& folder);
    /// Lists the first page again; the old items stay until the new ones are in.
    void updateCurrentFolder() { list(0); }
    void clearCurrentFolder();

    void destroy() override;

    /// Called by setCurrentFolder(), before the listing is asked for.
    Callback<void(bool refreshSearch)> preUpdateCallback;
    /// What every listing carries: sort order, a chooser's pending move, the external source. The page is not used.
    ListingOptions listing;

private:
    void list(int page);
    void listed(const FileServiceReply& reply);
    void announce();

    Ref<DataController> _data;
    Ref<FolderModel> _current;
    int _request = 0;
};

} // namespace vistrel
