#pragma once

#include "platform/display/Sprite.h"
#include "plugins/vistrelLoadSave/logic/PathController.h"

namespace vistrel {

class BrowserView;
class FolderRenameWindow;
class MainButtonBar;
class TextField;
class ZdButton;

/// The modal window in which the destination of a move or copy is chosen. It starts hidden.
class FolderBrowser final : public Sprite {
public:
    static constexpr QSizeF SIZE{799, 447};

    struct Request {
        ItemSelection items;
        bool copy = false;
        /// Whether the folders among the items cannot be opened.
        bool holdBack = true;
        /// A library, which then cannot be left; empty for the default folder.
        Ref<FolderModel> library;
        /// The window stays until close() is called.
        Callback<void(const Ref<FolderModel>&)> onChosen;
        Callback<void()> onClosed;
    };

    explicit FolderBrowser(const Ref<DataController>& data);

    void open(const Request& request);
    /// Does nothing while it is closed.
    void close();
    void destroy() override;

private:
    void folderChanged();
    bool placesFolders() const { return !_request.items.keys.isEmpty(); }

    Request _request;
    Ref<PathController> _path;
    Ref<TextField> _title;
    Ref<MainButtonBar> _locations;
    Ref<BrowserView> _view;
    Ref<ZdButton> _newFolder, _choose;
    Ref<FolderRenameWindow> _nameWindow;
    /// Its own listings are no searches, but the owner's go on afterwards.
    bool _wasSearching = false;
};

} // namespace vistrel
