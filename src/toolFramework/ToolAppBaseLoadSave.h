#pragma once

#include "core/models/VistrelLoadSaveSettingsModel.h"
#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class ZdButton;
class ZdFlyoutArea;
class ZdLoadSaveToolfileDialog;

/// A tool whose content the user keeps as files of their own in the cloud store. Its shared library is
/// "shared_assets_loadSave", and its texts have the keys "open", "save", "saveAs", "loading", "saving", "saved" and
/// "savedOkButton". Its appInit() calls setupLoadSave(), builds the view, calls createLoadSaveButton() and ends with
/// openHandedFile().
class ToolAppBaseLoadSave : public ToolAppBase {
public:
    ToolAppBaseLoadSave();
    ~ToolAppBaseLoadSave() override;

    void fileState(const Ref<FileDataModel>& file) override;
    void destroy() override;

protected:
    using Request = Ref<VistrelLoadSaveSettingsModel>;

    struct FileSettings {
        /// One of FileTypes.
        int fileKind = 0;
        Callback<QString()> saveData;
        Ref<DisplayObject> toolIcon;
        /// Set one of the two, for the form of the tool's files.
        Callback<void(const QJsonValue&)> onJsonLoaded;
        Callback<void(const Xml&)> onXmlLoaded;
        Callback<void(const Request&)> onSaved;
        Callback<QImage()> thumbnail;
        /// Fills in the title and description of a first save.
        Callback<void(FileDataModel&)> describe;
    };

    void setupLoadSave(const FileSettings& settings);
    /// Puts it at the right end of the strip, left of the information button if there is one.
    Ref<ZdButton> createLoadSaveButton();
    /// Loads the file that the tool was placed for, if any.
    void openHandedFile();
    /// The file that Save writes to; empty until one has been read or written.
    const Ref<FileDataModel>& currentFile() const { return _currentFile; }
    /// While its content is delivered: the file that is being opened.
    const Ref<FileDataModel>& loadingFile() const { return _loadingFile; }
    /// The next Save asks for a new file.
    void forgetCurrentFile() { _currentFile.reset(); }
    /// Called while the content is delivered, keeps the file that Save writes to as it was.
    void refuseLoadedFile() { _loadingFile.reset(); }

private:
    void open();
    void save();
    void saveAs();
    void requestSave(LoadSaveSettings::Action action, const Ref<FileDataModel>& file);
    void load(const Ref<FileDataModel>& file);
    void loadFailed();
    void hideDialog();

    FileSettings _settings;
    Ref<FileDataModel> _currentFile, _handedFile, _loadingFile;
    Ref<ZdLoadSaveToolfileDialog> _dialog;
    Ref<ZdFlyoutArea> _saveFlyOut;
};

} // namespace vistrel
