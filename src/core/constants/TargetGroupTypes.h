#pragma once

#include <QString>

namespace vistrel {

/// Primary, secondary and higher education, and business.
namespace TargetGroupTypes {
inline const QString EDUP = QStringLiteral("EDUP");
inline const QString EDUV = QStringLiteral("EDUV");
inline const QString EDUH = QStringLiteral("EDUH");
inline const QString BUSS = QStringLiteral("BUSS");
} // namespace TargetGroupTypes

} // namespace vistrel
