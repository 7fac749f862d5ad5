/*
 * Turns log calls into JSON records and sends them over HTTP. The log calls all end in
 * logCustom(), which completes the record, queues it and calls sendNext(); the reply handler calls
 * sendNext() again, so the queue drains in order. The session values in the shared state are set
 * by init(), logLogin() and logLogout().
 */
#include "core/log/Logger.h"

#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "platform/net/HttpTransfer.h"
#include <QSysInfo>
#include <fstream>
#include <unistd.h>

namespace vistrel {

namespace {

// A record copies the session values when it is queued, so a later login or logout does not alter
// records that still wait.
struct Log {
    bool initialized = false;
    bool sending = false;
    QString address, id;
    int userID = 0;
    QString targetGroup, device, version;
    std::deque<QJsonObject> queue;
} state;

// Returns at once while a request is out, before init() or on an empty queue, so it may be called
// after any change to these.
void sendNext()
{
    if (state.sending || !state.initialized || state.queue.empty())
        return;
    const QJsonObject record = state.queue.front();
    state.queue.pop_front();
    state.sending = true;
    // The level follows the address directly, with nothing put between: for LOGTYPELOG the request
    // goes to logURL plus "notice".
    HttpRequest request = HttpRequest::get(state.address + record["log_type"].toString(), record);
    request.triedOnce = true;
    HttpTransfer::start(request, {[] {
                            state.sending = false;
                            sendNext();
                        }});
}

// The second figure in statm is the resident set, counted in pages. It stays 0 if the file cannot
// be read.
qint64 residentPages()
{
    qint64 size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident;
}

} // namespace

void Logger::init(const QString& logURL, const QString& logID)
{
    if (std::exchange(state.initialized, true))
        return;
    state.address = logURL;
    state.id = logID;
    // Must come after the address is set, since this call may start the first request. Records
    // queued earlier go out before this one.
    logCustom("init", LOGTYPELOG, "Logger::init");
}

bool Logger::initialized()
{
    return state.initialized;
}

void Logger::logLogin(int userID, const QString& targetGroup, const QString& device, const QString& version,
                      const QString& from)
{
    state.userID = userID;
    state.targetGroup = targetGroup;
    state.device = device;
    state.version = version;
    logCustom("login", LOGTYPELOG, from, addSystemInfo({}, true));
}

void Logger::logLogout(const QString& from)
{
    // Cleared first, so the logout record itself already carries user 0.
    state.userID = 0;
    logCustom("logout", LOGTYPELOG, from, addSystemInfo({}, true));
}

void Logger::logError(const QString& errorCode, const QString& errorMessage, const QString& from)
{
    logCustom(ERROR, LOGTYPEERROR, from,
              addSystemInfo({{"error_code", errorCode}, {"error_message", errorMessage}}, true));
}

void Logger::logUse(const QString& logEvent, const QString& from, const QJsonObject& data)
{
    logCustom(logEvent, LOGTYPELOG, from, addSystemInfo(data, false));
}

void Logger::logCustom(const QString& logEvent, const QString& level, const QString& from, QJsonObject data)
{
    // Addresses in a record may carry the user's key.
    for (QJsonValueRef value : data) {
        // An empty search text would match between all characters and fill the value with
        // asterisks.
        if (value.isString() && !UserConfig::userKey.isEmpty())
            value = value.toString().replace(UserConfig::userKey, "***");
    }
    data["id"] = state.id;
    data["user_id"] = state.userID;
    data["target_group"] = state.targetGroup;
    data["log_event"] = logEvent;
    data["log_type"] = level;
    data["called_from"] = from;
    state.queue.push_back(data);
    sendNext();
}

QJsonObject Logger::addSystemInfo(QJsonObject info, bool extended)
{
    const qint64 pageSize = sysconf(_SC_PAGESIZE);
    // Pages times page size gives bytes: 1000 pages of 4096 are 4096000. The second figure is the
    // memory this process occupies.
    info["free_memory"] = sysconf(_SC_AVPHYS_PAGES) * pageSize;
    info["total_memory"] = residentPages() * pageSize;
    if (!extended)
        return info;
    info["server_string"] = QSysInfo::buildAbi();
    info["os"] = QSysInfo::prettyProductName();
    info["player_type"] = "Desktop";
    // This is the version of the Qt library at run time; the program's own goes into
    // vistrel_version.
    info["version"] = qVersion();
    // Before the first login record, as when the configuration cannot be loaded, the device and version are those of
    // the start-up configuration.
    const QString& device = state.device.isEmpty() ? Config::device : state.device;
    info["device"] = device;
    info["vistrel_version"] = state.version.isEmpty() ? Config::version : state.version;
    if (device == Devices::DESKTOP)
        info["airAppVersion"] = Config::hostAppVersion;
    return info;
}

} // namespace vistrel
