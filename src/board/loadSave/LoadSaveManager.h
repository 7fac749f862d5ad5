#pragma once

#include "core/models/VistrelLoadSaveSettingsModel.h"
#include "platform/time/Clock.h"

namespace vistrel {

class Document;
class PostLoader;
class Vistrel;
class Xml;

/// A document's way in and out: the file browser, local files and the exports. It knows which stored file the document
/// is, and decides where an opened file goes. That tie changes only once a file has really been read or stored.
class LoadSaveManager final : public virtual Object {
public:
    LoadSaveManager(Vistrel& mainApp, const Ref<Document>& document);

    // These four show the file browser.
    void openFile(const QString& library = {});
    void saveFile();
    void saveAsFile();
    void shareFile();
    /// Opens a stored file by its id or share key. Without asking, it replaces this document.
    void loadSharedFile(const QString& key, bool askBeforeLoad);

    /// These three go into an empty document, else a new one, else ask whether this one is to be replaced. Without a
    /// path the user chooses the file.
    void loadLocalDocument(const QString& path = {});
    /// With `autoLoad` it replaces this document at once.
    void loadOnlineDocumentFromUrl(const QString& url, bool autoLoad = false);
    /// Without `clearPage` its pages follow this document's.
    void loadXMLDocument(const Xml& file, bool clearPage);
    /// These two replace this document at once.
    void startLoadDialog(const QString& path = {});
    void doOpen(const Ref<FileDataModel>& file);

    void saveLocalDocument();
    void exportPresentationToPDF();
    void exportPresentationToIWB();

    /// Places a tool on the current page, as an undo step.
    void loadTool(int toolID, bool saveStateEnabled = true, bool locked = true, bool sendFileModel = false);
    /// The file that a tool placed with `sendFileModel` is to open.
    const Ref<FileDataModel>& getToolFileModel() const { return _toolFile; }
    void setToolFileModel(const Ref<FileDataModel>& file) { _toolFile = file; }

    const Ref<FileDataModel>& vistrelFileModel() const { return _file; }
    bool isCurrentPresentationSaved() const { return !_file->dbID.isEmpty(); }
    bool isPresentationOpened(const Ref<FileDataModel>& file) const;
    /// Cuts the tie to a stored file, and brings the default title back.
    void clear();
    /// From when the browser starts to store this document until it has answered.
    bool saveUnderWay() const { return _saving; }
    /// Whether the last save that ended was stored.
    bool lastSaveStored() const { return _lastSaveStored; }
    /// The save under way reports its outcome as soon as it is known, without waiting for the user.
    void finishSaveUnattended();
    /// Puts a kept copy of a lesson into an empty document or a new one, else asks whether this one is to be replaced.
    /// It is tied to the stored file that it is a copy of, and counts as not saved.
    void restoreCopy(const Xml& file, const Ref<FileDataModel>& origin, const QString& title,
                     const Callback<void(const Ref<Document>&)>& onRestored);

    /// How long the question to the store of whether a save that seemed to fail came through may take: it is asked
    /// before the teacher sees anything, so a store that hangs must not hold the save for the minute of a request.
    static constexpr Duration SAVE_LOOKUP_TIMEOUT = std::chrono::seconds(5);
    /// The stored file that the store's answer to `/file/savedby` names, as a copy of `copy`; null unless the answer
    /// names a lesson of the teacher's own.
    static Ref<FileDataModel> savedFrom(const FileData& copy, const QString& reply);

    void destroy() override;

private:
    using Action = LoadSaveSettings::Action;
    using Request = Ref<VistrelLoadSaveSettingsModel>;

    Request createRequest(Action action, bool askBeforeLoad = true);
    void showBrowser(Action action, const QString& library = {});
    /// Shows the browser to save, once it is known where a save-as that failed has gone.
    void showSaveBrowser(Action action);
    void prepareUpload(const Ref<FileDataModel>& record);
    void browserClosed();
    void enableTabs(bool enabled);
    void uploaded(const Ref<FileDataModel>& record);
    void opened(const Ref<FileDataModel>& file, bool askBeforeLoad);
    void place(const Callback<void(LoadSaveManager& receiver)>& load);
    /// For a load that `place` put into a new tab: closes the tab again if it is still empty, and after a failure
    /// tells of it in the tab that was current before.
    Callback<void()> closeEmptyTab(bool failed);
    void askWhereToolGoes(const Ref<FileDataModel>& file);
    void placeTool(const Ref<FileDataModel>& file, bool inEmptyDocument);
    void tieTo(const Ref<FileDataModel>& file, std::optional<int> savedAt = {});
    void saveEnded(bool stored);
    void keepTyped(const Request& request);
    void refill(const Ref<FileDataModel>& record, Action action) const;

    Vistrel& _mainApp;
    Weak<Document> _document;
    Ref<FileDataModel> _file;
    Ref<FileDataModel> _toolFile;
    /// While a tab made for a file is handed its load: the tab that was current before it.
    Weak<Document> _returnTo;
    /// The copies of `_file` that the browser has been given to save.
    std::vector<Weak<FileDataModel>> _uploads;
    /// The document's change count when the content of the latest upload was collected.
    int _collectedAt = 0;
    bool _saving = false;
    Weak<VistrelLoadSaveSettingsModel> _saveRequest;
    bool _lastSaveStored = false;
    /// What was typed into the save form of the latest save that failed, until the lesson is stored or replaced.
    Ref<FileDataModel> _typed;
    bool _typedAs = false;
    /// Whether the latest save that ended was a save-as that failed, until the lesson is stored or replaced.
    bool _failedSaveAs = false;
    Ref<PostLoader> _lookup;
};

} // namespace vistrel
