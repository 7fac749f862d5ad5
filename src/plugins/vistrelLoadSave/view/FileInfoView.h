#pragma once

#include "platform/display/Sprite.h"
#include "plugins/vistrelLoadSave/logic/DataController.h"
#include "plugins/vistrelLoadSave/view/UploadProgressWindow.h"

namespace vistrel {

class FileDetails;
class FilePreview;
class FolderBrowser;
class RateSelector;
class ShareFileWindow;
class SmallLocationView;
class VistrelLoadSaveDocClass;
class ZdButton;
class ZdFlyoutArea;

/// The screen that shows one stored file in detail, with everything that can be done to it.
class FileInfoView final : public Sprite {
public:
    FileInfoView(VistrelLoadSaveDocClass& browser, QSizeF size);

    /// Shows the file's title at once, and the rest, with the actions, when its information has come.
    void update(const Ref<FileModel>& file);
    void clear();
    void openShareWindow();

    void destroy() override;

private:
    void addActions();
    void addShareWindow();
    DataController& data() const;
    /// Passes a reply on unless another file shows by then.
    DataController::OnReply whileShown(const DataController::OnReply& onReply);
    void requestInformation();
    void fill();
    void showPreview();
    void enableActions(bool known);
    void leave();
    void rate();
    void toggleFavorite();
    void edit();
    void chooseDestination(bool copy);
    void transfer(const Ref<FolderModel>& folder, bool copy);
    void askToDelete();
    void toggleBin();
    void reportFailure(UploadProgressWindow::Mode mode);

    Weak<VistrelLoadSaveDocClass> _browser;
    QSizeF _size;
    Ref<FileModel> _file;
    Ref<FileDetails> _details;
    Ref<SmallLocationView> _location;
    Ref<FilePreview> _preview;
    Ref<RateSelector> _rating;
    Ref<ZdButton> _favorite, _open, _edit, _copy, _move, _share, _bin;
    Ref<FolderBrowser> _chooser;
    Ref<ShareFileWindow> _shareWindow;
    Ref<ZdFlyoutArea> _shareFlyout;
};

} // namespace vistrel
