/*
 * Holds the rules of the school-TV tab that need no display: the addresses of its service, the
 * names and colours of age groups, the limits on replies and the page object of a player. Groups
 * count from 1 and pages from 0. The functions keep no state, so each result depends on the
 * arguments and the constants here alone.
 */
#include "plugins/ntr/NtrRules.h"

#include "platform/data/Values.h"

#include <QJsonDocument>

#include <algorithm>
#include <array>

namespace vistrel::ntr {

namespace {

constexpr std::array<Rgb, 6> COLOURS{0x69509D, 0x02418A, 0x0D8973, 0x8FB009, 0xFB9F00, 0xEF6000};
constexpr Rgb UNKNOWN_GROUP = 0x8A8F96;

} // namespace

QString initAddress(const QString& base)
{
    return base + PASSAGE + "init";
}

QString ageGroupAddress(const QString& base, int ageGroup)
{
    return base + PASSAGE + "search?agegroup=" + QString::number(ageGroup) + "&sort=1&page=0";
}

QString searchAddress(const QString& base, const QString& text)
{
    // Encoding keeps an ampersand or a space in the text from breaking up the query.
    return base + PASSAGE + "search?sort=1&page=0&query=" + encodeURIComponent(text);
}

QString pageAddress(const QString& base, int ageGroup, const QString& text, int page)
{
    // Serves both kinds of paging: a group comes with an empty text, a search with group 0.
    return base + PASSAGE + "search?agegroup=" + QString::number(ageGroup) +
           "&sort=1&query=" + encodeURIComponent(text) + "&page=" + QString::number(page);
}

QString ageName(const QStringList& names, int ageGroup)
{
    return ageGroup >= 1 && ageGroup <= names.size() ? names.at(ageGroup - 1) : QString();
}

Rgb ageColour(int ageGroup)
{
    return ageGroup >= 1 && ageGroup <= int(COLOURS.size()) ? COLOURS.at(std::size_t(ageGroup - 1)) : UNKNOWN_GROUP;
}

std::vector<int> shownAgeGroups(const QJsonArray& ageGroups)
{
    std::vector<int> shown;
    // Only the first two entries are looked at, before the filter: 0, 3, 4 gives just 3, and the 4
    // does not move up.
    for (qsizetype entry = 0; entry < std::min<qsizetype>(ageGroups.size(), 2); ++entry)
        if (const int group = toInt(ageGroups.at(entry)); group > 0)
            shown.push_back(group);
    return shown;
}

QJsonArray ageGroupsOf(const QJsonValue& initReply)
{
    // The service names six; ten still fit the category menu together with the tab, all ages and the back button.
    constexpr qsizetype MAX_GROUPS = 10;
    QJsonArray groups = toBool(initReply["success"]) ? initReply["result"].toArray() : QJsonArray();
    while (groups.size() > MAX_GROUPS)
        groups.removeLast();
    return groups;
}

QJsonArray resultItems(const QJsonValue& reply)
{
    constexpr qsizetype MAX_ITEMS = 100;
    QJsonArray items = reply["result"]["items"].toArray();
    while (items.size() > MAX_ITEMS)
        items.removeLast();
    return items;
}

bool backEnabled(int page)
{
    return page != 0;
}

bool nextEnabled(int page, int totalPages)
{
    // Of three pages, 0 and 1 have a next one and 2 has not; a total of 0 gives false as well.
    return page < totalPages - 1;
}

QString playerElement(const QJsonObject& item)
{
    const QString json = QString::fromUtf8(QJsonDocument(item).toJson(QJsonDocument::Compact));
    // The JSON is escaped for the attribute here, and the whole state once more below. A reader
    // has to undo both layers in reverse order.
    const QString state = R"(<saveState><savedData data=")" + escape(json) + R"("/></saveState>)";
    return R"(<object objectType="externalApplication" id="602" domain="external" saveStateEnabled="true" x="0" )"
           R"(y="0" scaleX="1" scaleY="1" rotation="0" order="0"><![CDATA[)" +
           escape(state) + "]]></object>";
}

} // namespace vistrel::ntr
