/*
 * Finds the streams behind a video link: parse() cuts out the id and posts a query, readReply()
 * unpacks the answer into one format per stream, and an event tells the outcome. A parse that
 * fails leaves the formats, title and thumbnail of an earlier one in place, so the getters belong
 * to the latest COMPLETE. getHeaders() is independent of this and changes none of the stored
 * results.
 */
#include "widgets/ui/video/YouTubeLinkParser.h"

#include "core/config/Config.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/net/HttpTransfer.h"
#include "widgets/ui/video/VideoSite.h"

namespace vistrel {

namespace {

using ParserEvent = YouTubeLinkParserEvent;

constexpr int ID_LENGTH = 11;

HttpRequest requestTo(const QString& address, const QByteArray& method)
{
    HttpRequest request{.url = address, .method = method};
    // On the web the browser sends its own User-Agent.
    if (Config::device != Devices::WEB)
        request.headers.emplace_back("User-Agent", "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:8.0.1)");
    return request;
}

QJsonObject variablesOf(const QByteArray& body, bool fromServer)
{
    // Undefined stands for "not JSON" here, so the site's own reply and a server reply that does
    // not parse are both read as a form. JSON without a true "success" gives an empty object,
    // which readReply() reports as a failure.
    const QJsonValue json = fromServer ? parseJson(body) : QJsonValue(QJsonValue::Undefined);
    if (json.isUndefined())
        return HttpRequest::decodeForm(QString::fromUtf8(body));
    if (!toBool(json["success"]))
        return {};
    return json["result"].isString() ? HttpRequest::decodeForm(json["result"].toString()) : json["result"].toObject();
}

QString titleForAddress(QString title)
{
    static const QRegularExpression unfit("[^A-Za-z0-9-]");
    // The first blank becomes a hyphen and later ones drop out with the other unfit characters:
    // "My new film!" gives "My-newfilm".
    if (const qsizetype blank = title.indexOf(' '); blank >= 0)
        title[blank] = '-';
    return title.remove(unfit);
}

VideoFormat readFormat(const QString& entry, const QString& title)
{
    VideoFormat format = HttpRequest::decodeForm(entry);
    const QString address = format.value("url").toString();
    const QJsonObject query = HttpRequest::decodeForm(address.section('?', 1));
    // These values come from the query of the stream's own address. Inserting an undefined value
    // removes the key, so a key that the address lacks is absent from the format too.
    for (const char* key : {"expire", "ipbits", "ip"})
        format.insert(key, query[key]);
    // Keeps the part before the first semicolon: "video/mp4; codecs=x" becomes "video/mp4".
    format["type"] = format.value("type").toString().section(';', 0, 0);
    format["url"] = address + "&title=" + titleForAddress(title);
    format.remove("fallback_host");
    return format;
}

} // namespace

void YouTubeLinkParser::parse(const QString& link, bool useServer)
{
    const qsizetype key = link.indexOf("v=", 0, Qt::CaseInsensitive);
    const QString id = key < 0 ? QString() : link.mid(key + 2, ID_LENGTH);
    // An ampersand within the 11 characters means that the id ended early and the next parameter
    // was cut in with it, as in "v=abc&list=12345".
    if (id.isEmpty() || id.contains('&'))
        return fail("invalid link!");

    const QString address =
        useServer ? Config::BASEDATAURL + "data/youtube/videoinfo?id=" + encodeURIComponent(id)
                  : VideoSite::infoAddress("&video_id=" + encodeURIComponent(id) + "&asv=3&el=detailpage&hl=en_US");
    HttpTransfer::start(requestTo(address, "POST"),
                        {.onDone = {this, [this, useServer](const HttpReply& reply) { readReply(reply, useServer); }}});
}

void YouTubeLinkParser::readReply(const HttpReply& reply, bool fromServer)
{
    if (!reply.ok())
        return fail(reply.error == HttpReply::Error::Security ? "Security Error!" : "could not connect to server!");
    const QJsonObject variables = variablesOf(reply.body, fromServer);
    const QString formatMap = variables["url_encoded_fmt_stream_map"].toString();
    if (variables["status"] == "fail" || formatMap.isEmpty())
        return fail("No video vars recieved");

    // A reply without a thumbnail or title keeps the value held so far. The title must be set
    // before the loop, because readFormat() writes it into every address.
    _thumb = variables["thumbnail_url"].toString(_thumb);
    _title = variables["title"].toString(_title);
    _formats.clear();
    for (const QString& entry : formatMap.split(','))
        _formats.push_back(readFormat(entry, _title));
    dispatchEvent(ParserEvent(ParserEvent::COMPLETE));
}

void YouTubeLinkParser::fail(const QString& message)
{
    dispatchEvent(ParserEvent(ParserEvent::ERROR, message));
}

void YouTubeLinkParser::getHeaders(const QString& address)
{
    // The address is captured by value, so the event can name the one that was checked even when
    // several checks run at once.
    const auto answered = [this, address](const HttpReply& reply) {
        if (!reply.ok()) {
            dispatchEvent(ParserEvent(ParserEvent::VIDEO_HEADER_ERROR,
                                      "connection problem or video is not available. try another video format!"));
            return;
        }
        ParserEvent event(ParserEvent::VIDEO_HEADER_RECEIVED);
        event.url = address;
        event.headers = reply.headers;
        dispatchEvent(event);
    };
    HttpTransfer::start(requestTo(address, "HEAD"), {.onDone = {this, answered}});
}

} // namespace vistrel
