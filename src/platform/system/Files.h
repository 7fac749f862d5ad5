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
    /// Writes to a temporary name, syncs and renames, making the folder if needed. After a failure the old file is as
    /// it was.
    [[nodiscard]] static bool write(const QString& path, const QByteArray& bytes, Access access = Access::Usual);
};

} // namespace vistrel
