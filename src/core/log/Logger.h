/*
 * Gives callers named entry points for log records, with no object to create. The one-line methods
 * fix an event name and its data keys and go through logUse(), which adds the memory figures;
 * login, logout and errors add the system details as well. All of them arrive in logCustom(), and
 * share one queue and one set of session values.
 */
#pragma once

#include <QJsonObject>
#include <QString>

namespace vistrel {

/// Reports use and errors to the log service, one request at a time. Records wait until init(); one whose request fails
/// is dropped. `from` names the caller: `Logger::logNewFile("Document::clearDocument")`.
class Logger {
public:
    Logger() = delete;

    // Levels.
    static constexpr auto LOGTYPEMESSAGE = "info", LOGTYPELOG = "notice", LOGTYPEWARNING = "warning",
                          LOGTYPEERROR = "error";

    // Error codes.
    static constexpr auto ERROR = "error";
    // Passed to logError(), these codes go out as error_code, while the event stays ERROR.
    static constexpr auto CONFIGLOADEDERROR = "configloadederror";
    static constexpr auto ASSETSWFERROR = "assetswferror";
    static constexpr auto LOADTOOLERROR = "loadtoolerror";
    static constexpr auto GETTOOLSAVESTATEERROR = "gettoolsavestateerror";
    static constexpr auto LOADTOOLSAVESTATEERROR = "loadtoolsavestateerror";
    static constexpr auto DESTROYTOOLERROR = "destroytoolerror";
    static constexpr auto LOADIMAGEERROR = "loadimageerror";
    static constexpr auto PLAYSOUNDERROR = "playsounderror";
    static constexpr auto OPENFILEERROR = "openfileerror";
    static constexpr auto SAVEFILEERROR = "savefileerror";
    static constexpr auto GETOBJECTXMLERROR = "getobjectxmlerror";
    static constexpr auto RENDEROBJECTFROMXMLERROR = "renderobjectfromxmlerror";
    static constexpr auto IMPORTERROR = "importerror";

    /// Only the first call counts.
    static void init(const QString& logURL, const QString& logID);
    // True from the first init() on, whether or not a record has been sent.
    static bool initialized();

    // The values stay in use for later records until the next login; a logout resets only the user
    // id. An empty device or version falls back to the one in Config.
    static void logLogin(int userID, const QString& targetGroup, const QString& device, const QString& version,
                         const QString& from);
    static void logLogout(const QString& from);
    static void logError(const QString& errorCode, const QString& errorMessage, const QString& from);
    // The event names and data keys below go out as spelled, so renaming one changes what the log
    // service receives.
    static void logOpenLocalFile(const QString& from) { logUse("openlocalfile", from); }
    static void logOpenOnlineFile(const QString& fileID, const QString& from)
    {
        logUse("openonlinefile", from, {{"file_id", fileID}});
    }
    static void logGetDocumentXML(bool async, const QString& from)
    {
        logUse("getdocumentxml", from, {{"async", async}});
    }
    static void logNewFile(const QString& from) { logUse("newfile", from); }
    static void logOpenTool(const QString& toolID, const QString& from)
    {
        logUse("opentool", from, {{"tool_id", toolID}});
    }
    // The address may hold the user's key, which logCustom() masks before the record is queued.
    static void logLoadImage(const QString& url, const QString& from) { logUse("loadimage", from, {{"url", url}}); }
    static void logPlaySound(const QString& soundID, const QString& url, const QString& from)
    {
        logUse("playsound", from, {{"soundID", soundID}, {"url", url}});
    }
    static void logUploadImage(const QString& from) { logUse("uploadimage", from); }
    static void logOpenFullScreen(const QString& from) { logUse("openfullscreen", from); }
    static void logCloseFullScreen(const QString& from) { logUse("closefullscreen", from); }
    static void logImportFileStart(const QString& from) { logUse("importfilestart", from); }
    static void logImportFileComplete(const QString& from) { logUse("importfilecomplete", from); }
    static void logExportFile(const QString& from) { logUse("exportfile", from); }
    // Adds no memory figures; pass the data through addSystemInfo() first to have them. Entries
    // named id, user_id, target_group, log_event, log_type or called_from are overwritten.
    static void logCustom(const QString& logEvent, const QString& level, const QString& from, QJsonObject data = {});

    /// Adds the memory figures and, if extended, what system and program this is.
    static QJsonObject addSystemInfo(QJsonObject info, bool extended);

private:
    // Fixes the level at LOGTYPELOG and leaves out the system details.
    static void logUse(const QString& logEvent, const QString& from, const QJsonObject& data = {});
};

} // namespace vistrel
