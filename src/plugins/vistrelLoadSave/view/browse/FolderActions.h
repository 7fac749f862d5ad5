#pragma once

#include "plugins/vistrelLoadSave/logic/PathController.h"
#include "plugins/vistrelLoadSave/view/browse/BrowserItems.h"

namespace vistrel {

class FolderRenameWindow;
class FolderSettingsWindow;
class ZdFlyoutArea;

/// The layer over a browser view in which folders are made and renamed, and in which a folder's settings open.
class FolderActions final : public Sprite {
public:
    struct Options {
        Ref<PathController> path;
        /// Of the screen, and of the view on it.
        QSizeF size;
        QRectF viewArea;
        Callback<void(const Ref<FolderModel>&, bool copy)> onTransfer;
        /// After the user has confirmed.
        Callback<void(const Ref<FolderModel>&)> onDelete;
    };

    explicit FolderActions(const Options& options);

    void askForNewFolder();
    void toggleSettings(const Ref<BrowserFolderItem>& item);
    void closeAll();
    void destroy() override;

private:
    Ref<FolderRenameWindow> addNameWindow(const QString& titleKey, const Callback<void(const QString&)>& onSave);
    /// Closes the settings first.
    Callback<void()> action(const Callback<void()>& act);
    void askToDelete();

    Options _options;
    Ref<FolderModel> _folder;
    Weak<ZdButton> _settingsButton;
    Ref<FolderSettingsWindow> _settings;
    Ref<ZdFlyoutArea> _flyout;
    Ref<FolderRenameWindow> _newFolder, _rename;
};

} // namespace vistrel
