#pragma once

#include "plugins/vistrelLoadSave/logic/PathController.h"
#include "plugins/vistrelLoadSave/logic/ViewModeController.h"
#include "plugins/vistrelLoadSave/view/browse/BrowserItems.h"

#include <QHash>
#include <deque>

namespace vistrel {

class ZdFlyoutArea;
class ZdPagingControlsSimple;
class ZdThrowScroll;

/// The content of a path controller's current folder, as tiles or as a list, with its selection. A click opens an item
/// unless the view is selecting.
class BrowserView final : public Sprite {
public:
    enum class Selecting { Off, One, Many };

    struct Options {
        Ref<PathController> path;
        QSizeF size;
        /// Files are faded and dead.
        bool saveMode = false;
        /// Items without controls, for the folder chooser.
        bool compact = false;
        /// Also called after every rebuild.
        Callback<void()> onSelectionChanged;
        Callback<void(const Ref<FileModel>&)> onInfo;
        BrowserFolderItem::OnSettings onFolderSettings;
    };

    explicit BrowserView(const Options& options);

    /// From the next listing, a folder can be opened only with one of these rights, and if its key is not held back.
    void setNeededRight(unsigned rights, const QStringList& heldBack = {});
    /// While frozen the items stay, whatever happens to the folder: a folder chooser lists the same records.
    void setFrozen(bool frozen) { _frozen = frozen; }
    /// Thumbnails load only while the view is active, and its sound stops when it no longer is.
    void setActive(bool active);

    /// Also empties the selection. None of these three calls back.
    void setSelecting(Selecting selecting);
    void selectAll();
    void deselectAll();
    /// In the order of selecting.
    std::vector<Ref<IItemModel>> selectedItems() const;
    int numItems() const { return int(_items.size()); }
    /// Faded items cannot be selected.
    int numSelectable() const;

    void destroy() override;

private:
    void addColumnHeaders();
    void folderChanged();
    void contentChanged();
    void showLoading();
    void setViewMode(ViewModeController::Mode mode);
    void showMessage(const QString& key);
    void clear();
    void rebuild();
    Ref<BrowserItemBase> createItem(const Ref<IItemModel>& model);
    void clicked(const Ref<BrowserItemBase>& item);
    void showPreview(const Ref<Sprite>& thumbnail, const Ref<ZdButton>& button);
    void loadThumbnails();

    Options _options;
    Ref<FolderModel> _folder;
    Ref<Sprite> _holder = make<Sprite>();
    Ref<Sprite> _header = addChild(make<Sprite>());
    Ref<TextField> _ratingHeader;
    Ref<ZdThrowScroll> _scroll;
    Ref<ZdPagingControlsSimple> _paging;
    Ref<TextField> _message;
    Ref<ZdFlyoutArea> _preview;
    std::vector<Ref<BrowserItemBase>> _items;
    std::vector<Ref<BrowserItemBase>> _selection;
    std::deque<Ref<BrowserFileItem>> _toLoad;
    /// Of the listing that shows, so that a change of form fetches nothing.
    QHash<QString, Ref<BitmapData>> _thumbnails;
    QStringList _heldBack;
    unsigned _neededRight = PermissionModel::CANVIEW;
    Selecting _selecting = Selecting::Off;
    int _loading = 0;
    bool _isList = false;
    bool _active = false;
    bool _frozen = false;
};

} // namespace vistrel
