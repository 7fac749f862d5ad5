/*
 * Checks the rules that turn a search into an address and a JSON reply into a page of items,
 * without a network or a window. Archives differ in details such as a fixed account, the key of
 * the list and how pages are counted, so the cases name the archive they use. Replies are parsed
 * from text or built in memory and go straight into readReply.
 */
#include "plugins/archives/Archive.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vistrel::archives {
namespace {

// Text that is not an array, even a bare 7, comes back as an object, which is empty if there was
// none to read.
QJsonValue parse(const char* text)
{
    const auto document = QJsonDocument::fromJson(text);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

TEST(ArchiveRules, ASearchEscapesTheTextAndNamesTheAccountWhereTheArchiveHasOne)
{
    const QString base = requestBase("http://s/mediaquery", "nl_NL", "content=ARCHIVE&archive=commons");
    // Here é becomes the single byte %E9, not its UTF-8 form, while ō further down needs %u014D;
    // the slash stays. An account given as QString() still adds an empty ID parameter, but
    // rijksmuseum's leaves it out.
    EXPECT_EQ(searchAddress(base, "café & co/1", 2, QString()),
              "http://s/mediaquery?locale=nl_NL&content=ARCHIVE&archive=commons&q=caf%E9%20%26%20co/1&pageID=2&ID=");
    EXPECT_EQ(searchAddress(base, "", 0, nasa().fixedAccount).section('&', 3), "q=&pageID=0&ID=44494372@N05");
    EXPECT_FALSE(searchAddress(base, "ōrion", 0, rijksmuseum().fixedAccount).contains("&ID="));
    EXPECT_TRUE(searchAddress(base, "ōrion", 0, {}).contains("q=%u014Drion"));
}

TEST(ArchiveRules, TheNextPageFollowsThePageCountAndNasaCountsOneFurther)
{
    struct Case {
        const Archive& archive;
        int pageCount, index;
        bool next;
    };
    // With 3 pages, index 2 still has a next page for flickr but not for nasa, where index + 1
    // must stay below the count. No pages means no next page.
    for (const Case& c : {Case{flickr(), 3, 2, true}, Case{nasa(), 3, 2, false}, Case{rijksmuseum(), 3, 2, true},
                          Case{nasa(), 3, 1, true}, Case{flickr(), 3, 3, false}, Case{flickr(), 0, 0, false},
                          Case{nasa(), 0, 0, false}})
        EXPECT_EQ(nextPageEnabled(c.archive, c.pageCount, c.index), c.next)
            << c.archive.pluginID.toStdString() << " " << c.pageCount << " " << c.index;
}

TEST(ArchiveRules, ARepliesListIsFoundByTheArchivesKeyOrIsTheReplyItself)
{
    // The stray 7 in the list is dropped, which leaves one item.
    const auto objects = readReply(flickr(), parse(R"({"pageCount": 4, "objects": [
        {"title": "A", "preview": "p", "url": "u"}, 7]})"),
                                   "m", "en_GB");
    EXPECT_EQ(objects.pageCount, 4);
    ASSERT_EQ(objects.items.size(), 1u);
    EXPECT_EQ(objects.items[0].thumbnail, "p");
    EXPECT_EQ(objects.items[0].url, "u");

    EXPECT_TRUE(objects.readable);
    EXPECT_EQ(readReply(flickr(), parse(R"([{"title": "A"}, {"title": "B"}])"), "m", "en_GB").items.size(), 2u);
    EXPECT_TRUE(readReply(flickr(), parse(R"({"pageCount": 0, "objects": []})"), "m", "en_GB").readable);
    // Without its list a reply is a failed search, which the window reports as such, not an empty one.
    for (const char* broken : {R"({"results": [{"title": "A"}]})", R"({"objects": {"title": "A"}})", "7"}) {
        const auto page = readReply(flickr(), parse(broken), "m", "en_GB");
        EXPECT_TRUE(page.items.empty()) << broken;
        EXPECT_FALSE(page.readable) << broken;
    }

    // The list of rijksmuseum is under results, and its thumb becomes a request to the service
    // address with colon and space escaped, where flickr's preview is taken as it is.
    const auto results = readReply(rijksmuseum(), parse(R"({"results": [{"thumb": "http://s/a b.jpg", "url": "u"}]})"),
                                   "http://s/mediaquery", "de_DE");
    EXPECT_EQ(results.items.at(0).thumbnail,
              "http://s/mediaquery?locale=de_DE&content=IMAGES&type=Item&q=http%3A//s/a%20b.jpg");
}

// Each item fetches its picture at once: a reply of thousands gives a page of the size that the service gives.
TEST(ArchiveRules, AReplyOfThousandsOfItemsGivesOnePageOfThem)
{
    QJsonArray many;
    for (int index = 0; index < 5000; ++index)
        many.append(QJsonObject{{"title", QString::number(index)}, {"preview", "p"}, {"url", "u"}});
    // Wrapped or bare, the list is cut to MAX_ITEMS and still begins with its first item.
    for (const QJsonValue& reply : {QJsonValue(QJsonObject{{"pageCount", 2}, {"objects", many}}), QJsonValue(many)}) {
        const auto page = readReply(nasa(), reply, "m", "en_GB");
        EXPECT_TRUE(page.readable);
        ASSERT_EQ(page.items.size(), MAX_ITEMS);
        EXPECT_EQ(page.items.front().title, "0");
    }
}

} // namespace
} // namespace vistrel::archives
