#pragma once

#include <QSize>
#include <QStringList>

namespace vistrel {

/// What the program runs on.
namespace SystemInfo {

/// A platform code, a blank and four numbers joined by commas, by which callers tell what the platform layer can do.
QString runtimeVersion();
/// Such as "Linux 6.1.0".
QString operatingSystem();
/// Whether this is a build with assertions.
bool isDebugBuild();

/// The user's languages, the preferred one first, such as "nl-NL"; none where the system names none, as under C.
QStringList languages();
/// The code of the preferred one, such as "nl"; "en" where the system names none.
QString language();

/// The main screen, in device-independent pixels.
QSize screenSize();
double screenDpi();
/// The bytes of memory that the program occupies.
qint64 usedMemory();
/// Gives memory that the program has freed back to the system, as after a large file has been read.
void releaseFreedMemory();

} // namespace SystemInfo

} // namespace vistrel
