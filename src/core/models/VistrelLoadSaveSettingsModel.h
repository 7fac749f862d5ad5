#pragma once

#include "core/models/FileDataModel.h"

namespace vistrel {

class VistrelLoadSaveSettingsModel;

/// The fixed keys of folders in the store.
namespace SpecialFolderTypes {
inline constexpr auto SHARED = "SHARED", FAVORITE = "FAVORITE", RECENT = "RECENT", DELETED = "DELETED",
                      LIBRARY = "LIBRARY", LIBRARYIMAGE = "LIBRARY_IMAGE", LIBRARYSOUND = "LIBRARY_AUDIO",
                      LIBRARYIMPORT = "LIBRARY_IMPORT", EXTERNAL = "EXTERNAL", SEARCH = "SEARCH";
}

/// What the file browser is asked to do.
struct LoadSaveSettings {
    /// Save becomes SaveAs unless the record is a stored file of the user's own. OpenShare shows no window.
    enum class Action { Open, OpenShare, Save, SaveAs, Share };
    using Report = Callback<void(const Ref<VistrelLoadSaveSettingsModel>& request)>;

    Action action = Action::Open;
    /// An open replaces it by the record of the chosen file.
    Ref<FileDataModel> fileDataModel;
    /// The kinds of file that are offered; empty for all.
    std::vector<int> visibleFileTypes;
    /// A library's key, to start there.
    QString openFolder;

    /// A file has been opened, or the user has seen that it is saved.
    Report successCallback;
    /// An upload begins.
    Report startCallback;
    /// The browser has closed, which it also does after the other outcomes.
    Report cancelCallback;
    /// The user has seen that a save failed.
    Report errorCallback;
    /// Nobody is at the board to see how a save ends, as when the program closes once it is stored: the outcome is
    /// reported as soon as it is known.
    bool unattended = false;
    /// The caller tells the user that the save succeeded, as a tool with files of its own does: a success is reported
    /// as soon as it is known, while a failure is still shown to the user before it is reported.
    bool callerShowsSuccess = false;
};

/// A request to the file browser: `showPluginWindow(VistrelLoadSaveSettingsModel::PLUGIN_ID, request)`.
class VistrelLoadSaveSettingsModel final : public virtual Object, public LoadSaveSettings {
public:
    using Options = LoadSaveSettings;
    static constexpr auto PLUGIN_ID = "VistrelLoadSavePlugin";

    explicit VistrelLoadSaveSettingsModel(const LoadSaveSettings& settings) : LoadSaveSettings(settings) {}

    bool saves() const { return action == Action::Save || action == Action::SaveAs; }

    /// Also destroys the record.
    void destroy() override
    {
        successCallback = startCallback = cancelCallback = errorCallback = nullptr;
        if (fileDataModel)
            fileDataModel->destroy();
    }
};

} // namespace vistrel
