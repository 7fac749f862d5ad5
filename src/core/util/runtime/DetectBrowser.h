#pragma once

#include <QString>

namespace vistrel {

/// What a hosting page says of its browser; all empty where there is no page.
struct BrowserIdentity {
    QString userAgent;
    QString appVersion;
    QString vendor;
};

/// Names the browser that hosts the program, and the operating system.
class DetectBrowser {
public:
    static constexpr auto EXPLORER = "Explorer";
    static constexpr auto SAFARI = "Safari";
    static constexpr auto CHROME = "Chrome";
    static constexpr auto FIREFOX = "Firefox";

    /// Asks the hosting page.
    DetectBrowser();
    explicit DetectBrowser(const BrowserIdentity& identity);

    const QString& browser() const { return _browser; }
    double version() const { return _version; }
    static bool debug();
    static QString os();
    static QString osShort() { return os().left(3); }

private:
    QString _browser = "[Unknown Browser]";
    double _version = 0;
};

} // namespace vistrel
