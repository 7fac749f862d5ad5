/*
 * Names the browser around the program and reads its version from the strings that the browser
 * gives about itself. The default constructor asks the hosting page for them and hands them to the
 * other constructor, which takes the first matching rule and looks for a number behind that rule's
 * key.
 */
#include "core/util/runtime/DetectBrowser.h"

#include "platform/system/HostingPage.h"
#include "platform/system/SystemInfo.h"

#include <QRegularExpression>

namespace vistrel {

namespace {

struct Rule {
    // A pointer to a member, so that each rule chooses which of the identity's strings it
    // searches.
    QString BrowserIdentity::* subject;
    const char* search;
    const char* name;
    /// What precedes the version, where that is not the name.
    const char* versionKey = nullptr;
};

constexpr auto AGENT = &BrowserIdentity::userAgent;
constexpr auto VENDOR = &BrowserIdentity::vendor;

/// The order decides, because user agents name each other.
constexpr Rule RULES[] = {
    {AGENT, "Chrome", DetectBrowser::CHROME},
    {AGENT, "OmniWeb", "OmniWeb"},
    {VENDOR, "Apple", DetectBrowser::SAFARI, "Version"},
    {VENDOR, "iCab", "iCab"},
    {VENDOR, "KDE", "Konqueror"},
    {AGENT, "Firefox", DetectBrowser::FIREFOX},
    {VENDOR, "Camino", "Camino"},
    {AGENT, "Netscape", "Netscape"},
    {AGENT, "MSIE", DetectBrowser::EXPLORER, "MSIE"},
    {AGENT, "Gecko", "Mozilla", "rv"},
    {AGENT, "Mozilla", "Netscape", "Mozilla"},
};

double numberAfter(const QString& key, const QString& text)
{
    static const QRegularExpression number(R"(^\d*\.?\d+)");
    const auto index = text.indexOf(key);
    return index < 0 ? 0 : number.match(text.mid(index + key.size() + 1)).captured().toDouble();
}

QString askNavigator(const QString& property)
{
    return HostingPage::call("window.navigator." + property + ".toString").toString();
}

} // namespace

DetectBrowser::DetectBrowser()
    : DetectBrowser(BrowserIdentity{askNavigator("userAgent"), askNavigator("appVersion"), askNavigator("vendor")})
{}

DetectBrowser::DetectBrowser(const BrowserIdentity& identity)
{
    // Stays the key when no rule matches.
    QString versionKey = "Mozilla";
    for (const Rule& rule : RULES) {
        if ((identity.*rule.subject).contains(rule.search)) {
            _browser = rule.name;
            versionKey = rule.versionKey ? rule.versionKey : rule.name;
            break;
        }
    }
    _version = numberAfter(versionKey, identity.userAgent);
    // 0 stands for "not found", so the second string gets its turn.
    if (_version == 0)
        _version = numberAfter(versionKey, identity.appVersion);
}

bool DetectBrowser::debug()
{
    return SystemInfo::isDebugBuild();
}

QString DetectBrowser::os()
{
    return SystemInfo::operatingSystem();
}

} // namespace vistrel
