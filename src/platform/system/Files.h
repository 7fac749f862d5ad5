#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vistrel {

class Files {
public:
    enum class Access { Usual, OwnerOnly };

    /// None for what is missing, no plain file, unreadable or larger than the limit.
    static std::optional<QByteArray> read(const QString& path, qint64 maxBytes = 512 << 20);
    /// How a write ended. A full disk is told apart, for the user can make room.
    enum class Written { Yes, DiskFull, Failed };

    /// Writes to a temporary name, syncs and renames, making the folder if needed. After a failure the old file is as
    /// it was.
    [[nodiscard]] static Written store(const QString& path, const QByteArray& bytes, Access access = Access::Usual);
    [[nodiscard]] static bool write(const QString& path, const QByteArray& bytes, Access access = Access::Usual)
    {
        return store(path, bytes, access) == Written::Yes;
    }
    /// For tests: writes into that folder, or below it, find the disk full until another folder is named, or none.
    static void useFullDiskAt(const QString& folder);
};

} // namespace vistrel
