#pragma once

#include "platform/events/EventDispatcher.h"

#include <QJsonObject>

#include <map>

namespace vistrel {

struct HttpReply;
struct HttpRequest;

namespace VideoQuality {
inline constexpr auto SMALL = "small", MEDIUM = "medium", HD720 = "hd720";
}

/// One stream of a video, with every key that the site sent: among them "type", "quality" and "url".
using VideoFormat = QJsonObject;

struct YouTubeLinkParserEvent final : Event {
    /// The parser has the formats.
    static constexpr EventType<YouTubeLinkParserEvent> COMPLETE{"onComplete"};
    static constexpr EventType<YouTubeLinkParserEvent> ERROR{"onError"};
    static constexpr EventType<YouTubeLinkParserEvent> VIDEO_HEADER_RECEIVED{"onVideoHeaderReceived"};
    static constexpr EventType<YouTubeLinkParserEvent> VIDEO_HEADER_ERROR{"onVideoHeaderError"};

    explicit YouTubeLinkParserEvent(EventName type, QString message = {}) : Event(type), message(std::move(message)) {}

    /// Of the two errors.
    QString message;
    /// Of a header check that was answered.
    QString url;
    std::map<QByteArray, QByteArray> headers;
};

/// Turns a link to a video into its streams, title and thumbnail. Each of its two requests ends in exactly one event.
class YouTubeLinkParser final : public EventDispatcher {
public:
    /// With `useServer` the data service is asked in place of the video site.
    void parse(const QString& link, bool useServer = false);
    /// Checks that a stream's address answers.
    void getHeaders(const QString& address);

    const std::vector<VideoFormat>& videoFormats() const { return _formats; }
    const QString& thumb() const { return _thumb; }
    const QString& title() const { return _title; }

private:
    void readReply(const HttpReply& reply, bool fromServer);
    void fail(const QString& message);

    std::vector<VideoFormat> _formats;
    QString _thumb;
    QString _title;
};

} // namespace vistrel
