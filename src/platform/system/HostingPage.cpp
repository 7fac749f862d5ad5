/*
 * Lets a stage's window stand in for a web page around the program. Two maps hold the named
 * functions, one for each direction: call() looks up what the page offers, callProgram() what the
 * program offers. The page exists only while the attached stage lives, and navigate() sends
 * addresses to the user's browser.
 */
#include "platform/system/HostingPage.h"

#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/system/Desktop.h"
#include "platform/system/DesktopBackend.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/time/EventLoop.h"

#include <QFile>

namespace vistrel {

namespace {

/// Long enough for a browser to start and read the form.
constexpr Duration FORM_LIFETIME = 60s;

// Held weakly, so the page is gone as soon as the stage is, though the functions stay in their
// map.
Weak<Stage> pageStage;
QMap<QString, HostingPage::Function> pageFunctions;
QMap<QString, Callback<void(const QJsonArray&)>> programFunctions;

QString formFile()
{
    return Paths::cacheFolder() + "/form.html";
}

void removeFormFile()
{
    QFile::remove(formFile());
}

/// A browser can be handed an address only, so a post goes by way of a page that sends itself.
bool postInBrowser(const QUrl& address, const QJsonObject& fields)
{
    QString page = "<!DOCTYPE html><meta charset=\"utf-8\"><form method=\"post\" action=\"" +
                   address.toString(QUrl::FullyEncoded).toHtmlEscaped() + "\">";
    // Names and values are escaped, so a quote or an angle bracket in a field stays text and
    // cannot end the attribute.
    for (const QString& name : fields.keys()) {
        page += QString(R"(<input type="hidden" name="%1" value="%2">)")
                    .arg(name.toHtmlEscaped(), toText(fields[name]).toHtmlEscaped());
    }
    // The submit function is taken from the prototype because a field named "submit" would hide
    // the form's own.
    page += "</form><script>HTMLFormElement.prototype.submit.call(document.forms[0])</script>";
    // A new post restarts the lifetime: with posts at 0 and 50 seconds, the file goes at 110 and
    // not at 60, when the second browser page may still be loading.
    EventLoop::cancel(&removeFormFile);
    EventLoop::delayedCall(FORM_LIFETIME, &removeFormFile);
    // The form may hold private fields, hence the owner's access only. The browser is asked only
    // once the file is written.
    return Files::write(formFile(), page.toUtf8(), Files::Access::OwnerOnly) &&
           DesktopBackend::current().openAddress(QUrl::fromLocalFile(formFile()));
}

} // namespace

bool HostingPage::available()
{
    return bool(pageStage);
}

QJsonValue HostingPage::call(const QString& function, const QJsonArray& arguments)
{
    const Function target = pageFunctions.value(function);
    // Functions may return null, as "setDocumentTitle" does, so undefined is what marks a call
    // that reached nothing.
    return available() && target ? target(arguments) : QJsonValue(QJsonValue::Undefined);
}

void HostingPage::addCallback(const QString& name, const Callback<void(const QJsonArray&)>& callback)
{
    programFunctions[name] = callback;
}

void HostingPage::removeCallback(const QString& name)
{
    programFunctions.remove(name);
}

bool HostingPage::navigate(const QString& address, const std::optional<QJsonObject>& postFields)
{
    if (!available() || !Desktop::isWebAddress(address))
        return false;
    // Presence decides, not content: an empty object still goes as a post, with no fields.
    return postFields ? postInBrowser(QUrl(address.trimmed()), *postFields) : Desktop::openWebAddress(address);
}

void HostingPage::attach(const Ref<Stage>& stage)
{
    // The functions below use the stage without a check of their own. They rely on call() to test
    // available() first, so they must be reached through it.
    pageStage = stage;
    define("setDocumentTitle", [](const QJsonArray& arguments) {
        pageStage->setTitle(toText(arguments.at(0)));
        return QJsonValue();
    });
    define("setFullScreen", [](const QJsonArray& arguments) {
        const bool on = toBool(arguments.at(0));
        pageStage->setDisplayState(on ? DisplayState::FullScreenInteractive : DisplayState::Normal);
        return QJsonValue();
    });
    define("isInFullScreen", [] { return pageStage->displayState() != DisplayState::Normal; });
}

void HostingPage::define(const QString& name, const Function& function)
{
    pageFunctions[name] = function;
}

void HostingPage::callProgram(const QString& name, const QJsonArray& arguments)
{
    // The callback is copied out of the map, so it may remove or replace its own entry while it
    // runs.
    guarded([&] { programFunctions.value(name)(arguments); });
}

} // namespace vistrel
