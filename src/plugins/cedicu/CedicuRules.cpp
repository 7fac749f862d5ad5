/*
 * Turns records of the clip service into request addresses, picture addresses and the page object
 * of the player. The lists form a chain: the type of a pressed record selects the next request,
 * from methods to books, pages, words and links, or from a search to words and clips. The book id
 * is the one thing remembered between steps.
 */
#include "plugins/cedicu/CedicuRules.h"

#include "platform/data/Values.h"

namespace vistrel::cedicu {

namespace {

QString field(const QJsonObject& record, const char* name)
{
    return escape(toText(record[name]));
}

} // namespace

QString CedicuRequests::addressOf(const QJsonObject& record)
{
    const QString type = toText(record["type"]);
    const QString base = _service + "?content=CEDICU&type=List&requesttype=";
    if (type == "listmethodes") {
        _bookId = 0;
        return base + "methodes";
    }
    if (type == "methodes")
        return base + "methodeboeken&method_id=" + field(record, "method_id");
    if (type == "methodeboeken") {
        // The id may arrive as a number or as text: 12 and "12" both give 12, while "abc" and 12.5
        // give 0.
        const QJsonValue book = record["book_id"];
        bool whole = false;
        const int id = book.isDouble() ? book.toInt() : toText(book).toInt(&whole);
        _bookId = book.isDouble() || whole ? id : 0;
        return base + "methodepaginas&book_id=" + escape(QString::number(_bookId));
    }
    // The address combines the page number from the record with the book id kept from the earlier
    // "methodeboeken" step, so that step has to come first.
    if (type == "methodepaginas")
        return base + "methodewoorden&page_nr=" + field(record, "page_nr") + "&book_id=" + QString::number(_bookId);
    if (type == "methodewoorden")
        return base + "methodelinks&link_id=" + field(record, "link_id") +
               "&table_name=" + field(record, "table_name") + "&word_id=" + field(record, "word_id");
    if (type == "zoeken")
        return base + "woorden&query=" + field(record, "searchFor");
    if (type == "woorden")
        return base + "fragmenten&query=" + field(record, "value") + "&match=exact";
    return {};
}

QString CedicuRequests::pictureOf(const QJsonObject& clip) const
{
    // The key comes from a reply: escaped, it stays one value of the query.
    return _service + "?content=IMAGES&type=Item&q=" + field(clip, "clipimage");
}

bool isClip(const QJsonObject& item)
{
    // A record without a type counts as a clip, so it is placed and not requested.
    const QString type = toText(item["type"]);
    return type.isEmpty() || type == "fragmenten" || type == "methodelinks";
}

QJsonArray resultEntries(const QJsonValue& reply)
{
    constexpr qsizetype MAX_ENTRIES = 500;
    QJsonArray entries = reply["results"].toArray();
    while (entries.size() > MAX_ENTRIES)
        entries.removeLast();
    return entries;
}

QString playerElement(const QJsonObject& clip)
{
    // The name and path are escaped here one by one, and the whole state once more below, so a
    // reader has to undo two layers.
    const QString state = R"(<saveState><clipname value=")" + field(clip, "clipname") + R"("/><clippath value=")" +
                          field(clip, "clippath") + R"("/></saveState>)";
    return R"(<object objectType="externalApplication" id="454" domain="CedicuDocClass_454" saveStateEnabled="true" )"
           R"(x="0" y="0" scaleX="1" scaleY="1" rotation="0" order="0"><![CDATA[)" +
           escape(state) + "]]></object>";
}

} // namespace vistrel::cedicu
