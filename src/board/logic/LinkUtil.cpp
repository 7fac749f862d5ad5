/*
 * Reads and writes the text forms of links, without any state. Page and sector count from 1 in the
 * text and from 0 in LinkModel.
 */
#include "board/logic/LinkUtil.h"

#include "platform/data/Values.h"

#include <QStringList>

namespace vistrel::LinkUtil {

LinkModel getGotoLinkObject(const QString& link)
{
    if (!link.startsWith("goto"))
        return {};
    // "goto:3,5" gives page index 2 and sector 4. Without a colon or a comma there are fewer than
    // two numbers, and the text is no page link.
    const QStringList numbers = link.split(':').value(1).split(',');
    if (numbers.size() < 2)
        return {};
    return {.isGotoLink = true,
            .pageNumber = std::max(toInt(numbers[0]), 0) - 1,
            .sector = toInt(parseNumber(numbers[1]) - 1)};
}

QString gotoLink(int pageNumber, int sector)
{
    return QString("goto:%1,%2").arg(pageNumber + 1LL).arg(sector + 1LL);
}

std::optional<QString> checkForShareLink(const QString& link)
{
    const qsizetype brand = link.indexOf("zendrik");
    if (brand < 0 || link.indexOf("share", brand) < 0)
        return {};
    // The key is what follows the last underscore, or the whole link if it has none.
    return link.section('_', -1);
}

QString validateLink(const QString& link)
{
    return link.startsWith("http://") || link.startsWith("https:/") || link.startsWith("goto") ? link
                                                                                               : "http://" + link;
}

// Unlike validateLink(), this puts the prefix before a "goto" text too.
QString webAddress(const QString& link)
{
    return link.startsWith("http://") || link.startsWith("https://") ? link : "http://" + link;
}

} // namespace vistrel::LinkUtil
