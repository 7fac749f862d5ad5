/*
 * Splits a version text at its first blank into a system name and up to four numbers parted by
 * commas. The default constructor sends the platform's own text through the same steps.
 */
#include "core/util/runtime/DetectRuntimeVersion.h"

#include "platform/system/SystemInfo.h"

#include <QDebug>
#include <QRegularExpression>

namespace vistrel {

DetectRuntimeVersion::DetectRuntimeVersion() : DetectRuntimeVersion(SystemInfo::runtimeVersion()) {}

DetectRuntimeVersion::DetectRuntimeVersion(const QString& versionText) : osType(versionText.section(u' ', 0, 0))
{
    // Without a blank the whole text becomes osType; the numbers stay 0, completeVersion stays
    // empty and debug stays false.
    if (!versionText.contains(u' '))
        return;
    static const QRegularExpression digits(R"(^\d+)");
    const QStringList pieces = versionText.section(u' ', 1, 1).split(u',');
    QStringList numbers;
    // The count of numbers gathered so far is the index of the next piece. A piece that is absent
    // or has no leading digit gives 0, so "LNX 11,3" completes to "11,3,0,0".
    for (int* number : {&majorVersion, &minorVersion, &buildNumber, &buildSubNumber}) {
        *number = digits.match(pieces.value(numbers.size())).captured().toInt();
        numbers << QString::number(*number);
    }
    completeVersion = numbers.join(u',');
    debug = SystemInfo::isDebugBuild();
}

void DetectRuntimeVersion::traceVersion() const
{
    qDebug().noquote().nospace() << "osType: " << osType << "\nmajorVersion: " << majorVersion
                                 << "\nminorVersion: " << minorVersion << "\nbuildNumber: " << buildNumber
                                 << "\nbuildSubNumber: " << buildSubNumber << "\ncompleteVersion: " << completeVersion;
}

} // namespace vistrel
