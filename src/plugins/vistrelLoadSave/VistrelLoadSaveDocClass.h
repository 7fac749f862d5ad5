#pragma once

#include "platform/display/Sprite.h"
#include "plugins/vistrelLoadSave/logic/DataController.h"

namespace vistrel {

class BitmapData;
class CreativeCommonsView;
class FileInfoEditView;
class FileInfoView;
class IPluginInterface;
class LanguageObject;
class TitleStrip;
class UploadProgressWindow;
class VistrelLoadWidget;
class VistrelSaveWidget;
class ZdFlyoutArea;
class ZdLoadingIcon;

/// The file browser: it holds all screens, and leads the current request through them. It lies in the host's flyout
/// or, on tablets, over the whole stage.
class VistrelLoadSaveDocClass final : public Sprite {
public:
    /// Sends the file service's first request. The screens are built when it has answered.
    VistrelLoadSaveDocClass(const Ref<IPluginInterface>& host, const Ref<LanguageObject>& texts);
    ~VistrelLoadSaveDocClass() override;

    void setFlyout(const Ref<ZdFlyoutArea>& flyout);
    bool initialized() const { return bool(_loadScreen); }
    /// From the start of an upload until the user has seen its result.
    bool isSaving() const { return _saving; }
    /// Called when a save has ended and the browser is free for the next request.
    void setSaveEndedCallback(const Callback<void()>& onEnded) { _onSaveEnded = onEnded; }
    const Ref<DataController>& dataController() const { return _data; }
    Ref<IPluginInterface> pluginBridge() const { return _host; }
    /// The screens use it for moving, copying, deleting and restoring too.
    Ref<UploadProgressWindow> mcSaveProgressWindow() const { return _progressWindow; }
    /// The veil, on which the screens show their alerts.
    const Ref<Sprite>& disableSprite() const { return _overlay; }

    /// Makes the request the current one, and ends what an earlier one left open.
    void serve(const Ref<VistrelLoadSaveSettingsModel>& request);
    /// Both show the window and the first screen of the current request.
    void openLoadWidget();
    void openSaveWidget();
    void showWindow();
    void closePluginFlyout();
    /// A save whose result waits for the user's continue goes on as that continue would.
    void continueWaitingSave();

    /// The save form. Picture and icon stand in for a record without a thumbnail; without them, the icon of the
    /// record's kind does.
    void openEditFileInfo(const Ref<FileDataModel>& record, const Ref<BitmapData>& picture = {},
                          const QString& icon = {});
    void closeEditFileInfo();
    void showFileInfo(const Ref<FileModel>& file);
    void closeFileInfo();
    void openLoadFolder(const Ref<FolderModel>& folder);
    /// Lists the load screen's present page again.
    void updateLoadBrowser();

    void showCreativeCommons(const Callback<void()>& onAgreed = {});
    void agreeCreativeCommons();
    void cancelCreativeCommons();

    /// Veils everything but `exclude`, or lifts the veil.
    void disablePlugin(bool disable = true, const Ref<DisplayObject>& exclude = {}, double alpha = 0.5);

    void destroy() override;

private:
    enum class Screen { Load, Save, Info, Form };

    void buildScreens();
    void show(Screen screen);
    void showShareWindow(const FileServiceReply& reply);
    void showSaveProgressWindow();
    void showSaveAsyncWindow(bool complete, const Callback<void()>& proceed);
    void showSaveResult(bool saved, bool ofRequest, bool diskFull);
    void offerCopy(const Callback<void()>& saveCopy, const Callback<void()>& giveUp);
    void endSave(const LoadSaveSettings::Report& report);
    void cancel();
    void centre(DisplayObject& window) const;
    /// An open that takes long shows on its veil that it is under way.
    void showOpening();
    void buildTabletHolder();
    VistrelLoadSaveSettingsModel& request() const { return *_data->settingsModel; }

    Weak<IPluginInterface> _host;
    Weak<ZdFlyoutArea> _flyout;
    QSizeF _size{982, 500};
    Ref<DataController> _data;
    Ref<VistrelLoadWidget> _loadScreen;
    Ref<VistrelSaveWidget> _saveScreen;
    Ref<FileInfoView> _fileInfo;
    Ref<FileInfoEditView> _saveForm;
    Ref<CreativeCommonsView> _terms;
    Ref<UploadProgressWindow> _progressWindow;
    Ref<Sprite> _overlay = make<Sprite>();
    Ref<ZdLoadingIcon> _busy;
    Ref<TitleStrip> _titleStrip;
    Ref<Sprite> _tabletHolder;
    bool _saving = false;
    Callback<void()> _onSaveEnded;
};

} // namespace vistrel
