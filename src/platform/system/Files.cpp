/*
 * Reads whole files up to a size limit, and replaces files in one step through a temporary one.
 * Both store() and write() take the same path, which tells a full disk from other failures.
 */
#include "platform/system/Files.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>

namespace vistrel {

std::optional<QByteArray> Files::read(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > maxBytes || !file.open(QFile::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // After an error readAll() may have returned only a part, so the error state decides. An empty
    // file gives empty bytes, not none.
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

namespace {

QString& fullDisk()
{
    static QString folder;
    return folder;
}

} // namespace

Files::Written Files::store(const QString& path, const QByteArray& bytes, Access access)
{
    // The added slash keeps neighbours apart: with "/a/b" full, "/a/b/c" is refused and "/a/bc" is
    // not.
    if (const QString& full = fullDisk();
        !full.isEmpty() && QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(full + "/"))
        return Written::DiskFull;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return errno == ENOSPC || errno == EDQUOT ? Written::DiskFull : Written::Failed;
    QSaveFile file(path);
    if (!file.open(QFile::WriteOnly))
        return errno == ENOSPC || errno == EDQUOT ? Written::DiskFull : Written::Failed;
    // Set before the first byte is written, so the content is not readable to others in the
    // meantime.
    if (access == Access::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return Written::Failed;
    // Without commit() QSaveFile discards its temporary file, which leaves the old one in place.
    if (file.write(bytes) == bytes.size() && file.flush() && file.commit())
        return Written::Yes;
    // Once the file is open, Qt tells a full disk as a want of resources.
    return file.error() == QFileDevice::ResourceError ? Written::DiskFull : Written::Failed;
}

void Files::useFullDiskAt(const QString& folder)
{
    fullDisk() = folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

} // namespace vistrel
