#pragma once

#include "platform/time/Clock.h"

#include <QJsonObject>
#include <QString>

#include <vector>

namespace vistrel {

/// A named file in a multipart body.
struct FilePart {
    QString field;
    QString fileName;
    QByteArray bytes;
    QByteArray contentType = "application/octet-stream";
};

/// What is to be fetched or sent. An address without a scheme is an application path, read from the data folder.
///
/// Form fields are given as an object: null is left out, an array is sent once for each element, anything else as its
/// text. `HttpRequest::post(address, {{"user_id", 5}, {"title", title}})`
struct HttpRequest {
    QString url;
    QByteArray method = "GET";
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    /// How long the whole request may take before it fails, however much still trickles in. Each 64 KiB that has
    /// moved either way adds a second, so that a large file on a slow line still gets through.
    Duration timeout = 60s;
    /// A reply that grows past this fails.
    qint64 maxBytes = qint64(512) << 20;
    /// The bound of a configuration, which is a few kilobytes.
    static constexpr qint64 CONFIGURATION_BYTES = qint64(256) << 10;
    /// Whether a request whose connection breaks fails, rather than going out again by itself. A body other than a
    /// GET's always does, so that nothing is stored twice. Such a request follows no redirection either: its body
    /// would not go with it.
    bool triedOnce = false;
    /// Whether a reply of 400 or above is read as well: the services' own tells in its body what went wrong.
    bool readsErrorReply = false;

    /// With the fields added to the address's query.
    static HttpRequest get(const QString& url, const QJsonObject& fields = {});
    static HttpRequest post(const QString& url, const QJsonObject& fields = {});
    static HttpRequest multipart(const QString& url, const QJsonObject& fields, const std::vector<FilePart>& files);
    static QString encodeForm(const QJsonObject& fields);
    /// The fields of a query or form, as texts.
    static QJsonObject decodeForm(const QString& form);
};

} // namespace vistrel
