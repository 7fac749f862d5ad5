#pragma once

#include <QString>

namespace vistrel {

/// The kinds of storage in the cloud; the three libraries have these as their folder keys.
namespace LibraryDataTypes {
inline const QString PRIVATE = QStringLiteral("PRIVATE");
inline const QString LIBRARY_IMAGE = QStringLiteral("LIBRARY_IMAGE");
inline const QString LIBRARY_AUDIO = QStringLiteral("LIBRARY_AUDIO");
inline const QString LIBRARY_IMPORT = QStringLiteral("LIBRARY_IMPORT");
} // namespace LibraryDataTypes

} // namespace vistrel
