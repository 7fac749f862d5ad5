/*
 * Finds the program's data beside the executable, and the user's folders in the XDG locations or
 * under one folder set in their place. The data folder is worked out once and kept; the user's
 * folders are worked out, and made if absent, on each call, so setUserFolder() affects just the
 * calls that follow it.
 */
#include "platform/system/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vistrel {

namespace {

QString userFolder;

QString ownFolder(QStandardPaths::StandardLocation location, const char* inUserFolder)
{
    const QString path =
        userFolder.isEmpty() ? QStandardPaths::writableLocation(location) + "/vistrel" : userFolder + inUserFolder;
    if (!QDir(path).exists() && QDir().mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

QString Paths::dataFolder()
{
    // Installed, they lie apart from the user's folder, which is the prefix's share/vistrel when that is ~/.local.
    static const QString folder = [] {
        const QString programs = QCoreApplication::applicationDirPath();
        const QString installed = QDir::cleanPath(programs + "/../share/vistrel-program");
        return QFileInfo(installed).isDir() ? installed : QDir::cleanPath(programs + "/../share/vistrel");
    }();
    return folder;
}

QString Paths::resolve(const QString& applicationPath)
{
    // The query is cut off and the path cleaned before the test: "/a/../b?x=1" names b in the data
    // folder, while "/../x" leads out and gives an empty string.
    const QString path = QDir::cleanPath(dataFolder() + '/' + applicationPath.section('?', 0, 0));
    return path.startsWith(dataFolder() + '/') && !path.contains(QChar::Null) ? path : QString();
}

QString Paths::storageFolder()
{
    return ownFolder(QStandardPaths::GenericDataLocation, "");
}

QString Paths::cacheFolder()
{
    return ownFolder(QStandardPaths::GenericCacheLocation, "/cache");
}

void Paths::setUserFolder(const QString& folder)
{
    userFolder = QDir(folder).absolutePath();
}

} // namespace vistrel
