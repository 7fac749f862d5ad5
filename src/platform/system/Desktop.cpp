/*
 * Checks what is to be opened or started before the current DesktopBackend acts on it. The
 * conditions are joined by &&, so a refused address, path or id starts nothing. The clipboard goes
 * straight to Qt.
 */
#include "platform/system/Desktop.h"

#include "platform/system/DesktopBackend.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

namespace vistrel {

namespace {

bool isAppId(const QString& id)
{
    // No slash fits, and the first character is neither dot nor dash, so an id cannot leave the
    // applications folders: "org.example.Atlas" matches, "../Atlas" does not.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(R"(\w[\w.-]*)"));
    return form.match(id).hasMatch();
}

QString desktopEntry(const QString& id)
{
    return isAppId(id) ? QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id + ".desktop") : QString();
}

} // namespace

bool Desktop::isWebAddress(const QString& address)
{
    const QUrl url(address.trimmed());
    // QUrl puts the scheme in lower case, so "HTTPS" passes too.
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

bool Desktop::openWebAddress(const QString& address)
{
    return isWebAddress(address) && DesktopBackend::current().openAddress(QUrl(address.trimmed()));
}

bool Desktop::startProgram(const QString& path, const QStringList& arguments)
{
    const QFileInfo file(path);
    // The path must be absolute, or a bare name would be searched for in PATH.
    return file.isAbsolute() && file.isFile() && file.isExecutable() &&
           DesktopBackend::current().startProgram(path, arguments, file.absolutePath());
}

bool Desktop::isAppInstalled(const QString& id)
{
    return !desktopEntry(id).isEmpty();
}

bool Desktop::runApp(const QString& id)
{
    return isAppInstalled(id) && DesktopBackend::current().startProgram("gio", {"launch", desktopEntry(id)}, {});
}

bool Desktop::installApp(const QString& id)
{
    auto& desktop = DesktopBackend::current();
    // The id is checked first, which spares a malformed one the search for a handler.
    return isAppId(id) && desktop.hasSchemeHandler("appstream") && desktop.openAddress(QUrl("appstream:" + id));
}

QString Desktop::clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void Desktop::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace vistrel
