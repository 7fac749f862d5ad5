/*
 * Keeps the list of school keys in memory and writes it to the page's local store or to a file.
 * The first init() fills the list, and adding keys calls it first, so that stored keys are loaded
 * before the list is written again. Keys held for this run stand in both lists, and store() leaves
 * them out of what it writes.
 */
#include "preloader/StudentGroupController.h"

#include "platform/data/Json.h"
#include "platform/system/Files.h"
#include "platform/system/HostingPage.h"
#include "platform/system/LocalStore.h"
#include "platform/system/Paths.h"

namespace vistrel::preloader {

namespace {

constexpr auto STORE = "zendrikMyStudent", KEY = "schoolKeys";

QString filePath()
{
    return Paths::storageFolder() + "/prefs.conf";
}

QString storedKeys()
{
    return (HostingPage::available() ? LocalStore(STORE).value(KEY)
                                     : parseJson(Files::read(filePath()).value_or(""))[KEY])
        .toString();
}

} // namespace

void StudentGroupController::init(const QString& keys)
{
    // The flag is set and its old value tested in one step, so keys passed to a later call are
    // ignored.
    if (std::exchange(_initialized, true))
        return;
    // Empty parts are skipped, so "a..b." gives the keys a and b.
    _keys = (keys.isEmpty() ? storedKeys() : keys).split('.', Qt::SkipEmptyParts);
    if (!keys.isEmpty())
        store(false);
}

void StudentGroupController::addSchoolKeys(const QString& keys, bool reload, Keep keep)
{
    init();
    bool stored = false;
    for (const QString& key : keys.split('.', Qt::SkipEmptyParts)) {
        // A key that held for this run only is now to be kept. After "a.b" for this run and then
        // "a" as stored, only b stays in the run-only list and a is written, although it is no new
        // key.
        if (keep == Keep::Stored)
            stored |= _runOnly.removeOne(key);
        if (_keys.contains(key))
            continue;
        _keys.append(key);
        if (keep == Keep::Stored) {
            stored = true;
            HostingPage::call("addSchool", {key});
        } else {
            _runOnly.append(key);
        }
    }
    if (stored)
        store(false);
    if (reload)
        _reload();
}

void StudentGroupController::removeSchoolKey(const QString& key, bool reload)
{
    if (!_keys.removeOne(key))
        return;
    // The page was not told of a key that held for this run, so it is not told of its removal
    // either.
    if (!_runOnly.removeOne(key))
        HostingPage::call("removeSchool", {key});
    store(reload);
}

void StudentGroupController::store(bool reload)
{
    // If the list cannot be stored, it still holds for this run.
    QStringList kept = _keys;
    kept.removeIf([this](const QString& key) { return _runOnly.contains(key); });
    if (HostingPage::available())
        LocalStore(STORE).setValue(KEY, kept.join('.'));
    else
        std::ignore =
            Files::write(filePath(), jsonText(QJsonObject{{KEY, kept.join('.')}}).toUtf8(), Files::Access::OwnerOnly);
    if (reload)
        _reload();
}

} // namespace vistrel::preloader
