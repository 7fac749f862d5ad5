/*
 * Answers questions about the platform, the languages, the screen and memory from Qt, the C
 * library and /proc, keeping nothing between calls.
 */
#include "platform/system/SystemInfo.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <fstream>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vistrel {

QString SystemInfo::runtimeVersion()
{
    // From 11,3 on a platform keeps the keyboard in full screen.
    return "LNX 11,3,0,0";
}

QString SystemInfo::operatingSystem()
{
    return "Linux " + QSysInfo::kernelVersion();
}

bool SystemInfo::isDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

QStringList SystemInfo::languages()
{
    QStringList names;
    for (const QString& tag : QLocale::system().uiLanguages()) {
        // A tag that QLocale does not know becomes the C locale and is skipped. Different tags can
        // give the same locale name, hence the removal of duplicates below, which keeps the first
        // and so the order of preference.
        if (const QLocale locale(tag); locale.language() != QLocale::C)
            names.append(locale.name().replace('_', '-'));
    }
    names.removeDuplicates();
    return names;
}

QString SystemInfo::language()
{
    const QStringList names = languages();
    return names.isEmpty() ? QStringLiteral("en") : names.first().section('-', 0, 0);
}

QSize SystemInfo::screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(0, 0);
}

double SystemInfo::screenDpi()
{
    constexpr double USUAL_DPI = 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : USUAL_DPI;
}

qint64 SystemInfo::usedMemory()
{
    // The file counts in pages, total size first and resident size second: 5000 resident pages of
    // 4096 bytes give 20480000. If it cannot be read, the result is 0.
    qint64 mappedPages = 0;
    qint64 residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

void SystemInfo::releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace vistrel
