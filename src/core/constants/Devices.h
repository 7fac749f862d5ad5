#pragma once

#include <QString>

namespace vistrel {

/// The values of Config::device.
namespace Devices {
inline const QString WEB = QStringLiteral("web");
inline const QString DESKTOP = QStringLiteral("desktop");
inline const QString IOS = QStringLiteral("ios");
inline const QString ANDROID = QStringLiteral("android");
} // namespace Devices

} // namespace vistrel
