#pragma once

#include "platform/display/Sprite.h"
#include "plugins/vistrelLoadSave/logic/PathController.h"
#include "plugins/vistrelLoadSave/view/UploadProgressWindow.h"

namespace vistrel {

class BrowserView;
class FolderActions;
class FolderBrowser;
class MainButtonBar;
class NavigationPathView;
class ToolRow;
class VistrelLoadSaveDocClass;

/// The screen on which the user walks the store and manages it: folder path, locations, tool row and the folder's
/// content. It lies at the browser's origin, and leaves the title strip free.
class VistrelLoadSaveWidget : public Sprite {
public:
    const Ref<PathController>& pathController() const { return _path; }
    /// Keeps the user inside the library that is opened next, or lets go again.
    void lockToLibrary(bool locked);
    void cancelFolderBrowser();
    /// Also stops its sound preview, or lets its thumbnails load.
    void setVisible(bool shown) override;

    void destroy() override;

protected:
    static constexpr double PATH_TOP = 32;

    VistrelLoadSaveWidget(VistrelLoadSaveDocClass& browser, QSizeF size, bool saveMode);

    void onConstructed() override;
    virtual void folderChanged();
    /// Runs at each change of folder and each listing of the current one.
    virtual void rightsChanged();
    bool atRoot() const;
    VistrelLoadSaveDocClass& browser() const;

private:
    void makeFolder();
    void transfer(const std::vector<Ref<IItemModel>>& items, bool copy, bool holdBack);
    void askToDelete();
    void moveToBin(const std::vector<Ref<IItemModel>>& items, bool intoBin);
    void askToEmptyBin();
    /// Starts the progress window, and gives the callback that ends it and lists the folder again.
    DataController::OnReply track(UploadProgressWindow::Mode mode);

    Weak<VistrelLoadSaveDocClass> _browser;
    QSizeF _size;
    Ref<PathController> _path;
    Weak<FolderModel> _listed;
    Ref<NavigationPathView> _pathView;
    Ref<MainButtonBar> _locations;
    Ref<BrowserView> _view;
    Ref<ToolRow> _tools;
    Ref<FolderActions> _folderActions;
    Ref<FolderBrowser> _chooser;
};

} // namespace vistrel
