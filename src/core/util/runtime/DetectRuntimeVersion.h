#pragma once

#include <QString>

namespace vistrel {

/// The platform's version text, such as "LNX 11,3,0,0", in parts.
struct DetectRuntimeVersion {
    DetectRuntimeVersion();
    explicit DetectRuntimeVersion(const QString& versionText);

    /// Writes the parts to the debug log.
    void traceVersion() const;
    /// From 11.3 on, full screen keeps the keyboard.
    bool keepsKeyboardInFullScreen() const { return majorVersion > 11 || (majorVersion == 11 && minorVersion >= 3); }

    QString osType;
    int majorVersion = 0;
    int minorVersion = 0;
    int buildNumber = 0;
    int buildSubNumber = 0;
    /// Empty for a text without numbers.
    QString completeVersion;
    bool debug = false;
};

} // namespace vistrel
