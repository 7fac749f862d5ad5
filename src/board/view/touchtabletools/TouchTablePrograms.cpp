/*
 * Turns the server's list into categories with their programs, and starts a program from the tools
 * folder. Names from the list become paths only through installedFile(), both for the check and
 * for the start. A program counts as installed when its executable and its configuration file are
 * both there.
 */
#include "board/view/touchtabletools/TouchTablePrograms.h"

#include "core/config/Config.h"
#include "platform/data/Values.h"
#include "platform/system/Desktop.h"
#include "platform/system/Paths.h"

#include <QFileInfo>
#include <QJsonArray>

namespace vistrel {

namespace {

/// Empty for a file that is missing, and for a name that leads elsewhere.
QString installedFile(const QString& name)
{
    const QString path = Paths::dataFolder() + "/touch_table_tools/" + name;
    // An empty name or ".." contains no separator, but leads to a folder and so fails isFile().
    const bool plainName = !name.contains('/') && !name.contains('\\') && !name.contains(QChar::Null);
    return plainName && QFileInfo(path).isFile() ? path : QString();
}

Rgb colorOf(const QJsonValue& digits)
{
    // The digits come without a prefix: "FF8800" is read as 0xFF8800.
    return toUint("0x" + toText(digits));
}

} // namespace

bool TouchTableProgram::installed() const
{
    return !installedFile(executable).isEmpty() && !installedFile(configuration).isEmpty();
}

bool TouchTableProgram::start() const
{
    if (!installed())
        return false;
    QStringList arguments{Config::touchTableToken, installedFile(configuration)};
    // This program takes the configuration file first and the token second.
    if (executable.contains("quarnel.exe"))
        std::ranges::reverse(arguments);
    return Desktop::startProgram(installedFile(executable), arguments);
}

std::vector<TouchTableCategory> TouchTableCategory::listFrom(const QJsonValue& reply)
{
    std::vector<TouchTableCategory> categories;
    if (!toBool(reply["success"]))
        return categories;
    for (const QJsonValue entry : reply["result"]["categories"].toArray()) {
        // The values follow the order of the fields in the struct, so moving a field there means
        // moving it here, and likewise for the programs below.
        categories.push_back({toText(entry["title"]), toText(entry["icon"]), colorOf(entry["color_outer"]),
                              colorOf(entry["color_inner"])});
        for (const QJsonValue tool : entry["tools"].toArray())
            categories.back().programs.push_back({toText(tool["title"]), toText(tool["icon"]), toInt(tool["rating"]),
                                                  toText(tool["exe_name"]), toText(tool["exe_config"])});
    }
    return categories;
}

} // namespace vistrel
