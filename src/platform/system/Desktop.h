#pragma once

#include <QStringList>

namespace vistrel {

/// What the program asks of the user's desktop. A result of false means that nothing was opened or started.
namespace Desktop {

/// Whether it is a whole http or https address.
bool isWebAddress(const QString& address);
/// Opens such an address in the user's browser, and refuses every other.
bool openWebAddress(const QString& address);

/// Starts an executable file by its full path, in its own folder, and keeps no hold on it. No shell is involved.
bool startProgram(const QString& path, const QStringList& arguments = {});

/// Installed applications, by an id such as "org.example.Atlas".
bool isAppInstalled(const QString& id);
bool runApp(const QString& id);
/// Shows the application in the system's software store; false where the system has none.
bool installApp(const QString& id);

QString clipboardText();
void setClipboardText(const QString& text);

} // namespace Desktop

} // namespace vistrel
