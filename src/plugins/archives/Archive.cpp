/*
 * Supplies the fixed rows that tell the archives apart, and stateless functions that build request
 * addresses and read replies. A tab makes its requestBase once; searchAddress adds text, page and
 * account for each search, readReply turns the JSON into items, and nextPageEnabled decides from
 * the page count whether paging can go on.
 */
#include "plugins/archives/Archive.h"

#include "platform/data/Values.h"

#include <QJsonArray>
#include <QJsonObject>

namespace vistrel::archives {

// The account holds a value from the start, whatever its text, so searchAddress adds an ID to
// every Flickr search. The row is a function static and lives until the program ends, which
// matters because plugin and view keep references to it.
const Archive& flickr()
{
    static const Archive archive{.pluginID = "flickr_plugin",
                                 .version = "1.0",
                                 .title = "Flickr The Commons",
                                 .icon = "mcIconFlickr",
                                 .logo = "FlickrLogoMc",
                                 .listKey = "objects",
                                 .viewSize = {601, 465},
                                 .scrollWidth = 564,
                                 .chooser = true,
                                 .fixedAccount = QString()};
    return archive;
}

const Archive& nasa()
{
    static const Archive archive{.pluginID = "nasa_plugin",
                                 .version = "1.0",
                                 .title = "NASA",
                                 .icon = "mcIconNasa",
                                 .logo = "NasaLogoMc",
                                 .listKey = "objects",
                                 .viewSize = {601, 465},
                                 .scrollWidth = 564,
                                 .fixedAccount = "44494372@N05",
                                 .nextPageMargin = 1};
    return archive;
}

// Leaves fixedAccount unset, so searches here go out without an ID.
const Archive& rijksmuseum()
{
    static const Archive archive{.pluginID = "rijksmuseum_plugin",
                                 .version = "1.0.0.1",
                                 .title = "Rijksmuseum",
                                 .icon = "mcIconRijksmuseum",
                                 .logo = "RijksmuseumLogoMc",
                                 .listKey = "results",
                                 .viewSize = {603, 455},
                                 .scrollWidth = 566,
                                 .ownSearchField = true,
                                 .thumbnailThroughService = true};
    return archive;
}

// The chooser shows its rows in this order and looks the chosen index up here again.
const std::vector<Account>& commonsAccounts()
{
    static const std::vector<Account> accounts{
        {"12403504@N02", "The British Library", "CommonsLogoBritishLibrary"},
        {"31575009@N05", "The National Archives UK", "CommonsLogoNationalArchives"},
        {"14456531@N07", "National Library of Scotland", "CommonsLogoScotland"},
        {"54403180@N04", "Public Record Office of Northern Ireland", "CommonsLogoNorthernIreland"},
        {"47290943@N03", "National Library of Ireland on The Commons", "CommonsLogoIreland"}};
    return accounts;
}

// Adds the question mark and ampersand itself, so the URL must come without a query and the
// fragment without a leading ampersand.
QString requestBase(const QString& mediaQueryUrl, const QString& locale, const QString& fragment)
{
    return mediaQueryUrl + "?locale=" + locale + '&' + fragment;
}

// For the text sea, page 2 and NASA's account, the base is followed by
// &q=sea&pageID=2&ID=44494372@N05.
QString searchAddress(const QString& base, const QString& text, int page, const std::optional<QString>& account)
{
    QString address = base + "&q=" + escape(text) + "&pageID=" + QString::number(page);
    if (account)
        address += "&ID=" + *account;
    return address;
}

QString hintAddress(const QString& mediaQueryUrl, const QString& locale, const QString& fragment)
{
    return requestBase(mediaQueryUrl, locale, fragment) + "&q=";
}

QString itemPictureAddress(const QString& mediaQueryUrl, const QString& locale, const QString& address)
{
    return mediaQueryUrl + "?locale=" + locale + "&content=IMAGES&type=Item&q=" + escape(address);
}

ResultPage readReply(const Archive& archive, const QJsonValue& reply, const QString& mediaQueryUrl,
                     const QString& locale)
{
    ResultPage page;
    QJsonArray list;
    if (reply.isArray()) {
        list = reply.toArray();
    } else {
        page.pageCount = int(toNumber(reply["pageCount"]));
        list = reply[archive.listKey].toArray();
    }
    // Indexing a value that is no object gives undefined, so a null or string reply ends up empty
    // and unreadable, while an object with an empty list stays readable.
    page.readable = reply.isArray() || reply[archive.listKey].isArray();
    for (const QJsonValue item : list) {
        // Counts items taken, not entries seen: entries that are no objects use up none of the
        // limit.
        if (page.items.size() == MAX_ITEMS)
            break;
        if (!item.isObject())
            continue;
        const QString thumbnail = archive.thumbnailThroughService
                                      ? itemPictureAddress(mediaQueryUrl, locale, toText(item["thumb"]))
                                      : toText(item["preview"]);
        page.items.push_back({toText(item["title"]), thumbnail, toText(item["url"])});
    }
    return page;
}

// The index counts from 0. With 3 pages at index 2, a margin of 0 still offers the next page (3 >
// 2), a margin of 1 does not (3 > 3). A bare list leaves the count at 0, which offers none.
bool nextPageEnabled(const Archive& archive, int pageCount, int pageIndex)
{
    return pageCount != 0 && pageCount > pageIndex + archive.nextPageMargin;
}

} // namespace vistrel::archives
