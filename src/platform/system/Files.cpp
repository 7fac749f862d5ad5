#include "platform/system/Files.h"

#include <QDir>
#include <QSaveFile>

namespace vistrel {

std::optional<QByteArray> Files::read(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > maxBytes || !file.open(QFile::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

bool Files::write(const QString& path, const QByteArray& bytes, Access access)
{
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QFile::WriteOnly) &&
           (access == Access::Usual || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
           file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

} // namespace vistrel
