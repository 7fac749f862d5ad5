#pragma once

#include <QString>

/// What the program runs on.
namespace vistrel::Capabilities {

/// A platform code, a blank, and four numbers joined by commas.
QString version();
/// The operating system's name.
QString os();
bool isDebugger();

} // namespace vistrel::Capabilities
